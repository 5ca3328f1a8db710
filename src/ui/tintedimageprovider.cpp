/*
 * Loads a glyph from the resources' images folder, scaled when a size is requested, and repaints
 * its shape in the id's colour. A missing slash, a bad colour, an empty or climbing file name, or
 * an unreadable image gives a null image.
 */
#include "ui/tintedimageprovider.h"

#include <QColor>
#include <QImageReader>
#include <QPainter>

TintedImageProvider::TintedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TintedImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor color(QLatin1Char('#') + id.left(slash));
    const QString file = id.mid(slash + 1);
    // Only the glyphs of the resources' images folder, never a path that climbs out of it.
    if (slash < 0 || !color.isValid() || file.isEmpty() || file.contains(QLatin1String("..")))
        return {};

    QImageReader reader(QStringLiteral(":/images/") + file);
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        reader.setScaledSize(requestedSize);
    // The premultiplied alpha format keeps the glyph's transparency for the fill below.
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};

    QPainter painter(&image);
    // SourceIn keeps each pixel's alpha and takes the colour, so antialiased edges keep their
    // coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
