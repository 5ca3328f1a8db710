#pragma once

#include "globe/animatedvalue.h"
#include "globe/spheremaths.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class GlobeCamera;
class GlobeHost;
struct GlobePlace;

// How the tour flies to one stop.
struct TourHop
{
    double dwellZoom = 2.8; // the zoom held at the stop
    double travelZoom = 12; // the widest zoom the hop itself would need
    bool zoomsOutFirst = false; // a long hop: fly out at the travel zoom, then zoom in
};

// The favourites tour: after a sign-in the view flies over every favourite's place, pins each
// one, then comes home to the selected place at the whole-globe zoom. It holds at most one
// pending step in one single-shot timer; every step also checks the generation it was made
// under, so a cancelled tour never moves the view again.
class GlobeTour
{
public:
    GlobeTour(GlobeHost &host, GlobeCamera &camera);

    // The stops in visiting order: every favourite place but the home, in list order, then the
    // home. Empty when there is nothing to visit (no favourite at all).
    static QStringList plannedStops(const QList<GlobePlace> &places, int homeIndex);
    // The flight to `point`, given every stop's point, the disc radius and where the view is
    // heading (its latitude and longitude targets) at the zoom target `zoomTarget`.
    static TourHop planHop(const SpherePoint &point, const QList<SpherePoint> &stopPoints, double radius,
        const SpherePoint &heading, double zoomTarget);

    void request(double delay);
    void schedule();
    // Ends a busy tour where the view is; a waiting request stays unless `dropRequest`.
    void cancel(bool dropRequest = false);
    // For a globe that goes out of sight or holds still: a tour armed but not begun is ended (its
    // request waits, unless `dropRequest`); one under way goes on, so that it still comes home.
    void disarm(bool dropRequest = false);
    // The markers' fade-out ends at once at its target.
    void settle() { m_fade.duration = 0; }

    bool requested() const { return m_requested; }
    bool busy() const { return m_busy; }
    bool touring() const { return m_touring; }
    const QStringList &stops() const { return m_stops; }
    bool pendingStepActive() const { return m_timer.isActive(); }

    // What the painter shows of the tour.
    bool selectedMarkerHidden() const { return m_selectedMarkerHidden; }
    double selectedMarkerAppearTime() const { return m_selectedMarkerAppearTime; }
    const QHash<QString, double> &pinnedPlaces() const { return m_pinnedPlaces; }
    const AnimatedValue &fade() const { return m_fade; }
    // The pop-in of a pin or of the selected marker is still running at `t`.
    bool markersAnimating(double t) const;

private:
    void start();
    void step(int index);
    void arrive(int index);
    void finale();
    void after(double delay, std::function<void()> step);
    void end();

    GlobeHost &m_host;
    GlobeCamera &m_camera;
    bool m_requested = false;
    double m_requestTime = 0;
    double m_requestDelay = 0;
    bool m_busy = false;
    int m_generation = 0;
    bool m_touring = false;
    QStringList m_stops;
    QList<SpherePoint> m_stopPoints;
    QString m_homeAddress;
    bool m_homeIsFavourite = false;

    bool m_selectedMarkerHidden = false;
    double m_selectedMarkerAppearTime = -1;
    QHash<QString, double> m_pinnedPlaces;
    AnimatedValue m_fade = AnimatedValue::at(1);

    QTimer m_timer;
    std::function<void()> m_pending;
};
