#pragma once

#include "globe/cordscene.h"
#include "globe/cordshape.h"

#include <QPointF>

// How the cord moves: its middle hung on a spring, the bow when the tunnel comes up, the breath and
// the pulse on the beats of the breath. A value the item ticks on its clock; shapeAt says what the
// cord looks like at a moment.
class CordMotion
{
public:
    // A settled cord changes only on beats, 28 a breath of 4.4 s (157 ms).
    static qint64 beatAt(double t);
    // Milliseconds from t to just after the next beat.
    static int untilNextBeat(double t);

    // Takes the breath's step at t; true when it changed.
    bool breatheAt(double t);
    // A still cord holds its breath at the middle; true when it changed.
    bool holdBreath();
    int breathStep() const { return m_breathStep; }
    double breath() const { return double(m_breathStep) / CordShape::breathSteps; }

    // Moves the bow and the spring on to t, in steps of at most a moving tick since the last one.
    void tick(const CordScene &scene, double t);
    // The next tick steps from t (the clock restarts from nothing when it is negative).
    void setLastTick(double t) { m_lastTickTime = t; }
    // The spring starts again from the straight cord's middle.
    void restartSpring() { m_springStarted = false; }
    // Neither the spring nor the bow nor the connecting pulse moves at t.
    bool restsAt(const CordScene &scene, double t) const;

    CordShape shapeAt(const CordScene &scene, double t) const;

    bool springStarted() const { return m_springStarted; }
    QPointF springPoint() const { return m_springPoint; }

private:
    void stepSpring(const CordScene &scene, double from, double elapsed);
    double bulgeProgress(double t) const;
    double alphaAt(const CordScene &scene, double t) const;

    int m_breathStep = CordShape::breathSteps / 2;
    bool m_springStarted = false;
    QPointF m_springPoint;
    double m_springVelocityX = 0;
    double m_springVelocityY = 0;
    double m_lastTickTime = -1;
    bool m_tickedOnce = false;
    double m_bulgeStart = -1;
};
