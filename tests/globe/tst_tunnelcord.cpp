#include "globe/tunnelcord.h"
#include "picturecompare.h"
#include "testartifacts.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// The main page's shield: 180 x 180, so one shield radius is 90 px.
const QRectF shieldRect(110, 291, 180, 180);
const QPointF shieldCentre = shieldRect.center();
// Up and to the left of the shield, about 270 px away: the cord is fully opaque.
const QPointF place(60, 150);

void placeCord(TunnelCord &cord, QPointF server = place)
{
    cord.setSize(QSizeF(400, 700));
    cord.setShield(shieldRect);
    cord.setServer(server);
}

QPointF onCurve(QPointF start, QPointF middle, QPointF end, double u)
{
    const QPointF control = 2 * middle - (start + end) / 2;
    const double v = 1 - u;
    return v * v * start + 2 * v * u * control + u * u * end;
}

// The most opaque pixel within two pixels of the point, unpremultiplied.
QColor strongestAround(const QImage &image, QPointF point)
{
    QRgb best = 0;
    for (int y = qRound(point.y()) - 2; y <= qRound(point.y()) + 2; ++y)
        for (int x = qRound(point.x()) - 2; x <= qRound(point.x()) + 2; ++x)
            if (image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > qAlpha(best))
                best = image.pixel(x, y);
    return QColor::fromRgba(qUnpremultiply(best));
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

bool closeColour(const QColor &seen, const QColor &expected)
{
    return std::abs(seen.red() - expected.red()) <= 6 && std::abs(seen.green() - expected.green()) <= 6
        && std::abs(seen.blue() - expected.blue()) <= 6;
}

QString describe(const QColor &colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace

class TestTunnelCord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stillColours_data();
    void stillColours();
    void fadesNearTheShield_data();
    void fadesNearTheShield();
    void cutOuts_data();
    void cutOuts();
    void bowsUpwards_data();
    void bowsUpwards();
    void connectedBow_data();
    void connectedBow();
    void springStepIsClamped_data();
    void springStepIsClamped();
    void springKeepsItsPace_data();
    void springKeepsItsPace();
    void settledCordTicksSlower_data();
    void settledCordTicksSlower();
    void springFollowsFromTheMomentItMoves();
    void hiddenCordComesBackStraight();
    void tickRunsOnlyWhileMovingAndVisible();
    void movedCordLeavesNoTrace();
    void pictureCoversTheCordAlone_data();
    void pictureCoversTheCordAlone();
    void windowShowsTheFramePaintedWhole();
    void keptPictureFollowsEveryChange();
    void keptPictureDrawsAsTheWholeCord_data();
    void keptPictureDrawsAsTheWholeCord();
    void settledTicksRepaintOnlyChanges_data();
    void settledTicksRepaintOnlyChanges();

private:
    static QImage render(const TunnelCord &cord, double t);
    QString m_artifacts;
};

QImage TestTunnelCord::render(const TunnelCord &cord, double t)
{
    QImage image(400, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cord.paintAt(&painter, t);
    painter.end();
    return image;
}

void TestTunnelCord::initTestCase()
{
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestTunnelCord::stillColours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QVariantMap>("colors");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<double>("alpha");

    const QColor nearBlack(31, 31, 31);
    const QColor blue(107, 158, 252);
    const QColor green(83, 201, 144);
    const QVariantMap lightTheme { { "idle", "#1F1F1F" }, { "blue", "#6B9EFC" }, { "green", "#53C990" } };
    const QVariantMap darkTheme { { "idle", "#6B9EFC" }, { "blue", "#6B9EFC" }, { "green", "#53C990" } };

    QTest::newRow("idle, light theme") << 0 << false << lightTheme << nearBlack << 0.7;
    QTest::newRow("idle, dark theme") << 0 << true << darkTheme << blue << 0.75;
    QTest::newRow("idle, no colours, light") << 0 << false << QVariantMap() << nearBlack << 0.7;
    QTest::newRow("idle, no colours, dark") << 0 << true << QVariantMap() << blue << 0.75;
    QTest::newRow("state 5 draws as idle") << 5 << false << lightTheme << nearBlack << 0.7;
    QTest::newRow("connecting") << 1 << false << lightTheme << blue << 0.8;
    QTest::newRow("connecting, no colours") << 1 << true << QVariantMap() << blue << 0.8;
    QTest::newRow("connected") << 2 << false << lightTheme << green << 0.9;
    QTest::newRow("connected, no colours") << 2 << true << QVariantMap() << green << 0.9;
    QTest::newRow("colour value instead of a string")
        << 0 << false << QVariantMap { { "idle", QColor(200, 40, 40) } } << QColor(200, 40, 40) << 0.7;
    QTest::newRow("colour string with alpha first")
        << 2 << false << QVariantMap { { "green", "#80FF0000" } } << QColor(255, 0, 0) << 0.9;
    QTest::newRow("unreadable colour gives the default")
        << 1 << false << QVariantMap { { "blue", "not a colour" } } << blue << 0.8;
    QTest::newRow("colour of another type gives the default")
        << 2 << false << QVariantMap { { "green", QVariantList { 1, 2 } } } << green << 0.9;
}

void TestTunnelCord::stillColours()
{
    QFETCH(int, state);
    QFETCH(bool, dark);
    QFETCH(QVariantMap, colors);
    QFETCH(QColor, expected);
    QFETCH(double, alpha);

    TunnelCord cord;
    placeCord(cord);
    cord.setConnectionState(state);
    cord.setDark(dark);
    cord.setColors(colors);
    QCOMPARE(cord.breath(), 0.5);

    const QImage image = render(cord, 1.0);
    image.save(QStringLiteral("%1/tunnelcord-%2.png")
                   .arg(m_artifacts, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')));

    // Near the place the cord is a thin thread at (almost) full strength of the ramp.
    const TunnelCord::Shape shape = cord.shapeAt(1.0);
    const QColor seen = strongestAround(image, onCurve(shape.start, shape.middle, shape.end, 0.8));
    QVERIFY2(
        closeColour(seen, expected), qPrintable(describe(seen) + QStringLiteral(" instead of ") + describe(expected)));
    QVERIFY2(seen.alphaF() > 0.92 * alpha && seen.alphaF() < alpha + 0.02,
        qPrintable(QStringLiteral("alpha %1 for %2").arg(seen.alphaF()).arg(alpha)));

    // A still cord neither pulses nor breathes.
    QCOMPARE(render(cord, 3.7), image);
}

void TestTunnelCord::fadesNearTheShield_data()
{
    QTest::addColumn<double>("radii");
    QTest::addColumn<double>("opacity");

    QTest::newRow("within 1.5 radii: nothing") << 1.4 << 0.0;
    QTest::newRow("at 1.5 radii: nothing") << 1.5 << 0.0;
    QTest::newRow("half faded") << 1.85 << 0.5;
    QTest::newRow("at 2.2 radii: opaque") << 2.2 << 1.0;
    QTest::newRow("far: opaque") << 3.0 << 1.0;
}

void TestTunnelCord::fadesNearTheShield()
{
    QFETCH(double, radii);
    QFETCH(double, opacity);

    TunnelCord cord;
    const QPointF direction(-0.6, -0.8);
    placeCord(cord, shieldCentre + direction * (radii * 90));

    const TunnelCord::Shape shape = cord.shapeAt(1.0);
    QVERIFY2(std::abs(shape.opacity - opacity) < 1e-6, qPrintable(QString::number(shape.opacity)));
    const QImage image = render(cord, 1.0);
    QCOMPARE(isBlank(image), opacity == 0.0);
    QCOMPARE(shape.bounds.isEmpty(), opacity == 0.0);
}

void TestTunnelCord::cutOuts_data()
{
    QTest::addColumn<bool>("showsFlag");
    QTest::newRow("flag on the place") << true;
    QTest::newRow("place behind the globe") << false;
}

void TestTunnelCord::cutOuts()
{
    QFETCH(bool, showsFlag);

    TunnelCord cord;
    placeCord(cord);
    cord.setServerShowsFlag(showsFlag);
    const QImage image = render(cord, 1.0);

    // Inside the shield's (breathing) cut there is no cord at all.
    const QPointF towardsPlace
        = (place - shieldCentre) / std::hypot(place.x() - shieldCentre.x(), place.y() - shieldCentre.y());
    for (double along : { 0.0, 40.0, 80.0 }) {
        const QPointF inside = shieldCentre + towardsPlace * along;
        QCOMPARE(qAlpha(image.pixel(inside.toPoint())), 0);
    }
    // The end either stops at the flag marker's edge or runs right into the place.
    const QPointF halfWayIntoFlag = place - towardsPlace * 7;
    if (showsFlag)
        QCOMPARE(strongestAround(image, halfWayIntoFlag).alpha(), 0);
    else
        QVERIFY2(
            strongestAround(image, halfWayIntoFlag).alpha() > 100, "the cord stops short of a place without a flag");
    // Just past the flag's edge the cord is there in both cases.
    QVERIFY(strongestAround(image, place - towardsPlace * 20).alpha() > 100);
}

void TestTunnelCord::bowsUpwards_data()
{
    QTest::addColumn<QPointF>("server");
    QTest::newRow("place to the left") << QPointF(60, 150);
    QTest::newRow("place to the right") << QPointF(350, 120);
    QTest::newRow("place to the right, below") << QPointF(390, 600);
    QTest::newRow("place straight above") << QPointF(200, 60);
}

void TestTunnelCord::bowsUpwards()
{
    QFETCH(QPointF, server);

    TunnelCord cord;
    placeCord(cord, server);
    cord.setConnectionState(2);
    const QPointF straight = (shieldCentre + server) / 2;
    const QPointF bowed = cord.shapeAt(1.0).middle;
    const double length = std::hypot(server.x() - shieldCentre.x(), server.y() - shieldCentre.y());
    QVERIFY2(bowed.y() <= straight.y(), "the cord bows downwards");
    QVERIFY(std::abs(std::hypot(bowed.x() - straight.x(), bowed.y() - straight.y()) - 0.06 * length) < 1e-6);
}

void TestTunnelCord::connectedBow_data()
{
    QTest::addColumn<bool>("connectedAtFirstTick");
    QTest::addColumn<double>("secondsConnected");
    QTest::addColumn<double>("reveal");
    QTest::addColumn<QColor>("nearThePlace");

    const QColor blue(107, 158, 252);
    const QColor green(83, 201, 144);
    QTest::newRow("connected at the first tick") << true << 0.0 << 1.0 << green;
    QTest::newRow("connected later, just now") << false << 0.0 << 0.0 << blue;
    QTest::newRow("connected later, half way") << false << 0.45 << 0.75 << blue;
    QTest::newRow("connected later, done") << false << 0.9 << 1.0 << green;
}

void TestTunnelCord::connectedBow()
{
    QFETCH(bool, connectedAtFirstTick);
    QFETCH(double, secondsConnected);
    QFETCH(double, reveal);
    QFETCH(QColor, nearThePlace);

    // Hidden, so that only the ticks below run, each at a time of the test's choosing.
    TunnelCord cord;
    placeCord(cord);
    cord.setVisible(false);
    cord.setMoving(true);
    double t = 5.0;
    if (connectedAtFirstTick) {
        cord.setConnectionState(2);
    } else {
        cord.tickAt(t);
        t += 0.033;
        cord.setConnectionState(2);
    }
    cord.tickAt(t);
    if (secondsConnected > 0)
        cord.tickAt(t += secondsConnected);

    const TunnelCord::Shape shape = cord.shapeAt(t);
    QVERIFY2(std::abs(shape.reveal - reveal) < 1e-9, qPrintable(QString::number(shape.reveal)));
    const QImage image = render(cord, t);
    image.save(QStringLiteral("%1/tunnelcord-bow-%2.png")
                   .arg(m_artifacts, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')));
    const QColor seen = strongestAround(image, onCurve(shape.start, shape.middle, shape.end, 0.85));
    QVERIFY2(closeColour(seen, nearThePlace), qPrintable(describe(seen)));

    // Whatever the start, the spring settles on the full bow.
    for (int i = 0; i < 120; ++i)
        cord.tickAt(t += 1.0 / 30);
    const QPointF settled = cord.shapeAt(t).middle;
    const QPointF fullBow = cord.bowedMiddle(1);
    QVERIFY2(
        std::hypot(settled.x() - fullBow.x(), settled.y() - fullBow.y()) < 0.5, "the spring did not settle on the bow");
}

void TestTunnelCord::springStepIsClamped_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("frames");

    QTest::newRow("one frame") << 1.0 / 30 << 1;
    QTest::newRow("a resting tick") << 2.0 / 30 << 2;
    QTest::newRow("a blocked second") << 1.0 << 3;
    QTest::newRow("ten blocked seconds") << 10.0 << 3;
    QTest::newRow("clock running back") << -0.5 << 0;
}

// A gap between ticks moves the spring as that many frames of 1/30 s would, and a blocked GUI
// thread no further than three.
void TestTunnelCord::springStepIsClamped()
{
    QFETCH(double, gap);
    QFETCH(int, frames);

    TunnelCord cord;
    placeCord(cord);
    cord.setVisible(false);
    cord.setMoving(true);
    cord.setConnectionState(2);
    cord.tickAt(20.0);
    const QPointF straight = (shieldCentre + place) / 2;
    QCOMPARE(cord.shapeAt(20.0).middle, straight);
    cord.tickAt(20.0 + gap);

    // The same spring ticked once a frame, towards the full bow.
    TunnelCord framed;
    placeCord(framed);
    framed.setVisible(false);
    framed.setMoving(true);
    framed.setConnectionState(2);
    framed.tickAt(20.0);
    for (int i = 1; i <= frames; ++i)
        framed.tickAt(20.0 + i / 30.0);
    if (frames == 1) {
        // One step of the damped spring from rest.
        const QPointF pull = (cord.bowedMiddle(1) - straight) * 55;
        const QPointF expected = straight + pull / 900;
        QVERIFY(std::hypot(framed.m_springPoint.x() - expected.x(), framed.m_springPoint.y() - expected.y()) < 1e-9);
    }
    const QPointF moved = cord.m_springPoint;
    const QPointF expected = framed.m_springPoint;
    QVERIFY2(std::hypot(moved.x() - expected.x(), moved.y() - expected.y()) < 1e-9,
        qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")
                       .arg(moved.x())
                       .arg(moved.y())
                       .arg(expected.x())
                       .arg(expected.y())));
}

void TestTunnelCord::springKeepsItsPace_data()
{
    QTest::addColumn<double>("tick");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("the resting tick in whole frames") << 2.0 / 30 << 1e-9;
    QTest::newRow("the resting timer") << 0.067 << 0.25;
    QTest::newRow("a late timer") << 0.09 << 0.5;
}

// The place moves: ticked slower, the spring is where the frame-rate spring is at the same moment,
// not behind it.
void TestTunnelCord::springKeepsItsPace()
{
    QFETCH(double, tick);
    QFETCH(double, tolerance);

    const QPointF moved = place + QPointF(24, -12);
    const auto following = [&](TunnelCord &cord) {
        placeCord(cord);
        cord.setVisible(false);
        cord.setMoving(true);
        cord.tickAt(20.0);
        cord.setServer(moved);
    };
    TunnelCord slow;
    following(slow);
    TunnelCord framed;
    following(framed);

    const int ticks = 12;
    const double end = 20.0 + ticks * tick;
    for (int i = 1; i <= ticks; ++i)
        slow.tickAt(20.0 + i * tick);
    for (double t = 20.0 + 1.0 / 30; t < end - 1e-9; t += 1.0 / 30)
        framed.tickAt(t);
    framed.tickAt(end);

    const QPointF before = (shieldCentre + place) / 2;
    const QPointF there = framed.m_springPoint;
    QVERIFY2(std::hypot(there.x() - before.x(), there.y() - before.y()) > 4, "the spring did not move");
    const QPointF here = slow.m_springPoint;
    QVERIFY2(std::hypot(here.x() - there.x(), here.y() - there.y()) < tolerance,
        qPrintable(
            QStringLiteral("(%1, %2) instead of (%3, %4)").arg(here.x()).arg(here.y()).arg(there.x()).arg(there.y())));
}

void TestTunnelCord::settledCordTicksSlower_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("rests");

    QTest::newRow("disconnected") << 0 << true;
    QTest::newRow("connected") << 2 << true;
    // The connecting pulse beats 1.4 times a second.
    QTest::newRow("connecting") << 1 << false;
}

// While the spring or the bow moves the cord ticks at the frame rate; settled, once a beat of its
// breath (28 a breath), and its breath moves only in its steps.
void TestTunnelCord::settledCordTicksSlower()
{
    QFETCH(int, state);
    QFETCH(bool, rests);

    TunnelCord cord;
    placeCord(cord);
    cord.setMoving(true);
    QVERIFY(cord.m_tickTimer.isActive());
    double t = 20.0;
    cord.tickAt(t);
    cord.setConnectionState(state);
    int ticks = 0;
    const auto tickFor = [&](double seconds) {
        for (const double end = t + seconds; t < end; ++ticks) {
            t += cord.m_tickTimer.interval() / 1000.0;
            cord.tickAt(t);
        }
    };
    const auto resting = [&] { return cord.m_resting; };
    // A straight cord is at rest at once; a connected one bows first.
    tickFor(0.2);
    QCOMPARE(resting(), state == 0);
    tickFor(6.0);
    QCOMPARE(resting(), rests);

    // Over one whole breath: once a beat, each tick on its beat.
    QSignalSpy breaths(&cord, &TunnelCord::breathChanged);
    ticks = 0;
    const qint64 firstBeat = TunnelCord::beatAt(t);
    tickFor(4.4);
    if (rests) {
        QVERIFY2(ticks <= 29, qPrintable(QString::number(ticks)));
        QCOMPARE(TunnelCord::beatAt(t), firstBeat + ticks);
    } else {
        QVERIFY2(ticks >= 120, qPrintable(QString::number(ticks)));
    }
    // The breath changes a step on 24 of the beats, whatever the tick.
    QVERIFY2(breaths.count() <= 25, qPrintable(QString::number(breaths.count())));
    QVERIFY(breaths.count() >= 23);
    const double stepped = cord.breath() * 16;
    QCOMPARE(stepped, std::round(stepped));

    // The place moves: the spring follows at the frame rate until it rests again.
    cord.setServer(QPointF(330, 120));
    QCOMPARE(cord.m_tickTimer.interval(), 33);
    tickFor(0.2);
    QCOMPARE(cord.m_tickTimer.interval(), 33);
    tickFor(6.0);
    QCOMPARE(resting(), rests);
}

// A resting cord ticks only on beats; when the place moves between two of them, the spring follows
// from that moment, as a cord ticked every frame does.
void TestTunnelCord::springFollowsFromTheMomentItMoves()
{
    TunnelCord beating;
    placeCord(beating);
    // Its clock passes the last beat's tick below.
    QTest::qWait(200);
    beating.setMoving(true);
    const double lastBeat = beating.now() - 0.12;
    beating.tickAt(lastBeat);
    QVERIFY2(beating.m_resting, "a straight cord is at rest at once");

    const QPointF moved = place + QPointF(24, -12);
    const double before = beating.now();
    beating.setServer(moved);
    const double after = beating.now();
    QVERIFY(!beating.m_resting);
    QCOMPARE(beating.m_tickTimer.interval(), 33);

    // The same spring ticked once a frame, the place moving at the same moment.
    TunnelCord framed;
    placeCord(framed);
    framed.setVisible(false);
    framed.setMoving(true);
    for (double t = lastBeat; t < before; t += 1.0 / 30)
        framed.tickAt(t);
    framed.tickAt(before);
    framed.setServer(moved);

    for (int i = 1; i <= 3; ++i) {
        beating.tickAt(before + i / 30.0);
        framed.tickAt(before + i / 30.0);
    }
    const QPointF there = framed.m_springPoint;
    const QPointF straight = (shieldCentre + place) / 2;
    QVERIFY2(std::hypot(there.x() - straight.x(), there.y() - straight.y()) > 2, "the spring did not move");
    // The spring moves under 100 px/s here: the moment it woke lies between the two clock readings.
    const double tolerance = 0.01 + 100 * (after - before);
    const QPointF here = beating.m_springPoint;
    QVERIFY2(std::hypot(here.x() - there.x(), here.y() - there.y()) < tolerance,
        qPrintable(
            QStringLiteral("(%1, %2) instead of (%3, %4)").arg(here.x()).arg(here.y()).arg(there.x()).arg(there.y())));
}

void TestTunnelCord::hiddenCordComesBackStraight()
{
    TunnelCord cord;
    placeCord(cord);
    cord.setVisible(false);
    cord.setMoving(true);
    cord.setConnectionState(2);
    double t = 1.0;
    for (int i = 0; i < 30; ++i)
        cord.tickAt(t += 1.0 / 30);
    const QPointF straight = (shieldCentre + place) / 2;
    QVERIFY(cord.shapeAt(t).middle != straight);

    // During the tour the cord is gone, and the spring does not move.
    cord.setCordShown(false);
    QVERIFY(isBlank(render(cord, t)));
    cord.tickAt(t += 1.0 / 30);
    QVERIFY(!cord.m_springStarted);

    // Back again, it starts from a straight line and settles into its bow.
    cord.setCordShown(true);
    cord.tickAt(t += 1.0 / 30);
    const QPointF firstStep = cord.shapeAt(t).middle;
    QVERIFY2(std::hypot(firstStep.x() - straight.x(), firstStep.y() - straight.y()) < 1.0,
        "the cord did not start straight");
    QVERIFY(!isBlank(render(cord, t)));
}

void TestTunnelCord::tickRunsOnlyWhileMovingAndVisible()
{
    TunnelCord cord;
    placeCord(cord);
    QSignalSpy breaths(&cord, &TunnelCord::breathChanged);

    QVERIFY2(!cord.m_tickTimer.isActive(), "ticking before it moves");
    cord.setMoving(true);
    QVERIFY(cord.m_tickTimer.isActive());
    QCOMPARE(cord.m_tickTimer.interval(), 33);
    QTRY_VERIFY(breaths.count() >= 3);

    cord.setVisible(false);
    QVERIFY2(!cord.m_tickTimer.isActive(), "ticking while hidden");
    QCOMPARE(cord.breath(), 0.5);
    breaths.clear();
    QTest::qWait(150);
    QCOMPARE(breaths.count(), 0);

    cord.setVisible(true);
    QVERIFY(cord.m_tickTimer.isActive());
    QTRY_VERIFY(breaths.count() >= 2);

    cord.setMoving(false);
    QVERIFY2(!cord.m_tickTimer.isActive(), "ticking at rest");
    QCOMPARE(cord.breath(), 0.5);
    breaths.clear();
    QTest::qWait(150);
    QCOMPARE(breaths.count(), 0);
}

void TestTunnelCord::movedCordLeavesNoTrace()
{
    // Only the cord's box is repainted: moving the cord must also clear the box it left.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 700);
    window.setColor(Qt::white);
    TunnelCord cord(window.contentItem());
    placeCord(cord);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPointF oldThread = onCurve(shieldCentre, (shieldCentre + place) / 2, place, 0.8);
    QTRY_VERIFY2(strongestAround(window.grabWindow(), oldThread).lightness() < 128, "the cord is not drawn");

    const QPointF otherPlace(350, 640);
    cord.setServer(otherPlace);
    const QImage moved = window.grabWindow();
    QCOMPARE(moved.pixelColor(oldThread.toPoint()), QColor(Qt::white));
    const QPointF newThread = onCurve(shieldCentre, (shieldCentre + otherPlace) / 2, otherPlace, 0.8);
    QVERIFY2(strongestAround(moved, newThread).lightness() < 128, "the moved cord is not drawn");
}

void TestTunnelCord::pictureCoversTheCordAlone_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QPointF>("server");
    QTest::addColumn<bool>("showsFlag");
    QTest::addColumn<bool>("bowing");
    QTest::newRow("disconnected, up to the left") << 0 << place << true << false;
    QTest::newRow("connected, bowed up to the right") << 2 << QPointF(345, 120) << true << false;
    QTest::newRow("coming up, below and right") << 1 << QPointF(380, 690) << true << false;
    QTest::newRow("place on the rim, no flag") << 0 << QPointF(20, 230) << false << false;
    QTest::newRow("the green band running") << 2 << QPointF(330, 140) << true << true;
}

// The cord's picture is only as large as the cord's box, and every pixel of the cord lies in it,
// up to the item's edges.
void TestTunnelCord::pictureCoversTheCordAlone()
{
    QFETCH(int, state);
    QFETCH(QPointF, server);
    QFETCH(bool, showsFlag);
    QFETCH(bool, bowing);
    TunnelCord cord;
    placeCord(cord, server);
    cord.setServerShowsFlag(showsFlag);
    double t = 1.0;
    if (bowing) {
        cord.setMoving(true);
        t = cord.now();
        cord.tickAt(t);
        cord.setConnectionState(state);
        cord.tickAt(t += 1.0 / 30);
        cord.tickAt(t += 0.3);
        QVERIFY(cord.shapeAt(t).reveal < 1);
    } else {
        cord.setConnectionState(state);
    }

    const QRect area = cord.m_picture->area();
    QCOMPARE(area, cord.shapeAt(t).bounds);
    QVERIFY2(area.width() * area.height() < 400 * 700 / 2, "the picture is as large as the page");
    QCOMPARE(cord.m_picture->position(), QPointF(area.topLeft()));
    QCOMPARE(cord.m_picture->size(), QSizeF(area.size()));
    const QImage image = render(cord, t);
    QVERIFY(!isBlank(image));
    const QRect drawn = PictureCompare::drawnBounds(image);
    QVERIFY2(area.contains(drawn),
        qPrintable(QStringLiteral("drawn %1 outside the picture %2")
                       .arg(PictureCompare::rectText(drawn), PictureCompare::rectText(area))));
}

// The picture of the cord's box alone, where the window puts it, shows what a frame painted over
// the whole item shows.
void TestTunnelCord::windowShowsTheFramePaintedWhole()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 700);
    window.setColor(Qt::white);
    TunnelCord cord(window.contentItem());
    placeCord(cord, QPointF(345, 120));
    cord.setConnectionState(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = PictureCompare::overWhite(render(cord, 1.0));
    QTRY_COMPARE(PictureCompare::differingPixels(window.grabWindow(), expected), 0);
}

// A settled cord keeps its pictures between frames: after any change it must draw as a new cord
// made with the same values does.
void TestTunnelCord::keptPictureFollowsEveryChange()
{
    TunnelCord cord;
    placeCord(cord);
    cord.setConnectionState(2);
    const QImage before = render(cord, 1.0);
    QVERIFY(!isBlank(before));

    TunnelCord fresh;
    placeCord(fresh);
    fresh.setConnectionState(2);
    const auto change = [&](const std::function<void(TunnelCord &)> &apply) {
        apply(cord);
        apply(fresh);
        return render(cord, 1.0) == render(fresh, 1.0);
    };
    QVERIFY2(change([](TunnelCord &c) { c.setConnectionState(1); }), "colour");
    QVERIFY2(change([](TunnelCord &c) { c.setServer(QPointF(330, 120)); }), "place");
    QVERIFY2(change([](TunnelCord &c) { c.setServerShowsFlag(false); }), "flag");
    QVERIFY2(change([](TunnelCord &c) { c.setServerFlagSize(44); }), "flag size");
    QVERIFY2(change([](TunnelCord &c) { c.setColors({ { "blue", "#FF0000" } }); }), "theme colours");
    QVERIFY2(change([](TunnelCord &c) { c.setShield(QRectF(100, 300, 200, 200)); }), "shield");
    QVERIFY(render(cord, 1.0) != before);
}

void TestTunnelCord::keptPictureDrawsAsTheWholeCord_data()
{
    QTest::addColumn<QPointF>("server");
    QTest::addColumn<bool>("showsFlag");
    QTest::newRow("up to the left") << place << true;
    QTest::newRow("up to the right") << QPointF(345, 120) << true;
    QTest::newRow("below, at the item's edge") << QPointF(390, 695) << true;
    QTest::newRow("on the rim, no flag") << QPointF(20, 230) << false;
}

// A settled cord keeps only the part of its box it covers: put back at its place, that part draws
// what the cord drawn over its whole box draws.
void TestTunnelCord::keptPictureDrawsAsTheWholeCord()
{
    QFETCH(QPointF, server);
    QFETCH(bool, showsFlag);
    TunnelCord cord;
    placeCord(cord, server);
    cord.setServerShowsFlag(showsFlag);
    cord.setConnectionState(2);
    const TunnelCord::Shape shape = cord.shapeAt(1.0);
    QVERIFY(!shape.bounds.isEmpty());
    const QImage kept = render(cord, 1.0);
    const QImage &picture = cord.m_settled.at(cord.breathStep());
    QVERIFY2(picture.width() * picture.height() < shape.bounds.width() * shape.bounds.height() / 2,
        "the kept picture holds the empty part of the box");

    // The settled frame drawn from the alpha of the whole box, for the middle it is kept for.
    TunnelCord::Shape settled = shape;
    settled.middle = TunnelCord::settledMiddle(shape.middle);
    QImage whole(400, 700, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    QColor solid = cord.colourNow();
    solid.setAlpha(255);
    painter.setOpacity(shape.opacity * TunnelCord::pulseStep(cord.alphaAt(1.0)) / 48);
    painter.fillRect(shape.bounds, solid);
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QRectF(shape.bounds),
        cord.drawCord(settled, cord.colourNow(), 1, cord.breath(), 1.0).convertToFormat(QImage::Format_Alpha8));
    painter.end();
    QCOMPARE(PictureCompare::differingPixels(kept, whole), 0);
}

void TestTunnelCord::settledTicksRepaintOnlyChanges_data()
{
    QTest::addColumn<int>("state");
    // Of the 28 beats of a breath, those on which a step changes.
    QTest::addColumn<int>("changesPerBreath");
    QTest::newRow("disconnected") << 0 << 24;
    // The pulse changes a step on nearly every beat, never between two.
    QTest::newRow("connected") << 2 << 28;
}

// A settled cord asks for a repaint only when its frame changes, only on a beat of its breath, and a
// tick it lets pass never hides a change: over one whole breath, equal frame keys always paint equal
// pictures.
void TestTunnelCord::settledTicksRepaintOnlyChanges()
{
    QFETCH(int, state);
    QFETCH(int, changesPerBreath);
    TunnelCord cord;
    placeCord(cord);
    cord.setConnectionState(state);
    cord.setMoving(true);
    double t = 20;
    for (int i = 0; i < 300; ++i)
        cord.tickAt(t += 1.0 / 30);

    TunnelCord::FrameKey last = cord.frameKeyAt(t);
    QImage lastPicture = render(cord, t);
    QSet<int> pulseSteps;
    int changes = 0;
    const int ticks = 132;
    for (int i = 0; i < ticks; ++i) {
        const qint64 beat = TunnelCord::beatAt(t);
        t += 1.0 / 30;
        cord.tickAt(t);
        const TunnelCord::FrameKey key = cord.frameKeyAt(t);
        const QImage picture = render(cord, t);
        if (key == last) {
            QVERIFY2(picture == lastPicture, qPrintable(QStringLiteral("a passed tick at %1 s hid a change").arg(t)));
        } else {
            ++changes;
            QVERIFY2(
                TunnelCord::beatAt(t) != beat, qPrintable(QStringLiteral("a change between beats at %1 s").arg(t)));
        }
        pulseSteps.insert(key.pulseStep);
        last = key;
        lastPicture = picture;
    }
    qInfo("%d of %d ticks repaint", changes, ticks);
    QVERIFY2(changes <= changesPerBreath + 1, qPrintable(QString::number(changes)));
    QVERIFY2(changes >= changesPerBreath - 4, "the settled cord stopped breathing");
    // The connected pulse still runs its whole way, from 0.75 to full strength, in 1/48 steps.
    if (state == 2)
        QVERIFY2(pulseSteps.size() >= 10, qPrintable(QString::number(pulseSteps.size())));
}

QTEST_MAIN(TestTunnelCord)
#include "tst_tunnelcord.moc"
