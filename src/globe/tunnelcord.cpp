#include "globe/tunnelcord.h"

#include "globe/globepalette.h"

#include <QPainter>
#include <QQuickWindow>

namespace {

const QColor blueFallback(107, 158, 252, 255);
const QColor greenFallback(83, 201, 144, 255);
const QColor lightIdleFallback(31, 31, 31, 255);

// The tick while something moves (the spring, the bow, the connecting pulse). A settled cord
// ticks on the beats of its breath instead; a beat on which nothing changes a step draws nothing.
constexpr int movingInterval = 33;

} // namespace

TunnelCord::TunnelCord(QQuickItem *parent)
    : QQuickItem(parent)
    , m_picture(new PaintedArea(this, [this](QPainter *painter) { paint(painter); }))
{
    m_clock.start();
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    m_tickTimer.setInterval(movingInterval);
    connect(&m_tickTimer, &QTimer::timeout, this, &TunnelCord::onTick);
    connect(this, &QQuickItem::visibleChanged, this, &TunnelCord::updateRunning);
    // The cord's box is clipped to the item, so a new size repaints it all once.
    connect(this, &QQuickItem::widthChanged, this, &TunnelCord::requestRepaint);
    connect(this, &QQuickItem::heightChanged, this, &TunnelCord::requestRepaint);
}

TunnelCord::~TunnelCord() = default;

void TunnelCord::setShield(const QRectF &shield)
{
    if (m_shield.topLeft() == shield.topLeft()
        && QPointF(m_shield.width(), m_shield.height()) == QPointF(shield.width(), shield.height()))
        return;
    m_shield = shield;
    wake();
    emit changedShape();
    requestRepaint();
}

void TunnelCord::setServer(const QPointF &server)
{
    if (m_server == server)
        return;
    m_server = server;
    wake();
    emit changedShape();
    requestRepaint();
}

void TunnelCord::setServerShowsFlag(bool shows)
{
    if (m_serverShowsFlag == shows)
        return;
    m_serverShowsFlag = shows;
    emit changedShape();
    requestRepaint();
}

void TunnelCord::setServerFlagSize(double size)
{
    if (qFuzzyCompare(m_serverFlagSize, size))
        return;
    m_serverFlagSize = size;
    emit changedShape();
    requestRepaint();
}

void TunnelCord::setConnectionState(int state)
{
    if (m_connectionState == state)
        return;
    m_connectionState = state;
    wake();
    emit connectionStateChanged();
    requestRepaint();
}

void TunnelCord::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit changedShape();
    requestRepaint();
}

void TunnelCord::setMoving(bool moving)
{
    if (m_moving == moving)
        return;
    m_moving = moving;
    emit movingChanged();
    updateRunning();
}

void TunnelCord::setCordShown(bool shown)
{
    if (m_cordShown == shown)
        return;
    m_cordShown = shown;
    // A cord that comes back settles into its bow from a straight line.
    m_motion.restartSpring();
    wake();
    emit changedShape();
    requestRepaint();
}

void TunnelCord::setColors(const QVariantMap &colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    emit changedShape();
    requestRepaint();
}

CordScene TunnelCord::scene() const
{
    CordScene scene;
    scene.shield = m_shield;
    scene.server = m_server;
    scene.serverShowsFlag = m_serverShowsFlag;
    scene.serverFlagSize = m_serverFlagSize;
    scene.state = cordStateOf(m_connectionState);
    scene.dark = m_dark;
    scene.moving = m_moving;
    scene.shown = m_cordShown;
    scene.itemSize = size();
    scene.bandColour = colorFromMap(m_colors, QStringLiteral("blue"), blueFallback);
    switch (scene.state) {
    case CordState::Connecting:
        scene.colour = scene.bandColour;
        break;
    case CordState::Connected:
        scene.colour = colorFromMap(m_colors, QStringLiteral("green"), greenFallback);
        break;
    case CordState::Disconnected:
        scene.colour = colorFromMap(m_colors, QStringLiteral("idle"), m_dark ? blueFallback : lightIdleFallback);
        break;
    }
    return scene;
}

void TunnelCord::updateRunning()
{
    if (m_moving && isVisible()) {
        if (!m_tickTimer.isActive()) {
            m_motion.setLastTick(-1);
            m_resting = false;
            m_tickTimer.start(movingInterval);
        }
        return;
    }
    m_tickTimer.stop();
    m_resting = false;
    if (m_motion.holdBreath())
        emit breathChanged();
    requestRepaint();
}

void TunnelCord::onTick()
{
    tickAt(now());
}

void TunnelCord::tickAt(double t)
{
    // Published in the steps it is drawn in, so the halo too changes only when a step does.
    if (m_motion.breatheAt(t))
        emit breathChanged();

    const CordScene now = scene();
    m_motion.tick(now, t);
    if (now.drawn()) {
        // A settled cord's frame changes only in steps; a tick that changes none repaints nothing.
        const CordShape::FrameKey frame = m_motion.shapeAt(now, t).frameKey();
        if (!frame.settled || !(frame == m_lastFrame)) {
            requestRepaint();
            m_lastFrame = frame;
        }
    }
    if (m_tickTimer.isActive()) {
        m_resting = m_motion.restsAt(now, t);
        if (m_resting)
            m_tickTimer.start(CordMotion::untilNextBeat(t));
        else if (m_tickTimer.interval() != movingInterval)
            m_tickTimer.start(movingInterval);
    }
}

void TunnelCord::wake()
{
    if (!m_tickTimer.isActive() || !m_resting)
        return;
    // Something moved: the spring follows at the moving tick. It rested since the last beat, so it
    // starts to move now, not as if the change had come at that beat.
    m_resting = false;
    m_motion.setLastTick(now());
    m_tickTimer.start(movingInterval);
}

void TunnelCord::paint(QPainter *painter)
{
    paintAt(painter, now());
}

void TunnelCord::paintAt(QPainter *painter, double t)
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    m_painter.paint(painter, shapeAt(t), ratio);
}

double TunnelCord::now() const
{
    return m_clock.nsecsElapsed() / 1e9;
}

void TunnelCord::requestRepaint()
{
    // Whatever asked for this may have changed the frame in a way its key does not hold.
    m_lastFrame = CordShape::FrameKey();
    // The picture covers the cord's box alone, and moves with it.
    m_picture->setArea(shapeAt(now()).bounds);
    m_picture->update();
}
