/*
 * Tests how the globe view answers pointer, wheel, gesture and key input in a window with five
 * servers and Sydney selected. init builds a fresh Scene for each test, faces the camera at
 * latitude 48, longitude 5, zoom 1, and parks the pointer off the globe; cleanup drops the view
 * pointer before the scene that owns it. Each test sends events through the window and then reads
 * the view's state through probe(): current and target camera values, inertia, and whether the
 * frame and idle timers run. QSignalSpy counts placeChosen, menuRequested and hoverChanged. Steps
 * that wait on animation use QTRY with a timeout.
 */
#include "globefixture.h"

#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace GlobeFixture;

namespace {

// The window's focus item: keeps the keys whose presses reach it.
class KeySink : public QQuickItem
{
public:
    // With takesText true the item declares it accepts input-method text and stands in for a text
    // field. With false it is a plain focus item that collects whatever keys the view lets
    // through.
    explicit KeySink(QQuickItem *parent, bool takesText)
        : QQuickItem(parent)
    {
        setFlag(ItemAcceptsInputMethod, takesText);
    }
    // Keys in the order they arrived. A key the view consumed never lands here, so tests compare
    // this list to learn which keys the view kept.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->key());
        // Accepted so that the press ends at the sink and goes no further.
        event->accept();
    }
};

// Paris and Frankfurt lie about 8 px apart at zoom 1: a spot too dense to pick from. Sydney is the
// selected place, on the far side while the view faces Europe.
const QList<Server> europe { paris, frankfurt, madrid, tokyo, sydney };

// The default tolerance of 1e-6 suits exact camera targets. The label test passes 1 to allow for
// pixel rounding.
bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

void sendWheel(QQuickWindow &window, const QPointF &at, const QPoint &angle, const QPoint &pixels = QPoint(),
    Qt::ScrollPhase phase = Qt::NoScrollPhase, bool inverted = false)
{
    // The angle delta is in eighths of a degree, so 120 is one notch; the pixel delta carries
    // touchpad scrolling. sendEvent delivers the event synchronously, so the view's state can be
    // read on the next line.
    QWheelEvent event(at, window.mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, inverted);
    QCoreApplication::sendEvent(&window, &event);
}

// A drag from `from` by `by`, in steps a millisecond apart; the release follows a millisecond
// later or after a rest. The times are the events' own (QTest's clock), which the fling reads, so
// however late a loaded machine delivers them the drag is as fast or as rested as written here.
void drag(QQuickWindow &window, const QPoint &from, const QPoint &by, int restMs)
{
    // With by = (60, 0) the moves land at +15, +30, +45 and +60 px. The release comes at the last
    // position, so it adds no distance.
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&window, from + by * step / 4);
    // restMs is the release's delay. At 0 the release follows the last move at once and the drag
    // flings; at 80 ms or more it counts as rested.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + by, restMs);
}

} // namespace

// One test function per input path. Test functions with a _data twin run once for each row of that
// table.
class TestGlobeInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shortMovesClickLongerOnesDrag_data();
    void shortMovesClickLongerOnesDrag();
    void fastReleaseFlingsThenRecentres();
    void restedReleaseRecentresWithoutFling();
    void lostGrabEndsThePress();
    void flingSpeedIsCapped_data();
    void flingSpeedIsCapped();
    void clickOnADenseSpotZoomsAboutIt();
    void clickOnOpenSeaDoesNothing();
    void doubleClickAtFullZoomReturnsToTheWholeGlobe();
    void rightPressRequestsTheMenu();
    void wheelZoomsAboutThePointer_data();
    void wheelZoomsAboutThePointer();
    void touchpadScrollPans();
    void gesturesZoom();
    void keysTurnAndZoom_data();
    void keysTurnAndZoom();
    void returnChoosesTheHoveredPlace();
    void aServerWithoutAnAddressIsNeverHovered();
    void textFieldsKeepTheirKeys();
    void hoverShowsAndHidesTheLabel();
    void stillUnderReducedMotion();

private:
    // The scene owns the window and the view. m_view only borrows the view, so it must be reset to
    // null before the scene is.
    std::unique_ptr<Scene> m_scene;
    GlobeView *m_view = nullptr;
};

void TestGlobeInput::init()
{
    m_scene = std::make_unique<Scene>();
    QVERIFY(m_scene->show(europe, sydney));
    m_view = m_scene->view;
    // Arguments are latitude, longitude and zoom. The camera faces Europe at once, with no
    // animation.
    probe(m_view).jumpTo(48, 5, 1);
    // The pointer starts off the globe; a move to where it already is would not be delivered.
    QTest::mouseMove(&m_scene->window, QPoint(390, 690));
    // A depth below 0.05 confirms the selected place lies on the far side, so a later recentring
    // has visible travel. The message is what a failure reports.
    QVERIFY2(
        probe(m_view).currentView().project(GlobeFixture::pointOf(sydney)).depth < 0.05, "Sydney faces the viewer");
}

void TestGlobeInput::cleanup()
{
    m_view = nullptr;
    m_scene.reset();
}

void TestGlobeInput::shortMovesClickLongerOnesDrag_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<bool>("chosen");
    // The boundary between a click and a drag lies between a 2 px and a 3 px move.
    QTest::newRow("2 px is a click") << 2 << true;
    QTest::newRow("3 px is a drag") << 3 << false;
}

void TestGlobeInput::shortMovesClickLongerOnesDrag()
{
    QFETCH(int, move);
    QFETCH(bool, chosen);
    // The move is vertical, so a drag shows up as a change of latitude, while a click chooses
    // Madrid.
    QSignalSpy choices(m_view, &GlobeView::placeChosen);
    const QPoint at = m_scene->pointOf(madrid).toPoint();
    QTest::mousePress(&m_scene->window, Qt::LeftButton, {}, at);
    QTest::mouseMove(&m_scene->window, at + QPoint(0, move));
    // Released after a rest of 80 ms, so that a drag does not fling.
    QTest::mouseRelease(&m_scene->window, Qt::LeftButton, {}, at + QPoint(0, move), 80);
    // Only the click emits placeChosen, and its first argument is the place's title. A drag must
    // instead have turned the globe off latitude 48.
    QCOMPARE(choices.size(), chosen ? 1 : 0);
    if (chosen)
        QCOMPARE(choices.first().first().toString(), madrid.title);
    else
        QVERIFY(!near(probe(m_view).currentLatitude(), 48));
}

void TestGlobeInput::fastReleaseFlingsThenRecentres()
{
    // Longitude is read before the drag so that the direction of the turn can be checked.
    const double before = probe(m_view).currentLongitude();
    drag(m_scene->window, QPoint(200, 150), QPoint(60, 0), 0);
    const double released = probe(m_view).currentLongitude();
    QVERIFY2(released < before, "dragging right turns the centre west");
    // Straight after a fast release the fling is running: inertia is on, the frame timer ticks,
    // and the idle timer waits until the fling ends.
    QVERIFY(probe(m_view).inertia());
    QVERIFY(probe(m_view).frameTimerActive());
    QVERIFY(!probe(m_view).idleTimerActive());

    // Up to 10 s is allowed for the fling to decay on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_view).inertia(), 10000);
    // At least 5 more degrees beyond the release point shows the fling moved the globe on its own.
    QVERIFY2(probe(m_view).currentLongitude() < released - 5, "the fling carried the globe on");
    QVERIFY(probe(m_view).idleTimerActive());
    // Two seconds after the fling died out the view turns back to the selected place.
    const SpherePoint home = GlobeFixture::pointOf(sydney);
    // The recentring aims at 0.8 times Sydney's latitude, not its full latitude.
    QTRY_VERIFY_WITH_TIMEOUT(near(probe(m_view).camera().latitude().to, 0.8 * vectorLatitude(home)), 5000);
    // std::remainder folds the longitude difference into ±180, so a target of 511 against a home
    // of 151 still gives 0.
    QVERIFY(near(std::remainder(probe(m_view).camera().longitude().to - vectorLongitude(home), 360), 0));
    // The frame timer stops once the recentring turn has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_view).frameTimerActive(), 5000);
}

void TestGlobeInput::restedReleaseRecentresWithoutFling()
{
    // The drag moves 40 px left and 30 px down, and the release comes after a 120 ms rest, so
    // there is no fling.
    drag(m_scene->window, QPoint(200, 150), QPoint(-40, 30), 120);
    QVERIFY(!probe(m_view).inertia());
    const double lat = probe(m_view).currentLatitude();
    QVERIFY2(lat > 48, "dragging down turns the centre north");
    // The idle timer is armed at once, and the camera target equals the current latitude: the
    // globe holds still until the recentring starts.
    QVERIFY(probe(m_view).idleTimerActive());
    QVERIFY(near(probe(m_view).camera().latitude().to, lat));

    const SpherePoint home = GlobeFixture::pointOf(sydney);
    QTRY_VERIFY_WITH_TIMEOUT(near(probe(m_view).camera().latitude().to, 0.8 * vectorLatitude(home)), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_view).frameTimerActive(), 5000);
    // After the turn settles, the current latitude sits exactly on the recentring target.
    QVERIFY(near(probe(m_view).currentLatitude(), 0.8 * vectorLatitude(home)));
}

void TestGlobeInput::lostGrabEndsThePress()
{
    QSignalSpy choices(m_view, &GlobeView::placeChosen);
    const QPoint at = m_scene->pointOf(madrid).toPoint();
    QTest::mousePress(&m_scene->window, Qt::LeftButton, {}, at);
    QTest::mouseMove(&m_scene->window, at + QPoint(10, 0));
    // A 10 px move has passed the drag threshold, so the press is now a drag.
    QVERIFY(probe(m_view).input().dragging());
    // Losing the grab mid-drag must end the press just as a release would, including arming the
    // idle timer.
    m_view->ungrabMouse();
    QVERIFY(!probe(m_view).input().pressed());
    QVERIFY(probe(m_view).idleTimerActive());
    QTest::mouseRelease(&m_scene->window, Qt::LeftButton, {}, at + QPoint(10, 0));
    // The release that arrives after the grab was lost must not count as a click.
    QCOMPARE(choices.size(), 0);
}

void TestGlobeInput::flingSpeedIsCapped_data()
{
    QTest::addColumn<double>("zoom");
    // The row names give the cap: 400 degrees per second divided by the zoom.
    QTest::newRow("zoom 1: 400 degrees per second") << 1.0;
    QTest::newRow("zoom 4: 100 degrees per second") << 4.0;
}

void TestGlobeInput::flingSpeedIsCapped()
{
    QFETCH(double, zoom);
    probe(m_view).jumpTo(48, 5, zoom);
    // 60 px within a few milliseconds is well above 1000 px/s: the cap decides.
    drag(m_scene->window, QPoint(200, 150), QPoint(60, 0), 0);
    QVERIFY(probe(m_view).inertia());
    // Read after the release, so only the fling's travel is measured, not the drag's.
    const double start = probe(m_view).currentLongitude();
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_view).inertia(), 10000);
    // The decay integrates to about cap x 0.35 s; frames of up to 50 ms add a few per cent.
    const double travelled = start - probe(m_view).currentLongitude();
    // At zoom 1 this allows between 70 and 151.2 degrees; at zoom 4, between 17.5 and 37.8.
    QVERIFY2(travelled <= 400 / zoom * 0.35 * 1.08, qPrintable(QString::number(travelled)));
    QVERIFY2(travelled > 0.5 * 400 / zoom * 0.35, qPrintable(QString::number(travelled)));
}

void TestGlobeInput::clickOnADenseSpotZoomsAboutIt()
{
    QSignalSpy choices(m_view, &GlobeView::placeChosen);
    const QPointF a = m_scene->pointOf(paris);
    const QPointF b = m_scene->pointOf(frankfurt);
    // A unit vector from Paris towards Frankfurt.
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    // (-along.y, along.x) is that vector turned a quarter turn. Stepping 12 px that way from the
    // midpoint lands close to both places but on neither.
    const QPoint click = ((a + b) / 2 + QPointF(-along.y(), along.x()) * 12).toPoint();
    // -1 from placeAt confirms that no place is under the click, so the dense-spot rule decides.
    QCOMPARE(probe(m_view).placeAt(click), -1);
    // The globe point under the click, used later to check that the zoom keeps it under the
    // pointer.
    const std::optional<SpherePoint> under = probe(m_view).currentView().unproject(click);
    QVERIFY(under);

    QTest::mouseClick(&m_scene->window, Qt::LeftButton, {}, click);
    QCOMPARE(choices.size(), 0);
    // The zoom target is 2.5 times the current zoom of 1. A positive duration means it animates.
    QVERIFY(near(probe(m_view).camera().zoom().to, 2.5));
    QVERIFY(probe(m_view).camera().zoom().duration > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_view).frameTimerActive(), 5000);
    QVERIFY(near(probe(m_view).currentZoom(), 2.5));
    // The spot clicked stays under the pointer.
    const ProjectedPoint after = probe(m_view).currentView().project(*under);
    QVERIFY2(std::hypot(after.x - click.x(), after.y - click.y()) < 0.5,
        qPrintable(QStringLiteral("%1, %2").arg(after.x).arg(after.y)));
    // The zoom arms recentring like any other move the user makes.
    QVERIFY(probe(m_view).idleTimerActive());
}

void TestGlobeInput::clickOnOpenSeaDoesNothing()
{
    QSignalSpy choices(m_view, &GlobeView::placeChosen);
    // Tokyo alone within 33 px of a point just beside it, off its hit radius.
    probe(m_view).jumpTo(35, 139, 1);
    // 12 px below Tokyo is outside its hit radius, so placeAt must report -1.
    const QPoint click = (m_scene->pointOf(tokyo) + QPointF(0, 12)).toPoint();
    QCOMPARE(probe(m_view).placeAt(click), -1);
    QTest::mouseClick(&m_scene->window, Qt::LeftButton, {}, click);
    QCOMPARE(choices.size(), 0);
    // The zoom target stays at 1, and the idle timer stays off, so the click changed nothing.
    QVERIFY(near(probe(m_view).camera().zoom().to, 1));
    QVERIFY(!probe(m_view).idleTimerActive());
}

void TestGlobeInput::doubleClickAtFullZoomReturnsToTheWholeGlobe()
{
    // 11.9 counts as full zoom here, so a double-click goes back to the whole globe.
    probe(m_view).jumpTo(48, 5, 11.9);
    QTest::mouseDClick(&m_scene->window, Qt::LeftButton, {}, QPoint(300, 100));
    QVERIFY(near(probe(m_view).camera().zoom().to, 1));
    // The return animates over 0.6 s towards zoom 1 and the selected place's recentring latitude,
    // without arming the idle timer.
    QVERIFY(near(probe(m_view).camera().zoom().duration, 0.6));
    QVERIFY(near(probe(m_view).camera().latitude().to, 0.8 * vectorLatitude(GlobeFixture::pointOf(sydney))));
    QVERIFY(!probe(m_view).idleTimerActive());

    // Below full zoom a double-click zooms in on the spot.
    probe(m_view).jumpTo(48, 5, 2);
    QTest::mouseDClick(&m_scene->window, Qt::LeftButton, {}, QPoint(200, 60));
    // From zoom 2 the target is 5, which is 2 × 2.5, the same factor a dense-spot click uses.
    QVERIFY(near(probe(m_view).camera().zoom().to, 5));
}

void TestGlobeInput::rightPressRequestsTheMenu()
{
    QSignalSpy menus(m_view, &GlobeView::menuRequested);
    QTest::mousePress(&m_scene->window, Qt::RightButton, {}, m_scene->pointOf(madrid).toPoint());
    QTest::mouseRelease(&m_scene->window, Qt::RightButton, {}, m_scene->pointOf(madrid).toPoint());
    QCOMPARE(menus.size(), 1);
    // The arguments are the place's title, its address and false.
    QCOMPARE(menus.first(), (QVariantList { madrid.title, madrid.address, false }));

    // (200, 240) is on the globe but on no place. A right press there requests no menu, so the
    // count stays at 1.
    QTest::mousePress(&m_scene->window, Qt::RightButton, {}, QPoint(200, 240));
    QTest::mouseRelease(&m_scene->window, Qt::RightButton, {}, QPoint(200, 240));
    QCOMPARE(menus.size(), 1);
}

void TestGlobeInput::wheelZoomsAboutThePointer_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<double>("expected");
    // One notch multiplies the zoom by 1.15.
    const double in = 1.15;
    QTest::newRow("notch in") << 1.0 << QPointF(220, 135) << QPoint(0, 120) << false << in;
    QTest::newRow("notch out at zoom 1") << 1.0 << QPointF(220, 135) << QPoint(0, -120) << false << 1.0;
    // Zoom is clamped to the range 1 to 12: a notch out at 1 and a notch in at 12 leave it
    // unchanged.
    QTest::newRow("notch in at zoom 12") << 12.0 << QPointF(220, 135) << QPoint(0, 120) << false << 12.0;
    // 40 units are a third of a notch, so the factor is the cube root of 1.15, about 1.0477.
    QTest::newRow("high resolution 40") << 1.0 << QPointF(220, 135) << QPoint(0, 40) << false << std::pow(in, 1 / 3.0);
    // Inverted scrolling flips the direction: 2 / 1.15 ≈ 1.739.
    QTest::newRow("inverted notch") << 2.0 << QPointF(220, 135) << QPoint(0, 120) << true << 2 / in;
    QTest::newRow("horizontal only") << 2.0 << QPointF(220, 135) << QPoint(120, 0) << false << 2.0;
    // Points off the globe, or below the area it occupies, leave the zoom alone.
    QTest::newRow("empty corner") << 2.0 << QPointF(8, 8) << QPoint(0, 120) << false << 2.0;
    QTest::newRow("below the area") << 2.0 << QPointF(200, 400) << QPoint(0, 120) << false << 2.0;
}

void TestGlobeInput::wheelZoomsAboutThePointer()
{
    QFETCH(double, zoom);
    QFETCH(QPointF, at);
    QFETCH(QPoint, angle);
    QFETCH(bool, inverted);
    QFETCH(double, expected);
    probe(m_view).jumpTo(48, 5, zoom);
    // Empty when the point is off the globe; the anchor check below is then skipped.
    const std::optional<SpherePoint> under = probe(m_view).currentView().unproject(at);
    sendWheel(m_scene->window, at, angle, QPoint(), Qt::NoScrollPhase, inverted);
    QVERIFY(near(probe(m_view).currentZoom(), expected));
    // A wheel sets the zoom directly instead of animating a target.
    QVERIFY2(probe(m_view).camera().zoom().duration <= 0, "a wheel zooms at once");
    // The anchor check runs only when there was a globe point under the wheel and the zoom
    // actually changed.
    if (under && !near(expected, zoom)) {
        const ProjectedPoint after = probe(m_view).currentView().project(*under);
        QVERIFY2(std::hypot(after.x - at.x(), after.y - at.y()) < 1, "the point under the wheel stays there");
    }
}

void TestGlobeInput::touchpadScrollPans()
{
    // The conversion from pixels to degrees at zoom 1, read from the view so the expectation
    // follows it.
    const double k = probe(m_view).degreesPerPixel();
    // A ScrollUpdate with zero angle and a pixel delta of (10, -20) is the touchpad path. The view
    // pans instead of zooming.
    sendWheel(m_scene->window, QPointF(200, 150), QPoint(0, 0), QPoint(10, -20), Qt::ScrollUpdate);
    // Longitude moves by -10k and latitude by -20k, from the starting point (48, 5).
    QVERIFY(near(probe(m_view).currentLongitude(), 5 - 10 * k));
    QVERIFY(near(probe(m_view).currentLatitude(), 48 - 20 * k));
    QVERIFY(near(probe(m_view).currentZoom(), 1));
    QVERIFY(probe(m_view).idleTimerActive());
}

void TestGlobeInput::gesturesZoom()
{
    const QPointF at(220, 135);
    const std::optional<SpherePoint> under = probe(m_view).currentView().unproject(at);
    QVERIFY(under);
    // The event carries type, device, finger count, positions and value. The value is the pinch's
    // scale step.
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
            m_scene->window.mapToGlobal(at), value, QPointF());
        QCoreApplication::sendEvent(&m_scene->window, &event);
    };

    // A pinch zooms at once about the fingers; the centre moves along the arc towards them, so
    // in a step this large the point drifts by a pixel or two.
    gesture(Qt::ZoomNativeGesture, 0.5);
    // A pinch value of 0.5 takes zoom 1 to 1.5.
    QVERIFY(near(probe(m_view).currentZoom(), 1.5));
    const ProjectedPoint after = probe(m_view).currentView().project(*under);
    QVERIFY2(std::hypot(after.x - at.x(), after.y - at.y()) < 3,
        qPrintable(QStringLiteral("%1 %2").arg(after.x).arg(after.y)));

    // A smart zoom is a double-click: in by 2.5, and from full zoom back to the whole globe.
    gesture(Qt::SmartZoomNativeGesture, 0);
    // Smart zoom from 1.5 aims at 1.5 × 2.5 = 3.75.
    QVERIFY(near(probe(m_view).camera().zoom().to, 3.75));
    probe(m_view).jumpTo(48, 5, 12);
    gesture(Qt::SmartZoomNativeGesture, 0);
    // From zoom 12 it aims back at the whole globe, at zoom 1.
    QVERIFY(near(probe(m_view).camera().zoom().to, 1));
}

void TestGlobeInput::keysTurnAndZoom_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QList<double>>("target"); // latitude, longitude, zoom
    const int none = Qt::NoModifier;
    // At zoom 2 an arrow key turns the view by 6 degrees: longitude 5 goes to -1 or 11, and
    // latitude 10 goes to 4.
    QTest::newRow("left at zoom 2") << 10.0 << 2.0 << int(Qt::Key_Left) << none << true << QList<double> { 10, -1, 2 };
    QTest::newRow("right at zoom 2") << 10.0 << 2.0 << int(Qt::Key_Right) << none << true
                                     << QList<double> { 10, 11, 2 };
    QTest::newRow("down at zoom 2") << 10.0 << 2.0 << int(Qt::Key_Down) << none << true << QList<double> { 4, 5, 2 };
    // Up from latitude 72 at zoom 1 is clamped at 75.
    QTest::newRow("up at 72 stops at 75")
        << 72.0 << 1.0 << int(Qt::Key_Up) << none << true << QList<double> { 75, 5, 1 };
    // Plus multiplies the zoom by 1.6 and minus divides by it: 2 goes to 3.2 or 1.25. Shift does
    // not change plus, while Ctrl leaves the key to others.
    QTest::newRow("plus") << 10.0 << 2.0 << int(Qt::Key_Plus) << none << true << QList<double> { 10, 5, 3.2 };
    QTest::newRow("shift plus") << 10.0 << 2.0 << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << true
                                << QList<double> { 10, 5, 3.2 };
    QTest::newRow("ctrl plus is not the globe's")
        << 10.0 << 2.0 << int(Qt::Key_Plus) << int(Qt::ControlModifier) << false << QList<double> { 10, 5, 2 };
    QTest::newRow("minus") << 10.0 << 2.0 << int(Qt::Key_Minus) << none << true << QList<double> { 10, 5, 1.25 };
    // Return with nothing hovered, and keys the view does not use, fall through to the focus item.
    QTest::newRow("return with nothing hovered")
        << 10.0 << 2.0 << int(Qt::Key_Return) << none << false << QList<double> { 10, 5, 2 };
    QTest::newRow("a letter") << 10.0 << 2.0 << int(Qt::Key_A) << none << false << QList<double> { 10, 5, 2 };
}

void TestGlobeInput::keysTurnAndZoom()
{
    QFETCH(double, latitude);
    QFETCH(double, zoom);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, consumed);
    QFETCH(QList<double>, target);
    // The content item owns the sink, so the scene deletes it. As focus item it receives every key
    // the view lets through.
    auto *sink = new KeySink(m_scene->window.contentItem(), false);
    sink->forceActiveFocus();
    QCOMPARE(m_scene->window.activeFocusItem(), sink);
    probe(m_view).jumpTo(latitude, 5, zoom);

    QTest::keyClick(&m_scene->window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A key reaches the sink exactly when the view did not consume it.
    QCOMPARE(sink->keys.contains(key), !consumed);
    QVERIFY(near(probe(m_view).camera().latitude().to, target.at(0)));
    QVERIFY(near(probe(m_view).camera().longitude().to, target.at(1)));
    QVERIFY(near(probe(m_view).camera().zoom().to, target.at(2)));
    // The idle timer is armed exactly when the view consumed the key.
    QCOMPARE(probe(m_view).idleTimerActive(), consumed);
}

void TestGlobeInput::returnChoosesTheHoveredPlace()
{
    QSignalSpy choices(m_view, &GlobeView::placeChosen);
    QTest::mouseMove(&m_scene->window, m_scene->pointOf(madrid).toPoint());
    // Hover is updated asynchronously, so the check waits until the title appears.
    QTRY_COMPARE(m_view->hoveredTitle(), madrid.title);
    // With a place hovered, Return chooses it.
    QTest::keyClick(&m_scene->window, Qt::Key_Return);
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices.first().first().toString(), madrid.title);
    // The reset key goes home on the whole globe without arming the recentring.
    probe(m_view).jumpTo(20, 40, 3);
    // Key_0 resets the view to zoom 1 and the selected place's recentring latitude.
    QTest::keyClick(&m_scene->window, Qt::Key_0);
    QVERIFY(near(probe(m_view).camera().zoom().to, 1));
    QVERIFY(near(probe(m_view).camera().latitude().to, 0.8 * vectorLatitude(GlobeFixture::pointOf(sydney))));
    QVERIFY(!probe(m_view).idleTimerActive());
}

void TestGlobeInput::aServerWithoutAnAddressIsNeverHovered()
{
    // Nothing hovered is the empty address, which must not find the place of a server that has none.
    const Server rome { "Italy - Rome", QString(), "Italy.png" };
    // Assigning a new scene destroys the one init built; cleanup still resets this one.
    m_scene = std::make_unique<Scene>();
    QVERIFY(m_scene->show({ rome, paris, madrid }, madrid));
    m_view = m_scene->view;
    probe(m_view).jumpTo(44, 8, 1);
    // Rome faces the viewer, so only its missing address could keep it from being hovered.
    QVERIFY(probe(m_view).currentView().project(GlobeFixture::pointOf(rome)).depth > 0.5);
    QSignalSpy choices(m_view, &GlobeView::placeChosen);
    auto *sink = new KeySink(m_scene->window.contentItem(), false);
    sink->forceActiveFocus();

    // The pointer is parked off the globe, and the globe is turned beneath it. No move event
    // follows, so nothing may become hovered.
    QTest::mouseMove(&m_scene->window, QPoint(390, 690));
    probe(m_view).jumpTo(44, 9, 1);
    QVERIFY(!m_view->hoverShown());
    QVERIFY(m_view->hoveredTitle().isEmpty());
    QTest::keyClick(&m_scene->window, Qt::Key_Return);
    // Return reaches the sink, so the view did not treat the empty hovered address as matching
    // Rome.
    QCOMPARE(sink->keys, (QList<int> { Qt::Key_Return }));
    QCOMPARE(choices.size(), 0);
}

void TestGlobeInput::textFieldsKeepTheirKeys()
{
    // With takesText true the view must leave every key to this item, including the globe's own
    // turn, reset and zoom keys.
    auto *field = new KeySink(m_scene->window.contentItem(), true);
    field->forceActiveFocus();
    for (const Qt::Key key : { Qt::Key_Left, Qt::Key_0, Qt::Key_Minus })
        QTest::keyClick(&m_scene->window, key);
    QCOMPARE(field->keys, (QList<int> { Qt::Key_Left, Qt::Key_0, Qt::Key_Minus }));
    // The camera targets keep their starting values: longitude 5 and zoom 1.
    QVERIFY(near(probe(m_view).camera().longitude().to, 5));
    QVERIFY(near(probe(m_view).camera().zoom().to, 1));
}

void TestGlobeInput::hoverShowsAndHidesTheLabel()
{
    QSignalSpy hover(m_view, &GlobeView::hoverChanged);
    const QPointF madridAt = m_scene->pointOf(madrid);
    QTest::mouseMove(&m_scene->window, madridAt.toPoint());
    QTRY_VERIFY(m_view->hoverShown());
    QCOMPARE(m_view->hoveredTitle(), madrid.title);
    QCOMPARE(m_view->hoveredFlag(), QStringLiteral("Spain.png"));
    // The label is anchored 34 px above the place's point, to within 1 px.
    QVERIFY(near(m_view->labelPoint().y(), madridAt.y() - 34, 1));
    // A pointing hand over a place; an open hand on bare globe.
    QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
    // The marker's grow ends and nothing ticks on.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(m_view).frameTimerActive(), 2000);

    // Off the place but on the globe: an open hand, no label.
    QTest::mouseMove(&m_scene->window, QPoint(200, 240));
    QTRY_VERIFY(!m_view->hoverShown());
    QCOMPARE(m_view->cursor().shape(), Qt::OpenHandCursor);

    QTest::mouseMove(&m_scene->window, madridAt.toPoint());
    QTRY_VERIFY(m_view->hoverShown());
    // Leaving the globe for the empty corner hides it too.
    QTest::mouseMove(&m_scene->window, QPoint(8, 8));
    QTRY_VERIFY(!m_view->hoverShown());
    // At least four changes: shown, hidden, shown again and hidden again.
    QVERIFY(hover.size() >= 4);
}

void TestGlobeInput::stillUnderReducedMotion()
{
    // With reduced motion every change lands in one step, and the view starts no timer.
    m_view->setReduceMotion(true);

    // A fast drag moves the globe but neither flings nor recentres later.
    drag(m_scene->window, QPoint(200, 150), QPoint(60, 0), 0);
    // The drag still turns the globe west of longitude 5.
    QVERIFY(probe(m_view).currentLongitude() < 5);
    QVERIFY(!probe(m_view).inertia());
    QVERIFY(!probe(m_view).frameTimerActive());
    QVERIFY(!probe(m_view).idleTimerActive());

    // A dense spot zooms in one step.
    probe(m_view).jumpTo(48, 5, 1);
    const QPointF a = m_scene->pointOf(paris);
    const QPointF b = m_scene->pointOf(frankfurt);
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    QTest::mouseClick(
        &m_scene->window, Qt::LeftButton, {}, ((a + b) / 2 + QPointF(-along.y(), along.x()) * 12).toPoint());
    // The dense spot is chosen as in clickOnADenseSpotZoomsAboutIt. The zoom reaches 2.5
    // immediately, with no frame timer.
    QVERIFY(near(probe(m_view).currentZoom(), 2.5));
    QVERIFY(!probe(m_view).frameTimerActive());

    // The hover label appears without a grow animation.
    probe(m_view).jumpTo(48, 5, 1);
    QTest::mouseMove(&m_scene->window, m_scene->pointOf(madrid).toPoint());
    QTRY_VERIFY(m_view->hoverShown());
    QVERIFY(!probe(m_view).frameTimerActive());
    QVERIFY(!probe(m_view).idleTimerActive());
}

QTEST_MAIN(TestGlobeInput)
#include "tst_globeinput.moc"
