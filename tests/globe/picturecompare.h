#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdlib>

// Comparisons of painted pictures for the globe's painted items: where a frame draws, and how
// far it is from the same frame painted another way.
namespace PictureCompare {

// The smallest rectangle holding every pixel that is not transparent.
inline QRect drawnBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// How many pixels of two pictures of one size differ by more than two in a channel.
inline int differingPixels(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2
                || std::abs(qBlue(p) - qBlue(q)) > 2 || std::abs(qAlpha(p) - qAlpha(q)) > 2)
                ++count;
        }
    }
    return count;
}

// The frame painted whole, over a white window.
inline QImage overWhite(const QImage &frame)
{
    QImage picture(frame.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, frame);
    return picture;
}

// "x,y wxh", for a failure's message.
inline QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace PictureCompare
