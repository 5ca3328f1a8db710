#include "globe/cordmotion.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double breathPeriod = 4.4;
constexpr double connectedPulsePeriod = 1.8;
constexpr double connectingPulseRate = 1.4;
constexpr double bulgeSeconds = 0.9;
constexpr double springStiffness = 55;
constexpr double springDamping = 6;
// The breath and the connected pulse are both taken at the beat, so they change in the same
// frames. At 28 a breath the breath's steps run evenly, one or two at a time, and rest for three
// beats at the top and at the bottom.
constexpr int beatsPerBreath = 28;
constexpr double beatSeconds = breathPeriod / beatsPerBreath;
// A timer that fires a little early still ticks on its beat.
constexpr double beatLead = 0.002;
// The spring follows the clock in steps of at most a moving tick, so it keeps its speed whatever the
// tick; a blocked GUI thread must not fling it, so a longer gap counts as this long.
constexpr double longestStep = 1.0 / 30;
constexpr double longestGap = 0.1;
// A spring nearer its target than this, and slower, is at rest: less than the 1/16 px its middle
// is drawn in.
constexpr double restingDistance = 1.0 / 32;
constexpr double restingSpeed = 1.0 / 8;

QPointF controlPoint(QPointF start, QPointF middle, QPointF end)
{
    return 2 * middle - (start + end) / 2;
}

QRectF squareAround(QPointF centre, double halfSide)
{
    return QRectF(centre.x() - halfSide, centre.y() - halfSide, 2 * halfSide, 2 * halfSide);
}

double easeOut(double k)
{
    return 1 - (1 - k) * (1 - k);
}

int breathStepAt(double t)
{
    // A breath every 4.4 s, taken at the beat.
    const double phase = 2 * M_PI * double(CordMotion::beatAt(t) % beatsPerBreath) / beatsPerBreath;
    return std::clamp(qRound((1 - std::cos(phase)) / 2 * CordShape::breathSteps), 0, CordShape::breathSteps);
}

} // namespace

qint64 CordMotion::beatAt(double t)
{
    return qint64(std::floor((t + beatLead) / beatSeconds));
}

int CordMotion::untilNextBeat(double t)
{
    // Lands just after the beat; the lead keeps it from landing just before it.
    const double next = double(beatAt(t) + 1) * beatSeconds;
    return std::max(1, int(std::ceil((next - t) * 1000)));
}

bool CordMotion::breatheAt(double t)
{
    const int step = breathStepAt(t);
    if (step == m_breathStep)
        return false;
    m_breathStep = step;
    return true;
}

bool CordMotion::holdBreath()
{
    if (m_breathStep == CordShape::breathSteps / 2)
        return false;
    m_breathStep = CordShape::breathSteps / 2;
    return true;
}

void CordMotion::tick(const CordScene &scene, double t)
{
    if (!scene.connected())
        m_bulgeStart = -1;
    else if (m_bulgeStart < 0)
        // Already connected when first seen: show the full bow without playing it.
        m_bulgeStart = m_tickedOnce ? t : t - 10;
    m_tickedOnce = true;

    if (scene.drawn()) {
        const double elapsed = m_lastTickTime < 0 ? 0 : std::clamp(t - m_lastTickTime, 0.0, longestGap);
        if (!m_springStarted) {
            m_springPoint = (scene.shield.center() + scene.server) / 2;
            m_springVelocityX = 0;
            m_springVelocityY = 0;
            m_springStarted = true;
        }
        stepSpring(scene, t - elapsed, elapsed);
    }
    m_lastTickTime = t;
}

void CordMotion::stepSpring(const CordScene &scene, double from, double elapsed)
{
    // In equal steps of at most a moving tick, each towards the bow of its own moment: a slower
    // tick moves the spring just as the moving one would.
    const int steps = std::max(1, int(std::ceil(elapsed / longestStep - 1e-9)));
    const double dt = elapsed / steps;
    for (int i = 1; i <= steps; ++i) {
        const double bow = scene.connected() ? easeOut(bulgeProgress(from + i * dt)) : 0;
        const QPointF target = scene.bowedMiddle(bow);
        m_springVelocityX
            += ((target.x() - m_springPoint.x()) * springStiffness - m_springVelocityX * springDamping) * dt;
        m_springVelocityY
            += ((target.y() - m_springPoint.y()) * springStiffness - m_springVelocityY * springDamping) * dt;
        m_springPoint += QPointF(m_springVelocityX, m_springVelocityY) * dt;
    }
}

bool CordMotion::restsAt(const CordScene &scene, double t) const
{
    // The connecting pulse beats 1.4 times a second, and the bow plays for under a second.
    if (scene.state == CordState::Connecting || (scene.connected() && bulgeProgress(t) < 1))
        return false;
    if (!scene.drawn() || !m_springStarted)
        return true;
    const QPointF offset = scene.bowedMiddle(scene.connected() ? 1 : 0) - m_springPoint;
    return std::hypot(offset.x(), offset.y()) < restingDistance
        && std::hypot(m_springVelocityX, m_springVelocityY) < restingSpeed;
}

double CordMotion::bulgeProgress(double t) const
{
    if (m_bulgeStart < 0)
        return 0;
    return std::clamp((t - m_bulgeStart) / bulgeSeconds, 0.0, 1.0);
}

double CordMotion::alphaAt(const CordScene &scene, double t) const
{
    switch (scene.state) {
    case CordState::Connecting:
        return scene.moving ? 0.55 + 0.45 * (0.5 + 0.5 * std::sin(2 * M_PI * connectingPulseRate * t)) : 0.8;
    case CordState::Connected: {
        // The slow pulse keeps to the breath's beats.
        const double beat = double(beatAt(t)) * beatSeconds;
        return scene.moving ? 0.75 + 0.25 * (0.5 + 0.5 * std::sin(2 * M_PI * beat / connectedPulsePeriod)) : 0.9;
    }
    case CordState::Disconnected:
        break;
    }
    return scene.dark ? 0.75 : 0.7;
}

CordShape CordMotion::shapeAt(const CordScene &scene, double t) const
{
    CordShape shape;
    if (!scene.drawn())
        return shape;

    shape.start = scene.shield.center();
    shape.end = scene.server;
    double bow = scene.connected() ? 1 : 0;
    if (scene.moving && scene.connected() && m_bulgeStart >= 0) {
        bow = easeOut(bulgeProgress(t));
        shape.reveal = bow;
    }
    // A still cord has no spring and shows its full bow when connected.
    shape.middle = scene.moving && m_springStarted ? m_springPoint : scene.bowedMiddle(bow);
    shape.colour = scene.colour;
    shape.bandColour = scene.bandColour;
    shape.alpha = alphaAt(scene, t);
    shape.breathStep = m_breathStep;
    shape.breathing = scene.moving;
    shape.shieldWidth = scene.shield.width();
    shape.serverShowsFlag = scene.serverShowsFlag;
    shape.serverFlagSize = scene.serverFlagSize;

    // The cord fades out as the place comes within one and a half shield radii of the shield.
    const double halfShield = scene.shield.width() / 2;
    const QPointF span = shape.end - shape.start;
    shape.opacity = std::clamp((std::hypot(span.x(), span.y()) - 1.5 * halfShield) / (0.7 * halfShield), 0.0, 1.0);
    if (shape.opacity <= 0)
        return shape;

    const QPointF control = controlPoint(shape.start, shape.middle, shape.end);
    const QRectF box = squareAround(shape.start, 1.1 * halfShield)
                           .united(squareAround(control, scene.serverFlagSize))
                           .united(squareAround(shape.end, scene.serverFlagSize))
                           .intersected(QRectF(QPointF(0, 0), scene.itemSize));
    if (!box.isEmpty())
        shape.bounds = box.toAlignedRect();
    return shape;
}
