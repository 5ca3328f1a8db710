#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QThreadPool>
#include <vector>

class QPainter;

// The globe's software raster for its many land dots and border lines: a premultiplied canvas of
// the device's pixel size reused frame after frame, an 8-bit coverage buffer for the borders (the
// maximum where segments overlap, so joints do not darken) and the rectangle the last frame drew,
// which is all that is cleared and handed to the painter. A large frame is drawn in horizontal
// bands on several threads: every pixel belongs to one band and sees the same blends in the same
// order as on one thread, so the picture does not depend on the number of bands.
class DotCanvas
{
public:
    struct Dot
    {
        QPointF centre; // device pixels
        double radius;
        double alpha;
    };
    struct Segment
    {
        QPointF from;
        QPointF to;
    };

    DotCanvas();

    // Remakes the canvas when the size changes; clears what the last frame drew.
    void beginFrame(const QSize &size);
    // Blends an antialiased disc of radius r (device pixels) at q with the colour at alpha 0..1.
    void blendDot(const QPointF &q, double r, const QColor &color, double alpha);
    // An antialiased line of half-width w into the coverage buffer; grows dirty by what it touched.
    void rasterSegment(const QPointF &a, const QPointF &b, double w, QRect &dirty);
    // Blends the colour over every covered pixel of the rectangle at coverage x alpha, and zeroes
    // the coverage there.
    void compositeCoverage(const QRect &area, const QColor &color, double alpha);
    // The land of one frame: the dots in one colour, then the border segments of half-width w
    // composited at `borderAlpha` (none when it is 0).
    void drawLand(const std::vector<Dot> &dots, const std::vector<Segment> &segments, double w, const QColor &color,
        double borderAlpha);
    // The land in this many bands at most; 1 draws on the calling thread only.
    void setMaxBands(int bands);
    // Draws the frame's dirty rectangle to the painter, at device pixels.
    void endFrame(QPainter *painter);

    const QImage &image() const { return m_image; }
    QRect dirty() const { return m_dirty; }
    const std::vector<quint8> &coverage() const { return m_coverage; }

private:
    struct Rgb
    {
        int red;
        int green;
        int blue;
    };
    QRect dotBox(const QPointF &q, double r) const;
    void blendDotRows(const QPointF &q, double r, const Rgb &color, double alpha, const QRect &box);
    void rasterSegmentRows(const QPointF &a, const QPointF &b, double w, QRect &dirty, int top, int bottom);
    void compositeRows(const QRect &area, const Rgb &color, double alpha);
    void drawBand(const std::vector<Dot> &dots, const std::vector<QRect> &boxes, const std::vector<Segment> &segments,
        double w, const Rgb &color, double borderAlpha, int top, int bottom, QRect &segmentArea);

    QImage m_image;
    QRgb *m_pixels = nullptr; // the canvas's own pixels, detached once when it is made
    int m_stride = 0;
    std::vector<quint8> m_coverage;
    QRect m_dirty;
    std::vector<QRect> m_boxes; // the dots' pixel boxes, kept between frames
    int m_maxBands = 1;
    QThreadPool m_pool;
};
