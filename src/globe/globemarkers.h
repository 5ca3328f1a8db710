#pragma once

#include "globe/globedata.h"
#include "globe/globeframe.h"
#include "globe/spheremaths.h"

#include <QList>
#include <QPointF>
#include <optional>

// One flag marker of a frame, where it stands and how it shows.
struct GlobeMarker
{
    int index = -1;
    QPointF position;
    double depth = 0;
    double opacity = 0;
    double scale = 1; // the hover's growth and a tour pin's pop-in
};

// The flag markers: their sizes, which places get one and how each shows in a frame. The painter
// draws what these say and the view's hit test reads the same, so that what can be hovered is
// what is drawn.
namespace GlobeMarkers {

constexpr double size = 22;
// The selected place's marker, also the size the tunnel cord ends at.
constexpr double selectedSize = 30;
// A place without a marker shows a dot with a halo of this radius (larger while hovered), unless it
// is this near the rim; a hovered place shows its label from the same depth.
constexpr double dotHaloRadius = 7;
constexpr double dotRimDepth = 0.05;
// Places this near the rim are not hit, nor counted in a spot too dense to pick from.
constexpr double hitRimDepth = 0.05;
// The pointer finds a marker within 3 px of its disc, and a place without one on its dot's halo.
constexpr double hitSlack = 3;
// A marker on the rim reaches beyond it by at most the selected marker's 30 px grown by a quarter
// on hover, with its shadow's margin, under 29 px; and a pixel of antialiasing.
constexpr double reach = 32;

// How far markers have faded in at a zoom: from 1.05 over a quarter of a zoom step.
double fadeAt(double zoom);

// The places that get a flag marker: facing the viewer and not crowded by one chosen before; each
// marker's opacity is how far it shows through the crowd.
QList<GlobeMarker> choose(const QList<GlobePlace> &places, int selected, const SphereView &view, double zoom);

// The markers a frame draws below the fade (a tour's pins, or those chosen), with their opacity
// and scale at the frame's moment; some may be too faint or small to show.
QList<GlobeMarker> forFrame(const SphereView &view, const GlobeFrame &frame);

// The selected place's marker, drawn over the fade, when it faces the viewer and is not hidden.
std::optional<GlobeMarker> selectedForFrame(const SphereView &view, const GlobeFrame &frame);

// Too faint or too small to show.
bool invisible(const GlobeMarker &marker);

// The place under a point: the selected one, one with a marker or a bare dot, the nearest first.
int placeAt(const QList<GlobePlace> &places, int selected, const SphereView &view, double zoom, const QPointF &point);

} // namespace GlobeMarkers
