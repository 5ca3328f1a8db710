#include "globe/dotsprites.h"

#include <algorithm>
#include <cmath>

DotSprites::Sprite DotSprites::build(int radiusStep, int phaseX, int phaseY)
{
    // The coverage the exact disc gives each pixel: its radius plus half a pixel less the distance
    // from the pixel's centre, within 0..1.
    const double reach = double(radiusStep) / radiusSteps + 0.5;
    const double centreX = double(phaseX) / phases;
    const double centreY = double(phaseY) / phases;
    const int extent = int(std::ceil(reach)) + 1;
    Sprite sprite;
    std::vector<quint8> row(size_t(2 * extent + 1));
    bool started = false;
    for (int dy = -extent; dy <= extent; ++dy) {
        const double ey = dy + 0.5 - centreY;
        int first = extent + 1; // none yet
        int last = -extent - 1;
        for (int dx = -extent; dx <= extent; ++dx) {
            const double ex = dx + 0.5 - centreX;
            const double cover = std::clamp(reach - std::sqrt(ex * ex + ey * ey), 0.0, 1.0);
            const int value = int(cover * 255 + 0.5);
            row[size_t(dx + extent)] = quint8(value);
            if (value > 0) {
                first = std::min(first, dx);
                last = dx;
            }
        }
        const bool empty = first > last;
        if (empty && !started)
            continue;
        if (empty)
            break;
        if (!started)
            sprite.top = dy;
        started = true;
        sprite.rows.push_back({ first, last - first + 1, int(sprite.coverage.size()) });
        sprite.coverage.insert(
            sprite.coverage.end(), row.begin() + (first + extent), row.begin() + (last + extent + 1));
    }
    return sprite;
}
