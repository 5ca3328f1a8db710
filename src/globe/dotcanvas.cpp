#include "globe/dotcanvas.h"

#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>

DotCanvas::DotCanvas()
{
    setMaxBands(std::min(QThread::idealThreadCount(), 4));
}

void DotCanvas::beginFrame(const QSize &size)
{
    if (m_image.size() != size) {
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        m_coverage.assign(size_t(size.width()) * size_t(std::max(size.height(), 0)), 0);
        m_dirty = QRect();
        m_pixels = reinterpret_cast<QRgb *>(m_image.bits());
        m_stride = m_image.bytesPerLine() / int(sizeof(QRgb));
        return;
    }
    const QRect last = m_dirty & m_image.rect();
    for (int y = last.top(); y <= last.bottom() && !last.isEmpty(); ++y) {
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride);
        std::fill(line + last.left(), line + last.right() + 1, QRgb(0));
    }
    m_dirty = QRect();
}

namespace {

// The colour over a premultiplied pixel at alpha a (0..255), in integers as the whole canvas blends.
inline void blendPixel(QRgb &pixel, int red, int green, int blue, int a)
{
    const int keep = 255 - a;
    pixel = qRgba((qRed(pixel) * keep + red * a) / 255, (qGreen(pixel) * keep + green * a) / 255,
        (qBlue(pixel) * keep + blue * a) / 255, a + qAlpha(pixel) * keep / 255);
}

} // namespace

QRect DotCanvas::dotBox(const QPointF &q, double r) const
{
    const int left = std::max(0, int(std::floor(q.x() - r - 0.5)));
    const int right = std::min(int(std::ceil(q.x() + r + 0.5)), m_image.width() - 1);
    const int top = std::max(0, int(std::floor(q.y() - r - 0.5)));
    const int bottom = std::min(int(std::ceil(q.y() + r + 0.5)), m_image.height() - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void DotCanvas::blendDot(const QPointF &q, double r, const QColor &color, double alpha)
{
    const QRect box = dotBox(q, r);
    if (box.isEmpty())
        return;
    m_dirty |= box;
    blendDotRows(q, r, { color.red(), color.green(), color.blue() }, alpha, box);
}

void DotCanvas::blendDotRows(const QPointF &q, double r, const Rgb &color, double alpha, const QRect &box)
{
    const double reach = (r + 0.5) * (r + 0.5);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double dy = y + 0.5 - q.y();
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride);
        for (int x = box.left(); x <= box.right(); ++x) {
            const double dx = x + 0.5 - q.x();
            const double distance2 = dx * dx + dy * dy;
            if (distance2 >= reach)
                continue;
            const double cover = std::min(r + 0.5 - std::sqrt(distance2), 1.0);
            blendPixel(line[x], color.red, color.green, color.blue, int(cover * alpha * 255 + 0.5));
        }
    }
}

void DotCanvas::rasterSegment(const QPointF &a, const QPointF &b, double w, QRect &dirty)
{
    rasterSegmentRows(a, b, w, dirty, 0, m_image.height() - 1);
}

void DotCanvas::rasterSegmentRows(const QPointF &a, const QPointF &b, double w, QRect &dirty, int top, int bottom)
{
    const int width = m_image.width();
    const int height = m_image.height();
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double m = w + 1;
    const double major = alongX ? dx : dy;
    const double minor = alongX ? dy : dx;
    const double k = std::sqrt(1 + minor * minor / std::max(major * major, 1e-12));
    const double a0 = alongX ? a.x() : a.y();
    const double a1 = alongX ? a.y() : a.x();
    const double b0 = alongX ? b.x() : b.y();
    const int majorSize = alongX ? width : height;
    const int minorSize = alongX ? height : width;
    // Rows outside [top, bottom] belong to another band: along x they bound the minor range, along
    // y the major one.
    const int majorLow = alongX ? 0 : std::max(0, top);
    const int majorHigh = alongX ? majorSize - 1 : std::min(majorSize - 1, bottom);
    const int minorLow = alongX ? std::max(0, top) : 0;
    const int minorHigh = alongX ? std::min(minorSize - 1, bottom) : minorSize - 1;
    if (alongX && (std::max(a1, a1 + minor) + k * m + 1 < minorLow || std::min(a1, a1 + minor) - k * m - 1 > minorHigh))
        return;

    const int first = std::max(majorLow, int(std::floor(std::min(a0, b0) - m)));
    const int last = std::min(int(std::ceil(std::max(a0, b0) + m)), majorHigh);
    if (first > last)
        return;
    int lowest = minorSize;
    int highest = -1;
    for (int i = first; i <= last; ++i) {
        const double t = major == 0 ? 0 : std::clamp((i + 0.5 - a0) / major, 0.0, 1.0);
        const double c = a1 + minor * t;
        const int low = std::max(minorLow, int(std::floor(c - k * m)));
        const int high = std::min(int(std::ceil(c + k * m)), minorHigh);
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
        for (int j = low; j <= high; ++j) {
            const double px = (alongX ? i : j) + 0.5;
            const double py = (alongX ? j : i) + 0.5;
            const double s = length2 == 0 ? 0 : std::clamp(((px - a.x()) * dx + (py - a.y()) * dy) / length2, 0.0, 1.0);
            const double ex = px - (a.x() + s * dx);
            const double ey = py - (a.y() + s * dy);
            const double cover = w + 0.5 - std::sqrt(ex * ex + ey * ey);
            if (cover > 0) {
                quint8 &byte = m_coverage[size_t(alongX ? j : i) * size_t(width) + size_t(alongX ? i : j)];
                byte = std::max(byte, quint8(int(std::min(cover, 1.0) * 255 + 0.5)));
            }
        }
    }
    if (lowest <= highest)
        dirty |= alongX ? QRect(QPoint(first, lowest), QPoint(last, highest))
                        : QRect(QPoint(lowest, first), QPoint(highest, last));
}

void DotCanvas::compositeCoverage(const QRect &area, const QColor &color, double alpha)
{
    const QRect clamped = area & m_image.rect();
    if (clamped.isEmpty())
        return;
    compositeRows(clamped, { color.red(), color.green(), color.blue() }, alpha);
    m_dirty |= clamped;
}

void DotCanvas::compositeRows(const QRect &area, const Rgb &color, double alpha)
{
    const int width = m_image.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        quint8 *row = m_coverage.data() + size_t(y) * size_t(width);
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] == 0)
                continue;
            blendPixel(line[x], color.red, color.green, color.blue, int(row[x] * alpha + 0.5));
            row[x] = 0;
        }
    }
}

void DotCanvas::setMaxBands(int bands)
{
    m_maxBands = std::max(1, bands);
    m_pool.setMaxThreadCount(std::max(1, m_maxBands - 1));
}

void DotCanvas::drawLand(const std::vector<Dot> &dots, const std::vector<Segment> &segments, double w,
    const QColor &color, double borderAlpha)
{
    const Rgb rgb { color.red(), color.green(), color.blue() };
    std::vector<QRect> &boxes = m_boxes;
    boxes.clear();
    qint64 work = 0;
    for (const Dot &dot : dots) {
        const QRect box = dotBox(dot.centre, dot.radius);
        if (!box.isEmpty()) {
            m_dirty |= box;
            work += qint64(box.width()) * box.height();
        }
        boxes.push_back(box);
    }
    // A band on another thread pays for itself from about this many dot pixels.
    constexpr qint64 pixelsPerBand = 40000;
    const int height = m_image.height();
    const int bands = int(std::clamp<qint64>(work / pixelsPerBand, 1, std::min(m_maxBands, std::max(height, 1))));

    // The bands share the rows the dots cover evenly; the rows above and below go to the first and the last.
    const int spanTop = m_dirty.isEmpty() ? 0 : m_dirty.top();
    const int span = m_dirty.isEmpty() ? height : m_dirty.height();
    const auto edge = [&](int index) {
        return index <= 0 ? 0 : index >= bands ? height : spanTop + int(qint64(span) * index / bands);
    };
    std::vector<QRect> areas(static_cast<size_t>(bands));
    const auto band = [&](int index) {
        drawBand(dots, boxes, segments, w, rgb, borderAlpha, edge(index), edge(index + 1) - 1, areas[size_t(index)]);
    };
    for (int index = 1; index < bands; ++index)
        m_pool.start([&band, index] { band(index); });
    band(0);
    m_pool.waitForDone();
    for (const QRect &area : areas)
        m_dirty |= area;
}

void DotCanvas::drawBand(const std::vector<Dot> &dots, const std::vector<QRect> &boxes,
    const std::vector<Segment> &segments, double w, const Rgb &color, double borderAlpha, int top, int bottom,
    QRect &segmentArea)
{
    for (size_t i = 0; i < dots.size(); ++i) {
        const QRect &box = boxes[i];
        if (box.isEmpty() || box.bottom() < top || box.top() > bottom)
            continue;
        const QRect rows(
            QPoint(box.left(), std::max(box.top(), top)), QPoint(box.right(), std::min(box.bottom(), bottom)));
        blendDotRows(dots[i].centre, dots[i].radius, color, dots[i].alpha, rows);
    }
    if (borderAlpha <= 0)
        return;
    QRect area;
    for (const Segment &segment : segments)
        rasterSegmentRows(segment.from, segment.to, w, area, top, bottom);
    segmentArea = area & QRect(0, top, m_image.width(), bottom - top + 1);
    if (!segmentArea.isEmpty())
        compositeRows(segmentArea, color, borderAlpha);
}

void DotCanvas::endFrame(QPainter *painter)
{
    if (m_dirty.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    painter->drawImage(m_dirty.topLeft(), m_image, m_dirty);
    painter->restore();
}
