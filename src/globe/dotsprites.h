#pragma once

#include <QtGlobal>
#include <algorithm>
#include <vector>

// Pre-drawn coverage of small antialiased discs, one mask per radius step and sub-pixel phase of
// the centre, each built the first time a dot asks for it: a dot then costs a few short rows of
// bytes and no distance maths. The steps are fine enough that a dot moves and grows smoothly, and
// coarse enough that a frame's dots share a few thousand masks. The masks lie packed in one block,
// so that the dots of a frame read them from the cache.
class DotSprites
{
public:
    static constexpr int phases = 16; // per pixel on each axis
    static constexpr int radiusSteps = 16; // per pixel
    static constexpr double largestRadius = 6; // larger discs are drawn exactly
    static constexpr int largestStep = int(largestRadius * radiusSteps);

    // Rows of coverage (0..255): row r starts at spans[2r] (signed) pixels across from the origin and
    // runs spans[2r + 1] pixels; the coverage of the rows follows one after the other.
    struct Mask
    {
        int top; // the first row, from the origin
        int rows;
        const quint8 *spans;
        const quint8 *coverage;
    };

    // The mask of a disc of radius r (0 to largestRadius) whose centre lies at the phase of (x, y)
    // nearest to it; its offsets count from the pixel (originX, originY) that phase lies in. The
    // centre is on the canvas (x and y not negative), where truncation rounds down. The mask holds
    // until the next call.
    // Asked once for each of a frame's many dots, so kept inline.
    Q_ALWAYS_INLINE Mask find(double x, double y, double r, int &originX, int &originY)
    {
        if (m_offsets.empty())
            m_offsets.assign(size_t(largestStep + 1) * phases * phases, -1);
        const int radiusStep = std::min(int(r * radiusSteps + 0.5), largestStep);
        // The nearest phase, which may be the first of the next pixel; not negative, so the
        // divisions are shifts.
        const unsigned stepX = unsigned(int(x * phases + 0.5));
        const unsigned stepY = unsigned(int(y * phases + 0.5));
        originX = int(stepX / phases);
        originY = int(stepY / phases);
        const int phaseX = int(stepX % phases);
        const int phaseY = int(stepY % phases);
        int &offset = m_offsets[(size_t(radiusStep) * phases + size_t(phaseY)) * phases + size_t(phaseX)];
        if (offset < 0)
            offset = build(radiusStep, phaseX, phaseY);
        const quint8 *mask = m_masks.data() + offset;
        return { qint8(mask[0]), mask[1], mask + 2, mask + 2 + 2 * mask[1] };
    }

private:
    // Appends the mask to the block; returns where it starts.
    int build(int radiusStep, int phaseX, int phaseY);

    std::vector<int> m_offsets; // by radius step, then phase down, then across; -1 until built
    std::vector<quint8> m_masks;
};
