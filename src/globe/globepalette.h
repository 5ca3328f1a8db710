#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

// A colour key of the view's `colors`: a string in any form QColor reads, or a colour value; the
// fallback when the key is absent or its value is no colour.
QColor colorFromMap(const QVariantMap &colors, const QString &key, const QColor &fallback);

// The globe's colours for one theme, read once from `colors` with each key's default.
struct GlobePalette
{
    bool dark = false;
    QColor halo;
    QColor missingFlag; // the disc of a flag whose image is missing: the halo's key, opaque by default
    QColor sphereLight;
    QColor sphereShade;
    QColor rim;
    QColor land;
    QColor place;
    QColor haze;
    QColor flagRim;
    QColor heart;

    static GlobePalette resolve(const QVariantMap &colors, bool dark);
};
