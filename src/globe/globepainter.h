#pragma once

#include "globe/dotcanvas.h"
#include "globe/globeframe.h"
#include "globe/globemarkers.h"
#include "globe/globepalette.h"
#include "globe/markerpainter.h"
#include "globe/spheremaths.h"

#include <QImage>
#include <QList>
#include <QSet>
#include <QTransform>

class QPainter;

// The globe's paint pass: the sphere with its halo and rim, the land as depth-shaded dots, the
// borders, the haze, the places as dots and flag markers, and the fade below the globe's area. On
// an image (the item's picture) it draws through the dot canvas, with the caches that keep it cheap
// (the sphere, the canvas, flag images, shadow sprites); on any other device, with the painter.
class GlobePainter
{
public:
    // The colours to paint with; the flag images and the sphere are drawn anew in them.
    void setPalette(const GlobePalette &palette);
    const GlobePalette &palette() const { return m_palette; }

    void paint(QPainter *painter, const SphereView &view, const GlobeFrame &frame);

    static double borderAlphaAt(double zoom);
    // How far from the disc's centre a frame draws at the view's scale: the halo, or a marker on
    // the rim with its shadow and heart.
    static double reachAt(double scale);

    const MarkerPainter &markers() const { return m_markers; }

private:
    void paintRaster(QPainter *painter, const SphereView &view, const GlobeFrame &frame,
        const QList<GlobeMarker> &markers, const QSet<int> &marked);
    void paintVector(QPainter *painter, const SphereView &view, const GlobeFrame &frame,
        const QList<GlobeMarker> &markers, const QSet<int> &marked);

    // The sphere and the haze over it at device pixels, redrawn only when the view's size, scale,
    // centre or colours change.
    const QImage &groundLayer(QPainter *painter, const SphereView &view);
    void drawSphere(QPainter *painter, const SphereView &view) const;

    void rasterLand(
        const QTransform &transform, const QSize &deviceSize, const SphereView &view, const GlobeFrame &frame);
    void rasterLandDots(const QTransform &transform, const SphereView &view, const GlobeFrame &frame);
    void rasterBorders(const QTransform &transform, const QSize &deviceSize, const SphereView &view);
    void vectorLandDots(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const;
    void vectorBorders(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const;

    void rasterPlaceDots(
        const QTransform &transform, const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked);
    void vectorPlaceDots(
        QPainter *painter, const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked) const;
    void rasterMarkers(QPainter *painter, const GlobeFrame &frame, const QList<GlobeMarker> &markers);

    static bool fadesBelowArea(const SphereView &view, const GlobeFrame &frame);
    static double bottomFadeAlpha(double y, const GlobeFrame &frame);
    // The alphas of the fade below the area, one per device row from the row returned down (none
    // when nothing fades), into m_fadeAlphas.
    int fadeAlphas(const QTransform &transform, const SphereView &view, const GlobeFrame &frame);
    void paintBottomFade(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const;

    GlobePalette m_palette = GlobePalette::resolve({}, false);
    MarkerPainter m_markers;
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
};
