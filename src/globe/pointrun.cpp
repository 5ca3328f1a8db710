/*
 * Groups consecutive sphere points into runs, each bounded by a unit centre and a chord reach, and
 * tests whether a run can show. splitIntoRuns builds the runs once from a table. mayShow then
 * culls a run before any of its points is projected.
 */
#include "globe/pointrun.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding in the tables' unit vectors and in the projection.
constexpr double slack = 1e-9;

double chord(const SpherePoint &a, const SpherePoint &b)
{
    const SpherePoint d { a.x - b.x, a.y - b.y, a.z - b.z };
    return std::sqrt(d.dot(d));
}

} // namespace

bool PointRun::mayShow(const SphereView &view, const QRectF &bounds, double leastDepth) const
{
    // The run's depth can be at most the centre's depth plus its reach. If even that cannot rise
    // above leastDepth, no point of the run faces the viewer.
    if (centre.dot(view.forward) + reach + slack <= leastDepth)
        return false;
    const double x = view.centre.x() + view.scale * centre.dot(view.right);
    const double y = view.centre.y() - view.scale * centre.dot(view.up);
    // The reach, scaled to pixels and grown by slack, bounds how far any point can project from
    // the centre's spot.
    const double r = view.scale * (reach + slack) + slack;
    return x + r >= bounds.left() && x - r <= bounds.right() && y + r >= bounds.top() && y - r <= bounds.bottom();
}

std::vector<PointRun> splitIntoRuns(const std::vector<SpherePoint> &points, size_t length, bool shared)
{
    std::vector<PointRun> runs;
    // A floor of 2 keeps a shared step of length − 1 above zero; a zero step would never advance
    // begin.
    length = std::max<size_t>(length, 2);
    // For example, length 4 shared over 7 points gives the runs [0,4) and [3,7).
    const size_t step = shared ? length - 1 : length;
    for (size_t begin = 0; begin < points.size(); begin += step) {
        PointRun run;
        run.begin = begin;
        run.end = std::min(points.size(), begin + length);
        SpherePoint sum;
        for (size_t i = run.begin; i < run.end; ++i) {
            sum.x += points[i].x;
            sum.y += points[i].y;
            sum.z += points[i].z;
        }
        const double norm = std::sqrt(sum.dot(sum));
        // Any unit vector bounds the run; the mean direction bounds it tightest.
        run.centre = norm > 1e-9 ? SpherePoint { sum.x / norm, sum.y / norm, sum.z / norm } : SpherePoint { 0, 0, 1 };
        for (size_t i = run.begin; i < run.end; ++i) {
            // The screen moves with the point itself, the depth with its direction.
            const SpherePoint &point = points[i];
            // The floor avoids dividing by zero for a point at the origin.
            const double scale = 1 / std::max(std::sqrt(point.dot(point)), 1e-9);
            const SpherePoint direction { point.x * scale, point.y * scale, point.z * scale };
            run.reach = std::max({ run.reach, chord(run.centre, point), chord(run.centre, direction) });
        }
        runs.push_back(run);
        // Without this stop, the example above would add a third run [6,7) holding only the last
        // point.
        if (run.end == points.size())
            break;
    }
    return runs;
}
