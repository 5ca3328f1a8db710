#pragma once

#include "globe/globedata.h"
#include "globe/globepalette.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;
class QTransform;

// Draws a flag marker: the flag cut to a disc with its ring, its soft shadow and a favourite's heart,
// from flag and shadow images kept per size in device pixels.
class MarkerPainter
{
public:
    // The ring, the missing-flag disc and the heart take the theme's colours; the flags are drawn anew.
    void setPalette(const GlobePalette &palette);

    void draw(QPainter *painter, const GlobePlace &place, const QPointF &position, double size, double opacity,
        double scale, double devicePixelRatio);
    // The device pixels a marker drawn through the transform may touch.
    QRect bounds(
        const QTransform &transform, const QPointF &position, double size, double scale, double devicePixelRatio);

    QImage flagImage(const QString &flagName, double size, double devicePixelRatio);
    QImage shadowImage(double size, double devicePixelRatio);
    int cachedFlagCount() const { return int(m_flagCache.size()); }

private:
    GlobePalette m_palette = GlobePalette::resolve({}, false);
    QHash<QString, QImage> m_flagCache;
    QHash<QString, QImage> m_shadowCache;
};
