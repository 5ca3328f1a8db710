#pragma once

#include "globe/dotsprites.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <limits>
#include <vector>

class QPainter;

// The globe's software raster: a premultiplied canvas of the device's pixel size reused frame
// after frame. A frame starts from a still ground (the sphere, copied row by row where something
// draws, not painted), takes the many land and place dots (the small ones from pre-drawn masks) and
// the border lines in integer maths, and the flag markers through a painter; then the rectangle the
// frame drew is blended onto the painter's image in one pass that also fades it below the globe's
// area, one alpha per row. Borders go through an 8-bit coverage buffer (the maximum where segments
// overlap, so joints do not darken), all zero between frames.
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

    // A frame over nothing: remakes the canvas when the size changes; clears what the last frame drew.
    void beginFrame(const QSize &size);
    // A frame over `ground` (of the canvas's size, transparent outside `area`), which must stay
    // unchanged until the next frame begins: what the last frame drew and the area are renewed
    // from it, each row only once something draws on it; the others reach the painter from the ground.
    void beginFrame(const QImage &ground, const QRect &area);
    // The haze the ground carries over a disc (device pixels): what is drawn afterwards takes the
    // colour the haze gives it where the haze lies over it, as though the haze were drawn last.
    void setHaze(const QPointF &centre, double radius, const QColor &haze);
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
    // For painters that draw into the canvas: each area they draw on is first claimed, which
    // renews its rows and joins it to the frame's rectangle.
    QImage &paintDevice() { return m_image; }
    void claim(const QRect &area);
    // Multiplies every pixel of the frame from row `top` down by alphas[row - top] / 255, the last
    // alpha repeated to the bottom, as a painter's DestinationIn fill of one alpha per row would.
    void fadeRows(int top, const std::vector<int> &alphas);
    // Draws the frame's dirty rectangle to the painter, at device pixels, faded from row `fadeTop`
    // down as fadeRows would fade it (not at all without alphas).
    void endFrame(QPainter *painter, int fadeTop = 0, const std::vector<int> &fadeAlphas = {});

    // The frame as drawn so far, every row renewed.
    const QImage &image();
    QRect dirty() const { return m_dirty; }
    const std::vector<quint8> &coverage() const { return m_coverage; }

private:
    struct Rgb
    {
        int red;
        int green;
        int blue;
    };
    // The columns of a row that hold coverage; none while left > right.
    struct Span
    {
        int left = std::numeric_limits<int>::max();
        int right = -1;
    };
    void makeCanvas(const QSize &size);
    // Renews the rows from top to bottom that still hold the last frames' pixels: a copy of the
    // ground, or clear in a frame over nothing. The many dots of a frame mostly land in the band
    // of rows already renewed around the ones before them.
    void renewRows(int top, int bottom)
    {
        if (top < m_renewedTop || bottom > m_renewedBottom)
            renewRowsOutsideBand(top, bottom);
    }
    void renewRowsOutsideBand(int top, int bottom);
    bool isStale(int y) const { return m_staleRows[size_t(y)].left <= m_staleRows[size_t(y)].right; }
    void growSpan(int row, int left, int right)
    {
        Span &span = m_rowSpans[size_t(row)];
        span.left = std::min(span.left, left);
        span.right = std::max(span.right, right);
    }
    // QRect's union is a call; the many dots of a frame grow the rectangle inline.
    void growDirty(int left, int top, int right, int bottom)
    {
        if (m_dirty.isEmpty()) {
            m_dirty.setCoords(left, top, right, bottom);
            return;
        }
        m_dirty.setCoords(std::min(m_dirty.left(), left), std::min(m_dirty.top(), top),
            std::max(m_dirty.right(), right), std::max(m_dirty.bottom(), bottom));
    }
    template<bool alongX> void rasterSegmentAlong(const QPointF &a, const QPointF &b, double w, QRect &dirty);
    void blendDisc(const QPointF &q, double r, const Rgb &plain, const Rgb &underHaze, double alpha);
    // How much of the pixel whose centre is at (x, y) the haze covers, 0 to 1.
    double hazeCoverage(double x, double y) const;
    // The colour under the haze at that coverage.
    Rgb hazed(const Rgb &color, double coverage) const;
    bool blendOnto(QPainter *painter, int fadeTop, const std::vector<int> &fadeAlphas) const;
    // The pixels of a row as the frame has them.
    const QRgb *rowPixels(int y) const;

    QImage m_image;
    QRgb *m_pixels = nullptr; // the canvas's own pixels, detached once when it is made
    int m_stride = 0;
    int m_width = 0; // the image's, which it gives through calls
    int m_height = 0;
    std::vector<quint8> m_coverage;
    std::vector<Span> m_rowSpans; // one per row of the coverage
    // One per row of the canvas: the columns not yet renewed for this frame, which show the ground.
    std::vector<Span> m_staleRows;
    int m_renewedTop = 0; // a band of rows none of which is stale; empty while top > bottom
    int m_renewedBottom = -1;
    const QImage *m_ground = nullptr; // none in a frame over nothing
    QRect m_dirty;
    DotSprites m_sprites;
    QPointF m_hazeCentre;
    double m_hazeRadius = 0; // none when 0
    double m_hazeRed = 0; // premultiplied, 0..255
    double m_hazeGreen = 0;
    double m_hazeBlue = 0;
    double m_hazeAlpha = 0; // 0..1
};
