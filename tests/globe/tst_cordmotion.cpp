/*
 * Tests the tunnel cord's motion by calling tickAt at chosen times, mostly while the cord is
 * hidden so its own timer stays out of the way, and checking its shape, spring point, tick
 * interval and painted frames. Several tests run two cords side by side, one ticked at uneven,
 * late or single long steps and one ticked every 1/30 s, to show that the spring lands in the same
 * place however time is split. Frames are saved to the artifacts folder found in initTestCase, and
 * colours are read near a point on the curve with the shared cord fixture.
 */
#include "cordfixture.h"
#include "globe/cordmotion.h"
#include "globe/tunnelcord.h"
#include "testartifacts.h"

#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace CordFixture;

// The cord as it moves: the spring, the bow, the breath's beats and the tick that follows them.
class TestCordMotion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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
    void settledTicksRepaintOnlyChanges_data();
    void settledTicksRepaintOnlyChanges();

private:
    // Folder for saved frames; if it is empty, initTestCase fails and no test runs.
    QString m_artifacts;
};

void TestCordMotion::initTestCase()
{
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestCordMotion::connectedBow_data()
{
    // Per row: whether the cord is connected before its first tick, how long it has been connected
    // at the check, the reveal expected then, and the colour expected near the place.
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

void TestCordMotion::connectedBow()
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
        // One tick one frame (0.033 s) before connecting, so the cord first ticks while
        // disconnected.
        cord.tickAt(t);
        t += 0.033;
        cord.setConnectionState(2);
    }
    cord.tickAt(t);
    // The whole connected time passes in one tick.
    if (secondsConnected > 0)
        cord.tickAt(t += secondsConnected);

    const CordShape shape = cord.shapeAt(t);
    QVERIFY2(std::abs(shape.reveal - reveal) < 1e-9, qPrintable(QString::number(shape.reveal)));
    const QImage image = render(cord, t);
    // The data tag names the file: "connected later, half way" saves
    // tunnelcord-bow-connected-later-half-way.png.
    image.save(QStringLiteral("%1/tunnelcord-bow-%2.png")
                   .arg(m_artifacts, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')));
    // The curve is rebuilt from the shape's three points and read at u = 0.85; with reveal 0.75
    // that point is still blue.
    const QColor seen = strongestAround(image, onCurve(shape.start, shape.middle, shape.end, 0.85));
    QVERIFY2(closeColour(seen, nearThePlace), qPrintable(describe(seen)));

    // Whatever the start, the spring settles on the full bow.
    for (int i = 0; i < 120; ++i)
        cord.tickAt(t += 1.0 / 30);
    // 120 frames of 1/30 s make four seconds; the middle must then be within 0.5 px of the fully
    // bowed middle.
    const QPointF settled = cord.shapeAt(t).middle;
    const QPointF fullBow = cord.scene().bowedMiddle(1);
    QVERIFY2(
        std::hypot(settled.x() - fullBow.x(), settled.y() - fullBow.y()) < 0.5, "the spring did not settle on the bow");
}

void TestCordMotion::springStepIsClamped_data()
{
    // gap is the time between the tested cord's two ticks; frames is how many 1/30 s steps give
    // the same spring point. Per the rows, a gap of a second or more counts as three frames and a
    // clock going back counts as none.
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("frames");

    QTest::newRow("one frame") << 1.0 / 30 << 1;
    QTest::newRow("a resting tick") << 2.0 / 30 << 2;
    QTest::newRow("a blocked second") << 1.0 << 3;
    QTest::newRow("ten blocked seconds") << 10.0 << 3;
    QTest::newRow("clock running back") << -0.5 << 0;
}

void TestCordMotion::springStepIsClamped()
{
    QFETCH(double, gap);
    QFETCH(int, frames);

    TunnelCord cord;
    placeCord(cord);
    cord.setVisible(false);
    cord.setMoving(true);
    cord.setConnectionState(2);
    cord.tickAt(20.0);
    // Before its first step the spring sits midway between the shield's centre and the place: the
    // straight cord.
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
        const QPointF pull = (cord.scene().bowedMiddle(1) - straight) * 55;
        const QPointF expected = straight + pull / 900;
        QVERIFY(std::hypot(
                    framed.motion().springPoint().x() - expected.x(), framed.motion().springPoint().y() - expected.y())
            < 1e-9);
    }
    // Both spring points must agree to 1e-9 px.
    const QPointF moved = cord.motion().springPoint();
    const QPointF expected = framed.motion().springPoint();
    QVERIFY2(std::hypot(moved.x() - expected.x(), moved.y() - expected.y()) < 1e-9,
        qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")
                       .arg(moved.x())
                       .arg(moved.y())
                       .arg(expected.x())
                       .arg(expected.y())));
}

void TestCordMotion::springKeepsItsPace_data()
{
    // tick is the slow cord's interval; tolerance is the distance in px it may end from a cord
    // ticked every frame. Whole frames must match exactly, while 0.067 s and 0.09 s fall between
    // frames and may drift.
    QTest::addColumn<double>("tick");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("the resting tick in whole frames") << 2.0 / 30 << 1e-9;
    QTest::newRow("the resting timer") << 0.067 << 0.25;
    QTest::newRow("a late timer") << 0.09 << 0.5;
}

void TestCordMotion::springKeepsItsPace()
{
    QFETCH(double, tick);
    QFETCH(double, tolerance);

    // The place moves 24 px right and 12 px up after the first tick, so the spring has somewhere
    // to go.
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
    // Twelve ticks of 0.09 s end at 21.08 s, the time both cords reach.
    const double end = 20.0 + ticks * tick;
    for (int i = 1; i <= ticks; ++i)
        slow.tickAt(20.0 + i * tick);
    // The 1e-9 keeps rounding from adding a step at the end itself; the last step may be shorter
    // than a frame.
    for (double t = 20.0 + 1.0 / 30; t < end - 1e-9; t += 1.0 / 30)
        framed.tickAt(t);
    framed.tickAt(end);

    const QPointF before = (shieldCentre + place) / 2;
    const QPointF there = framed.motion().springPoint();
    // More than 4 px away, so two springs that never moved cannot pass by matching.
    QVERIFY2(std::hypot(there.x() - before.x(), there.y() - before.y()) > 4, "the spring did not move");
    const QPointF here = slow.motion().springPoint();
    QVERIFY2(std::hypot(here.x() - there.x(), here.y() - there.y()) < tolerance,
        qPrintable(
            QStringLiteral("(%1, %2) instead of (%3, %4)").arg(here.x()).arg(here.y()).arg(there.x()).arg(there.y())));
}

void TestCordMotion::settledCordTicksSlower_data()
{
    QTest::addColumn<int>("state");
    // rests says whether the cord is expected to rest once it has settled.
    QTest::addColumn<bool>("rests");

    QTest::newRow("disconnected") << 0 << true;
    QTest::newRow("connected") << 2 << true;
    // The connecting pulse beats 1.4 times a second.
    QTest::newRow("connecting") << 1 << false;
}

void TestCordMotion::settledCordTicksSlower()
{
    QFETCH(int, state);
    QFETCH(bool, rests);

    TunnelCord cord;
    placeCord(cord);
    // Visible by default, so the cord's own timer runs too.
    cord.setMoving(true);
    QVERIFY(cord.ticking());
    double t = 20.0;
    cord.tickAt(t);
    cord.setConnectionState(state);
    int ticks = 0;
    // Steps by the cord's own interval, in ms, until the given seconds have passed, counting
    // ticks.
    const auto tickFor = [&](double seconds) {
        for (const double end = t + seconds; t < end; ++ticks) {
            t += cord.tickInterval() / 1000.0;
            cord.tickAt(t);
        }
    };
    const auto resting = [&] { return cord.resting(); };
    // A straight cord is at rest at once; a connected one bows first.
    tickFor(0.2);
    // After 0.2 s only the disconnected cord rests; the connected one is still bowing.
    QCOMPARE(resting(), state == 0);
    tickFor(6.0);
    QCOMPARE(resting(), rests);

    // Over one whole breath: once a beat, each tick on its beat.
    QSignalSpy breaths(&cord, &TunnelCord::breathChanged);
    ticks = 0;
    const qint64 firstBeat = CordMotion::beatAt(t);
    tickFor(4.4);
    if (rests) {
        // Resting, each tick must land on the next beat: the beat count moves by exactly the tick
        // count. Not resting, 4.4 s at 33 ms would be about 133 ticks, so at least 120.
        QVERIFY2(ticks <= 29, qPrintable(QString::number(ticks)));
        QCOMPARE(CordMotion::beatAt(t), firstBeat + ticks);
    } else {
        QVERIFY2(ticks >= 120, qPrintable(QString::number(ticks)));
    }
    // The breath changes a step on 24 of the beats, whatever the tick.
    QVERIFY2(breaths.count() <= 25, qPrintable(QString::number(breaths.count())));
    QVERIFY(breaths.count() >= 23);
    // The breath moves in steps of 1/16, so 16 times it is a whole number.
    const double stepped = cord.breath() * 16;
    QCOMPARE(stepped, std::round(stepped));

    // The place moves: the spring follows at the frame rate until it rests again.
    cord.setServer(QPointF(330, 120));
    // Moving the place returns the cord straight to the 33 ms frame interval, and it stays there
    // while the spring moves.
    QCOMPARE(cord.tickInterval(), 33);
    tickFor(0.2);
    QCOMPARE(cord.tickInterval(), 33);
    tickFor(6.0);
    QCOMPARE(resting(), rests);
}

void TestCordMotion::springFollowsFromTheMomentItMoves()
{
    TunnelCord beating;
    placeCord(beating);
    // Its clock passes the last beat's tick below.
    QTest::qWait(200);
    beating.setMoving(true);
    // A tick 0.12 s back stands for the last beat, so the time since it must not feed the spring
    // when the place moves.
    const double lastBeat = beating.now() - 0.12;
    beating.tickAt(lastBeat);
    QVERIFY2(beating.resting(), "a straight cord is at rest at once");

    const QPointF moved = place + QPointF(24, -12);
    // now() is read on each side of setServer, bracketing the moment the spring woke.
    const double before = beating.now();
    beating.setServer(moved);
    const double after = beating.now();
    QVERIFY(!beating.resting());
    QCOMPARE(beating.tickInterval(), 33);

    // The same spring ticked once a frame, the place moving at the same moment.
    TunnelCord framed;
    placeCord(framed);
    framed.setVisible(false);
    framed.setMoving(true);
    // The framed cord is ticked each frame up to that moment, then exactly at it, then moved, as
    // the beating cord was.
    for (double t = lastBeat; t < before; t += 1.0 / 30)
        framed.tickAt(t);
    framed.tickAt(before);
    framed.setServer(moved);

    // Three frames later both springs are compared.
    for (int i = 1; i <= 3; ++i) {
        beating.tickAt(before + i / 30.0);
        framed.tickAt(before + i / 30.0);
    }
    const QPointF there = framed.motion().springPoint();
    const QPointF straight = (shieldCentre + place) / 2;
    QVERIFY2(std::hypot(there.x() - straight.x(), there.y() - straight.y()) > 2, "the spring did not move");
    // The spring moves under 100 px/s here: the moment it woke lies between the two clock readings.
    const double tolerance = 0.01 + 100 * (after - before);
    const QPointF here = beating.motion().springPoint();
    QVERIFY2(std::hypot(here.x() - there.x(), here.y() - there.y()) < tolerance,
        qPrintable(
            QStringLiteral("(%1, %2) instead of (%3, %4)").arg(here.x()).arg(here.y()).arg(there.x()).arg(there.y())));
}

void TestCordMotion::hiddenCordComesBackStraight()
{
    TunnelCord cord;
    placeCord(cord);
    cord.setVisible(false);
    cord.setMoving(true);
    cord.setConnectionState(2);
    double t = 1.0;
    for (int i = 0; i < 30; ++i)
        cord.tickAt(t += 1.0 / 30);
    // Thirty connected frames have bowed the middle away from the straight line.
    const QPointF straight = (shieldCentre + place) / 2;
    QVERIFY(cord.shapeAt(t).middle != straight);

    // During the tour the cord is gone, and the spring does not move.
    cord.setCordShown(false);
    QVERIFY(isBlank(render(cord, t)));
    cord.tickAt(t += 1.0 / 30);
    QVERIFY(!cord.motion().springStarted());

    // Back again, it starts from a straight line and settles into its bow.
    cord.setCordShown(true);
    // One frame after it is shown again, the middle is within 1 px of the straight line.
    cord.tickAt(t += 1.0 / 30);
    const QPointF firstStep = cord.shapeAt(t).middle;
    QVERIFY2(std::hypot(firstStep.x() - straight.x(), firstStep.y() - straight.y()) < 1.0,
        "the cord did not start straight");
    QVERIFY(!isBlank(render(cord, t)));
}

void TestCordMotion::tickRunsOnlyWhileMovingAndVisible()
{
    TunnelCord cord;
    placeCord(cord);
    // Only the cord's own timer changes the breath here, so each signal shows it ran.
    QSignalSpy breaths(&cord, &TunnelCord::breathChanged);

    QVERIFY2(!cord.ticking(), "ticking before it moves");
    cord.setMoving(true);
    QVERIFY(cord.ticking());
    QCOMPARE(cord.tickInterval(), 33);
    QTRY_VERIFY(breaths.count() >= 3);

    cord.setVisible(false);
    QVERIFY2(!cord.ticking(), "ticking while hidden");
    // Stopping sets the breath back to 0.5.
    QCOMPARE(cord.breath(), 0.5);
    breaths.clear();
    // 150 ms without a breath change shows the timer really stopped.
    QTest::qWait(150);
    QCOMPARE(breaths.count(), 0);

    cord.setVisible(true);
    QVERIFY(cord.ticking());
    QTRY_VERIFY(breaths.count() >= 2);

    cord.setMoving(false);
    QVERIFY2(!cord.ticking(), "ticking at rest");
    QCOMPARE(cord.breath(), 0.5);
    breaths.clear();
    QTest::qWait(150);
    QCOMPARE(breaths.count(), 0);
}

void TestCordMotion::settledTicksRepaintOnlyChanges_data()
{
    QTest::addColumn<int>("state");
    // Of the 28 beats of a breath, those on which a step changes.
    QTest::addColumn<int>("changesPerBreath");
    // Of the 28 beats, 24 change a step while disconnected.
    QTest::newRow("disconnected") << 0 << 24;
    // The pulse changes a step on nearly every beat, never between two.
    QTest::newRow("connected") << 2 << 28;
}

void TestCordMotion::settledTicksRepaintOnlyChanges()
{
    QFETCH(int, state);
    QFETCH(int, changesPerBreath);
    TunnelCord cord;
    placeCord(cord);
    cord.setConnectionState(state);
    cord.setMoving(true);
    double t = 20;
    // 300 frames, ten seconds, let the cord settle before frames are compared.
    for (int i = 0; i < 300; ++i)
        cord.tickAt(t += 1.0 / 30);

    // An unchanged frame key must give the same picture, so a tick that skips its repaint hides
    // nothing.
    CordShape::FrameKey last = cord.shapeAt(t).frameKey();
    QImage lastPicture = render(cord, t);
    QSet<int> pulseSteps;
    int changes = 0;
    // 132 frames of 1/30 s make 4.4 s, the span of one whole breath used above.
    const int ticks = 132;
    for (int i = 0; i < ticks; ++i) {
        // The beat before the tick; a change must come with a new beat.
        const qint64 beat = CordMotion::beatAt(t);
        t += 1.0 / 30;
        cord.tickAt(t);
        const CordShape::FrameKey key = cord.shapeAt(t).frameKey();
        const QImage picture = render(cord, t);
        if (key == last) {
            QVERIFY2(picture == lastPicture, qPrintable(QStringLiteral("a passed tick at %1 s hid a change").arg(t)));
        } else {
            ++changes;
            QVERIFY2(
                CordMotion::beatAt(t) != beat, qPrintable(QStringLiteral("a change between beats at %1 s").arg(t)));
        }
        pulseSteps.insert(key.pulseStep);
        last = key;
        lastPicture = picture;
    }
    qInfo("%d of %d ticks repaint", changes, ticks);
    // Allows one change over the row's count and up to four fewer: 20 to 25 when disconnected.
    QVERIFY2(changes <= changesPerBreath + 1, qPrintable(QString::number(changes)));
    QVERIFY2(changes >= changesPerBreath - 4, "the settled cord stopped breathing");
    // The connected pulse still runs its whole way, from 0.75 to full strength, in 1/48 steps.
    if (state == 2)
        QVERIFY2(pulseSteps.size() >= 10, qPrintable(QString::number(pulseSteps.size())));
}

// QTEST_MAIN builds the application and runs every slot; the moc include gives this class defined
// only in this file its meta-object.
QTEST_MAIN(TestCordMotion)
#include "tst_cordmotion.moc"
