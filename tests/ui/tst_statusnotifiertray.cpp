#include "statusnotifierpanel.h"
#include "ui/pagecontroller.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// The tray as most Linux desktops have it: a real StatusNotifierWatcher on the test's own session
// bus, and a host that reads the item and calls it, as a panel does, over a connection of its own.
class TestStatusNotifierTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickRaisesTheWindow_data();
    void clickRaisesTheWindow();

private:
    StatusNotifierPanel m_panel;
};

void TestStatusNotifierTray::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    QVERIFY2(m_panel.start(), qPrintable(m_panel.error()));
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
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.registeredItems().size() == 1, 30000);
    const QString item = m_panel.registeredItems().constFirst();
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    const QString service = item.left(slash);
    const QString path = item.mid(slash);

    QDBusMessage click
        = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.kde.StatusNotifierItem"), method);
    click << 10 << 10;
    // The item answers on this thread: the call must not block it.
    QDBusPendingCall answer = StatusNotifierPanel::connection().asyncCall(click);
    QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 30000);
    QVERIFY2(!answer.isError(), qPrintable(answer.error().message()));
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 30000);
    QTest::qWait(200);
    QCOMPARE(raised.count(), raises);
}

QTEST_MAIN(TestStatusNotifierTray)
#include "tst_statusnotifiertray.moc"
