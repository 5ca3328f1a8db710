/*
 * Decides which places carry a flag marker, how each marker shows in a frame, and which place lies
 * under the pointer. choose projects every place, takes them in priority order and lets each yield
 * to markers already placed, giving partial opacity where they crowd. forFrame uses that choice
 * outside a tour, and only the pinned places during one. selectedForFrame builds the selected
 * place's marker separately, while placeAt reruns choose so hit radii follow the same choice as
 * the drawing. All timed effects ease from frame.now against a stored start time.
 */
#include "globe/globemarkers.h"

#include "globe/animatedvalue.h"

#include <QEasingCurve>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double markersFromZoom = 1.05;
// Fade in from zoom 1.05 to 1.30; e.g. zoom 1.15 gives (0.1) × 4 = 0.4.
constexpr double markerFadePerZoom = 4;
// A hovered marker grows by a quarter over 0.12 s; a tour pin and the selected marker's return pop
// in over 0.3 s.
constexpr double hoverGrowth = 0.25;
constexpr double hoverSeconds = 0.12;
constexpr double popInSeconds = 0.3;
// Markers below this opacity or scale would not show.
constexpr double faintestMarker = 0.003;
constexpr double smallestMarker = 0.01;
// The selected marker fades in over the outer eighth of the visible hemisphere, from 0.2.
constexpr double selectedDepthFade = 8;
constexpr double selectedLeastOpacity = 0.2;
// Declutter: a marker shows from depth 0.15, fully from 0.35, and yields within 28 px (fading
// over 8 px more) to every marker chosen before it.
constexpr double markerRimDepth = 0.15;
constexpr double markerDepthFade = 0.2;
constexpr double markerSpacing = 28;
constexpr double markerSpacingFade = 8;

double easedSince(double now, double since, double seconds)
{
    // Progress is clamped to 0..1, so the curve holds at its start before `since` and at its end
    // once `seconds` have passed.
    return easeOutCurve().valueForProgress(clamp01((now - since) / seconds));
}

// A hovered marker grows, the one hovered before shrinks back.
double hoverScale(const GlobeFrame &frame, const QString &address)
{
    // h eases from 0 to 1 over 0.12 s after each hover change, taking the new marker from 1 to
    // 1.25 and the old one from 1.25 back to 1.
    const double h = easedSince(frame.now, frame.hoverChangeTime, hoverSeconds);
    // An empty address never matches, so places without one never grow.
    if (!address.isEmpty() && address == frame.hoveredAddress)
        return 1 + hoverGrowth * h;
    if (!address.isEmpty() && address == frame.previousHoveredAddress)
        return 1 + hoverGrowth - hoverGrowth * h;
    return 1.0;
}

} // namespace

namespace GlobeMarkers {

double fadeAt(double zoom)
{
    return clamp01((zoom - markersFromZoom) * markerFadePerZoom);
}

QList<GlobeMarker> choose(const QList<GlobePlace> &places, int selected, const SphereView &view, double zoom)
{
    QList<GlobeMarker> result;
    // At zoom 1.05 or below no place gets a marker.
    if (fadeAt(zoom) <= 0)
        return result;

    struct Occupied
    {
        QPointF point;
        double weight;
    };
    std::vector<Occupied> occupied;
    // The selected place is never returned here, but it blocks its neighbours with a weight of
    // depth / 0.15, fully only from depth 0.15.
    if (selected >= 0) {
        const ProjectedPoint p = view.project(places.at(selected).point);
        const double w = clamp01(p.depth / markerRimDepth);
        if (w > 0)
            occupied.push_back({ QPointF(p.x, p.y), w });
    }

    // Favourites first, then the United Kingdom, whose marker would otherwise yield to its
    // neighbours', then everything else, each in list order.
    std::vector<int> candidates;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < places.size(); ++i) {
            const GlobePlace &place = places.at(i);
            // Rank 0 for favourites, 1 for the United Kingdom, 2 for the rest.
            const int of = place.favourite ? 0 : place.flagName == QLatin1String("United_Kingdom") ? 1 : 2;
            if (of == group)
                candidates.push_back(i);
        }
    }
    for (int i : candidates) {
        if (i == selected)
            continue;
        const ProjectedPoint p = view.project(places.at(i).point);
        const QPointF at(p.x, p.y);
        // Depth 0.15 gives 0, 0.25 gives 0.5 and 0.35 or more gives 1.
        double o = clamp01((p.depth - markerRimDepth) / markerDepthFade);
        for (const Occupied &other : occupied) {
            if (o <= 0)
                break;
            const double distance = std::hypot(at.x() - other.point.x(), at.y() - other.point.y());
            const double f = clamp01((distance - markerSpacing) / markerSpacingFade);
            // E.g. a full-weight marker 32 px away gives f = (32 − 28) / 8 = 0.5, capping o at
            // 0.5; an earlier marker of weight 0.4 never caps it below 0.6.
            o = std::min(o, std::max(f, 1 - other.weight));
        }
        if (o > 0) {
            // A partly shown marker blocks later ones only as strongly as its own opacity.
            occupied.push_back({ at, o });
            result.append({ i, at, p.depth, o });
        }
    }
    return result;
}

QList<GlobeMarker> forFrame(const SphereView &view, const GlobeFrame &frame)
{
    const QList<GlobePlace> &places = frame.places;
    QList<GlobeMarker> markers;
    // Outside a tour the zoom fade applies; during a tour only tourFade and each pin's pop-in do.
    if (!frame.touring) {
        markers = choose(places, frame.selected, view, frame.zoom);
        const double fade = fadeAt(frame.zoom);
        for (GlobeMarker &marker : markers) {
            marker.opacity *= fade;
            marker.scale = hoverScale(frame, places.at(marker.index).address);
        }
        return markers;
    }
    for (int i = 0; i < places.size(); ++i) {
        const QString &address = places.at(i).address;
        if (i == frame.selected || !frame.pinnedPlaces.contains(address))
            continue;
        const ProjectedPoint p = view.project(places.at(i).point);
        if (p.depth <= 0)
            continue;
        // The pin time starts the pop-in, which scales both opacity and size from 0 to 1 over 0.3
        // s.
        const double pin = easedSince(frame.now, frame.pinnedPlaces.value(address), popInSeconds);
        markers.append({ i, QPointF(p.x, p.y), p.depth, frame.tourFade * pin, hoverScale(frame, address) * pin });
    }
    return markers;
}

std::optional<GlobeMarker> selectedForFrame(const SphereView &view, const GlobeFrame &frame)
{
    if (frame.selected < 0 || frame.selectedMarkerHidden)
        return std::nullopt;
    const GlobePlace &place = frame.places.at(frame.selected);
    const ProjectedPoint p = view.project(place.point);
    if (p.depth <= 0)
        return std::nullopt;
    // Depth 0 gives 0.2, and from depth 0.1 the marker is opaque.
    double opacity = std::min(selectedDepthFade * p.depth + selectedLeastOpacity, 1.0);
    // A negative appear time skips the pop-in.
    if (frame.selectedMarkerAppearTime >= 0)
        opacity *= easedSince(frame.now, frame.selectedMarkerAppearTime, popInSeconds);
    return GlobeMarker { frame.selected, QPointF(p.x, p.y), p.depth, opacity, hoverScale(frame, place.address) };
}

bool invisible(const GlobeMarker &marker)
{
    return marker.opacity <= faintestMarker || marker.scale <= smallestMarker;
}

int placeAt(const QList<GlobePlace> &places, int selected, const SphereView &view, double zoom, const QPointF &point)
{
    // The same choose call as drawing, so a place is hit at marker size only where it carries a
    // marker.
    QSet<int> marked;
    for (const GlobeMarker &marker : choose(places, selected, view, zoom))
        marked.insert(marker.index);
    int found = -1;
    double best = 0;
    for (int i = 0; i < places.size(); ++i) {
        const ProjectedPoint p = view.project(places.at(i).point);
        if (p.depth <= hitRimDepth)
            continue;
        // Radii: 15 + 3 = 18 px for the selected place, 11 + 3 = 14 px for a marker and 7 px for a
        // bare dot.
        const double r = i == selected ? selectedSize / 2 + hitSlack
            : marked.contains(i)       ? size / 2 + hitSlack
                                       : dotHaloRadius;
        const double d = std::hypot(p.x - point.x(), p.y - point.y());
        // The nearest place within its radius wins; on equal distance the lower index stays.
        if (d <= r && (found < 0 || d < best)) {
            found = i;
            best = d;
        }
    }
    return found;
}

} // namespace GlobeMarkers
