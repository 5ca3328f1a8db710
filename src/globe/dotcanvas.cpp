#include "globe/dotcanvas.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

// The plain branches build where SSE2 is missing, and in the test that holds them to the SSE2 ones.
// GCC and Clang say SSE2 with __SSE2__; MSVC never does, but every x64 target has it and a 32-bit
// one built with /arch:SSE2 or above says so in _M_IX86_FP.
#if (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))                                 \
    && !defined(MARLUNE_DOTCANVAS_PLAIN)
#define MARLUNE_DOTCANVAS_SSE2 1
#include <emmintrin.h>
#else
#define MARLUNE_DOTCANVAS_SSE2 0
#endif

namespace {

// The colour over a premultiplied pixel at alpha a (0..255), in integers as the whole canvas blends:
// each channel (old (255 - a) + colour a) / 255, the alpha a + old (255 - a) / 255. At a = 0 the
// pixel stays as it was.
template<typename Color> inline void blendPixel(QRgb &pixel, const Color &color, int a)
{
#if MARLUNE_DOTCANVAS_SSE2
    // The four channels at once in 16-bit lanes, where (t + 1 + t / 256) / 256 is t / 255 for every
    // t up to 255 x 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i old = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(pixel)), zero);
    const __m128i source = _mm_set_epi16(0, 0, 0, 0, 255, short(color.red), short(color.green), short(color.blue));
    const __m128i t = _mm_add_epi16(
        _mm_mullo_epi16(old, _mm_set1_epi16(short(255 - a))), _mm_mullo_epi16(source, _mm_set1_epi16(short(a))));
    const __m128i quotient
        = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
    pixel = QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(quotient, zero)));
#else
    const int keep = 255 - a;
    pixel = qRgba((qRed(pixel) * keep + color.red * a) / 255, (qGreen(pixel) * keep + color.green * a) / 255,
        (qBlue(pixel) * keep + color.blue * a) / 255, a + qAlpha(pixel) * keep / 255);
#endif
}

// Blends the colour over `length` pixels at the alphas coverage x weight / 65536 (weight 0..65536).
template<typename Color>
inline void blendRow(QRgb *pixels, const quint8 *coverage, int length, const Color &color, int weight)
{
    int i = 0;
#if MARLUNE_DOTCANVAS_SSE2
    // Two pixels at a time in eight 16-bit lanes, as blendPixel blends one.
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i source = _mm_set_epi16(255, short(color.red), short(color.green), short(color.blue), 255,
        short(color.red), short(color.green), short(color.blue));
    for (; i + 2 <= length; i += 2) {
        const short a0 = short((coverage[i] * weight + 32768) >> 16);
        const short a1 = short((coverage[i + 1] * weight + 32768) >> 16);
        const __m128i a = _mm_set_epi16(a1, a1, a1, a1, a0, a0, a0, a0);
        __m128i *two = reinterpret_cast<__m128i *>(pixels + i);
        const __m128i old = _mm_unpacklo_epi8(_mm_loadl_epi64(two), zero);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(old, _mm_sub_epi16(full, a)), _mm_mullo_epi16(source, a));
        const __m128i quotient = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        _mm_storel_epi64(two, _mm_packus_epi16(quotient, zero));
    }
#endif
    for (; i < length; ++i)
        blendPixel(pixels[i], color, (coverage[i] * weight + 32768) >> 16);
}

// floor and ceil for the canvas's coordinates, which fit an int: the library's are calls without SSE 4.1.
inline int floorInt(double v)
{
    const int i = int(v);
    return i - int(v < i);
}

inline int ceilInt(double v)
{
    const int i = int(v);
    return i + int(v > i);
}

// x * a / 255 for every channel of a premultiplied pixel, rounded as the painter's blends round
// (its DestinationIn, and the destination's share in SourceOver).
inline QRgb scalePixel(QRgb pixel, quint32 a)
{
    quint32 t = (pixel & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 u = ((pixel >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return u | t;
}

#if MARLUNE_DOTCANVAS_SSE2
// scalePixel on the 16-bit lanes of unpacked channels, each by its own lane of `factors`.
inline __m128i scaleLanes(__m128i channels, __m128i factors)
{
    const __m128i t = _mm_mullo_epi16(channels, factors);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
}
#endif

} // namespace

void DotCanvas::makeCanvas(const QSize &size)
{
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    m_coverage.assign(size_t(std::max(size.width(), 0)) * size_t(std::max(size.height(), 0)), 0);
    m_rowSpans.assign(size_t(std::max(size.height(), 0)), Span());
    m_staleRows.assign(size_t(std::max(size.height(), 0)), Span());
    m_dirty = QRect();
    m_pixels = reinterpret_cast<QRgb *>(m_image.bits());
    m_stride = m_image.bytesPerLine() / int(sizeof(QRgb));
    m_width = m_image.width();
    m_height = m_image.height();
}

void DotCanvas::beginFrame(const QSize &size)
{
    beginFrame(QImage(), QRect(QPoint(0, 0), size));
}

void DotCanvas::beginFrame(const QImage &ground, const QRect &area)
{
    const bool over = !ground.isNull();
    const QSize size = over ? ground.size() : area.size();
    if (m_image.size() != size)
        makeCanvas(size);
    m_ground = over ? &ground : nullptr;
    const QRect drawn = over ? area & m_image.rect() : QRect();
    const QRect renewed = (m_dirty | drawn) & m_image.rect();
    // Rows are renewed once something draws on them: a frame copies the ground only where it
    // has dots, borders or markers, and the rest of the ground goes to the painter directly.
    for (int y = renewed.top(); y <= renewed.bottom() && !renewed.isEmpty(); ++y) {
        Span &stale = m_staleRows[size_t(y)];
        stale.left = std::min(stale.left, renewed.left());
        stale.right = std::max(stale.right, renewed.right());
    }
    m_dirty = drawn;
    m_renewedTop = 0;
    m_renewedBottom = -1;
}

void DotCanvas::renewRowsOutsideBand(int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        Span &stale = m_staleRows[size_t(y)];
        if (stale.left > stale.right)
            continue;
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride) + stale.left;
        const size_t width = size_t(stale.right - stale.left + 1);
        if (m_ground)
            std::memcpy(
                line, reinterpret_cast<const QRgb *>(m_ground->constScanLine(y)) + stale.left, width * sizeof(QRgb));
        else
            std::fill(line, line + width, QRgb(0));
        stale = Span();
    }
    // The band takes these rows when they touch it, and then every fresh row next to it.
    if (m_renewedTop > m_renewedBottom || bottom < m_renewedTop - 1 || top > m_renewedBottom + 1) {
        m_renewedTop = top;
        m_renewedBottom = bottom;
    } else {
        m_renewedTop = std::min(m_renewedTop, top);
        m_renewedBottom = std::max(m_renewedBottom, bottom);
    }
    while (m_renewedTop > 0 && !isStale(m_renewedTop - 1))
        --m_renewedTop;
    while (m_renewedBottom + 1 < m_image.height() && !isStale(m_renewedBottom + 1))
        ++m_renewedBottom;
}

void DotCanvas::claim(const QRect &area)
{
    const QRect clamped = area & m_image.rect();
    if (clamped.isEmpty())
        return;
    renewRows(clamped.top(), clamped.bottom());
    m_dirty |= clamped;
}

const QImage &DotCanvas::image()
{
    renewRows(0, m_image.height() - 1);
    return m_image;
}

const QRgb *DotCanvas::rowPixels(int y) const
{
    // A row not renewed is the ground's wherever the frame draws; over nothing, it is clear.
    if (!isStale(y))
        return m_pixels + size_t(y) * size_t(m_stride);
    return m_ground ? reinterpret_cast<const QRgb *>(m_ground->constScanLine(y)) : nullptr;
}

void DotCanvas::setHaze(const QPointF &centre, double radius, const QColor &haze)
{
    m_hazeCentre = centre;
    m_hazeAlpha = haze.alphaF();
    m_hazeRadius = m_hazeAlpha > 0 ? std::max(radius, 0.0) : 0;
    m_hazeRed = haze.redF() * m_hazeAlpha * 255;
    m_hazeGreen = haze.greenF() * m_hazeAlpha * 255;
    m_hazeBlue = haze.blueF() * m_hazeAlpha * 255;
}

double DotCanvas::hazeCoverage(double x, double y) const
{
    if (m_hazeRadius <= 0)
        return 0;
    const double dx = x - m_hazeCentre.x();
    const double dy = y - m_hazeCentre.y();
    return std::clamp(m_hazeRadius + 0.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
}

DotCanvas::Rgb DotCanvas::hazed(const Rgb &color, double coverage) const
{
    // The haze at this coverage over an opaque colour, which stays opaque.
    const double keep = 1 - coverage * m_hazeAlpha;
    return { int(coverage * m_hazeRed + keep * color.red + 0.5), int(coverage * m_hazeGreen + keep * color.green + 0.5),
        int(coverage * m_hazeBlue + keep * color.blue + 0.5) };
}

void DotCanvas::blendDot(const QPointF &q, double r, const QColor &color, double alpha)
{
    const Rgb plain { color.red(), color.green(), color.blue() };
    blendDisc(q, r, plain, m_hazeRadius > 0 ? hazed(plain, 1) : plain, alpha);
}

void DotCanvas::blendDisc(const QPointF &q, double r, const Rgb &plain, const Rgb &underHaze, double alpha)
{
    const int boxLeft = floorInt(q.x() - r - 0.5);
    const int boxRight = ceilInt(q.x() + r + 0.5);
    const int boxTop = floorInt(q.y() - r - 0.5);
    const int boxBottom = ceilInt(q.y() + r + 0.5);
    const int left = std::max(0, boxLeft);
    const int right = std::min(boxRight, m_width - 1);
    const int top = std::max(0, boxTop);
    const int bottom = std::min(boxBottom, m_height - 1);
    if (left > right || top > bottom)
        return;
    growDirty(left, top, right, bottom);
    renewRows(top, bottom);
    // A dot wholly inside or outside the haze's disc has one colour; one across its edge, one per pixel.
    const double hx = q.x() - m_hazeCentre.x();
    const double hy = q.y() - m_hazeCentre.y();
    const double fromHaze = std::sqrt(hx * hx + hy * hy);
    const double boxReach = (r + 2) * 1.4142135623730951;
    const bool inside = m_hazeRadius > 0 && fromHaze + boxReach <= m_hazeRadius - 0.5;
    const bool across = m_hazeRadius > 0 && !inside && fromHaze - boxReach < m_hazeRadius + 0.5;
    const Rgb &rgb = inside ? underHaze : plain;
    // A small dot in one colour wholly on the canvas is a mask; the mask's disc is off by less than
    // a sixteenth of a pixel, which keeps it within the box.
    const bool whole = left == boxLeft && right == boxRight && top == boxTop && bottom == boxBottom;
    if (!across && whole && r <= DotSprites::largestRadius) {
        int originX = 0;
        int originY = 0;
        const DotSprites::Mask mask = m_sprites.find(q.x(), q.y(), r, originX, originY);
        const int weight = int(alpha * 65536 + 0.5);
        QRgb *line = m_pixels + size_t(originY + mask.top) * size_t(m_stride) + originX;
        const quint8 *cover = mask.coverage;
        for (int row = 0; row < mask.rows; ++row) {
            QRgb *pixel = line + qint8(mask.spans[2 * row]);
            const int length = mask.spans[2 * row + 1];
            blendRow(pixel, cover, length, rgb, weight);
            cover += length;
            line += m_stride;
        }
        return;
    }
    // Without a branch per pixel the square roots of a row overlap: a pixel out of reach gets a
    // coverage of 0 and is left alone, one well inside a coverage of 1.
    const double reach = (r + 0.5) * (r + 0.5);
    const double alpha255 = alpha * 255;
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - q.y();
        const double dy2 = dy * dy;
        if (dy2 >= reach)
            continue;
        // Only the pixels whose centres lie within r + 0.5 of the dot's get any of it.
        const double half = std::sqrt(reach - dy2);
        const int from = std::max(left, floorInt(q.x() - 0.5 - half));
        const int to = std::min(right, ceilInt(q.x() - 0.5 + half));
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride);
        for (int x = from; x <= to; ++x) {
            const double dx = x + 0.5 - q.x();
            const double cover = std::clamp(r + 0.5 - std::sqrt(dx * dx + dy2), 0.0, 1.0);
            const int a = int(cover * alpha255 + 0.5);
            if (a > 0)
                blendPixel(line[x], across ? hazed(plain, hazeCoverage(x + 0.5, y + 0.5)) : rgb, a);
        }
    }
}

void DotCanvas::rasterSegment(const QPointF &a, const QPointF &b, double w, QRect &dirty)
{
    if (std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()))
        rasterSegmentAlong<true>(a, b, w, dirty);
    else
        rasterSegmentAlong<false>(a, b, w, dirty);
}

template<bool alongX> void DotCanvas::rasterSegmentAlong(const QPointF &a, const QPointF &b, double w, QRect &dirty)
{
    const int width = m_image.width();
    const int height = m_image.height();
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    const double m = w + 1;
    const double major = alongX ? dx : dy;
    const double minor = alongX ? dy : dx;
    const double k = std::sqrt(1 + minor * minor / std::max(major * major, 1e-12));
    const double a0 = alongX ? a.x() : a.y();
    const double a1 = alongX ? a.y() : a.x();
    const double b0 = alongX ? b.x() : b.y();
    const double inverseLength = length2 > 0 ? 1 / std::sqrt(length2) : 0;
    const int majorSize = alongX ? width : height;
    const int minorSize = alongX ? height : width;
    // A step across the segment moves the coverage by a row, or by a byte.
    const size_t majorStride = alongX ? 1 : size_t(width);
    const size_t minorStride = alongX ? size_t(width) : 1;

    const int first = std::max(0, floorInt(std::min(a0, b0) - m));
    const int last = std::min(ceilInt(std::max(a0, b0) + m), majorSize - 1);
    if (first > last)
        return;
    int lowest = minorSize;
    int highest = -1;
    for (int i = first; i <= last; ++i) {
        const double t = major == 0 ? 0 : std::clamp((i + 0.5 - a0) / major, 0.0, 1.0);
        const double c = a1 + minor * t;
        // A pixel further than (w + 0.5) k across from the line is further than w + 0.5 from it.
        const int low = std::max(0, floorInt(c - k * (w + 0.5)));
        const int high = std::min(ceilInt(c + k * (w + 0.5)), minorSize - 1);
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
        if (low > high)
            continue;
        if (!alongX)
            growSpan(i, low, high);
        quint8 *byte = m_coverage.data() + size_t(i) * majorStride + size_t(low) * minorStride;
        for (int j = low; j <= high; ++j, byte += minorStride) {
            const double px = (alongX ? i : j) + 0.5;
            const double py = (alongX ? j : i) + 0.5;
            // Beside the segment the distance is the one to its line, with no square root.
            const double along = (px - a.x()) * dx + (py - a.y()) * dy;
            double distance;
            if (along > 0 && along < length2) {
                distance = std::abs((px - a.x()) * dy - (py - a.y()) * dx) * inverseLength;
            } else {
                const QPointF end = along <= 0 ? a : b;
                distance = std::sqrt((px - end.x()) * (px - end.x()) + (py - end.y()) * (py - end.y()));
            }
            const double cover = std::clamp(w + 0.5 - distance, 0.0, 1.0);
            *byte = std::max(*byte, quint8(int(cover * 255 + 0.5)));
        }
    }
    if (lowest > highest)
        return;
    // Along x each row's span is the segment's columns: wider than the band by under its slope, and
    // kept per segment rather than per pixel.
    if (alongX) {
        for (int j = lowest; j <= highest; ++j)
            growSpan(j, first, last);
    }
    dirty |= alongX ? QRect(QPoint(first, lowest), QPoint(last, highest))
                    : QRect(QPoint(lowest, first), QPoint(highest, last));
}

void DotCanvas::compositeCoverage(const QRect &area, const QColor &color, double alpha)
{
    const QRect clamped = area & m_image.rect();
    if (clamped.isEmpty())
        return;
    const Rgb plain { color.red(), color.green(), color.blue() };
    const Rgb underHaze = m_hazeRadius > 0 ? hazed(plain, 1) : plain;
    // Inside the haze's disc by half a pixel the haze covers a pixel wholly, outside by as much not at all.
    const double within = m_hazeRadius > 0.5 ? (m_hazeRadius - 0.5) * (m_hazeRadius - 0.5) : -1;
    const double beyond = m_hazeRadius > 0 ? (m_hazeRadius + 0.5) * (m_hazeRadius + 0.5) : -1;
    const int width = m_image.width();
    for (int y = clamped.top(); y <= clamped.bottom(); ++y) {
        // Only the span of the row that segments touched holds coverage.
        Span &span = m_rowSpans[size_t(y)];
        const int from = std::max(clamped.left(), span.left);
        const int to = std::min(clamped.right(), span.right);
        if (span.left >= clamped.left() && span.right <= clamped.right())
            span = Span();
        if (from > to)
            continue;
        renewRows(y, y);
        quint8 *row = m_coverage.data() + size_t(y) * size_t(width);
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride);
        const double dy = y + 0.5 - m_hazeCentre.y();
        for (int x = from; x <= to; ++x) {
            // Much of a span is not covered: eight bytes at a time pass over it.
            quint64 eight;
            if (x + 8 <= to + 1 && (std::memcpy(&eight, row + x, 8), eight == 0)) {
                x += 7;
                continue;
            }
            if (row[x] == 0)
                continue;
            const double dx = x + 0.5 - m_hazeCentre.x();
            const double distance2 = dx * dx + dy * dy;
            const Rgb pixelColor = distance2 <= within ? underHaze
                : distance2 >= beyond                  ? plain
                                                       : hazed(plain, hazeCoverage(x + 0.5, y + 0.5));
            blendPixel(line[x], pixelColor, int(row[x] * alpha + 0.5));
            row[x] = 0;
        }
    }
    m_dirty |= clamped;
}

void DotCanvas::drawLand(const std::vector<Dot> &dots, const std::vector<Segment> &segments, double w,
    const QColor &color, double borderAlpha)
{
    const Rgb plain { color.red(), color.green(), color.blue() };
    const Rgb underHaze = m_hazeRadius > 0 ? hazed(plain, 1) : plain;
    for (const Dot &dot : dots)
        blendDisc(dot.centre, dot.radius, plain, underHaze, dot.alpha);
    if (borderAlpha <= 0)
        return;
    QRect area;
    for (const Segment &segment : segments)
        rasterSegment(segment.from, segment.to, w, area);
    compositeCoverage(area, color, borderAlpha);
}

void DotCanvas::fadeRows(int top, const std::vector<int> &alphas)
{
    const QRect area = m_dirty & QRect(0, std::max(top, 0), m_image.width(), m_image.height());
    if (area.isEmpty() || alphas.empty())
        return;
    renewRows(area.top(), area.bottom());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int a = alphas[std::min(size_t(y - top), alphas.size() - 1)];
        if (a >= 255)
            continue;
        QRgb *line = m_pixels + size_t(y) * size_t(m_stride);
        int x = area.left();
#if MARLUNE_DOTCANVAS_SSE2
        // Four pixels at a time in 16-bit lanes, rounded as scalePixel rounds.
        const __m128i zero = _mm_setzero_si128();
        const __m128i factor = _mm_set1_epi16(short(a));
        for (; x + 4 <= area.right() + 1; x += 4) {
            __m128i *four = reinterpret_cast<__m128i *>(line + x);
            const __m128i v = _mm_loadu_si128(four);
            _mm_storeu_si128(four,
                _mm_packus_epi16(
                    scaleLanes(_mm_unpacklo_epi8(v, zero), factor), scaleLanes(_mm_unpackhi_epi8(v, zero), factor)));
        }
#endif
        for (; x <= area.right(); ++x)
            line[x] = scalePixel(line[x], quint32(a));
    }
}

namespace {

// The red and blue of a pixel swapped: ARGB32 as RGBA8888 holds it, and back.
inline QRgb swapRedBlue(QRgb p)
{
    return (p & 0xff00ff00) | ((p & 0xff) << 16) | ((p >> 16) & 0xff);
}

// The painter's SourceOver of `length` premultiplied pixels onto `to`, each first scaled by
// fade / 255 as fadeRows scales (255 leaves it), red and blue swapped onto an RGBA image.
inline void blendSpan(QRgb *to, const QRgb *from, int length, quint32 fade, bool swapped)
{
    int x = 0;
#if MARLUNE_DOTCANVAS_SSE2
    // Four pixels at a time in 16-bit lanes: the sums cannot carry, as premultiplied channels never
    // exceed their alpha.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(int(0xff000000));
    const __m128i full = _mm_set1_epi16(255);
    const __m128i factor = _mm_set1_epi16(short(fade));
    const auto prepare = [&](__m128i channels) {
        if (fade < 255)
            channels = scaleLanes(channels, factor);
        if (swapped)
            channels
                = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        return channels;
    };
    const auto over = [&](__m128i source, __m128i below) {
        const __m128i alpha
            = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(source, scaleLanes(below, _mm_sub_epi16(full, alpha)));
    };
    for (; x + 4 <= length; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x));
        // Outside the disc the canvas is clear; inside it the ground is opaque.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff)
            continue;
        __m128i *four = reinterpret_cast<__m128i *>(to + x);
        if (fade == 255 && !swapped && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), alphas)) == 0xffff) {
            _mm_storeu_si128(four, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(four);
        _mm_storeu_si128(four,
            _mm_packus_epi16(over(prepare(_mm_unpacklo_epi8(s, zero)), _mm_unpacklo_epi8(d, zero)),
                over(prepare(_mm_unpackhi_epi8(s, zero)), _mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; x < length; ++x) {
        QRgb s = fade < 255 ? scalePixel(from[x], fade) : from[x];
        if (swapped)
            s = swapRedBlue(s);
        if (s >= 0xff000000)
            to[x] = s;
        else if (s != 0)
            to[x] = s + scalePixel(to[x], qAlpha(~s));
    }
}

} // namespace

bool DotCanvas::blendOnto(QPainter *painter, int fadeTop, const std::vector<int> &fadeAlphas) const
{
    // The painter would hand an image this large to its thread pool in bands of 64 rows and wait for
    // them, which on a busy machine takes longer than the blend: on a plain image, blended here, and
    // the fade with it, in the same pass.
    QPaintDevice *device = painter->device();
    if (!device || device->devType() != QInternal::Image || painter->opacity() != 1
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !painter->deviceTransform().isIdentity())
        return false;
    QImage &target = *static_cast<QImage *>(device);
    const bool swapped = target.format() == QImage::Format_RGBA8888_Premultiplied;
    if (!swapped && target.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    QRect area = m_dirty & target.rect();
    if (painter->hasClipping()) {
        const QRegion clip = painter->clipRegion();
        if (clip.rectCount() != 1)
            return false;
        area &= clip.boundingRect();
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int a = fadeAlphas.empty() || y < fadeTop
            ? 255
            : fadeAlphas[std::min(size_t(y - fadeTop), fadeAlphas.size() - 1)];
        const QRgb *from = rowPixels(y);
        if (!from)
            continue;
        // The painter's own pixels: scanLine() could detach a shared image from under it.
        QRgb *to = reinterpret_cast<QRgb *>(const_cast<uchar *>(target.constScanLine(y))) + area.left();
        blendSpan(to, from + area.left(), area.width(), quint32(std::min(a, 255)), swapped);
    }
    return true;
}

void DotCanvas::endFrame(QPainter *painter, int fadeTop, const std::vector<int> &fadeAlphas)
{
    if (m_dirty.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    if (!blendOnto(painter, fadeTop, fadeAlphas)) {
        renewRows(m_dirty.top(), m_dirty.bottom());
        fadeRows(fadeTop, fadeAlphas);
        painter->drawImage(m_dirty.topLeft(), m_image, m_dirty);
    }
    painter->restore();
}
