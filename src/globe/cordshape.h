#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// What one frame of the cord draws: the curve, how far the green band has run, how strong and in
// which colour, and what is cut out of it. The motion works it out for a moment; the painter draws it.
struct CordShape
{
    // The breath moves in steps: the tube's width then moves by a fifth of a pixel a step and the
    // shield's halo by under half a pixel; a settled cord keeps a picture for each.
    static constexpr int breathSteps = 16;
    // A settled cord's pulse in steps of its opacity: 1/48 is under what the eye tells apart in a
    // slow pulse, and spares the repaints of the ticks that would change nothing.
    static constexpr int pulseSteps = 48;

    QPointF start; // the shield's centre
    QPointF middle; // the point the curve passes at its half
    QPointF end; // the place
    double reveal = 1; // how far the green band has run; below 1 the cord is not settled
    double opacity = 0; // the fade near the shield
    QRect bounds; // empty when nothing is drawn
    QColor colour;
    QColor bandColour; // the cord's under the running band
    double alpha = 1; // the pulse
    int breathStep = breathSteps / 2;
    // The cord keeps steps of its breath only while it breathes.
    bool breathing = false;
    double shieldWidth = 0;
    bool serverShowsFlag = true;
    double serverFlagSize = 30;

    bool settled() const { return reveal >= 1; }
    double breath() const { return double(breathStep) / breathSteps; }
    int pulseStep() const { return std::clamp(qRound(alpha * pulseSteps), 0, pulseSteps); }

    // A spring at rest still creeps by fractions of a pixel; nobody sees less than a sixteenth.
    static QPointF settledMiddle(QPointF middle)
    {
        return QPointF(std::round(middle.x() * 16) / 16, std::round(middle.y() * 16) / 16);
    }

    // What a settled frame shows, in the steps it is drawn in; an unsettled frame is never equal.
    struct FrameKey
    {
        bool settled = false;
        QRect bounds;
        QPointF middle;
        double opacity = -1;
        int breathStep = -1;
        int pulseStep = -1;
        bool operator==(const FrameKey &other) const
        {
            return settled && other.settled && bounds == other.bounds && middle == other.middle
                && opacity == other.opacity && breathStep == other.breathStep && pulseStep == other.pulseStep;
        }
    };
    FrameKey frameKey() const
    {
        return FrameKey { settled(), bounds, settledMiddle(middle), opacity, breathStep, pulseStep() };
    }
};
