#pragma once

#include "globe/tunnelcord.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>

// The main page's cord for the cord tests, and what they read of its pictures.
namespace CordFixture {

// The main page's shield: 180 x 180, so one shield radius is 90 px.
inline const QRectF shieldRect(110, 291, 180, 180);
inline const QPointF shieldCentre = shieldRect.center();
// Up and to the left of the shield, about 270 px away: the cord is fully opaque.
inline const QPointF place(60, 150);

inline void placeCord(TunnelCord &cord, QPointF server = place)
{
    cord.setSize(QSizeF(400, 700));
    cord.setShield(shieldRect);
    cord.setServer(server);
}

inline QPointF onCurve(QPointF start, QPointF middle, QPointF end, double u)
{
    const QPointF control = 2 * middle - (start + end) / 2;
    const double v = 1 - u;
    return v * v * start + 2 * v * u * control + u * u * end;
}

// The most opaque pixel within two pixels of the point, unpremultiplied.
inline QColor strongestAround(const QImage &image, QPointF point)
{
    QRgb best = 0;
    for (int y = qRound(point.y()) - 2; y <= qRound(point.y()) + 2; ++y)
        for (int x = qRound(point.x()) - 2; x <= qRound(point.x()) + 2; ++x)
            if (image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > qAlpha(best))
                best = image.pixel(x, y);
    return QColor::fromRgba(qUnpremultiply(best));
}

inline bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

inline bool closeColour(const QColor &seen, const QColor &expected)
{
    return std::abs(seen.red() - expected.red()) <= 6 && std::abs(seen.green() - expected.green()) <= 6
        && std::abs(seen.blue() - expected.blue()) <= 6;
}

inline QString describe(const QColor &colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// One frame over the whole item at time t, drawn by the cord's own painter.
inline QImage render(TunnelCord &cord, double t)
{
    QImage image(400, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cord.paintAt(&painter, t);
    painter.end();
    return image;
}

} // namespace CordFixture
