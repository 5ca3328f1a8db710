#include "globe/markerpainter.h"

#include "globe/markerart.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// The heart badge: 0.44 of the marker wide (the path is 20 units), at its upper right, with a
// shadow half a pixel below it.
constexpr double heartShare = 0.44;
constexpr double heartPathWidth = 20;
constexpr double heartOffsetX = 0.5;
constexpr double heartOffsetY = -0.48;
constexpr double heartCentreX = 10;
constexpr double heartCentreY = 9;
constexpr double heartShadowDrop = 0.5;
constexpr double heartPen = 1.6;
const QColor markerShade(0, 0, 0, 77);

// The flag artwork has a transparent margin of 22 px in 256, cut away before the circle; markers
// larger than 24 px get a wider ring and a wider shadow.
constexpr double flagMargin = 22.0 / 256;
constexpr double largeMarker = 24;
constexpr double largeRing = 2;
constexpr double smallRing = 1.5;
constexpr double largeShadowSpread = 3;
constexpr double smallShadowSpread = 2;
constexpr double blurShareOfSpread = 0.5;

int roundedPixels(double size, double dpr)
{
    return std::max(1, int(std::lround(size * dpr)));
}

} // namespace

void MarkerPainter::setPalette(const GlobePalette &palette)
{
    m_palette = palette;
    m_flagCache.clear();
}

void MarkerPainter::draw(QPainter *painter, const GlobePlace &place, const QPointF &position, double size,
    double opacity, double scale, double devicePixelRatio)
{
    const double dpr = devicePixelRatio;
    painter->save();
    painter->setOpacity(opacity);
    painter->translate(position);
    painter->scale(scale, scale);

    // The shadow one pixel below the flag. The shadow's margin is transparent, so its rectangle needs
    // no antialiasing, which would split each of its rows into three spans; the flag's ring reaches
    // the edge of its image and keeps it.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QImage shadow = shadowImage(size, dpr);
    const double w = shadow.width() / dpr;
    const double h = shadow.height() / dpr;
    painter->drawImage(QRectF(-w / 2, 1 - h / 2, w, h), shadow);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawImage(QRectF(-size / 2, -size / 2, size, size), flagImage(place.flagName, size, dpr));

    if (place.favourite) {
        const double l = size * heartShare / heartPathWidth;
        painter->translate(size * heartOffsetX - heartCentreX * l, size * heartOffsetY - heartCentreY * l);
        painter->scale(l, l);
        painter->setBrush(markerShade);
        painter->setPen(QPen(markerShade, heartPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(heartPath().translated(0, heartShadowDrop / l));
        painter->setBrush(m_palette.heart);
        painter->setPen(QPen(m_palette.heart, heartPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(heartPath());
    }
    painter->restore();
}

QRect MarkerPainter::bounds(
    const QTransform &transform, const QPointF &position, double size, double scale, double devicePixelRatio)
{
    // The shadow sprite is the largest part; the heart and the antialiased edges stay within a pixel of it.
    const QImage shadow = shadowImage(size, devicePixelRatio);
    const double w = shadow.width() / devicePixelRatio * scale / 2 + 1;
    const double h = shadow.height() / devicePixelRatio * scale / 2 + 2;
    return transform.mapRect(QRectF(position.x() - w, position.y() - h, 2 * w, 2 * h)).toAlignedRect();
}

QImage MarkerPainter::flagImage(const QString &flagName, double size, double devicePixelRatio)
{
    const int px = roundedPixels(size, devicePixelRatio);
    const QString key = flagName + QLatin1Char('|') + QString::number(px);
    const auto cached = m_flagCache.constFind(key);
    if (cached != m_flagCache.cend())
        return *cached;

    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    // The flag name comes from the server list; a ":" path only reaches the built-in resources.
    const QImage source(QStringLiteral(":/images/countryFlags/%1.png").arg(flagName));
    if (source.isNull()) {
        painter.setBrush(m_palette.missingFlag);
    } else {
        const int inset = int(std::lround(source.width() * flagMargin));
        const QImage disc = source.copy(source.rect().adjusted(inset, inset, -inset, -inset))
                                .scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        painter.setBrush(QBrush(disc));
    }
    painter.drawEllipse(QRectF(0, 0, px, px));

    const double rim = (size > largeMarker ? largeRing : smallRing) * devicePixelRatio;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_palette.flagRim, rim, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRectF(rim / 2, rim / 2, px - rim, px - rim));
    painter.end();

    image.setDevicePixelRatio(1);
    m_flagCache.insert(key, image);
    return image;
}

QImage MarkerPainter::shadowImage(double size, double devicePixelRatio)
{
    const int px = roundedPixels(size, devicePixelRatio);
    const QString key = QString::number(px);
    const auto cached = m_shadowCache.constFind(key);
    if (cached != m_shadowCache.cend())
        return *cached;

    const double spread = size > largeMarker ? largeShadowSpread : smallShadowSpread;
    const int pad = int(std::ceil(2 * spread * devicePixelRatio)) + 1;
    const int side = px + 2 * pad;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(markerShade);
        painter.drawEllipse(QRectF(pad, pad, px, px));
    }
    blurAlpha(image, std::max(1, int(std::lround(spread * devicePixelRatio * blurShareOfSpread))));
    m_shadowCache.insert(key, image);
    return image;
}
