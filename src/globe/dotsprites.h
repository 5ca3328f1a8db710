#pragma once

#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <vector>

// Pre-drawn coverage of small antialiased discs, one mask per radius step and sub-pixel phase of
// the centre, each built the first time a dot asks for it: a dot then costs a few short rows of
// bytes and no distance maths. The steps are fine enough that a dot moves and grows smoothly, and
// coarse enough that a frame's dots share a few thousand masks.
class DotSprites
{
public:
    static constexpr int phases = 16; // per pixel on each axis
    static constexpr int radiusSteps = 16; // per pixel
    static constexpr double largestRadius = 6; // larger discs are drawn exactly
    static constexpr int largestStep = int(largestRadius * radiusSteps);

    // One row of a mask: the coverage (0..255) of `length` pixels from `left` across.
    struct Row
    {
        int left;
        int length;
        int offset; // into the mask's coverage
    };
    struct Sprite
    {
        int top = 0; // the first row, from the pixel of the centre's step
        std::vector<Row> rows;
        std::vector<quint8> coverage;
    };

    // The mask of a disc of radius r (0 to largestRadius) whose centre lies at the phase of (x, y)
    // nearest to it; the mask's offsets count from the pixel (originX, originY) that phase lies in.
    // The centre is on the canvas (x and y not negative), where truncation rounds down.
    const Sprite &find(double x, double y, double r, int &originX, int &originY)
    {
        if (m_sprites.empty())
            m_sprites.resize(size_t(largestStep + 1) * phases * phases);
        const int radiusStep = std::min(int(r * radiusSteps + 0.5), largestStep);
        // The nearest phase, which may be the first of the next pixel.
        const int stepX = int(x * phases + 0.5);
        const int stepY = int(y * phases + 0.5);
        originX = stepX / phases;
        originY = stepY / phases;
        std::unique_ptr<Sprite> &sprite
            = m_sprites[(size_t(radiusStep) * phases + size_t(stepY % phases)) * phases + size_t(stepX % phases)];
        if (!sprite)
            sprite = std::make_unique<Sprite>(build(radiusStep, stepX % phases, stepY % phases));
        return *sprite;
    }

private:
    static Sprite build(int radiusStep, int phaseX, int phaseY);

    std::vector<std::unique_ptr<Sprite>> m_sprites; // by radius step, then phase down, then across
};
