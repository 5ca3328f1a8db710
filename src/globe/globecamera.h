#pragma once

#include "globe/animatedvalue.h"
#include "globe/spheremaths.h"

#include <QElapsedTimer>
#include <QObject>
#include <algorithm>

// Where the globe is seen from: the latitude and longitude of the disc's centre and the zoom, each
// an animated value on the view's clock, and the fling that carries a released drag on. It keeps
// the values only; the view repaints when it has moved and ticks frames once it begins to move.
class GlobeCamera : public QObject
{
    Q_OBJECT

public:
    // The view never looks further north or south than this, so the poles never face the viewer.
    static constexpr double maxLatitude = 75;
    static double clampLatitude(double latitude) { return std::clamp(latitude, -maxLatitude, maxLatitude); }

    GlobeCamera();

    // Seconds on the view's monotonic clock.
    double now() const { return double(m_clock.nsecsElapsed()) / 1e9; }
    const AnimatedValue &latitude() const { return m_latitude; }
    const AnimatedValue &longitude() const { return m_longitude; }
    const AnimatedValue &zoom() const { return m_zoom; }
    double currentLatitude() const { return m_latitude.valueAt(now()); }
    double currentLongitude() const { return m_longitude.valueAt(now()); }
    double currentZoom() const { return m_zoom.valueAt(now()); }
    // The view basis at time t, for a disc of `radius` pixels at zoom 1 centred at `centre`.
    SphereView viewAt(double t, double radius, const QPointF &centre) const;
    double degreesPerPixel(double radius) const;
    // The longitude within half a turn of the longitude's target, so that the globe turns the short way.
    double unwrapLongitude(double longitude) const;

    // While set (the view is inactive or holds still), every later animation ends at once.
    void setInstant(bool instant) { m_instant = instant; }
    // Eases a value from where it is now; the camera's own three or one its caller keeps (the tour's fade).
    void animate(AnimatedValue &value, double target, double duration, bool easeOut);
    void animateLatitude(double target, double duration, bool easeOut)
    {
        animate(m_latitude, target, duration, easeOut);
    }
    void animateLongitude(double target, double duration, bool easeOut)
    {
        animate(m_longitude, target, duration, easeOut);
    }
    void animateZoom(double target, double duration, bool easeOut) { animate(m_zoom, target, duration, easeOut); }
    void jumpTo(double latitude, double longitude, double zoom);
    // The first view: on the point at the whole-globe zoom, the point a little towards its pole.
    void openOn(const SpherePoint &point);
    void flyTo(const SpherePoint &point, double zoom, double duration);
    // Turns to a point; at the whole-globe zoom the point sits a little towards its pole.
    void centreOn(const SpherePoint &point, bool animate);
    // Every motion stops where it is now.
    void stop();
    // Every running animation ends at once at its target; the fling ends.
    void settle();
    bool animating(double t) const;

    // Carries a released drag on at these speeds (degrees per second), decaying.
    void fling(double latitudeVelocity, double longitudeVelocity);
    bool flinging() const { return m_flinging; }
    void endFling() { m_flinging = false; }
    // One frame of the fling at time t, `elapsed` seconds after the last; false once it has died out.
    bool stepFling(double t, double elapsed, bool active);

signals:
    // The view moved or was set: it repaints.
    void moved();
    // An animation or a fling began: frames are wanted until it ends.
    void motionStarted();

private:
    QElapsedTimer m_clock;
    AnimatedValue m_latitude = AnimatedValue::at(30);
    AnimatedValue m_longitude = AnimatedValue::at(10);
    AnimatedValue m_zoom = AnimatedValue::at(1);
    bool m_instant = false;
    bool m_flinging = false;
    double m_latitudeVelocity = 0;
    double m_longitudeVelocity = 0;
};
