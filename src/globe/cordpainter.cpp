#include "globe/cordpainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int tubeSegments = 160;
constexpr int headSegments = 24;

// The quadratic Bezier from start over control to end.
QPointF pointOnCord(QPointF start, QPointF control, QPointF end, double u)
{
    const double v = 1 - u;
    return v * v * start + 2 * v * u * control + u * u * end;
}

QPointF controlPoint(QPointF start, QPointF middle, QPointF end)
{
    return 2 * middle - (start + end) / 2;
}

QColor blackWithAlpha(double alpha)
{
    return QColor(0, 0, 0, qRound(std::clamp(alpha, 0.0, 1.0) * 255));
}

// The smallest rectangle holding every pixel of an alpha picture that is not transparent.
QRect opaqueBounds(const QImage &alpha)
{
    const int width = alpha.width();
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *row = alpha.constScanLine(y);
        int first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// One tube of the cord from the shield to the place, drawn apart, so that the alpha ramp and the
// reveal shape this tube alone.
void drawTube(QPainter *painter, const CordShape &shape, double reveal, QColor colour, double alpha)
{
    QPaintDevice *device = painter->device();
    QImage tube(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    tube.setDevicePixelRatio(device->devicePixelRatio());
    tube.fill(Qt::transparent);
    QPainter tubePainter(&tube);
    tubePainter.setRenderHint(QPainter::Antialiasing);
    tubePainter.setWorldTransform(painter->worldTransform());

    const QPointF start = shape.start;
    const QPointF end = shape.end;
    const QPointF control = controlPoint(start, shape.middle, end);
    const QPointF span = end - start;
    const double length = std::max(1.0, std::hypot(span.x(), span.y()));
    const double halfWidth = shape.shieldWidth * 0.5 * 0.87 * (shape.breath() * 0.04 + 0.99);
    const double narrowing = 1.65 * halfWidth;
    const double faintEnd = std::min(0.86 * narrowing / length, 0.95);
    colour.setAlpha(255);

    // As wide as the shield where it leaves it, narrowing along a Gaussian to a 2.8 px thread.
    QPointF previous = start;
    for (int i = 1; i <= tubeSegments; ++i) {
        const double u = double(i) / tubeSegments;
        const double spread = u * length / (narrowing / 2);
        const double e = std::exp(-spread * spread);
        tubePainter.setPen(QPen(colour, 2 * (e * (halfWidth - 1.4) + 1.4), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        const QPointF next = pointOnCord(start, control, end, u);
        tubePainter.drawLine(previous, next);
        previous = next;
    }

    const QRectF everywhere(-2000, -2000, 6000, 6000);
    tubePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient ramp(start, end);
    ramp.setColorAt(0, blackWithAlpha(alpha * 0.05));
    ramp.setColorAt(std::min(0.9 * faintEnd, 0.9), blackWithAlpha(alpha * 0.12));
    ramp.setColorAt(std::min(1.6 * faintEnd, 0.97), blackWithAlpha(alpha * 0.95));
    ramp.setColorAt(1, blackWithAlpha(alpha));
    tubePainter.fillRect(everywhere, ramp);

    if (reveal < 1) {
        QLinearGradient shown(start, end);
        shown.setColorAt(0, blackWithAlpha(1));
        shown.setColorAt(std::max(reveal - 0.03, 0.0), blackWithAlpha(1));
        shown.setColorAt(std::min(reveal + 0.03, 1.0), blackWithAlpha(0));
        shown.setColorAt(1, blackWithAlpha(0));
        tubePainter.fillRect(everywhere, shown);
    }
    tubePainter.end();

    painter->save();
    painter->resetTransform();
    painter->drawImage(QRectF(QPointF(0, 0), QSizeF(tube.size()) / tube.devicePixelRatio()), tube);
    painter->restore();
}

} // namespace

void CordPainter::paint(QPainter *painter, const CordShape &shape, double ratio)
{
    if (shape.bounds.isEmpty())
        return;

    painter->save();
    if (!shape.settled()) {
        painter->setOpacity(shape.opacity);
        painter->drawImage(QRectF(shape.bounds), drawCord(shape, ratio));
    } else {
        // A settled cord changes only with the breath and the pulse: its shape at full strength is
        // kept for each step of the breath, as alpha alone, and the colour and the pulse go in as the
        // frame is drawn, only where the kept picture lies in the box.
        const QImage &shapeAlpha = settledCord(shape, ratio);
        const QRectF where(
            QPointF(shape.bounds.topLeft()) + QPointF(shapeAlpha.offset()) / ratio, QSizeF(shapeAlpha.size()) / ratio);
        painter->drawImage(where, tinted(shapeAlpha, shape, ratio));
    }
    painter->restore();
}

QImage CordPainter::drawCord(const CordShape &shape, double ratio)
{
    QImage image(
        qCeil(shape.bounds.width() * ratio), qCeil(shape.bounds.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter cordPainter(&image);
    cordPainter.setRenderHint(QPainter::Antialiasing);
    cordPainter.translate(-shape.bounds.topLeft());

    if (!shape.settled()) {
        // The green band runs over the blue cord from the shield to the place.
        drawTube(&cordPainter, shape, 1, shape.bandColour, 0.75);
        drawTube(&cordPainter, shape, shape.reveal, shape.colour, shape.alpha);

        const QPointF start = shape.start;
        const QPointF end = shape.end;
        const QPointF control = controlPoint(start, shape.middle, end);
        const double headStart = std::max(shape.reveal - 0.22, 0.0);
        QPainterPath head(pointOnCord(start, control, end, headStart));
        for (int i = 1; i <= headSegments; ++i)
            head.lineTo(pointOnCord(start, control, end, headStart + i * (shape.reveal - headStart) / headSegments));
        QLinearGradient headGlow(
            pointOnCord(start, control, end, headStart), pointOnCord(start, control, end, shape.reveal));
        QColor tail = shape.colour;
        tail.setAlpha(0);
        headGlow.setColorAt(0, tail);
        headGlow.setColorAt(1, shape.colour);
        cordPainter.strokePath(head, QPen(QBrush(headGlow), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        drawTube(&cordPainter, shape, 1, shape.colour, shape.alpha);
    }

    // The cord never covers the shield (the cut breathes with it) nor the place's flag marker.
    const double halfShield = shape.shieldWidth / 2;
    cordPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    cordPainter.setPen(Qt::NoPen);
    cordPainter.setBrush(Qt::black);
    const double shieldCut = (shape.breath() * 0.04 + 0.99) * halfShield - 2;
    cordPainter.drawEllipse(shape.start, shieldCut, shieldCut);
    if (shape.serverShowsFlag)
        cordPainter.drawEllipse(shape.end, shape.serverFlagSize / 2, shape.serverFlagSize / 2);
    cordPainter.end();
    return image;
}

QImage CordPainter::tinted(const QImage &shapeAlpha, const CordShape &shape, double ratio)
{
    // Tinted in the kept picture's own pixels and drawn in one pass: a fill and its mask drawn apart
    // on a device whose scale is a little off the ratio (a painted item's texture is a whole number
    // of pixels, at 1.5 half a pixel more than the item) would leave the fill's rim around the mask.
    QImage picture(shapeAlpha.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QColor solid = shape.colour;
    solid.setAlpha(255);
    QPainter tint(&picture);
    tint.setCompositionMode(QPainter::CompositionMode_Source);
    tint.setOpacity(shape.opacity * shape.pulseStep() / CordShape::pulseSteps);
    tint.fillRect(picture.rect(), solid);
    tint.setOpacity(1);
    tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    tint.drawImage(QRectF(picture.rect()), shapeAlpha);
    tint.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage CordPainter::keptPicture(int breathStep) const
{
    return m_kept.value(breathStep);
}

const QImage &CordPainter::settledCord(const CordShape &shape, double ratio)
{
    CordShape kept = shape;
    kept.middle = CordShape::settledMiddle(shape.middle);
    kept.alpha = 1;
    const KeptKey key { kept.bounds, kept.start, kept.middle, kept.end, kept.colour.rgba(), ratio, kept.serverShowsFlag,
        kept.serverFlagSize, kept.shieldWidth, kept.breathing };
    if (!(key == m_keptKey) || m_kept.isEmpty()) {
        m_keptKey = key;
        // A still cord needs one picture, not one for each step of the breath.
        m_kept = QList<QImage>(CordShape::breathSteps + 1);
    }
    QImage &picture = m_kept[kept.breathStep];
    if (picture.isNull()) {
        // The cord is one colour: its alpha alone is a quarter of the picture. Most of the box is
        // empty (the shield's square is cut out, the thread is thin): only the part the cord
        // covers is kept, at its offset in the box.
        const QImage whole = drawCord(kept, ratio).convertToFormat(QImage::Format_Alpha8);
        const QRect covered = opaqueBounds(whole);
        picture = whole.copy(covered.isEmpty() ? QRect(0, 0, 1, 1) : covered);
        picture.setOffset(covered.topLeft());
    }
    return picture;
}
