#include "globe/dotcanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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

void DotCanvas::blend(int x, int y, const Rgb &color, int a)
{
    QRgb &pixel = m_pixels[size_t(y) * size_t(m_stride) + size_t(x)];
    const int keep = 255 - a;
    pixel = qRgba((qRed(pixel) * keep + color.red * a) / 255, (qGreen(pixel) * keep + color.green * a) / 255,
        (qBlue(pixel) * keep + color.blue * a) / 255, a + qAlpha(pixel) * keep / 255);
}

void DotCanvas::blendDot(const QPointF &q, double r, const QColor &color, double alpha)
{
    const int width = m_image.width();
    const int height = m_image.height();
    const int left = std::max(0, int(std::floor(q.x() - r - 0.5)));
    const int right = std::min(int(std::ceil(q.x() + r + 0.5)), width - 1);
    const int top = std::max(0, int(std::floor(q.y() - r - 0.5)));
    const int bottom = std::min(int(std::ceil(q.y() + r + 0.5)), height - 1);
    if (left > right || top > bottom)
        return;
    m_dirty |= QRect(QPoint(left, top), QPoint(right, bottom));
    const Rgb rgb { color.red(), color.green(), color.blue() };
    const double reach = (r + 0.5) * (r + 0.5);
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - q.y();
        for (int x = left; x <= right; ++x) {
            const double dx = x + 0.5 - q.x();
            const double distance2 = dx * dx + dy * dy;
            if (distance2 >= reach)
                continue;
            const double cover = std::min(r + 0.5 - std::sqrt(distance2), 1.0);
            blend(x, y, rgb, int(cover * alpha * 255 + 0.5));
        }
    }
}

void DotCanvas::rasterSegment(const QPointF &a, const QPointF &b, double w, QRect &dirty)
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

    const int first = std::max(0, int(std::floor(std::min(a0, b0) - m)));
    const int last = std::min(int(std::ceil(std::max(a0, b0) + m)), majorSize - 1);
    if (first > last)
        return;
    int lowest = minorSize;
    int highest = -1;
    for (int i = first; i <= last; ++i) {
        const double t = major == 0 ? 0 : std::clamp((i + 0.5 - a0) / major, 0.0, 1.0);
        const double c = a1 + minor * t;
        const int low = std::max(0, int(std::floor(c - k * m)));
        const int high = std::min(int(std::ceil(c + k * m)), minorSize - 1);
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
    const int width = m_image.width();
    const Rgb rgb { color.red(), color.green(), color.blue() };
    for (int y = clamped.top(); y <= clamped.bottom(); ++y) {
        quint8 *row = m_coverage.data() + size_t(y) * size_t(width);
        for (int x = clamped.left(); x <= clamped.right(); ++x) {
            if (row[x] == 0)
                continue;
            blend(x, y, rgb, int(row[x] * alpha + 0.5));
            row[x] = 0;
        }
    }
    m_dirty |= clamped;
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
