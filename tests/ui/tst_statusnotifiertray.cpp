#include "ui/pagecontroller.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// The tray as most Linux desktops have it: a real StatusNotifierWatcher (Debian's
// status-notifier-watcher) on the test's own session bus, and this test as the host that reads the
// item and calls it, as a panel does, over a connection of its own.
class TestStatusNotifierTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clickRaisesTheWindow_data();
    void clickRaisesTheWindow();

private:
    QProcess m_watcher;
};

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

QDBusConnection panel()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
}

QVariant watcherProperty(const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService << name;
    const QDBusMessage answer = panel().call(get);
    return answer.arguments().isEmpty() ? QVariant() : answer.arguments().constFirst().value<QDBusVariant>().variant();
}

} // namespace

void TestStatusNotifierTray::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    m_watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_watcher.start(QStringLiteral("status-notifier-watcher"), {});
    QVERIFY2(m_watcher.waitForStarted(), qPrintable(m_watcher.errorString()));
    QDBusConnection bus = panel();
    QVERIFY(bus.isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(watcherService), 30000);

    const QString host = QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(bus.registerService(host));
    QDBusMessage hostCall = QDBusMessage::createMethodCall(
        watcherService, watcherPath, watcherService, QStringLiteral("RegisterStatusNotifierHost"));
    hostCall << host;
    // The watcher may take its name a moment before it serves its object.
    QDBusMessage answer;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (answer = bus.call(hostCall)).type() == QDBusMessage::ReplyMessage, qPrintable(answer.errorMessage()), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")).toBool(), 30000);
}

void TestStatusNotifierTray::cleanupTestCase()
{
    m_watcher.kill();
    m_watcher.waitForFinished();
}

void TestStatusNotifierTray::clickRaisesTheWindow_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("raises");
    QTest::newRow("a click") << "Activate" << 1;
    QTest::newRow("a middle click") << "SecondaryActivate" << 0;
}

void TestStatusNotifierTray::clickRaisesTheWindow()
{
    QFETCH(QString, method);
    QFETCH(int, raises);

    PageController controller([] { return std::optional<bool>(true); });
    QSignalSpy raised(&controller, &PageController::raiseMainWindow);
    QSignalSpy activated(controller.trayIcon(), &QSystemTrayIcon::activated);
    controller.showTrayIcon();

    // The icon is registered with the watcher: Qt took the StatusNotifierItem road.
    QString service;
    QString path;
    auto findItem = [&] {
        for (const QString &item : watcherProperty(QStringLiteral("RegisteredStatusNotifierItems")).toStringList()) {
            const qsizetype slash = item.indexOf(QLatin1Char('/'));
            service = slash < 0 ? item : item.left(slash);
            path = slash < 0 ? QStringLiteral("/StatusNotifierItem") : item.mid(slash);
            if (panel().interface()->isServiceRegistered(service))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findItem(), 30000);

    QDBusMessage click
        = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.kde.StatusNotifierItem"), method);
    click << 10 << 10;
    // The item answers on this thread: the call must not block it.
    QDBusPendingCall answer = panel().asyncCall(click);
    QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 30000);
    QVERIFY2(!answer.isError(), qPrintable(answer.error().message()));
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 30000);
    QTest::qWait(200);
    QCOMPARE(raised.count(), raises);
}

QTEST_MAIN(TestStatusNotifierTray)
#include "tst_statusnotifiertray.moc"
