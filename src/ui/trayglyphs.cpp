#include "ui/trayglyphs.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

namespace trayglyphs {

namespace {

const QColor nearWhite(248, 252, 255);

bool menuIsDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The glyph in one colour, in its own shape and transparency.
QImage silhouette(QImage image, const QColor &colour)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

// The image drawn at every offset within the radius: its shape grown by that many pixels.
QImage widened(const QImage &image, int radius)
{
    QImage wide(image.size(), QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    QPainter painter(&wide);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius)
                painter.drawImage(dx, dy, image);
        }
    }
    return wide;
}

} // namespace

QIcon tintedIcon(const QString &path)
{
    const QIcon icon(path);
    if (!menuIsDark())
        return icon;
    QPixmap pixmap = icon.pixmap(QSize(64, 64), QIcon::Normal, QIcon::Off);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), nearWhite);
    painter.end();
    return QIcon(pixmap);
}

QIcon rimmedIcon(const QString &path)
{
    const QIcon glyph(path);
    const bool dark = menuIsDark();
    QIcon rimmed;
    // Panels ask for menu icons of 16 px and up; the rim is a sixteenth of the side, at least a
    // pixel, which the glyphs' margins hold.
    for (const int side : { 16, 22, 24, 32, 48, 64 }) {
        const QImage own = glyph.pixmap(QSize(side, side), 1.0, QIcon::Normal, QIcon::Off)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage light = silhouette(own, nearWhite);
        const QImage &body = dark ? light : own;
        QImage drawn = widened(dark ? own : light, std::max(1, qRound(side / 16.0)));
        QPainter painter(&drawn);
        painter.drawImage(0, 0, body);
        painter.end();
        rimmed.addPixmap(QPixmap::fromImage(drawn));
    }
    return rimmed;
}

} // namespace trayglyphs
