#pragma once

#include <QQuickImageProvider>

// The still ground of the intro stories as an opaque picture:
// "image://storyground/<ground>/<glow 1>/<glow 2>/<glow 3>/<middle radius>" is the ground colour
// under three radial glows, each from its colour to the same colour transparent, at the requested
// size. Colours are hexadecimal ("rrggbb" or "aarrggbb"); the middle glow's radius is a fraction of
// the width. Without an alpha channel the scene graph draws it in its opaque pass, without blending
// the whole window at every frame.
class StoryGroundImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *name = "storyground";

    StoryGroundImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
