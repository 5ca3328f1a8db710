#pragma once

#include <QQuickImageProvider>

// The menus' line glyphs as pictures: "image://glyph/<colour>/<stroke width>/<path>" is an SVG path
// on a 24 x 24 grid stroked with round caps and joins in the colour (hexadecimal, "rrggbb" or
// "aarrggbb"), the width in grid units, rasterised antialiased at the requested size. A picture
// joins the scene graph's atlas; a stroked shape would need an offscreen multisampled layer of
// its own to get smooth edges, and every layer holds a renderer and its pipelines in memory.
class GlyphImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *name = "glyph";

    GlyphImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
