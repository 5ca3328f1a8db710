/*
 * Paints the intro stories' ground picture from an id of four colours and a radius. requestImage
 * checks the id and the size, fills an RGB32 image with the ground colour, then has paintGlow lay
 * three radial gradients over the whole area; any malformed part gives a null image.
 */
#include "ui/storygroundimageprovider.h"

#include <QColor>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {

// Larger than any window of the client at any device pixel ratio: a request past it is refused.
constexpr int largestSide = 8192;

void paintGlow(QPainter &painter, const QRectF &area, const QPointF &centre, qreal radius, const QColor &color)
{
    QColor clear = color;
    clear.setAlpha(0);
    // The glow fades from the colour to the same colour at zero alpha, so only its opacity
    // changes; a radius below 1 is raised to 1.
    QRadialGradient gradient(centre, std::max<qreal>(1, radius));
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, clear);
    painter.fillRect(area, gradient);
}

} // namespace

StoryGroundImageProvider::StoryGroundImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage StoryGroundImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    // Both requested dimensions must be given and lie within 1 to largestSide.
    if (parts.size() != 5 || requestedSize.width() <= 0 || requestedSize.height() <= 0
        || requestedSize.width() > largestSide || requestedSize.height() > largestSide)
        return {};
    QList<QColor> colors;
    for (qsizetype index = 0; index < 4; ++index) {
        const QColor color(QLatin1Char('#') + parts.at(index));
        if (!color.isValid())
            return {};
        colors.append(color);
    }
    bool numeric = false;
    const qreal middleRadius = parts.at(4).toDouble(&numeric);
    if (!numeric || middleRadius < 0)
        return {};

    QImage image(requestedSize, QImage::Format_RGB32);
    QColor ground = colors.at(0);
    // An "aarrggbb" ground is made fully opaque to match the format's missing alpha.
    ground.setAlpha(255);
    image.fill(ground);
    const qreal width = image.width();
    const qreal height = image.height();
    const QRectF area(0, 0, width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGlow(painter, area, QPointF(0.15 * width, 0), 0.9 * width, colors.at(1));
    paintGlow(painter, area, QPointF(0.95 * width, 0.08 * height), 0.7 * width, colors.at(2));
    // Only this glow's radius comes from the id: "0.4" on a 1000-pixel-wide image gives a radius
    // of 400 pixels.
    paintGlow(painter, area, QPointF(0.5 * width, 0.37 * height), middleRadius * width, colors.at(3));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
