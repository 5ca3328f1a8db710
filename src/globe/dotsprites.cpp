#include "globe/dotsprites.h"

#include <cmath>

int DotSprites::build(int radiusStep, int phaseX, int phaseY)
{
    // The coverage the exact disc gives each pixel: its radius plus half a pixel less the distance
    // from the pixel's centre, within 0..1.
    const double reach = double(radiusStep) / radiusSteps + 0.5;
    const double centreX = double(phaseX) / phases;
    const double centreY = double(phaseY) / phases;
    const int extent = int(std::ceil(reach)) + 1;
    int top = 0;
    std::vector<quint8> spans;
    std::vector<quint8> coverage;
    std::vector<quint8> row(size_t(2 * extent + 1));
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
        // A disc's rows are one run from the first that it touches to the last.
        if (first > last) {
            if (spans.empty())
                continue;
            break;
        }
        if (spans.empty())
            top = dy;
        spans.push_back(quint8(qint8(first)));
        spans.push_back(quint8(last - first + 1));
        coverage.insert(coverage.end(), row.begin() + (first + extent), row.begin() + (last + extent + 1));
    }
    const int offset = int(m_masks.size());
    m_masks.push_back(quint8(qint8(top)));
    m_masks.push_back(quint8(spans.size() / 2));
    m_masks.insert(m_masks.end(), spans.begin(), spans.end());
    m_masks.insert(m_masks.end(), coverage.begin(), coverage.end());
    return offset;
}
