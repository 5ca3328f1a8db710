/*
 * Blurs an image's alpha with sliding box passes, and builds the favourite heart outline once.
 * blurAlpha copies the alpha into an int grid and runs three horizontal-then-vertical passes
 * through a second buffer. It then writes black pixels carrying the blurred alpha back into the
 * image.
 */
#include "globe/markerart.h"

#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace {

// One sliding box pass of 2r + 1 cells along rows (step 1) or columns (step width).
void boxPass(const std::vector<int> &from, std::vector<int> &to, int width, int height, int r, bool horizontal)
{
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    // Indices past either end are clamped, so edge cells repeat: with r = 2, index -2 reads cell
    // 0.
    const auto at = [&](int line, int i) {
        i = std::clamp(i, 0, length - 1);
        return horizontal ? from[size_t(line) * size_t(width) + size_t(i)]
                          : from[size_t(i) * size_t(width) + size_t(line)];
    };
    const int span = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        int sum = 0;
        // The window starts centred on cell 0; for r = 1 the sum is twice cell 0 plus cell 1.
        for (int i = -r; i <= r; ++i)
            sum += at(line, i);
        for (int i = 0; i < length; ++i) {
            const size_t cell
                = horizontal ? size_t(line) * size_t(width) + size_t(i) : size_t(i) * size_t(width) + size_t(line);
            // Integer division truncates, so each pass may lower a value by less than one.
            to[cell] = sum / span;
            // The window slides by adding the cell that enters on the right and dropping the one
            // that leaves on the left, so a pass costs the same whatever the radius.
            sum += at(line, i + r + 1) - at(line, i - r);
        }
    }
}

} // namespace

void blurAlpha(QImage &image, int radius)
{
    if (radius <= 0 || image.isNull())
        return;
    // The scan line casts below read and write QRgb words, which holds only for this 32-bit
    // format.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    std::vector<int> grid(size_t(width) * size_t(height));
    std::vector<int> other(grid.size());
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            grid[size_t(y) * size_t(width) + size_t(x)] = qAlpha(line[x]);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(grid, other, width, height, radius, true);
        // The vertical pass writes back into grid, so grid holds the latest result after each
        // round.
        boxPass(other, grid, width, height, radius, false);
    }
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, grid[size_t(y) * size_t(width) + size_t(x)]);
    }
}

const QPainterPath &heartPath()
{
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe.
    static const QPainterPath path = [] {
        // The outline starts and ends at the bottom tip (10, 16.6) and is mirrored about x = 10.
        QPainterPath heart(QPointF(10, 16.6));
        heart.cubicTo(QPointF(10, 16.6), QPointF(1.4, 11.2), QPointF(1.4, 5.7));
        heart.cubicTo(QPointF(1.4, 3.1), QPointF(3.4, 1.2), QPointF(5.8, 1.2));
        heart.cubicTo(QPointF(7.5, 1.2), QPointF(9.1, 2.1), QPointF(10, 3.6));
        heart.cubicTo(QPointF(10.9, 2.1), QPointF(12.5, 1.2), QPointF(14.2, 1.2));
        heart.cubicTo(QPointF(16.6, 1.2), QPointF(18.6, 3.1), QPointF(18.6, 5.7));
        heart.cubicTo(QPointF(18.6, 11.2), QPointF(10, 16.6), QPointF(10, 16.6));
        heart.closeSubpath();
        return heart;
    }();
    return path;
}
