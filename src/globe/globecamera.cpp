/*
 * Keeps the camera's latitude, longitude and zoom as animated values read against its own
 * monotonic clock. Animations ease each value from where it is now towards a target, while jumps
 * set all three at once and signal a repaint. A fling keeps two velocities that stepFling applies
 * each frame through jumpTo, decaying them until the speed falls below a rest speed scaled by
 * zoom. Longitudes are unwrapped against the current target so that turns take the short way.
 */
#include "globe/globecamera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// At or below this zoom target the whole globe shows, and a place is centred a little off the disc.
constexpr double wholeGlobeZoom = 1.05;
constexpr double wholeGlobeLatitudeShare = 0.8;
constexpr double recentringSeconds = 1.2;
// A fling ends below 3 degrees per second at zoom 1 (slower the closer the view), decays with this
// time constant, and steps at most this long when frames come late.
constexpr double flingRestSpeed = 3;
constexpr double flingDecaySeconds = 0.35;
constexpr double longestFlingStep = 0.05;

} // namespace

GlobeCamera::GlobeCamera()
{
    m_clock.start();
}

SphereView GlobeCamera::viewAt(double t, double radius, const QPointF &centre) const
{
    return makeSphereView(m_latitude.valueAt(t), m_longitude.valueAt(t), m_zoom.valueAt(t) * radius, centre);
}

double GlobeCamera::degreesPerPixel(double radius) const
{
    // At the disc's centre one radian spans the zoomed radius in pixels, so radius 300 at zoom 2
    // gives 180 / (600π), about 0.095 degrees per pixel; the floor of 1 keeps a zero radius from
    // dividing by zero.
    return 180 / (std::max(1.0, currentZoom() * radius) * kPi);
}

double GlobeCamera::unwrapLongitude(double longitude) const
{
    // Target 170 and longitude -170: -340 is below -180, so 360 is added, giving 190, 20 degrees
    // from the target.
    while (longitude - m_longitude.to > 180)
        longitude -= 360;
    while (longitude - m_longitude.to < -180)
        longitude += 360;
    return longitude;
}

void GlobeCamera::animate(AnimatedValue &value, double target, double duration, bool easeOut)
{
    const double t = now();
    // Starting from the present value lets a retarget midway carry on without a jump.
    value.from = value.valueAt(t);
    value.to = target;
    value.start = t;
    value.easeOut = easeOut;
    value.duration = m_instant ? 0 : duration;
    // Only a timed animation asks for frames; an instant one just repaints.
    if (value.duration > 0)
        emit motionStarted();
    emit moved();
}

void GlobeCamera::jumpTo(double latitude, double longitude, double zoom)
{
    m_latitude = AnimatedValue::at(latitude);
    m_longitude = AnimatedValue::at(longitude);
    m_zoom = AnimatedValue::at(zoom);
    emit moved();
}

void GlobeCamera::openOn(const SpherePoint &point)
{
    jumpTo(wholeGlobeLatitudeShare * vectorLatitude(point), vectorLongitude(point), 1);
}

void GlobeCamera::flyTo(const SpherePoint &point, double zoom, double duration)
{
    const double lat = clampLatitude(vectorLatitude(point));
    const double lon = unwrapLongitude(vectorLongitude(point));
    animateLatitude(lat, duration, false);
    animateLongitude(lon, duration, false);
    animateZoom(zoom, duration, false);
}

void GlobeCamera::centreOn(const SpherePoint &point, bool animate)
{
    double lat = vectorLatitude(point);
    // Tests the zoom target, so a zoom-out still under way already counts; latitude 50 becomes 40.
    if (m_zoom.to <= wholeGlobeZoom)
        lat *= wholeGlobeLatitudeShare;
    lat = clampLatitude(lat);
    const double lon = unwrapLongitude(vectorLongitude(point));
    const double duration = animate ? recentringSeconds : 0;
    animateLatitude(lat, duration, false);
    animateLongitude(lon, duration, false);
}

void GlobeCamera::stop()
{
    m_flinging = false;
    const double t = now();
    jumpTo(m_latitude.valueAt(t), m_longitude.valueAt(t), m_zoom.valueAt(t));
}

void GlobeCamera::settle()
{
    m_flinging = false;
    for (AnimatedValue *value : { &m_latitude, &m_longitude, &m_zoom })
        value->duration = 0;
}

bool GlobeCamera::animating(double t) const
{
    return m_latitude.isAnimating(t) || m_longitude.isAnimating(t) || m_zoom.isAnimating(t);
}

void GlobeCamera::fling(double latitudeVelocity, double longitudeVelocity)
{
    m_flinging = true;
    m_latitudeVelocity = latitudeVelocity;
    m_longitudeVelocity = longitudeVelocity;
    emit motionStarted();
}

bool GlobeCamera::stepFling(double t, double elapsed, bool active)
{
    const double zoom = m_zoom.valueAt(t);
    // At zoom 2 the fling rests at 1.5 degrees per second or less.
    if (!active || std::hypot(m_latitudeVelocity, m_longitudeVelocity) <= flingRestSpeed / zoom) {
        m_flinging = false;
        return false;
    }
    // A late frame moves at most 0.05 s worth.
    const double dt = std::min(longestFlingStep, elapsed);
    const double lat = clampLatitude(m_latitude.valueAt(t) + dt * m_latitudeVelocity);
    const double lon = m_longitude.valueAt(t) + dt * m_longitudeVelocity;
    jumpTo(lat, lon, zoom);
    // A 0.05 s step keeps exp(-0.05 / 0.35), about 0.87, of the speed.
    const double decay = std::exp(-dt / flingDecaySeconds);
    m_latitudeVelocity *= decay;
    m_longitudeVelocity *= decay;
    return true;
}
