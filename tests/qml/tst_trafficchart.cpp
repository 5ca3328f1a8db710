/*
 * Tests the traffic chart and the rate figures on a real xcb display. The chart sits in a window
 * built from an inline scene that copies the menu's traffic block, fed by a TrafficMonitor over a
 * VpnConnection that either has its signals emitted by the test or talks to a separately started
 * service process. The shared PageSession supplies the QML engine and collects warnings. Each
 * scene gets its own child context with the monitor as Traffic and a PageController whose callback
 * returns m_desktopAnimates. Rows save frames to the artifacts folder, check pixel colours and
 * count the chart's paint signals, and the last one drives the menu page through a live connection
 * and a SIGSTOP-frozen service.
 */
#include "app/marluneapplication.h"
#include "connection/vpnconnection.h"
#include "connectionfixture.h"
#include "core/applicationsettingsmodel.h"
#include "pagesession.h"
#include "qmlharness.h"
#include "testartifacts.h"
#include "ui/connectioncontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"
#include "ui/trafficmonitor.h"

#include <QDateTime>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <csignal>

using State = Vpn::ConnectionState;

namespace {

// The traffic block as the menu lays it out: the two rates with the session totals, and under
// them the chart, 52 px high, across the block less 16 px on either side.
const char scene[] = R"(
import QtQuick
import QtQuick.Window
import ".."

Window {
    width: 400
    height: 166
    visible: true
    color: Theme.mainGround

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 20
        color: Theme.menuCard
        border.color: Theme.menuCardEdge

        component Figure: Column {
            property string label
            property color tint
            property double rate
            property double session
            width: (parent.width - 32 - 12) / 2
            spacing: 2
            Text { text: parent.label; color: parent.tint; font.family: Theme.bodyFont; font.pixelSize: 12 }
            Text {
                text: Traffic.formatRate(parent.rate)
                color: Theme.menuText; font.family: Theme.bodyFont; font.pixelSize: 17; font.weight: Font.DemiBold
            }
            Text {
                visible: Traffic.hasSession
                text: Traffic.formatBytes(parent.session) + " this session"
                color: Theme.menuSecondary; font.family: Theme.bodyFont; font.pixelSize: 12
            }
        }

        Row {
            id: figures
            x: 16
            y: 12
            width: parent.width
            spacing: 12
            Figure { label: "Download"; tint: Theme.menuGreen; rate: Traffic.downloadRate; session: Traffic.sessionReceived }
            Figure { label: "Upload"; tint: Theme.menuIcon; rate: Traffic.uploadRate; session: Traffic.sessionSent }
        }

        TrafficChart {
            objectName: "trafficChart"
            x: 16
            y: figures.y + figures.height + 10
            width: parent.width - 32
            height: 52
        }
    }
}
)";

// The scene graph in use: the test runs once on OpenGL and once on the software renderer.
QString rendererName(QQuickWindow *window)
{
    // Any graphics API other than Software is named opengl, so the saved file names tell the two
    // renderer runs apart.
    return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? QStringLiteral("software")
                                                                                        : QStringLiteral("opengl");
}

} // namespace

// The chart in a scene of the menu's traffic block, on a real display: what it draws, in both
// themes, from the service stand-in's counters and from five minutes of made-up history; that it
// runs nothing while hidden or under reduced motion; and the menu page itself while the client is
// connected to the service stand-in.
class TestTrafficChart : public QObject
{
    Q_OBJECT

public:
    explicit TestTrafficChart(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void drawsTheRates_data();
    void drawsTheRates();
    void standInRates_data();
    void standInRates();
    void runsOnlyWhileShown();
    void reducedMotionPaintsOnNewSamples();
    void menuShowsTheServiceRates();

private:
    struct Scene
    {
        // Declared before window, so it is destroyed after it: members go in reverse order, and
        // the window's bindings read this context's properties.
        std::unique_ptr<QQmlContext> context;
        std::unique_ptr<QQuickWindow> window;
        // Stays null when the scene failed to load or the window was never exposed, and every
        // caller checks it before use.
        QQuickItem *chart = nullptr;
    };
    Scene showScene(TrafficMonitor *monitor);
    void setTheme(int theme);
    QImage settledFrame(QQuickWindow *window);
    // Paints of the chart while a timer of the test's own runs for `ms`.
    int paintsWithin(QQuickItem *chart, int ms);

    QmlHarness &harness() { return m_session->harness(); }

    MarluneApplication &m_app;
    // Where the session's client looks for the service, and the menu's test starts it.
    QTemporaryDir m_serviceSockets;
    std::unique_ptr<PageSession> m_session;
    std::unique_ptr<PageController> m_pageController;
    // Read by the PageController's callback on each call; init sets it back to true before every
    // row.
    bool m_desktopAnimates = true;
    QString m_artifacts;
    // Clock handed to the monitor in drawsTheRates, so that history can be written at made-up
    // times.
    qint64 m_now = 0;
};

void TestTrafficChart::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    PageSession::prepareProcess(m_app);
    m_app.loadFonts();
    m_session = std::make_unique<PageSession>(m_serviceSockets.path());
    // The callback captures this; cleanupTestCase resets the controller first, then the session.
    m_pageController = std::make_unique<PageController>([this] { return std::optional<bool>(m_desktopAnimates); });
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestTrafficChart::init()
{
    harness().takeWarnings();
    m_desktopAnimates = true;
    // After m_desktopAnimates is reset, the application state is announced again, as
    // reducedMotionPaintsOnNewSamples does before it reads reduceMotion, so each row starts from
    // the animating answer.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

void TestTrafficChart::cleanup()
{
    const QStringList warnings = harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestTrafficChart::cleanupTestCase()
{
    m_pageController.reset();
    m_session.reset();
}

TestTrafficChart::Scene TestTrafficChart::showScene(TrafficMonitor *monitor)
{
    Scene shown;
    // A child of the engine's root context, so Traffic and PageController reach only this scene.
    shown.context = std::make_unique<QQmlContext>(harness().engine()->rootContext());
    shown.context->setContextProperty(QStringLiteral("Traffic"), monitor);
    shown.context->setContextProperty(QStringLiteral("PageController"), m_pageController.get());
    QQmlComponent component(harness().engine());
    // The qrc URL sets the base against which the scene's relative import ".." is resolved, the
    // folder above Controls.
    component.setData(scene, QUrl(QStringLiteral("qrc:/ui/qml/Controls/trafficchartscene.qml")));
    // qobject_cast gives null when the root is not a QQuickWindow, and then the component's errors
    // are logged and the chart stays null.
    shown.window.reset(qobject_cast<QQuickWindow *>(component.create(shown.context.get())));
    if (!shown.window) {
        qWarning().noquote() << component.errorString();
        return shown;
    }
    if (QTest::qWaitForWindowExposed(shown.window.get()))
        shown.chart = shown.window->findChild<QQuickItem *>(QStringLiteral("trafficChart"));
    return shown;
}

void TestTrafficChart::setTheme(int theme)
{
    // Theme 1 is light and 2 dark, as the data rows name them.
    auto *settings = qobject_cast<ApplicationSettingsModel *>(harness().contextObject("ApplicationSettings"));
    settings->update(QStringLiteral("theme"), theme);
}

QImage TestTrafficChart::settledFrame(QQuickWindow *window)
{
    // Two frames after the theme's colours arrived.
    QTest::qWait(200);
    return window->grabWindow();
}

int TestTrafficChart::paintsWithin(QQuickItem *chart, int ms)
{
    // Connects by signal name, since the chart's type is known only to QML.
    QSignalSpy paints(chart, SIGNAL(paint(QRect)));
    bool over = false;
    // Spins the event loop itself until the precise single shot fires, so only paints inside that
    // span are counted.
    QTimer::singleShot(ms, Qt::PreciseTimer, [&over] { over = true; });
    while (!over)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return int(paints.size());
}

void TestTrafficChart::drawsTheRates_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("light") << 1;
    QTest::newRow("dark") << 2;
}

// Five minutes of history: the first half steady at 500 KB/s down and 100 KB/s up, then waves
// below that. The steady part sits where the scale puts it: 500 of 550 KB/s near the top.
void TestTrafficChart::drawsTheRates()
{
    QFETCH(int, theme);
    setTheme(theme);
    VpnConnection connection;
    TrafficMonitor monitor(&connection, [this] { return m_now; });
    const qint64 end = QDateTime::currentMSecsSinceEpoch();
    // The history starts 300,000 ms, five minutes, before the real time.
    m_now = end - 300'000;
    emit connection.connectionStateChanged(State::Connected);
    double received = 0;
    double sent = 0;
    // 151 samples 2 s apart span 0 to 300,000 ms; each is emitted before the step adds its two
    // seconds of bytes, so steps 0 to 74 add 1,000,000 received and 200,000 sent, 500 and 100
    // KB/s.
    for (int step = 0; step <= 150; ++step) {
        m_now = end - 300'000 + step * 2000;
        emit connection.trafficCounted(qulonglong(received), qulonglong(sent));
        const bool steady = step < 75;
        // The waves run 150 to 450 KB/s down and 20 to 100 KB/s up, never above the steady rates.
        received += 2 * (steady ? 500'000 : 300'000 + 150'000 * std::sin(step / 6.0));
        sent += 2 * (steady ? 100'000 : 60'000 + 40'000 * std::cos(step / 4.0));
    }
    Scene shown = showScene(&monitor);
    QVERIFY2(shown.chart, "the scene did not load");

    const QImage frame = settledFrame(shown.window.get());
    const QString file = QStringLiteral("%1/traffic-chart-history-%2-%3.png")
                             .arg(m_artifacts, QTest::currentDataTag(), rendererName(shown.window.get()));
    QVERIFY2(frame.save(file), qPrintable("cannot save " + file));

    const QPointF origin = shown.chart->mapToScene(QPointF(0, 0));
    const qreal height = shown.chart->height();
    // The column a quarter of the way across, where the test expects the steady first half.
    const int x = int(origin.x() + shown.chart->width() * 0.25);
    const auto colourAt
        = [&](qreal rate) { return frame.pixelColor(x, int(origin.y() + height - height * rate / 550'000)); };
    const auto near = [](const QColor &a, const QColor &b) {
        // Colours count as the same when their channel differences sum to less than 60.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    };
    // The download colour is expected at the 500 KB/s height and the upload colour at the 100 KB/s
    // height; the message prints the colour found.
    QVERIFY2(near(colourAt(500'000), QColor("#53C990")), qPrintable(colourAt(500'000).name()));
    QVERIFY2(near(colourAt(100'000), QColor("#3C8DBC")), qPrintable(colourAt(100'000).name()));
    // The pixel half a pixel above the bottom edge must differ from one 4 px below the chart, or
    // no baseline was drawn.
    const QColor baseline = frame.pixelColor(x, int(origin.y() + height - 0.5));
    QVERIFY2(baseline != frame.pixelColor(x, int(origin.y() + height + 4)), "no baseline under the chart");
}

void TestTrafficChart::standInRates_data()
{
    // The same light and dark rows as drawsTheRates.
    drawsTheRates_data();
}

// The figures and the chart from the service stand-in, which counts 4 KB down and 1 KB up for
// each status poll of the client, one every two seconds.
void TestTrafficChart::standInRates()
{
    QFETCH(int, theme);
    setTheme(theme);
    trustServiceStandIn(5000);
    auto service = startService({});
    QVERIFY2(service, "the service stand-in did not start");
    // The connection runs on the worker thread; it is made on the heap and deleted by hand only
    // after the worker has quit and been waited for.
    QThread worker;
    auto *connection = new VpnConnection(service->socketDir());
    connection->moveToWorkerThread(&worker);
    worker.start();
    // Built without a clock, so it samples on real time on the main thread.
    TrafficMonitor monitor(connection);
    QSignalSpy updated(&monitor, &TrafficMonitor::updated);
    // Queued with the connection as context, so connectToVpn runs on the worker thread.
    QMetaObject::invokeMethod(
        connection, [connection] { connection->connectToVpn(marlune::Proto::WireGuard, fixtureConfiguration()); },
        Qt::QueuedConnection);
    // Four updates at one poll every two seconds take about eight seconds; up to 15 s is allowed.
    QTRY_VERIFY_WITH_TIMEOUT(updated.size() >= 4, 15000);

    Scene shown = showScene(&monitor);
    QVERIFY2(shown.chart, "the scene did not load");
    // With 4 KB down and 1 KB up a poll, download must exceed upload and upload be above zero.
    QVERIFY2(monitor.downloadRate() > monitor.uploadRate() && monitor.uploadRate() > 0,
        "the stand-in's counting did not reach the monitor");
    const QImage frame = settledFrame(shown.window.get());
    const QString file = QStringLiteral("%1/traffic-chart-standin-%2-%3.png")
                             .arg(m_artifacts, QTest::currentDataTag(), rendererName(shown.window.get()));
    QVERIFY2(frame.save(file), qPrintable("cannot save " + file));

    // The disconnect is queued to the worker as well; the thread stops only once the monitor has
    // seen the tunnel go down.
    QMetaObject::invokeMethod(connection, &VpnConnection::disconnectFromVpn, Qt::QueuedConnection);
    QTRY_VERIFY(!monitor.connected());
    worker.quit();
    QVERIFY(worker.wait(3000));
    delete connection;
}

void TestTrafficChart::runsOnlyWhileShown()
{
    // Never connected: the chart is expected to slide on its own while shown.
    VpnConnection connection;
    TrafficMonitor monitor(&connection);
    Scene shown = showScene(&monitor);
    QVERIFY2(shown.chart, "the scene did not load");
    // A quarter of a pixel's slide is about 200 ms.
    QVERIFY2(paintsWithin(shown.chart, 1000) >= 2, "the chart does not slide while shown");

    shown.chart->setVisible(false);
    // A repaint asked for before the chart was hidden may still arrive.
    paintsWithin(shown.chart, 50);
    QCOMPARE(paintsWithin(shown.chart, 300), 0);
    // Even a new sample while the chart is hidden must paint nothing.
    emit connection.connectionStateChanged(State::Connected);
    emit connection.trafficCounted(1000, 100);
    QCOMPARE(paintsWithin(shown.chart, 100), 0);

    shown.chart->setVisible(true);
    QVERIFY2(paintsWithin(shown.chart, 700) >= 2, "the chart did not come back when shown again");

    // Hiding the whole window must stop the sliding as hiding the item did.
    shown.window->hide();
    QTRY_COMPARE(shown.chart->property("sliding").toBool(), false);
    paintsWithin(shown.chart, 50);
    QCOMPARE(paintsWithin(shown.chart, 300), 0);
}

void TestTrafficChart::reducedMotionPaintsOnNewSamples()
{
    // The controller's callback now answers false, and the announced state makes reduceMotion
    // true, as the next check requires.
    m_desktopAnimates = false;
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(m_pageController->reduceMotion());
    VpnConnection connection;
    TrafficMonitor monitor(&connection);
    Scene shown = showScene(&monitor);
    QVERIFY2(shown.chart, "the scene did not load");
    // The first paint once shown, then stillness.
    paintsWithin(shown.chart, 200);
    QCOMPARE(paintsWithin(shown.chart, 300), 0);

    emit connection.connectionStateChanged(State::Connected);
    QSignalSpy paints(shown.chart, SIGNAL(paint(QRect)));
    emit connection.trafficCounted(1000, 100);
    // Exactly one paint for the one sample, and none in the 300 ms after it.
    QTRY_COMPARE(paints.size(), 1);
    QCOMPARE(paintsWithin(shown.chart, 300), 0);
}

// Signed in to the account stand-in and connected through the service stand-in, the menu shows
// the service's rates and the chart in its traffic block, and no rate while the service is frozen.
void TestTrafficChart::menuShowsTheServiceRates()
{
    trustServiceStandIn(5000);
    // Started in m_serviceSockets, where the session's client was told to look when it was built.
    auto service = startService({}, m_serviceSockets.path());
    QVERIFY2(service, "the service stand-in did not start");
    harness().startConnectionThread();
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain), 10000);
    QTRY_VERIFY(m_session->settled());

    auto *connection
        = qobject_cast<ConnectionController *>(harness().contextObject(QStringLiteral("ConnectionController")));
    auto *traffic = qobject_cast<TrafficMonitor *>(harness().contextObject(QStringLiteral("Traffic")));
    QVERIFY(connection && traffic);
    connection->setServiceProgram(QStringLiteral("Marlune-service"));
    QSignalSpy updated(traffic, &TrafficMonitor::updated);
    // The same button call connects here and disconnects at the end of the test.
    connection->connectButtonPressed(QStringLiteral("button"));
    QTRY_COMPARE_WITH_TIMEOUT(connection->getCurrentConnectionState(), State::Connected, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(updated.size() >= 4, 15000);
    // Exactly four times, from the service's 4 KB down and 1 KB up a poll.
    QCOMPARE(traffic->downloadRate(), 4 * traffic->uploadRate());

    emit harness().pageController()->goToPage(PageLoader::PageMenuMain);
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMenuMain));
    QTRY_VERIFY(m_session->settled());
    QTRY_VERIFY_WITH_TIMEOUT(harness().item("loginConfetti")->property("burst").isNull(), 15000);
    QQuickItem *block = m_session->child(QStringLiteral("trafficBlock"));
    QVERIFY2(block && block->isVisible(), "the menu shows no traffic block while connected");
    QQuickItem *chart = nullptr;
    // QML-defined types report generated class names that begin with the type name; the last match
    // is kept.
    for (QQuickItem *item : block->findChildren<QQuickItem *>()) {
        if (QByteArray(item->metaObject()->className()).startsWith("TrafficChart"))
            chart = item;
    }
    QVERIFY2(chart, "the traffic block holds no chart");
    QTRY_VERIFY2(chart->property("sliding").toBool(), "the menu's chart does not run while on screen");

    for (int theme : { 1, 2 }) {
        setTheme(theme);
        const QImage frame = settledFrame(harness().window());
        const QString file = QStringLiteral("%1/page-menu-traffic-%2-%3.png")
                                 .arg(m_artifacts, theme == 1 ? QStringLiteral("light") : QStringLiteral("dark"),
                                     rendererName(harness().window()));
        QVERIFY2(frame.save(file), qPrintable("cannot save " + file));
    }

    // The service frozen: once its counters stop, the rates read as unknown, and come back with it.
    const auto rates = [block] {
        QStringList texts;
        QList<QQuickItem *> items { block };
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (item->objectName() == QLatin1String("trafficRate"))
                texts.append(item->property("text").toString());
            items += item->childItems();
        }
        return texts;
    };
    const QString unknown = QStringLiteral("–");
    QCOMPARE(rates().size(), 2);
    QVERIFY2(!rates().contains(unknown), qPrintable(rates().join(' ')));
    // The guard sends SIGCONT on any exit, so a failing check never leaves the service stopped.
    const auto resume = qScopeGuard([&service] { ::kill(pid_t(service->processId()), SIGCONT); });
    // SIGSTOP freezes the service process, and within 10 s both rates must read as unknown.
    QCOMPARE(::kill(pid_t(service->processId()), SIGSTOP), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rates(), (QStringList { unknown, unknown }), 10000);
    const QImage frozen = settledFrame(harness().window());
    const QString frozenFile
        = QStringLiteral("%1/page-menu-traffic-frozen-%2.png").arg(m_artifacts, rendererName(harness().window()));
    QVERIFY2(frozen.save(frozenFile), qPrintable("cannot save " + frozenFile));
    ::kill(pid_t(service->processId()), SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(!rates().contains(unknown), 10000);

    // Pressed again, the button takes the tunnel down, and the block must hide and the chart stop
    // sliding.
    connection->connectButtonPressed(QStringLiteral("button"));
    QTRY_COMPARE_WITH_TIMEOUT(connection->getCurrentConnectionState(), State::Disconnected, 5000);
    QTRY_VERIFY2(!block->isVisible(), "the traffic block stays after the tunnel went down");
    QTRY_VERIFY(!chart->property("sliding").toBool());
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestTrafficChart test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trafficchart.moc"
