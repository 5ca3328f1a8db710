#include "app/marluneapplication.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "desktopanimationswitch.h"
#include "globe/globeview.h"
#include "globe/globeviewprobe.h"
#include "globe/tunnelcord.h"
#include "pagesession.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <xcb/xcb.h>

using State = Vpn::ConnectionState;

namespace {

// A settled cord and the shield's halo change only on the beats of the breath, 28 in its 4.4 s.
constexpr int breathMilliseconds = 4400;
constexpr int beatsPerBreath = 28;

// What a desktop does to a window it puts on another virtual desktop: unmaps it, without hiding or
// minimising it.
bool setMapped(QWindow *window, bool mapped)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    if (mapped)
        xcb_map_window(connection, id);
    else
        xcb_unmap_window(connection, id);
    return xcb_flush(connection) > 0;
}

} // namespace

// Whether anything still asks for frames: the window's swapped frames counted over a few seconds,
// with the desktop's animation switch read from a stand-in of its portal.
class TestFrameCount : public QObject
{
    Q_OBJECT

public:
    explicit TestFrameCount(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void movingStoriesDrawOneFramePerTick_data();
    void movingStoriesDrawOneFramePerTick();
    void restingStoriesStepOncePerPixel_data();
    void restingStoriesStepOncePerPixel();
    void hiddenStoriesDrawNothing();
    void shownLoginPageDrifts();
    void hiddenWindowDrawsNothing();
    void reducedMotionHoldsTheLoginPageStill();
    void mainPageAtRestDrawsNothing();
    void mainPageWithTheGlobeRestsAtItsRate_data();
    void mainPageWithTheGlobeRestsAtItsRate();
    void unmappedWindowDrawsNothing();
    void softwareRendererLoadsNoOpenGl();

private:
    // Frames swapped over the next two seconds; the mesh's clock must not move in that time either.
    int framesOverTwoSeconds(QQuickItem *mesh = nullptr);
    bool shaders() const;
    QQuickItem *loginMesh() const;
    GlobeView *globe() const;
    TunnelCord *cord() const;

    MarluneApplication &m_app;
    DesktopAnimationSwitch m_desktop;
    std::unique_ptr<PageSession> m_session;
    std::atomic<int> m_frames { 0 };
};

void TestFrameCount::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    QVERIFY2(m_desktop.start(true), qPrintable(m_desktop.error()));
    PageSession::prepareProcess(m_app);
    m_app.loadFonts();
    m_session = std::make_unique<PageSession>();
    QVERIFY2(m_session->start(false), "the window or the account API stand-in did not start");
    QTRY_COMPARE(m_session->currentPath(), m_session->storiesPath());
    QTRY_VERIFY(m_session->settled());
    QTRY_VERIFY(!m_session->harness().pageController()->reduceMotion());
    // Swapped on the render thread: a plain counter, no queued delivery.
    connect(
        m_session->harness().window(), &QQuickWindow::frameSwapped, this, [this] { ++m_frames; }, Qt::DirectConnection);
}

void TestFrameCount::cleanup()
{
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

bool TestFrameCount::shaders() const
{
    return QSGRendererInterface::isApiRhiBased(m_session->harness().window()->rendererInterface()->graphicsApi());
}

QQuickItem *TestFrameCount::loginMesh() const
{
    QQuickItem *stack = m_session->stack();
    QQuickItem *login = stack->property("currentItem").value<QQuickItem *>();
    for (int index = 0; index < stack->property("depth").toInt(); ++index) {
        QQuickItem *page = nullptr;
        QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem *, page), Q_ARG(int, index));
        if (page && page->objectName() == m_session->pagePath(PageLoader::PageLogin))
            login = page;
    }
    return login->findChild<QQuickItem *>(QStringLiteral("loginMesh"));
}

GlobeView *TestFrameCount::globe() const
{
    return qobject_cast<GlobeView *>(m_session->child(QStringLiteral("globeView")));
}

TunnelCord *TestFrameCount::cord() const
{
    return qobject_cast<TunnelCord *>(m_session->child(QStringLiteral("tunnelCord")));
}

int TestFrameCount::framesOverTwoSeconds(QQuickItem *mesh)
{
    const double clock = mesh ? mesh->property("time").toDouble() : 0;
    m_frames = 0;
    QTest::qWait(2000);
    if (mesh && mesh->property("time").toDouble() != clock)
        return -1;
    return m_frames;
}

// The first cases: a signed-out user sees the stories play. While a drawing moves, its clock ticks
// 30 times a second and every frame drawn shows a new step of it.
void TestFrameCount::movingStoriesDrawOneFramePerTick_data()
{
    QTest::addColumn<int>("story");
    // A moment from which the drawing moves for the two seconds of the count.
    QTest::addColumn<double>("from");
    // The shield is connected at 3 s; the background wave it starts at 2.6 s runs on to 5.4 s.
    QTest::newRow("connect: the background wave") << 0 << 2.7;
    QTest::newRow("stealth: the packets and the wall") << 1 << 0.5;
    QTest::newRow("threats: the threats hitting the ring") << 3 << 2.0;
    QTest::newRow("breach: the beam and the databases") << 4 << 0.5;
    QTest::newRow("devices: the devices lighting up, counted") << 5 << 0.5;
    QTest::newRow("since: the people joining") << 6 << 1.0;
}

void TestFrameCount::movingStoriesDrawOneFramePerTick()
{
    QFETCH(int, story);
    QFETCH(double, from);

    QQuickItem *stories = m_session->stories();
    QMetaObject::invokeMethod(stories, "show", Q_ARG(QVariant, story));
    // The story's pictures load in the background and each one that arrives draws a frame: the
    // count starts once they are in.
    QTest::qWait(1500);
    // A background wave left from an earlier case is through before the count.
    QQuickItem *wave = stories->findChild<QQuickItem *>(QStringLiteral("storyWave"));
    QVERIFY(wave);
    QTRY_VERIFY_WITH_TIMEOUT(!wave->property("running").toBool(), 10000);
    stories->setProperty("startedAt", double(QDateTime::currentMSecsSinceEpoch()) - 1000 * from);
    QTRY_VERIFY(stories->property("elapsed").toDouble() >= from);
    QVERIFY(!stories->property("resting").toBool());
    const bool waving = wave->property("running").toBool();
    QCOMPARE(waving, story == 0);
    QSignalSpy ticks(stories, SIGNAL(nowChanged()));
    QElapsedTimer counting;
    counting.start();
    const int frames = framesOverTwoSeconds();
    const int ticked = int(ticks.count());
    // A busy machine may wait longer than the two seconds asked for.
    const double seconds = counting.elapsed() / 1000.0;
    QCOMPARE(stories->property("index").toInt(), story);
    if (waving)
        QVERIFY2(wave->property("running").toBool(), "the wave must run through the count");
    QVERIFY2(ticked > 0 && frames > 0, "the moving story must draw");
    // A refresh that shows no new step is a whole window drawn for nothing.
    QVERIFY2(frames <= ticked + 2, qPrintable(QStringLiteral("%1 frames for %2 ticks").arg(frames).arg(ticked)));
    // 30 ticks a second, with a little to spare for the count's ends.
    QVERIFY2(ticked <= 31 * seconds + 2, qPrintable(QStringLiteral("%1 ticks in %2 s").arg(ticked).arg(seconds)));
}

// Once a drawing rests, what still moves turns slowly: a frame for each pixel it goes is all that
// shows.
void TestFrameCount::restingStoriesStepOncePerPixel_data()
{
    QTest::addColumn<int>("story");
    QTest::addColumn<double>("restsAt");
    // Design units a second of the quickest thing that still moves; 0 when only the progress
    // capsule of the story does.
    QTest::addColumn<double>("speed");
    QTest::newRow("locations: the outer ring of flags") << 2 << 1.3 << 2 * M_PI * 165 / 70;
    QTest::newRow("breach: only the progress capsule") << 4 << 4.9 << 0.0;
}

void TestFrameCount::restingStoriesStepOncePerPixel()
{
    QFETCH(int, story);
    QFETCH(double, restsAt);
    QFETCH(double, speed);

    QQuickItem *stories = m_session->stories();
    QMetaObject::invokeMethod(stories, "show", Q_ARG(QVariant, story));
    // The story's pictures load in the background and each one that arrives draws a frame: the
    // story rests, and the count starts, once they are in.
    QTest::qWait(1500);
    stories->setProperty("startedAt", double(QDateTime::currentMSecsSinceEpoch()) - 1000 * (restsAt + 0.1));
    QTRY_VERIFY(stories->property("resting").toBool());
    const double capsule = (stories->width() - 72 - 6 * 4) / 7 / 8;
    const double pixelsPerSecond = std::max(speed * stories->property("sceneScale").toDouble(), capsule);
    QElapsedTimer counting;
    counting.start();
    const int frames = framesOverTwoSeconds();
    // A busy machine may wait longer than the two seconds asked for.
    const double seconds = counting.elapsed() / 1000.0;
    QCOMPARE(stories->property("index").toInt(), story);
    QVERIFY2(frames > 0, "the resting story must still move");
    // One frame per pixel, with one to spare at each end of the count.
    QVERIFY2(frames <= seconds * pixelsPerSecond + 2,
        qPrintable(
            QStringLiteral("%1 frames in %2 s for %3 pixels a second").arg(frames).arg(seconds).arg(pixelsPerSecond)));
}

void TestFrameCount::hiddenStoriesDrawNothing()
{
    m_frames = 0;
    QTRY_VERIFY2_WITH_TIMEOUT(m_frames > 3, "the shown stories must play", 30000);
    QQuickWindow *window = m_session->harness().window();
    window->hide();
    QTRY_VERIFY(!window->isExposed());
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(), 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The rest of the cases run on the login form over the stories.
    QVERIFY(m_session->backToLogin());
}

void TestFrameCount::shownLoginPageDrifts()
{
    QQuickItem *mesh = loginMesh();
    QVERIFY(mesh);
    if (!shaders()) {
        // The software renderer shows the still gradient: a page at rest asks for no frame once the
        // start-up has settled.
        QTest::qWait(1000);
        QCOMPARE(framesOverTwoSeconds(mesh), 0);
        return;
    }
    const double clock = mesh->property("time").toDouble();
    m_frames = 0;
    QTRY_VERIFY2(m_frames > 3 && mesh->property("time").toDouble() > clock, "the shown login page must drift");
}

void TestFrameCount::hiddenWindowDrawsNothing()
{
    QQuickWindow *window = m_session->harness().window();
    window->hide();
    QTRY_VERIFY(!window->isExposed());
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(loginMesh()), 0);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!shaders())
        return;
    m_frames = 0;
    QTRY_VERIFY2(m_frames > 0, "the window shown again must draw");
}

void TestFrameCount::reducedMotionHoldsTheLoginPageStill()
{
    QVERIFY2(m_desktop.setAnimations(false), qPrintable(m_desktop.error()));
    QTRY_VERIFY(m_session->harness().pageController()->reduceMotion());
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(loginMesh()), 0);
    QVERIFY2(m_desktop.setAnimations(true), qPrintable(m_desktop.error()));
    QTRY_VERIFY(!m_session->harness().pageController()->reduceMotion());
}

void TestFrameCount::mainPageAtRestDrawsNothing()
{
    // The page without the globe: over the globe the cord breathes while the page is seen.
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 0);
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child(QStringLiteral("loginButton")));
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    QTRY_VERIFY(m_session->settled());
    emit m_session->harness().vpnConnection()->connectionStateChanged(State::Disconnected);
    // The confetti of the typed sign-in runs its course first.
    QObject *confetti = m_session->harness().item(QStringLiteral("loginConfetti"));
    QTRY_VERIFY_WITH_TIMEOUT(confetti->property("burst").isNull(), 10000);
    QTest::qWait(300);
    // The login page lies covered under the main page: its mesh must not move either.
    QCOMPARE(framesOverTwoSeconds(loginMesh()), 0);
}

void TestFrameCount::mainPageWithTheGlobeRestsAtItsRate_data()
{
    QTest::addColumn<bool>("connected");
    // The most frames a breath draws: disconnected, the beats on which the breath changes a step;
    // connected, every beat, as the pulse changes a step on nearly all of them, never between two.
    QTest::addColumn<int>("framesPerBreath");
    QTest::newRow("disconnected") << false << 24;
    QTest::newRow("connected") << true << beatsPerBreath;
}

// Over the globe the cord and the shield's halo breathe while the page is seen, a frame for each
// step of the breath and of the pulse, taken on the breath's beats: over two whole breaths, never
// more frames than those beats once the cord has settled.
void TestFrameCount::mainPageWithTheGlobeRestsAtItsRate()
{
    QFETCH(bool, connected);
    QFETCH(int, framesPerBreath);
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 1);
    QTRY_VERIFY(globe() && globe()->hasPlaces());
    QTRY_VERIFY(cord() && cord()->moving());
    VpnConnection *connection = m_session->harness().vpnConnection();
    if (connected) {
        for (State state : { State::Preparing, State::Connecting, State::Connected })
            emit connection->connectionStateChanged(state);
    } else {
        emit connection->connectionStateChanged(State::Disconnected);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!probe(globe()).frameTimerActive() && !globe()->touring(), 30000);
    // The bow and the wave play for under three seconds and the spring comes to rest within three.
    QTest::qWait(4000);

    QSignalSpy breaths(cord(), &TunnelCord::breathChanged);
    const int breathsMeasured = 2;
    m_frames = 0;
    QTest::qWait(breathsMeasured * breathMilliseconds);
    const int frames = m_frames;
    qInfo("%d frames in %d breaths", frames, breathsMeasured);
    QVERIFY2(frames <= framesPerBreath * breathsMeasured + 2, qPrintable(QStringLiteral("%1 frames").arg(frames)));
    QVERIFY2(!breaths.isEmpty(), "the cord stopped breathing");
}

// A window on another virtual desktop is unmapped but neither hidden nor minimised: nothing runs.
void TestFrameCount::unmappedWindowDrawsNothing()
{
    QQuickWindow *window = m_session->harness().window();
    QVERIFY(cord() && cord()->moving());
    QVERIFY2(setMapped(window, false), "no X11 connection");
    QTRY_VERIFY(!window->isExposed());
    QCOMPARE(window->visibility(), QWindow::Windowed);
    QTRY_VERIFY(!cord()->moving());
    QVERIFY(!globe()->active());
    QCOMPARE(cord()->breath(), 0.5);
    QSignalSpy breaths(cord(), &TunnelCord::breathChanged);
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(loginMesh()), 0);
    QCOMPARE(breaths.count(), 0);
    QVERIFY(!probe(globe()).frameTimerActive() && !probe(globe()).idleTimerActive());

    QVERIFY(setMapped(window, true));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(cord()->moving());
}

// The software scene graph draws the whole signed-in window without an OpenGL context: no driver,
// no LLVM in the process.
void TestFrameCount::softwareRendererLoadsNoOpenGl()
{
    if (shaders())
        QSKIP("the OpenGL renderer loads its driver");
    QVERIFY(globe() && globe()->hasPlaces());
    QVERIFY(m_session->child(QStringLiteral("hoverLabel")));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char *library : { "libLLVM", "swrast_dri", "_dri.so", "libGLX_mesa", "libEGL_mesa" })
        QVERIFY2(!mapped.contains(library), library);
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestFrameCount test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framecount.moc"
