#pragma once

#include "globe/dotcanvas.h"
#include "globe/globeframe.h"
#include "globe/globepalette.h"
#include "globe/spheremaths.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QTransform>

class QPainter;

// One flag marker chosen for a frame.
struct GlobeMarker
{
    int index = -1;
    QPointF position;
    double depth = 0;
    double opacity = 0;
};

// The globe's paint pass: the sphere with its halo and rim, the land as depth-shaded dots, the
// borders, the haze, the places as dots and flag markers, and the fade below the globe's area;
// with the caches that keep it cheap (the sphere, the dot canvas, flag images, shadow sprites).
class GlobePainter
{
public:
    // The colours to paint with; the flag images and the sphere are drawn anew in them.
    void setPalette(const GlobePalette &palette);
    const GlobePalette &palette() const { return m_palette; }

    void paint(QPainter *painter, const SphereView &view, const GlobeFrame &frame);

    // The places that get a flag marker: facing the viewer and not crowded by one chosen before.
    // The hit test uses it too, so that what can be hovered is what is drawn.
    static QList<GlobeMarker> chooseMarkers(
        const QList<GlobePlace> &places, int selected, const SphereView &view, double zoom);
    static double borderAlphaAt(double zoom);
    // How far from the disc's centre a frame draws at the view's scale: the halo, or a marker on
    // the rim with its shadow and heart.
    static double reachAt(double scale);

    QImage flagImage(const QString &flagName, double size, double devicePixelRatio);
    QImage shadowImage(double size, double devicePixelRatio);
    int cachedFlagCount() const { return int(m_flagCache.size()); }

private:
    // The sphere and the haze over it at device pixels, redrawn only when the view's size, scale,
    // centre or colours change.
    const QImage &groundLayer(QPainter *painter, const SphereView &view);
    void drawSphere(QPainter *painter, const SphereView &view) const;
    void paintLand(QPainter *painter, const SphereView &view, const GlobeFrame &frame, bool raster);
    void paintPlaceDots(
        QPainter *painter, const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked) const;
    void rasterPlaceDots(
        const QTransform &transform, const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked);
    static bool fadesBelowArea(const SphereView &view, const GlobeFrame &frame);
    static double bottomFadeAlpha(double y, const GlobeFrame &frame);
    void paintBottomFade(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const;
    void fadeCanvas(const QTransform &transform, const SphereView &view, const GlobeFrame &frame);
    void drawMarker(QPainter *painter, const GlobePlace &place, const QPointF &position, double size, double opacity,
        double scale, double devicePixelRatio);
    QRect markerBounds(
        const QTransform &transform, const QPointF &position, double size, double scale, double devicePixelRatio);

    GlobePalette m_palette = GlobePalette::resolve({}, false);
    DotCanvas m_canvas;
    std::vector<DotCanvas::Dot> m_dots; // this frame's, kept to spare an allocation per frame
    std::vector<DotCanvas::Segment> m_segments;
    std::vector<int> m_fadeAlphas;
    QImage m_ground;
    QRect m_groundArea;
    QTransform m_groundTransform;
    double m_groundScale = 0;
    QPointF m_groundCentre;
    bool m_groundStale = true;
    QHash<QString, QImage> m_flagCache;
    QHash<QString, QImage> m_shadowCache;
};
