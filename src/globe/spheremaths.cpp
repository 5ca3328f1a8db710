/*
 * Converts between latitude/longitude and points on the unit sphere, and maps screen points to and
 * from an orthographic view of that sphere. makeSphereView builds the right/up/forward basis that
 * SphereView::project and unproject use. slerp moves along great circles. sampleDotRow places the
 * land-mask dots, and halfDegreeCellKey groups points into half-degree cells.
 */
#include "globe/spheremaths.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

SpherePoint latLonToVector(double lat, double lon)
{
    // Degrees in, so latitude 0 and longitude 90 give (0, 1, 0).
    const double la = lat * degreesToRadians;
    const double lo = lon * degreesToRadians;
    return { std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la) };
}

double vectorLatitude(const SpherePoint &v)
{
    // Rounding can push z of a unit vector just past ±1, and asin would then return NaN.
    return std::asin(std::clamp(v.z, -1.0, 1.0)) * radiansToDegrees;
}

double vectorLongitude(const SpherePoint &v)
{
    return std::atan2(v.y, v.x) * radiansToDegrees;
}

SphereView makeSphereView(double lat, double lon, double scale, const QPointF &centre)
{
    const double la = lat * degreesToRadians;
    const double lo = lon * degreesToRadians;
    SphereView view;
    // Right is the eastward tangent and up the northward tangent at the viewed point; at 0, 0 they
    // are (0, 1, 0) and (0, 0, 1), with forward (1, 0, 0).
    view.right = { -std::sin(lo), std::cos(lo), 0 };
    view.up = { -std::sin(la) * std::cos(lo), -std::sin(la) * std::sin(lo), std::cos(la) };
    view.forward = latLonToVector(lat, lon);
    view.scale = scale;
    view.centre = centre;
    return view;
}

std::optional<SpherePoint> SphereView::unproject(const QPointF &p) const
{
    const double a = (p.x() - centre.x()) / scale;
    // Screen y grows downwards, so the offset is flipped to make b point north.
    const double b = (centre.y() - p.y()) / scale;
    const double s = 1 - a * a - b * b;
    if (s < 0)
        return std::nullopt;
    // The positive root picks the front hemisphere: the centre pixel gives a = b = 0, f = 1, the
    // forward point.
    const double f = std::sqrt(s);
    return SpherePoint { a * right.x + b * up.x + f * forward.x, a * right.y + b * up.y + f * forward.y,
        a * right.z + b * up.z + f * forward.z };
}

QPointF SphereView::rimPoint(const QPointF &p) const
{
    const QPointF d = p - centre;
    // The floor keeps a point at the centre from dividing by zero; it then maps to the centre
    // itself.
    const double length = std::max(std::hypot(d.x(), d.y()), 1e-6);
    return centre + d / length * scale;
}

SpherePoint slerp(const SpherePoint &a, const SpherePoint &b, double t)
{
    const double angle = std::acos(std::clamp(a.dot(b), -1.0, 1.0));
    // Near-equal points would divide by a sine close to zero.
    if (angle <= 1e-6)
        return a;
    // Between (1, 0, 0) and (0, 1, 0) at t = 0.5 the angle is π/2, both weights are about 0.707,
    // giving (0.707, 0.707, 0).
    const double wa = std::sin((1 - t) * angle) / std::sin(angle);
    const double wb = std::sin(t * angle) / std::sin(angle);
    return { wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z };
}

void sampleDotRow(double lat, int columns, const std::vector<bool> &mask, std::vector<SpherePoint> &dots)
{
    if (columns <= 0)
        return;
    // Truncation makes the count shrink with cos(lat); a polar row gets 0 here and is raised to
    // one dot.
    int n = int(std::cos(lat * degreesToRadians) * columns);
    if (n < 2)
        n = 1;
    for (int i = 0; i < n; ++i) {
        // Each dot sits in the middle of its slice: at latitude 60 with 4 columns, n is 2, so the
        // dots fall at -90 and 90 and read cells 1 and 3.
        const double lon = (i + 0.5) * 360.0 / n - 180;
        // The min keeps a longitude that rounds up to 180 in the last cell.
        const int cell = std::min(int((lon + 180) / 360 * columns), columns - 1);
        if (size_t(cell) < mask.size() && mask[size_t(cell)])
            dots.push_back(latLonToVector(lat, lon));
    }
}

QString halfDegreeCellKey(const SpherePoint &v)
{
    // Doubling before rounding makes each step half a degree: 10.2 N, 20.8 E gives "20|42".
    const qint64 lat = qRound64(2 * vectorLatitude(v));
    const qint64 lon = qRound64(2 * vectorLongitude(v));
    return QStringLiteral("%1|%2").arg(lat).arg(lon);
}
