/*
 * Runs the favourites tour as a chain of timed steps. request records a wish, and schedule arms
 * start once the view is shown, a place is selected and some place is a favourite. start plans the
 * stops, then step, arrive and finale hand control on through after. Each deferred step lives in
 * m_pending behind the one single-shot timer and carries the generation it was made under. Bumping
 * m_generation therefore turns any queued step into a no-op. end resets the shared flags and
 * announces only when touring stops.
 */
#include "globe/globetour.h"

#include "globe/globecamera.h"
#include "globe/globehost.h"

#include <algorithm>
#include <cmath>

namespace {

double angleBetween(const SpherePoint &a, const SpherePoint &b)
{
    // The clamp keeps rounding just past ±1 from giving acos a NaN.
    return std::acos(std::clamp(a.dot(b), -1.0, 1.0));
}

} // namespace

GlobeTour::GlobeTour(GlobeHost &host, GlobeCamera &camera)
    : m_host(host)
    , m_camera(camera)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_camera, [this] {
        // The step may arm the next one, so it is taken out first.
        const std::function<void()> pending = std::move(m_pending);
        m_pending = nullptr;
        if (pending)
            pending();
    });
}

QStringList GlobeTour::plannedStops(const QList<GlobePlace> &places, int homeIndex)
{
    // A home index out of range gives no tour.
    if (homeIndex < 0 || homeIndex >= places.size())
        return {};
    const GlobePlace &home = places.at(homeIndex);
    QStringList stops;
    for (const GlobePlace &place : places) {
        // A place without an address cannot be found again by it, so it is no stop.
        if (place.favourite && !place.address.isEmpty() && place.address != home.address)
            stops.append(place.address);
    }
    // With no other favourite, the tour happens only for a favourite home, which then is its
    // single stop.
    if (stops.isEmpty() && !home.favourite)
        return {};
    // The home always comes last, favourite or not; arrive passes a non-favourite home without a
    // pin.
    stops.append(home.address);
    return stops;
}

TourHop GlobeTour::planHop(const SpherePoint &point, const QList<SpherePoint> &stopPoints, double radius,
    const SpherePoint &heading, double zoomTarget)
{
    // -1 means no other stop; angles up to 1e-6 count as the point itself.
    double nearest = -1;
    for (const SpherePoint &other : stopPoints) {
        const double angle = angleBetween(point, other);
        if (angle > 1e-6 && (nearest < 0 || angle < nearest))
            nearest = angle;
    }
    TourHop hop;
    // Zoom in until the nearest other stop sits about 43 px away on screen.
    hop.dwellZoom = radius <= 0 || nearest < 0 ? 2.8 : std::clamp(43.4 / (radius * nearest), 2.8, 12.0);
    const double arc = angleBetween(point, heading);
    // Arc 0.8 rad gives 1.6 / 0.8 = 2; any arc of 1.6 rad or more gives 1.
    hop.travelZoom = radius <= 0 || arc <= 1e-6 ? 12 : std::max(1.6 / arc, 1.0);
    // With travel 1, dwell 4.34 and target 3: 1 < 0.9 × 3 = 2.7, so the hop flies out first.
    hop.zoomsOutFirst = hop.travelZoom < 0.9 * std::min(hop.dwellZoom, zoomTarget);
    return hop;
}

void GlobeTour::request(double delay)
{
    if (m_host.reduceMotion())
        return;
    m_requested = true;
    m_requestTime = m_camera.now();
    m_requestDelay = delay > 0 ? delay : 0;
    schedule();
}

void GlobeTour::schedule()
{
    if (!m_requested || m_busy)
        return;
    const double now = m_camera.now();
    // A request older than 20 s is dropped rather than acted on late.
    if (now - m_requestTime > 20) {
        m_requested = false;
        return;
    }
    // A globe nobody sees waits; becoming shown asks again.
    if (!m_host.isShown())
        return;
    if (m_host.selectedPlaceIndex() < 0)
        return;
    const QList<GlobePlace> &places = m_host.places();
    if (std::none_of(places.cbegin(), places.cend(), [](const GlobePlace &place) { return place.favourite; }))
        return;

    // The bump voids any step armed earlier.
    ++m_generation;
    m_busy = true;
    // Never sooner than 1.2 s, and only once a running move of the view has ended.
    double wait = std::max(m_requestTime + m_requestDelay - now, 1.2);
    // Waits for the later end of either running move. A latitude move ending 2 s from now gives a
    // wait of 2.1 s.
    for (const AnimatedValue *value : { &m_camera.latitude(), &m_camera.longitude() })
        wait = std::max(wait, value->start + value->duration - now + 0.1);
    const int generation = m_generation;
    m_pending = [this, generation] {
        if (generation == m_generation)
            start();
    };
    m_timer.start(int(wait * 1000));
}

void GlobeTour::start()
{
    const int selected = m_host.selectedPlaceIndex();
    // The selection went away after scheduling: the tour is no longer busy, but its request stays.
    if (selected < 0) {
        m_busy = false;
        return;
    }
    const QList<GlobePlace> &places = m_host.places();
    m_homeAddress = places.at(selected).address;
    m_homeIsFavourite = places.at(selected).favourite;
    m_stops = plannedStops(places, selected);
    if (m_stops.isEmpty()) {
        m_requested = false;
        m_busy = false;
        return;
    }
    m_requested = false;
    m_stopPoints.clear();
    // A stop the host cannot find adds no point, so planHop measures only from stops that exist.
    for (const QString &address : std::as_const(m_stops)) {
        const int at = m_host.placeIndexOf(address);
        if (at >= 0)
            m_stopPoints.append(places.at(at).point);
    }

    m_touring = true;
    m_selectedMarkerHidden = true;
    m_pinnedPlaces.clear();
    m_fade = AnimatedValue::at(1);
    m_host.announceTouring();
    step(0);
}

void GlobeTour::step(int index)
{
    if (index >= m_stops.size()) {
        finale();
        return;
    }
    const int place = m_host.placeIndexOf(m_stops.at(index));
    if (place < 0) {
        // The catalogue changed since the start.
        step(index + 1);
        return;
    }
    const SpherePoint point = m_host.places().at(place).point;
    // The heading is the camera's target, so a hop planned mid-move measures from where that move
    // ends.
    const SpherePoint heading = latLonToVector(m_camera.latitude().to, m_camera.longitude().to);
    const TourHop hop = planHop(point, m_stopPoints, m_host.radius(), heading, m_camera.zoom().to);
    if (hop.zoomsOutFirst) {
        m_camera.flyTo(point, hop.travelZoom, 1.1);
        // Out over 1.1 s, then in over 0.9 s. Each wait adds a margin of about 0.05 s so the move
        // ends first.
        after(1.1, [this, index, hop] {
            m_camera.animateZoom(hop.dwellZoom, 0.9, false);
            after(0.95, [this, index] { arrive(index); });
        });
    } else {
        m_camera.flyTo(point, hop.dwellZoom, 1.3);
        after(1.35, [this, index] { arrive(index); });
    }
}

void GlobeTour::arrive(int index)
{
    const QString &address = m_stops.at(index);
    const bool home = address == m_homeAddress;
    if (home) {
        m_selectedMarkerHidden = false;
        m_selectedMarkerAppearTime = m_camera.now();
        m_host.startFrameTimer();
        if (!m_homeIsFavourite) {
            // The home is passed without a pause or a pin.
            step(index + 1);
            return;
        }
    }
    // The pin's time drives its 0.35 s pop-in in markersAnimating.
    m_pinnedPlaces.insert(address, m_camera.now());
    m_host.startFrameTimer();
    after(1, [this, index] { step(index + 1); });
}

void GlobeTour::finale()
{
    // Zooms out to 1.7, then after 2 s to the whole globe while centring on the selected place.
    // After another 1.25 s the markers fade out over 0.6 s, and the tour ends.
    m_camera.animateZoom(1.7, 1.2, false);
    after(2, [this] {
        m_camera.animateZoom(1, 1, false);
        m_host.centreOnPlace(m_host.selectedPlaceIndex(), true);
        after(1.25, [this] {
            m_camera.animate(m_fade, 0, 0.6, false);
            after(0.65, [this] { end(); });
        });
    });
}

void GlobeTour::after(double delay, std::function<void()> step)
{
    const int generation = m_generation;
    // The step runs only if the generation is unchanged and the tour is still busy.
    m_pending = [this, generation, step = std::move(step)] {
        if (generation == m_generation && m_busy)
            step();
    };
    // Restarting the one timer replaces whatever step was pending, since m_pending is overwritten
    // too.
    m_timer.start(int(delay * 1000));
}

void GlobeTour::cancel(bool dropRequest)
{
    if (dropRequest)
        m_requested = false;
    if (!m_busy)
        return;
    ++m_generation;
    end();
}

void GlobeTour::disarm(bool dropRequest)
{
    if (dropRequest)
        m_requested = false;
    // Only a tour armed but not yet under way is ended; one under way keeps going.
    if (m_busy && !m_touring) {
        ++m_generation;
        end();
    }
}

void GlobeTour::end()
{
    m_timer.stop();
    m_pending = nullptr;
    m_busy = false;
    m_selectedMarkerHidden = false;
    m_pinnedPlaces.clear();
    m_fade = AnimatedValue::at(1);
    // touringChanged is announced only when a tour that began now stops.
    if (m_touring) {
        m_touring = false;
        m_host.announceTouring();
    }
    m_host.refresh();
}

bool GlobeTour::markersAnimating(double t) const
{
    if (t - m_selectedMarkerAppearTime < 0.35)
        return true;
    return std::any_of(
        m_pinnedPlaces.cbegin(), m_pinnedPlaces.cend(), [t](double pinned) { return t - pinned < 0.35; });
}
