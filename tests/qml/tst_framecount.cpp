#include "app/marluneapplication.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "desktopportal.h"
#include "pagesession.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <atomic>
#include <memory>

using State = Vpn::ConnectionState;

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

    void hiddenStoriesDrawNothing();
    void shownLoginPageDrifts();
    void hiddenWindowDrawsNothing();
    void reducedMotionHoldsTheLoginPageStill();
    void mainPageAtRestDrawsNothing();

private:
    // Frames swapped over the next two seconds; the mesh's clock must not move in that time either.
    int framesOverTwoSeconds(QQuickItem *mesh = nullptr);
    bool shaders() const;
    QQuickItem *loginMesh() const;

    MarluneApplication &m_app;
    DesktopPortal m_portal;
    std::unique_ptr<PageSession> m_session;
    std::atomic<int> m_frames { 0 };
};

void TestFrameCount::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    QVERIFY2(m_portal.start(true), qPrintable(m_portal.error()));
    PageSession::prepareProcess(m_app);
    m_app.loadFonts();
    m_session = std::make_unique<PageSession>();
    QVERIFY2(m_session->start(false), "the window or the account API stand-in did not start");
    QTRY_COMPARE(m_session->currentPath(), m_session->storiesPath());
    QTRY_VERIFY(m_session->settled());
    QVERIFY(!m_session->harness().pageController()->reduceMotion());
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

int TestFrameCount::framesOverTwoSeconds(QQuickItem *mesh)
{
    const double clock = mesh ? mesh->property("time").toDouble() : 0;
    m_frames = 0;
    QTest::qWait(2000);
    if (mesh && mesh->property("time").toDouble() != clock)
        return -1;
    return m_frames;
}

// The first case: a signed-out user sees the stories play.
void TestFrameCount::hiddenStoriesDrawNothing()
{
    m_frames = 0;
    QTRY_VERIFY2(m_frames > 3, "the shown stories must play");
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
    QVERIFY2(m_portal.setAnimations(false), qPrintable(m_portal.error()));
    QVERIFY(m_session->harness().pageController()->reduceMotion());
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(loginMesh()), 0);
    QVERIFY2(m_portal.setAnimations(true), qPrintable(m_portal.error()));
    QVERIFY(!m_session->harness().pageController()->reduceMotion());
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

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestFrameCount test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framecount.moc"
