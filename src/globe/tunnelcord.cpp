#include "globe/tunnelcord.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

const QColor blueFallback(107, 158, 252, 255);
const QColor greenFallback(83, 201, 144, 255);
const QColor lightIdleFallback(31, 31, 31, 255);

constexpr double breathPeriod = 4.4;
constexpr double connectedPulsePeriod = 1.8;
constexpr double connectingPulseRate = 1.4;
constexpr double bulgeSeconds = 0.9;
constexpr double springStiffness = 55;
constexpr double springDamping = 6;
// The tick while something moves (the spring, the bow, the connecting pulse).
constexpr int movingInterval = 33;
// A settled cord changes only on beats, 28 a breath (157 ms): the breath and the connected pulse
// are both taken at the beat, so they change in the same frames, and the tick waits for the next
// beat. A beat on which neither changes a step draws nothing. At 28 the breath's steps run evenly,
// one or two at a time, and rest for three beats at the top and at the bottom.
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
constexpr int tubeSegments = 160;
constexpr int headSegments = 24;
// The breath moves in steps: the tube's width then moves by a fifth of a pixel a step and the
// shield's halo by under half a pixel; a settled cord keeps a picture for each.
constexpr int breathSteps = 16;
// A settled cord's pulse in steps of its opacity: 1/48 is under what the eye tells apart in a slow
// pulse, and spares the repaints of the ticks that would change nothing.
constexpr int pulseSteps = 48;

// The quadratic Bezier from start over control to end.
QPointF pointOnCord(QPointF start, QPointF control, QPointF end, double u)
{
    const double v = 1 - u;
    return v * v * start + 2 * v * u * control + u * u * end;
}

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

// The smallest rectangle holding every pixel of an alpha picture that is not transparent.
QRect opaqueBounds(const QImage &alpha)
{
    const int width = alpha.width();
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *row = alpha.constScanLine(y);
        int first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QColor blackWithAlpha(double alpha)
{
    return QColor(0, 0, 0, qRound(std::clamp(alpha, 0.0, 1.0) * 255));
}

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
    m_springStarted = false;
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

void TunnelCord::updateRunning()
{
    if (m_moving && isVisible()) {
        if (!m_tickTimer.isActive()) {
            m_lastTickTime = -1;
            m_resting = false;
            m_tickTimer.start(movingInterval);
        }
        return;
    }
    m_tickTimer.stop();
    m_resting = false;
    // A still cord needs one picture, not one for each step of the breath.
    m_settled.clear();
    if (!qFuzzyCompare(m_breath, 0.5)) {
        m_breath = 0.5;
        emit breathChanged();
    }
    requestRepaint();
}

void TunnelCord::onTick()
{
    tickAt(now());
}

void TunnelCord::tickAt(double t)
{
    // Published in the steps it is drawn in, so the halo too changes only when a step does.
    const double breath = double(breathStepAt(t)) / breathSteps;
    if (breath != m_breath) {
        m_breath = breath;
        emit breathChanged();
    }

    if (m_connectionState != 2)
        m_bulgeStart = -1;
    else if (m_bulgeStart < 0)
        // Already connected when first seen: show the full bow without playing it.
        m_bulgeStart = m_tickedOnce ? t : t - 10;
    m_tickedOnce = true;

    if (m_cordShown && !m_shield.isEmpty()) {
        const double elapsed = m_lastTickTime < 0 ? 0 : std::clamp(t - m_lastTickTime, 0.0, longestGap);
        if (!m_springStarted) {
            m_springPoint = (m_shield.center() + m_server) / 2;
            m_springVelocityX = 0;
            m_springVelocityY = 0;
            m_springStarted = true;
        }
        stepSpring(t - elapsed, elapsed);
        // A settled cord's frame changes only in steps; a tick that changes none repaints nothing.
        const FrameKey frame = frameKeyAt(t);
        if (!frame.settled || !(frame == m_lastFrame)) {
            requestRepaint();
            m_lastFrame = frame;
        }
    }
    m_lastTickTime = t;
    if (m_tickTimer.isActive()) {
        m_resting = restsAt(t);
        if (m_resting)
            m_tickTimer.start(untilNextBeat(t));
        else if (m_tickTimer.interval() != movingInterval)
            m_tickTimer.start(movingInterval);
    }
}

void TunnelCord::stepSpring(double from, double elapsed)
{
    // In equal steps of at most a moving tick, each towards the bow of its own moment: a slower
    // tick moves the spring just as the moving one would.
    const int steps = std::max(1, int(std::ceil(elapsed / longestStep - 1e-9)));
    const double dt = elapsed / steps;
    for (int i = 1; i <= steps; ++i) {
        const double bow = m_connectionState == 2 ? easeOut(bulgeProgress(from + i * dt)) : 0;
        const QPointF target = bowedMiddle(bow);
        m_springVelocityX
            += ((target.x() - m_springPoint.x()) * springStiffness - m_springVelocityX * springDamping) * dt;
        m_springVelocityY
            += ((target.y() - m_springPoint.y()) * springStiffness - m_springVelocityY * springDamping) * dt;
        m_springPoint += QPointF(m_springVelocityX, m_springVelocityY) * dt;
    }
}

bool TunnelCord::restsAt(double t) const
{
    // The connecting pulse beats 1.4 times a second, and the bow plays for under a second.
    if (m_connectionState == 1 || (m_connectionState == 2 && bulgeProgress(t) < 1))
        return false;
    if (!m_cordShown || m_shield.isEmpty() || !m_springStarted)
        return true;
    const QPointF offset = bowedMiddle(m_connectionState == 2 ? 1 : 0) - m_springPoint;
    return std::hypot(offset.x(), offset.y()) < restingDistance
        && std::hypot(m_springVelocityX, m_springVelocityY) < restingSpeed;
}

void TunnelCord::wake()
{
    if (!m_tickTimer.isActive() || !m_resting)
        return;
    // Something moved: the spring follows at the moving tick. It rested since the last beat, so it
    // starts to move now, not as if the change had come at that beat.
    m_resting = false;
    m_lastTickTime = now();
    m_tickTimer.start(movingInterval);
}

void TunnelCord::paint(QPainter *painter)
{
    paintAt(painter, now());
}

void TunnelCord::paintAt(QPainter *painter, double t) const
{
    const Shape shape = shapeAt(t);
    if (shape.bounds.isEmpty())
        return;

    const QColor colour = colourNow();
    const double alpha = alphaAt(t);
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter->save();
    if (shape.reveal < 1) {
        painter->setOpacity(shape.opacity);
        painter->drawImage(QRectF(shape.bounds), drawCord(shape, colour, alpha, m_breath, ratio));
    } else {
        // A settled cord changes only with the breath and the pulse: its shape at full strength is
        // kept for each step of the breath, as alpha alone, and the colour and the pulse go in as the
        // frame is drawn, only where the kept picture lies in the box.
        const QImage &shapeAlpha = settledCord(shape, colour, ratio);
        const QRectF where(
            QPointF(shape.bounds.topLeft()) + QPointF(shapeAlpha.offset()) / ratio, QSizeF(shapeAlpha.size()) / ratio);
        QColor solid = colour;
        solid.setAlpha(255);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->setOpacity(shape.opacity * pulseStep(alpha) / pulseSteps);
        painter->fillRect(where, solid);
        painter->setOpacity(1);
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter->drawImage(where, shapeAlpha);
    }
    painter->restore();
}

QColor TunnelCord::colourNow() const
{
    if (m_connectionState == 1)
        return colorFor(QStringLiteral("blue"), blueFallback);
    if (m_connectionState == 2)
        return colorFor(QStringLiteral("green"), greenFallback);
    return colorFor(QStringLiteral("idle"), m_dark ? blueFallback : lightIdleFallback);
}

double TunnelCord::alphaAt(double t) const
{
    if (m_connectionState == 1)
        return m_moving ? 0.55 + 0.45 * (0.5 + 0.5 * std::sin(2 * M_PI * connectingPulseRate * t)) : 0.8;
    if (m_connectionState == 2) {
        // The slow pulse keeps to the breath's beats.
        const double beat = double(beatAt(t)) * beatSeconds;
        return m_moving ? 0.75 + 0.25 * (0.5 + 0.5 * std::sin(2 * M_PI * beat / connectedPulsePeriod)) : 0.9;
    }
    return m_dark ? 0.75 : 0.7;
}

int TunnelCord::breathStep() const
{
    return std::clamp(qRound(m_breath * breathSteps), 0, breathSteps);
}

int TunnelCord::breathStepAt(double t)
{
    // A breath every 4.4 s, taken at the beat.
    const double phase = 2 * M_PI * double(beatAt(t) % beatsPerBreath) / beatsPerBreath;
    return std::clamp(qRound((1 - std::cos(phase)) / 2 * breathSteps), 0, breathSteps);
}

qint64 TunnelCord::beatAt(double t)
{
    return qint64(std::floor((t + beatLead) / beatSeconds));
}

int TunnelCord::untilNextBeat(double t)
{
    // Lands just after the beat; the lead keeps it from landing just before it.
    const double next = double(beatAt(t) + 1) * beatSeconds;
    return std::max(1, int(std::ceil((next - t) * 1000)));
}

int TunnelCord::pulseStep(double alpha)
{
    return std::clamp(qRound(alpha * pulseSteps), 0, pulseSteps);
}

QPointF TunnelCord::settledMiddle(QPointF middle)
{
    // A spring at rest still creeps by fractions of a pixel; nobody sees less than a sixteenth.
    return QPointF(std::round(middle.x() * 16) / 16, std::round(middle.y() * 16) / 16);
}

TunnelCord::FrameKey TunnelCord::frameKeyAt(double t) const
{
    const Shape shape = shapeAt(t);
    FrameKey key;
    key.settled = shape.reveal >= 1;
    key.bounds = shape.bounds;
    key.middle = settledMiddle(shape.middle);
    key.opacity = shape.opacity;
    key.breathStep = breathStep();
    key.pulseStep = pulseStep(alphaAt(t));
    return key;
}

QImage TunnelCord::drawCord(const Shape &shape, const QColor &colour, double alpha, double breath, double ratio) const
{
    QImage image(
        qCeil(shape.bounds.width() * ratio), qCeil(shape.bounds.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter cordPainter(&image);
    cordPainter.setRenderHint(QPainter::Antialiasing);
    cordPainter.translate(-shape.bounds.topLeft());

    const QPointF start = shape.start;
    const QPointF end = shape.end;
    if (shape.reveal < 1) {
        // The green band runs over the blue cord from the shield to the place.
        drawTube(
            &cordPainter, start, shape.middle, end, 1, colorFor(QStringLiteral("blue"), blueFallback), 0.75, breath);
        drawTube(&cordPainter, start, shape.middle, end, shape.reveal, colour, alpha, breath);

        const QPointF control = controlPoint(start, shape.middle, end);
        const double headStart = std::max(shape.reveal - 0.22, 0.0);
        QPainterPath head(pointOnCord(start, control, end, headStart));
        for (int i = 1; i <= headSegments; ++i)
            head.lineTo(pointOnCord(start, control, end, headStart + i * (shape.reveal - headStart) / headSegments));
        QLinearGradient headGlow(
            pointOnCord(start, control, end, headStart), pointOnCord(start, control, end, shape.reveal));
        QColor tail = colour;
        tail.setAlpha(0);
        headGlow.setColorAt(0, tail);
        headGlow.setColorAt(1, colour);
        cordPainter.strokePath(head, QPen(QBrush(headGlow), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        drawTube(&cordPainter, start, shape.middle, end, 1, colour, alpha, breath);
    }

    // The cord never covers the shield (the cut breathes with it) nor the place's flag marker.
    const double halfShield = m_shield.width() / 2;
    cordPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    cordPainter.setPen(Qt::NoPen);
    cordPainter.setBrush(Qt::black);
    const double shieldCut = (breath * 0.04 + 0.99) * halfShield - 2;
    cordPainter.drawEllipse(start, shieldCut, shieldCut);
    if (m_serverShowsFlag)
        cordPainter.drawEllipse(end, m_serverFlagSize / 2, m_serverFlagSize / 2);
    cordPainter.end();
    return image;
}

const QImage &TunnelCord::settledCord(Shape shape, const QColor &colour, double ratio) const
{
    shape.middle = settledMiddle(shape.middle);
    const SettledKey key { shape.bounds, shape.start, shape.middle, shape.end, colour.rgba(), ratio, m_serverShowsFlag,
        m_serverFlagSize, m_shield.width() };
    if (!(key == m_settledKey) || m_settled.isEmpty()) {
        m_settledKey = key;
        m_settled = QList<QImage>(breathSteps + 1);
    }
    const int step = breathStep();
    QImage &picture = m_settled[step];
    if (picture.isNull()) {
        // The cord is one colour: its alpha alone is a quarter of the picture. Most of the box is
        // empty (the shield's square is cut out, the thread is thin): only the part the cord
        // covers is kept, at its offset in the box.
        const QImage whole
            = drawCord(shape, colour, 1, double(step) / breathSteps, ratio).convertToFormat(QImage::Format_Alpha8);
        const QRect covered = opaqueBounds(whole);
        picture = whole.copy(covered.isEmpty() ? QRect(0, 0, 1, 1) : covered);
        picture.setOffset(covered.topLeft());
    }
    return picture;
}

void TunnelCord::drawTube(QPainter *painter, QPointF start, QPointF middle, QPointF end, double reveal, QColor colour,
    double alpha, double breath) const
{
    // Drawn apart, so that the alpha ramp and the reveal shape this tube alone.
    QPaintDevice *device = painter->device();
    QImage tube(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    tube.setDevicePixelRatio(device->devicePixelRatio());
    tube.fill(Qt::transparent);
    QPainter tubePainter(&tube);
    tubePainter.setRenderHint(QPainter::Antialiasing);
    tubePainter.setWorldTransform(painter->worldTransform());

    const QPointF control = controlPoint(start, middle, end);
    const QPointF span = end - start;
    const double length = std::max(1.0, std::hypot(span.x(), span.y()));
    const double halfWidth = m_shield.width() * 0.5 * 0.87 * (breath * 0.04 + 0.99);
    const double narrowing = 1.65 * halfWidth;
    const double faintEnd = std::min(0.86 * narrowing / length, 0.95);
    colour.setAlpha(255);

    // As wide as the shield where it leaves it, narrowing along a Gaussian to a 2.8 px thread.
    QPointF previous = start;
    for (int i = 1; i <= tubeSegments; ++i) {
        const double u = double(i) / tubeSegments;
        const double spread = u * length / (narrowing / 2);
        const double e = std::exp(-spread * spread);
        tubePainter.setPen(QPen(colour, 2 * (e * (halfWidth - 1.4) + 1.4), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        const QPointF next = pointOnCord(start, control, end, u);
        tubePainter.drawLine(previous, next);
        previous = next;
    }

    const QRectF everywhere(-2000, -2000, 6000, 6000);
    tubePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient ramp(start, end);
    ramp.setColorAt(0, blackWithAlpha(alpha * 0.05));
    ramp.setColorAt(std::min(0.9 * faintEnd, 0.9), blackWithAlpha(alpha * 0.12));
    ramp.setColorAt(std::min(1.6 * faintEnd, 0.97), blackWithAlpha(alpha * 0.95));
    ramp.setColorAt(1, blackWithAlpha(alpha));
    tubePainter.fillRect(everywhere, ramp);

    if (reveal < 1) {
        QLinearGradient shown(start, end);
        shown.setColorAt(0, blackWithAlpha(1));
        shown.setColorAt(std::max(reveal - 0.03, 0.0), blackWithAlpha(1));
        shown.setColorAt(std::min(reveal + 0.03, 1.0), blackWithAlpha(0));
        shown.setColorAt(1, blackWithAlpha(0));
        tubePainter.fillRect(everywhere, shown);
    }
    tubePainter.end();

    painter->save();
    painter->resetTransform();
    painter->drawImage(QRectF(QPointF(0, 0), QSizeF(tube.size()) / tube.devicePixelRatio()), tube);
    painter->restore();
}

double TunnelCord::now() const
{
    return m_clock.nsecsElapsed() / 1e9;
}

TunnelCord::Shape TunnelCord::shapeAt(double t) const
{
    Shape shape;
    if (!m_cordShown || m_shield.isEmpty())
        return shape;

    shape.start = m_shield.center();
    shape.end = m_server;
    double bow = m_connectionState == 2 ? 1 : 0;
    if (m_moving && m_connectionState == 2 && m_bulgeStart >= 0) {
        bow = easeOut(bulgeProgress(t));
        shape.reveal = bow;
    }
    // A still cord has no spring and shows its full bow when connected.
    shape.middle = m_moving && m_springStarted ? m_springPoint : bowedMiddle(bow);

    // The cord fades out as the place comes within one and a half shield radii of the shield.
    const double halfShield = m_shield.width() / 2;
    const QPointF span = shape.end - shape.start;
    shape.opacity = std::clamp((std::hypot(span.x(), span.y()) - 1.5 * halfShield) / (0.7 * halfShield), 0.0, 1.0);
    if (shape.opacity <= 0)
        return shape;

    const QPointF control = controlPoint(shape.start, shape.middle, shape.end);
    const QRectF box = squareAround(shape.start, 1.1 * halfShield)
                           .united(squareAround(control, m_serverFlagSize))
                           .united(squareAround(shape.end, m_serverFlagSize))
                           .intersected(QRectF(0, 0, width(), height()));
    if (!box.isEmpty())
        shape.bounds = box.toAlignedRect();
    return shape;
}

double TunnelCord::bulgeProgress(double t) const
{
    if (m_bulgeStart < 0)
        return 0;
    return std::clamp((t - m_bulgeStart) / bulgeSeconds, 0.0, 1.0);
}

QPointF TunnelCord::bowedMiddle(double bow) const
{
    const QPointF start = m_shield.center();
    const double dx = m_server.x() - start.x();
    const double dy = m_server.y() - start.y();
    const double length = std::max(1.0, std::hypot(dx, dy));
    // Either way round, the normal points up the screen, so the cord always bows upwards.
    const QPointF normal = dx > 0 ? QPointF(dy / length, -dx / length) : QPointF(-dy / length, dx / length);
    return (start + m_server) / 2 + normal * (0.06 * length * bow);
}

QColor TunnelCord::colorFor(const QString &key, QColor fallback) const
{
    const auto found = m_colors.constFind(key);
    if (found == m_colors.constEnd())
        return fallback;
    // The theme hands most colours as strings and a few as colour values.
    QColor colour;
    if (found->typeId() == QMetaType::QString)
        colour = QColor::fromString(found->toString());
    else if (found->canConvert<QColor>())
        colour = found->value<QColor>();
    return colour.isValid() ? colour : fallback;
}

void TunnelCord::requestRepaint()
{
    // Whatever asked for this may have changed the frame in a way its key does not hold.
    m_lastFrame = FrameKey();
    // The picture covers the cord's box alone, and moves with it.
    m_picture->setArea(shapeAt(now()).bounds);
    m_picture->update();
}
