/*
 * Runs connection attempts against the shared fixture and checks, through spies on connectToVpn
 * and connectionErrorOccurred, whether each one reached the worker. startService and stopService
 * bracket the whole case and makeController and releaseController bracket each test. Inside a
 * test, signIn fills the models and connectFromServerPick, press or openConnection starts the
 * attempt, while the error line and the analytics queue show how it ended.
 */
#include "connectioncontrollerfixture.h"
#include "core/errorcodes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using marlune::ErrorCode;
using State = Vpn::ConnectionState;

// What a connection attempt sends to the worker, and the attempts that stop before they reach it:
// a stopped service, a missing key, a configuration the service could not use, no user.
class TestConnectionControllerAttempts : public QObject, private ConnectionControllerFixture
{
    Q_OBJECT

private slots:
    // QTest calls initTestCase and cleanupTestCase once around the case, and init and cleanup
    // around every test function and every data row, so each row gets a controller of its own.
    void initTestCase() { startService(); }
    void init() { makeController(); }
    void cleanup() { releaseController(); }
    void cleanupTestCase() { stopService(); }

    // The _data slots fill the row tables their test slots read with QFETCH.
    void protocolFollowsStealth_data();
    void protocolFollowsStealth();
    void stoppedService();
    void missingPrivateKey();
    void unusableConfigurationStopsBeforeSending_data();
    void unusableConfigurationStopsBeforeSending();
    void noUserNameLeavesPreparing();
};

void TestConnectionControllerAttempts::protocolFollowsStealth_data()
{
    QTest::addColumn<int>("stealth");
    QTest::addColumn<marlune::Proto>("protocol");
    QTest::addColumn<QString>("analyticsName");

    QTest::newRow("stealth on") << 1 << marlune::Proto::Awg << "amneziawg";
    QTest::newRow("stealth off") << 0 << marlune::Proto::WireGuard << "wireguard";
}

void TestConnectionControllerAttempts::protocolFollowsStealth()
{
    QFETCH(int, stealth);
    QFETCH(marlune::Proto, protocol);
    QFETCH(QString, analyticsName);

    // Stored before signIn so the attempt sees it; 1 picks Awg, sent as awg and reported as
    // amneziawg, while 0 picks WireGuard, named wireguard in both places.
    m_settings->update(QStringLiteral("stealthconnection"), stealth);
    signIn();
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    QVERIFY(m_controller->isFirstTimeConnected());
    // A pick from Disconnected sends the configuration at once, which is what turns
    // isFirstTimeConnected false.
    m_controller->connectFromServerPick();

    QCOMPARE(connects.size(), 1);
    QCOMPARE(connects[0][0].value<marlune::Proto>(), protocol);
    const QJsonObject configuration = connects[0][1].toJsonObject();
    QCOMPARE(configuration[QStringLiteral("hostName")].toString(), QStringLiteral("vienna.marlune.test"));
    QCOMPARE(configuration[QStringLiteral("protocol")].toString(),
        protocol == marlune::Proto::Awg ? QStringLiteral("awg") : QStringLiteral("wireguard"));
    QVERIFY(!m_controller->isFirstTimeConnected());

    drive({ State::Connecting, State::Connected });
    QCOMPARE(
        events(QStringLiteral("connection_success")).value(0)[QStringLiteral("protocol")].toString(), analyticsName);
}

void TestConnectionControllerAttempts::stoppedService()
{
    signIn();
    // Points the controller at a process name no running program has, so the service check fails
    // with 103.
    m_controller->setServiceProgram(QStringLiteral("mlnone%1").arg(QCoreApplication::applicationPid() % 100000));
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    press();
    drive({ State::Preparing });
    m_controller->openConnection();

    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(103)")), qPrintable(m_controller->lastErrorText()));
    // The controller's own service error comes first, then a second signal carrying the worker's
    // last error.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors[0][0].value<ErrorCode>(), ErrorCode::MarluneServiceNotRunning);
    QCOMPARE(errors[1][0].value<ErrorCode>(), m_vpnConnection->lastError());
    QCOMPARE(connects.size(), 0);
    QVERIFY(m_controller->isFirstTimeConnected());
    const QList<QJsonObject> fails = events(QStringLiteral("connection_fail"));
    QCOMPARE(fails.size(), 1);
    QCOMPARE(fails[0][QStringLiteral("reason")].toString(), QStringLiteral("service_not_running"));
}

void TestConnectionControllerAttempts::missingPrivateKey()
{
    // Signs in with an empty private key; the attempt must stop before sending with
    // ApiConfigEmptyError, 1102, reported as unavailable.
    signIn(QString());
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    m_controller->connectFromServerPick();

    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(1102)")), qPrintable(m_controller->lastErrorText()));
    QCOMPARE(errors.value(0).value(0).value<ErrorCode>(), ErrorCode::ApiConfigEmptyError);
    QCOMPARE(connects.size(), 0);
    QVERIFY(m_controller->isFirstTimeConnected());
    QCOMPARE(events(QStringLiteral("connection_fail")).value(0)[QStringLiteral("reason")].toString(),
        QStringLiteral("unavailable"));
}

void TestConnectionControllerAttempts::unusableConfigurationStopsBeforeSending_data()
{
    QTest::addColumn<QJsonArray>("serverItems");
    QTest::addColumn<QJsonObject>("loginReply");
    const QJsonObject reply = fixtureObject("login_reply.json");
    const auto server = [](const char *address, const char *publicKey) {
        return QJsonArray { QJsonObject { { "title", "Austria - Vienna" }, { "address", address },
            { "flag", "Austria.png" }, { "wgpubkey", publicKey } } };
    };
    // Port 0 goes into all three settings objects so no protocol finds a usable port;
    // value().toObject() yields an empty object where one is missing.
    QJsonObject portZero = reply;
    for (const char *key : { "wgsettings", "awgsettings", "awg2settings" }) {
        QJsonObject settings = portZero.value(QLatin1String(key)).toObject();
        settings.insert("port", 0);
        portZero.insert(QLatin1String(key), settings);
    }
    QTest::newRow("no server public key") << server("vienna.marlune.test", "") << reply;
    QTest::newRow("no endpoint address") << server("", "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=") << reply;
    QTest::newRow("port 0") << servers() << portZero;
}

void TestConnectionControllerAttempts::unusableConfigurationStopsBeforeSending()
{
    QFETCH(QJsonArray, serverItems);
    QFETCH(QJsonObject, loginReply);
    signIn(QStringLiteral("V3DaIL3GLbhKTrRE2qk895qaIYU5HeLpYuhelA+PAD8="), serverItems, loginReply);
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    // QTest fails the row if this warning is not logged during the pick.
    QTest::ignoreMessage(QtWarningMsg, "The tunnel configuration lacks the server's key, address or port");
    m_controller->connectFromServerPick();

    QCOMPARE(connects.size(), 0);
    QCOMPARE(errors.value(0).value(0).value<ErrorCode>(), ErrorCode::ApiConfigEmptyError);
    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(1102)")), qPrintable(m_controller->lastErrorText()));
    QCOMPARE(m_controller->getCurrentConnectionState(), Vpn::ConnectionState::Error);
}

void TestConnectionControllerAttempts::noUserNameLeavesPreparing()
{
    m_serverModel->setItems(servers());
    m_cryptoModel->setItems(keys(QStringLiteral("V3DaIL3GLbhKTrRE2qk895qaIYU5HeLpYuhelA+PAD8=")));
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);

    drive({ State::Preparing });
    // No signIn: without a username the attempt drops back to Disconnected silently, with no error
    // and nothing sent.
    m_controller->openConnection();

    QCOMPARE(m_controller->getCurrentConnectionState(), State::Disconnected);
    QVERIFY2(!m_controller->isConnectionInProgress(), "the button stays busy without a user name");
    QCOMPARE(connects.size(), 0);
    QCOMPARE(errors.size(), 0);
}

// main comes from QTEST_MAIN, and the moc include compiles the meta-object code of the class
// above.
QTEST_MAIN(TestConnectionControllerAttempts)
#include "tst_connectioncontroller_attempts.moc"
