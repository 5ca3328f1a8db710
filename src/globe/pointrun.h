#pragma once

#include "globe/spheremaths.h"

#include <QRectF>
#include <vector>

// A run of consecutive points of a globe table with a cap that holds them all, so that a frame
// skips the runs that cannot show before it projects a single point of them. The projection onto
// the screen and the depth move no more than the chord between two points, so a run whose centre,
// grown by its reach, misses the screen or faces away has no point that shows.
struct PointRun
{
    size_t begin = 0;
    size_t end = 0; // one past the last point
    SpherePoint centre; // a unit vector
    double reach = 0; // the longest chord from the centre to a point of the run

    // False only when no point of the run projects inside `bounds` (the view's coordinates) with a
    // depth above `leastDepth`.
    bool mayShow(const SphereView &view, const QRectF &bounds, double leastDepth) const;
};

// The runs of `length` points of a table; with `shared` true each run after the first starts at
// the last point of the one before, so that no segment of a polyline falls between two runs.
std::vector<PointRun> splitIntoRuns(const std::vector<SpherePoint> &points, size_t length, bool shared);
