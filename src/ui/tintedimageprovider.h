#pragma once

#include <QQuickImageProvider>

// One-colour glyphs for the QML: "image://tinted/<colour>/<file>" is the picture of
// ":/images/<file>" rasterised at the requested size with its shape painted in the colour
// (hexadecimal, "rrggbb" or "aarrggbb"). The colour is baked into the picture, so no effect pass runs
// for it on any frame and every renderer shows it.
class TintedImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *name = "tinted";

    TintedImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
