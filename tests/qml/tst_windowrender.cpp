#include "app/marluneapplication.h"
#include "core/applicationsettingsmodel.h"
#include "qmlharness.h"
#include "testartifacts.h"
#include "ui/pagecontroller.h"

#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// What offscreen cannot draw: the window's rounded corners, on the renderer the test runs on. Saves
// the window in each theme for review.
class TestWindowRender : public QObject
{
    Q_OBJECT

public:
    explicit TestWindowRender(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void cornersAreCutInEachTheme_data();
    void cornersAreCutInEachTheme();
    void closeButtonHoverEndsWithTheHiddenWindow();
    void windowHiddenToATrayThatGoesShowsAgain();

private:
    MarluneApplication &m_app;
    std::unique_ptr<QmlHarness> m_harness;
    QString m_artifacts;
};

void TestWindowRender::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    m_app.registerQmlTypes();
    m_app.loadFonts();
    m_harness = std::make_unique<QmlHarness>();
    QVERIFY2(m_harness->load(), "main.qml yields no window");
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window()));

    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestWindowRender::cornersAreCutInEachTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("ground");
    QTest::newRow("light") << 1 << QColor("#FFFFFF");
    QTest::newRow("dark") << 2 << QColor("#0B1030");
}

void TestWindowRender::cornersAreCutInEachTheme()
{
    QFETCH(int, theme);
    QFETCH(QColor, ground);

    auto *settings = qobject_cast<ApplicationSettingsModel *>(m_harness->contextObject("ApplicationSettings"));
    settings->update(QStringLiteral("theme"), theme);
    QCOMPARE(settings->darkTheme(), theme == 2);

    // Without pages the window's own ground shows.
    QMetaObject::invokeMethod(m_harness->item(QStringLiteral("pageStack")), "clear");
    QQuickWindow *window = m_harness->window();
    QImage frame;
    // The next frame carries the new colours.
    QTRY_VERIFY2((frame = window->grabWindow()).pixelColor(200, 350).rgb() == ground.rgb(),
        qPrintable(QStringLiteral("the ground is %1").arg(frame.pixelColor(200, 350).name())));
    const bool shaders = QSGRendererInterface::isApiRhiBased(window->rendererInterface()->graphicsApi());
    const QString file
        = QStringLiteral("%1/window-%2%3.png").arg(m_artifacts, QTest::currentDataTag(), shaders ? "" : "-software");
    QVERIFY2(frame.save(file), qPrintable("cannot save " + file));

    // The window's own shape cuts the corners on every renderer, with or without a compositor.
    const QRegion shape = window->mask();
    const QList<QPoint> corners = { { 0, 0 }, { 399, 0 }, { 0, 699 }, { 399, 699 } };
    for (const QPoint &corner : corners)
        QVERIFY2(!shape.contains(corner),
            qPrintable(QStringLiteral("corner %1,%2 is not cut from the window").arg(corner.x()).arg(corner.y())));
    const QList<QPoint> inside = { { 200, 0 }, { 0, 350 }, { 399, 350 }, { 200, 699 }, { 3, 3 }, { 396, 696 } };
    for (const QPoint &point : inside)
        QVERIFY2(shape.contains(point),
            qPrintable(QStringLiteral("%1,%2 is cut from the window").arg(point.x()).arg(point.y())));
    if (!shaders)
        return;

    // Where shaders run, the corner pixels fade along the curve as well.
    QVERIFY2(frame.hasAlphaChannel(), "the window has no alpha: the corners cannot fade");
    for (const QPoint &corner : corners)
        QVERIFY2(frame.pixelColor(corner).alpha() == 0,
            qPrintable(QStringLiteral("corner %1,%2 is drawn").arg(corner.x()).arg(corner.y())));
    int fading = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const int alpha = frame.pixelColor(x, y).alpha();
            fading += alpha > 0 && alpha < 255;
        }
    }
    QVERIFY2(fading >= 5, qPrintable(QStringLiteral("only %1 pixels fade along the curve").arg(fading)));
    // Inside the radius, along the edge, the border shows.
    QVERIFY2(frame.pixelColor(200, 0).alpha() > 0, "the top edge inside the corners must be drawn");
}

// Hidden to the tray by a click on its close button and shown again from the tray, the window had
// the pointer away in another program's window, from where no leave reached it: the close button is
// not drawn hovered until the pointer comes back over it.
void TestWindowRender::closeButtonHoverEndsWithTheHiddenWindow()
{
    QQuickWindow *window = m_harness->window();
    QQuickItem *close = m_harness->item(QStringLiteral("closeButton"));
    const QPoint closeCentre
        = window->mapToGlobal(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    const QPoint away = window->geometry().bottomRight() + QPoint(200, 100);
    auto pointer
        = [](const QStringList &arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; };
    auto moveTo = [](QPoint to) {
        return QStringList { QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()) };
    };

    // With a tray, the close button hides the window to it.
    QProcess tray;
    tray.setProcessChannelMode(QProcess::ForwardedChannels);
    tray.start(QStringLiteral("trayer"), { QStringLiteral("--edge"), QStringLiteral("bottom") });
    QVERIFY2(tray.waitForStarted(), qPrintable(tray.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_harness->pageController()->trayAvailable(), "the tray was not seen", 30000);

    const QColor hovered("#E81123");
    QVERIFY2(pointer(moveTo(closeCentre)), "xdotool did not move the pointer");
    QTRY_COMPARE_WITH_TIMEOUT(close->property("color").value<QColor>(), hovered, 30000);
    QVERIFY(pointer({ QStringLiteral("click"), QStringLiteral("1") }));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
    QVERIFY(pointer(moveTo(away)));
    emit m_harness->pageController()->raiseMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A few frames for a hover the window still holds to show.
    QTest::qWait(500);
    QCOMPARE(close->property("color").value<QColor>(), QColor(Qt::transparent));

    QVERIFY(pointer(moveTo(closeCentre + QPoint(3, 3))));
    QTRY_COMPARE_WITH_TIMEOUT(close->property("color").value<QColor>(), hovered, 30000);
    QVERIFY(pointer(moveTo(away)));
    QTRY_COMPARE_WITH_TIMEOUT(close->property("color").value<QColor>(), QColor(Qt::transparent), 30000);
    tray.kill();
    tray.waitForFinished();
}

// Closed to the tray, the window is reached from the icon; when the tray that holds the icon goes
// away, nothing would reach it any more: it shows again.
void TestWindowRender::windowHiddenToATrayThatGoesShowsAgain()
{
    QQuickWindow *window = m_harness->window();
    QSignalSpy closeApp(m_harness->pageController(), &PageController::closeApp);
    QProcess tray;
    tray.setProcessChannelMode(QProcess::ForwardedChannels);
    tray.start(QStringLiteral("trayer"), { QStringLiteral("--edge"), QStringLiteral("bottom") });
    QVERIFY2(tray.waitForStarted(), qPrintable(tray.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_harness->pageController()->trayAvailable(), "the tray was not seen", 30000);

    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
    tray.kill();
    tray.waitForFinished();
    QTRY_VERIFY2_WITH_TIMEOUT(window->isVisible(), "the window stayed hidden to a tray that is gone", 30000);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(closeApp.count(), 0);
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestWindowRender test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowrender.moc"
