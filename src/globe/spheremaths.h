#pragma once

#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// The globe is a unit sphere seen in orthographic projection. z points to the north pole, x to
// latitude 0 / longitude 0 and y to latitude 0 / longitude 90 east. Everything is in double
// precision and allocation-free except the dot list that sampleDotRow appends to.

struct SpherePoint
{
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double dot(const SpherePoint &other) const { return x * other.x + y * other.y + z * other.z; }
};

struct ProjectedPoint
{
    double x = 0;
    double y = 0;
    double depth = 0; // cosine to the view direction: 1 at the disc's centre, 0 on the rim
};

// A view basis: right x up = forward; north is always up.
struct SphereView
{
    SpherePoint right;
    SpherePoint up;
    SpherePoint forward;
    double scale = 1; // screen pixels per unit of sphere radius
    QPointF centre;

    ProjectedPoint project(const SpherePoint &v) const
    {
        const double length = std::max(std::sqrt(v.dot(v)), 1e-9);
        return { centre.x() + scale * v.dot(right), centre.y() - scale * v.dot(up), v.dot(forward) / length };
    }
    // The point of the front hemisphere under a screen point; none outside the disc.
    std::optional<SpherePoint> unproject(const QPointF &p) const;
    // A screen point pulled onto the rim circle, in its direction from the centre.
    QPointF rimPoint(const QPointF &p) const;
};

constexpr double degreesToRadians = 0.017453292519943295;
constexpr double radiansToDegrees = 57.29577951308232;

// The globe's shares, alphas and easing progress, kept within 0 and 1.
inline double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

SpherePoint latLonToVector(double lat, double lon);
double vectorLatitude(const SpherePoint &v);
double vectorLongitude(const SpherePoint &v);
SphereView makeSphereView(double lat, double lon, double scale, const QPointF &centre);
SpherePoint slerp(const SpherePoint &a, const SpherePoint &b, double t);

// Appends the dots of one latitude row of a land mask of `columns` cells spanning -180..180,
// fewer towards the poles so that the dots lie evenly over the sphere.
void sampleDotRow(double lat, int columns, const std::vector<bool> &mask, std::vector<SpherePoint> &dots);

// The key of the half-degree cell that holds a point: "61|-14" for 30.6 N, 7.1 W. The rounded
// numbers are integers, so a cell just south of the equator or west of Greenwich is "0", not "-0".
QString halfDegreeCellKey(const SpherePoint &v);
