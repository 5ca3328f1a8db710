#include "core/platform/trayhost.h"
#include "logcapture.h"
#include "statusnotifierpanel.h"
#include "ui/pagecontroller.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// A tray that comes up after the client, as a panel does at log-in when the client starts with the
// session: the icon goes into it then. Qt settles on its kind of tray once in a process, so each
// case runs in a process of its own (the CTest entries name the case): a StatusNotifierItem tray
// and an XEmbed tray on an X server, no tray at all under Wayland, and both kinds of tray at once,
// one after the other, where only the one that holds the icon counts.
class TestTrayHost : public QObject
{
    Q_OBJECT

private slots:
    void statusNotifierHostComesLater();
    void xembedTrayComesLater();
    void noTrayUnderWayland();
    void xembedTrayThenStatusNotifierPanel();
    void statusNotifierPanelThenXEmbedTray();
};

namespace {

PageController::AnimationQuery animationsOn()
{
    return [] { return std::optional<bool>(true); };
}

// Whether a window of this process lies inside trayer's panel in the X server's window tree, where
// the tray puts each icon it docks.
bool iconDockedInTrayer()
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
    if (!tree.waitForFinished(30000))
        return false;
    const QString ownClass
        = QStringLiteral("(\"%1\"").arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    qsizetype panelDepth = -1;
    for (const QString &line : QString::fromLocal8Bit(tree.readAllStandardOutput()).split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        qsizetype depth = 0;
        while (line.at(depth) == u' ')
            ++depth;
        // The panel's subtree ends at the next line no deeper than the panel's own.
        if (depth <= panelDepth)
            panelDepth = -1;
        if (line.contains(QLatin1String("\"trayer\")")) && line.contains(QLatin1String("\"panel\"")))
            panelDepth = depth;
        else if (panelDepth >= 0 && line.contains(ownClass))
            return true;
    }
    return false;
}

// A real XEmbed tray: the selection owner that docks the icon's window.
bool startTrayer(QProcess &tray)
{
    tray.setProcessChannelMode(QProcess::ForwardedChannels);
    tray.start(QStringLiteral("trayer"), { QStringLiteral("--edge"), QStringLiteral("top") });
    return tray.waitForStarted();
}

void stopTrayer(QProcess &tray)
{
    tray.kill();
    tray.waitForFinished();
}

} // namespace

void TestTrayHost::statusNotifierHostComesLater()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    PageController controller(animationsOn());
    QSignalSpy availability(&controller, &PageController::trayAvailableChanged);
    QSignalSpy raised(&controller, &PageController::raiseMainWindow);
    controller.showTrayIcon();
    QVERIFY2(!controller.trayAvailable(), "without a tray, closing the window quits");

    StatusNotifierPanel panel;
    QVERIFY2(panel.start(), qPrintable(panel.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        panel.registeredItems().size() == 1, "the icon was not registered with the late watcher", 30000);
    QTRY_VERIFY_WITH_TIMEOUT(controller.trayAvailable(), 30000);
    QVERIFY(!availability.isEmpty());

    // The late icon is of the tray it went into: a click there shows the window.
    const QString item = panel.registeredItems().constFirst();
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    QDBusMessage click = QDBusMessage::createMethodCall(
        item.left(slash), item.mid(slash), QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
    click << 10 << 10;
    // The item answers on this thread: the call must not block it.
    QDBusPendingCall answer = StatusNotifierPanel::connection().asyncCall(click);
    QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 30000);
    QVERIFY2(!answer.isError(), qPrintable(answer.error().message()));
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 30000);

    // A panel that restarts gets the icon again; while it is away, closing the window quits.
    panel.stop();
    QTRY_VERIFY2_WITH_TIMEOUT(!controller.trayAvailable(), "the tray is gone", 30000);
    QVERIFY2(panel.start(), qPrintable(panel.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        panel.registeredItems().size() == 1, "the icon was not registered with the watcher that came back", 30000);
    QTRY_VERIFY_WITH_TIMEOUT(controller.trayAvailable(), 30000);
}

void TestTrayHost::xembedTrayComesLater()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test runs on an X server of its own");
    PageController controller(animationsOn());
    QSignalSpy raised(&controller, &PageController::raiseMainWindow);
    controller.showTrayIcon();
    QVERIFY2(!controller.trayAvailable(), "without a tray, closing the window quits");

    QProcess tray;
    QVERIFY2(startTrayer(tray), qPrintable(tray.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(controller.trayAvailable(), "the late XEmbed tray was not seen", 30000);
    QVERIFY(controller.trayIcon()->isVisible());
    QTRY_VERIFY2_WITH_TIMEOUT(iconDockedInTrayer(), "the icon's window is not inside the tray's", 30000);

    // An XEmbed tray delivers double clicks; a single click stays the platform's own.
    emit controller.trayIcon()->activated(QSystemTrayIcon::Trigger);
    emit controller.trayIcon()->activated(QSystemTrayIcon::Context);
    QVERIFY2(raised.isEmpty(), "a single click is the platform's own");
    emit controller.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
    QCOMPARE(raised.count(), 1);

    stopTrayer(tray);
    QTRY_VERIFY2_WITH_TIMEOUT(!controller.trayAvailable(), "the tray is gone", 30000);
}

void TestTrayHost::noTrayUnderWayland()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"), "the test runs on a compositor of its own");
    LogCapture log;
    PageController controller(animationsOn());
    controller.showTrayIcon();
    QCoreApplication::processEvents();
    QVERIFY2(!controller.trayAvailable(), "without a tray, closing the window quits");
    QVERIFY2(!log.contains(QStringLiteral("systemTrayWindowChanged")), qPrintable(log.lines().join(u'\n')));
}

// The icon went into the XEmbed tray; a panel with a StatusNotifierItem tray came later and holds no
// icon of ours. Once the XEmbed tray is gone, a window closed to the tray would be out of reach.
void TestTrayHost::xembedTrayThenStatusNotifierPanel()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test runs on an X server of its own");
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    QProcess tray;
    QVERIFY2(startTrayer(tray), qPrintable(tray.errorString()));
    PageController controller(animationsOn());
    auto *host = controller.findChild<platform::TrayHost *>();
    QVERIFY(host);
    controller.showTrayIcon();
    QTRY_VERIFY2_WITH_TIMEOUT(controller.trayAvailable(), "the XEmbed tray was not seen", 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(iconDockedInTrayer(), "the icon's window is not inside the tray's", 30000);

    StatusNotifierPanel panel;
    QVERIFY2(panel.start(), qPrintable(panel.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(host->statusNotifierHost(), "the panel's host was not seen", 30000);
    QVERIFY2(panel.registeredItems().isEmpty(), "Qt moved the icon to the panel after all");
    QVERIFY(controller.trayAvailable());

    QSignalSpy availability(&controller, &PageController::trayAvailableChanged);
    stopTrayer(tray);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !controller.trayAvailable(), "the tray that held the icon is gone, the panel holds none", 30000);
    QCOMPARE(availability.count(), 1);
    QVERIFY(host->statusNotifierHost());

    // The XEmbed tray back, the icon docks in it again.
    QVERIFY2(startTrayer(tray), qPrintable(tray.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(controller.trayAvailable(), "the XEmbed tray that came back was not seen", 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(iconDockedInTrayer(), "the icon did not dock in the tray that came back", 30000);
    QCOMPARE(availability.count(), 2);
    stopTrayer(tray);
}

// The other order: the icon is the panel's, and an XEmbed tray that came later holds none of ours.
void TestTrayHost::statusNotifierPanelThenXEmbedTray()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test runs on an X server of its own");
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    StatusNotifierPanel panel;
    QVERIFY2(panel.start(), qPrintable(panel.error()));
    PageController controller(animationsOn());
    auto *host = controller.findChild<platform::TrayHost *>();
    QVERIFY(host);
    controller.showTrayIcon();
    QTRY_VERIFY2_WITH_TIMEOUT(
        panel.registeredItems().size() == 1, "the icon was not registered with the watcher", 30000);
    QVERIFY(controller.trayAvailable());

    QProcess tray;
    QVERIFY2(startTrayer(tray), qPrintable(tray.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(host->xembedTray(), "the XEmbed tray was not seen", 30000);
    QVERIFY(controller.trayAvailable());

    QSignalSpy availability(&controller, &PageController::trayAvailableChanged);
    panel.stop();
    QTRY_VERIFY2_WITH_TIMEOUT(
        !controller.trayAvailable(), "the panel that held the icon is gone, the XEmbed tray holds none", 30000);
    QCOMPARE(availability.count(), 1);
    QVERIFY(host->xembedTray());
    QVERIFY2(!iconDockedInTrayer(), "the icon went into the XEmbed tray after all");

    // The panel back, the icon is registered with it again.
    QVERIFY2(panel.start(), qPrintable(panel.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        panel.registeredItems().size() == 1, "the icon was not registered with the watcher that came back", 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(controller.trayAvailable(), "the panel that came back was not seen", 30000);
    QCOMPARE(availability.count(), 2);
    stopTrayer(tray);
}

QTEST_MAIN(TestTrayHost)
#include "tst_trayhost.moc"
