/*
 * Turns an image id made of colour, stroke width and path into an SVG document, renders it with
 * QSvgRenderer onto a transparent premultiplied ARGB image and returns that image; any part that
 * fails to parse yields a null image.
 */
#include "ui/glyphimageprovider.h"

#include <QColor>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

GlyphImageProvider::GlyphImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage GlyphImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Decoded before splitting, so an encoded slash splits too: "ff0000/1.5/M4 12L20 12" gives
    // three parts, while a path with a slash gives more and is refused.
    const QStringList parts = QUrl::fromPercentEncoding(id.toUtf8()).split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    const QColor color(QLatin1Char('#') + parts.at(0));
    bool widthOk = false;
    const double strokeWidth = parts.at(1).toDouble(&widthOk);
    const QString &path = parts.at(2);
    // Path commands and numbers only: the path goes into an SVG document.
    static const QRegularExpression pathCharacters(QStringLiteral("^[0-9A-Za-z .,\\-]+$"));
    if (!color.isValid() || !widthOk || strokeWidth <= 0 || !pathCharacters.match(path).hasMatch())
        return {};

    const QString document
        = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"%1\" fill=\"none\" "
                         "stroke=\"%2\" stroke-opacity=\"%3\" stroke-width=\"%4\" stroke-linecap=\"round\" "
                         "stroke-linejoin=\"round\"/></svg>")
              .arg(path, color.name(QColor::HexRgb), QString::number(color.alphaF()), QString::number(strokeWidth));
    QSvgRenderer renderer(document.toUtf8());
    if (!renderer.isValid())
        return {};

    // A size that is missing or zero on either side falls back to the 24 x 24 grid.
    const QSize pixels = requestedSize.width() > 0 && requestedSize.height() > 0 ? requestedSize : QSize(24, 24);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
