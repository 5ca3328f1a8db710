/*
 * Drives ConnectionController on its own: analytics and the API client point at a closed loopback
 * port, and the VpnConnection sits on a thread that never starts. Each test gets fresh objects
 * from init, fills the models through signIn, presses the button through press and feeds worker
 * states through drive. It then reads the controller's spied signals, its text properties and the
 * analytics queue through events. A copied sleep program runs for the whole case under a
 * per-process name, so the controller finds its service unless a test points it at another name.
 * HOME and QStandardPaths test mode keep every settings file and cache inside a temporary folder.
 */
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/errorcodes.h"
#include "jsonfixtures.h"
#include "ui/connectioncontroller.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using marlune::ErrorCode;
using State = Vpn::ConnectionState;

namespace {

// The one account name: signIn logs in with it and also stores it as the username setting, which
// noUserNameLeavesPreparing leaves unset.
const QString userName = QStringLiteral("demo@marlune.test");

// Two servers in list order; with no index chosen the attempts go to Vienna, the first, and
// serverPickWhileConnected picks Tokyo by setting index 1.
QJsonArray servers()
{
    return { QJsonObject { { "title", "Austria - Vienna" }, { "address", "vienna.marlune.test" },
                 { "flag", "Austria.png" }, { "wgpubkey", "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=" } },
        QJsonObject { { "title", "Japan - Tokyo" }, { "address", "tokyo.marlune.test" }, { "flag", "Japan.png" },
            { "wgpubkey", "/sjMecpBfQleRys9/XFM+Aiigm6iAptHR8R1qjN1+nI=" } } };
}

// A single key entry for the crypto model; missingPrivateKey passes an empty string here so the
// key is absent.
QJsonArray keys(const QString &privateKey)
{
    return { QJsonObject { { "id", "obfs-201" }, { "privatekey", privateKey }, { "ip", "10.65.0.9/32" } } };
}

} // namespace

// The connection controller on its own: VpnConnection waits on a worker thread that never runs,
// so what the controller asks of it shows in the spied signals, and the tests play the worker's
// part by emitting its state and error signals on the GUI thread.
class TestConnectionController : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls initTestCase once before any test, init and cleanup around each test function
    // and each of its data rows, and cleanupTestCase once at the end.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Each name_data slot fills a table, and QTest runs the slot of the same name once per row,
    // with QFETCH reading that row's columns.
    void errorsAndReasons_data();
    void errorsAndReasons();
    void errorWithoutCodeIsInternal();
    void errorLineOutlivesDisconnected();

    void normalSession();
    void sessionEnds_data();
    void sessionEnds();
    void cancelDuringConnecting();
    void pressWhilePreparingGoesOn();
    void serverPickWhileConnected();
    void autoConnectIsUntracked();

    void protocolFollowsStealth_data();
    void protocolFollowsStealth();
    void stoppedService();
    void missingPrivateKey();
    void unusableConfigurationStopsBeforeSending_data();
    void unusableConfigurationStopsBeforeSending();
    void noUserNameLeavesPreparing();

private:
    QList<QJsonObject> events(const QString &name) const;
    // The models as a login fills them; the protocol settings come from the login reply, which a
    // failed login takes from the cache.
    void signIn(const QString &privateKey = QStringLiteral("V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4="),
        const QJsonArray &serverItems = servers(), const QJsonObject &loginReply = fixtureObject("login_reply.json"));
    void drive(std::initializer_list<State> states);
    void connectSession();
    void press();

    // Temporary HOME for the whole case; it holds the copied service program and, through HOME and
    // test mode, whatever the models write to disk.
    QTemporaryDir m_home;
    // The process name the controller looks for as its running service, unique to this test
    // process.
    QString m_serviceProgram;
    // Runs the copied program from initTestCase until cleanupTestCase kills it.
    QProcess m_service;
    // Never started, so slots queued to the VpnConnection moved onto it never run.
    QThread m_parkedThread;

    // Passed to Analytics, ApiClient and the controller alike, so a value a test updates here is
    // what each of them reads.
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    QSharedPointer<ServerModel> m_serverModel;
    QSharedPointer<CryptoModel> m_cryptoModel;
    QSharedPointer<ApiClient> m_apiClient;
    QSharedPointer<VpnConnection> m_vpnConnection;
    // Sole owner of the controller; cleanup destroys it first so it drops its shares of the models
    // before the test drops its own.
    std::unique_ptr<ConnectionController> m_controller;
};

void TestConnectionController::initTestCase()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");
    // HOME and test mode together move QStandardPaths locations into the temporary folder, so the
    // real user's settings and caches are neither read nor changed.
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);

    // A stand-in for the running background service under a name of this test's own, so that
    // other tests starting or stopping their services cannot change what this one sees.
    m_serviceProgram = QStringLiteral("mlsvc%1").arg(QCoreApplication::applicationPid() % 100000);
    // The copy, not /bin/sleep itself, carries the unique name: mlsvc then the process id modulo
    // 100000, at most five digits, so pid 1234567 gives mlsvc34567.
    const QString copy = m_home.filePath(m_serviceProgram);
    QVERIFY2(QFile::copy(QStringLiteral("/bin/sleep"), copy), "cannot copy the sleep program");
    // sleep 300 keeps the process alive for 300 seconds, which bounds how long the whole case may
    // run before the service check starts failing.
    m_service.start(copy, { QStringLiteral("300") });
    // A failure in initTestCase stops the whole case, since every attempt test needs the service
    // process running.
    QVERIFY2(m_service.waitForStarted(), "the service stand-in did not start");
}

void TestConnectionController::init()
{
    // Removes what the previous test's settings, cache and cached login reply left in the app data
    // folder, so each test starts from a fresh settings model.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();

    m_settings.reset(new ApplicationSettingsModel());
    // A closed loopback port: every event stays in the queue, where the tests read it.
    m_analytics.reset(new Analytics(m_settings, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9"))));
    m_serverModel.reset(new ServerModel());
    m_cryptoModel.reset(new CryptoModel());
    // A closed loopback port: a login fails at once and takes the cached reply.
    m_apiClient.reset(new ApiClient(
        m_serverModel, m_cryptoModel, m_settings, m_analytics, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9"))));
    m_vpnConnection.reset(new VpnConnection());
    // With no running thread, whatever the controller asks of the worker through queued calls
    // stays undelivered; the tests see it only in signals such as connectToVpn and
    // disconnectFromVpn.
    m_vpnConnection->moveToThread(&m_parkedThread);
    m_controller = std::make_unique<ConnectionController>(
        m_vpnConnection, m_serverModel, m_cryptoModel, m_apiClient, m_settings, m_analytics);
    // Must come before any attempt, so the attempts look for the process started in initTestCase.
    m_controller->setServiceProgram(m_serviceProgram);
}

// Releases the test's holds in reverse of the order init made them, controller first.
void TestConnectionController::cleanup()
{
    m_controller.reset();
    m_vpnConnection.reset();
    m_apiClient.reset();
    m_cryptoModel.reset();
    m_serverModel.reset();
    m_analytics.reset();
    m_settings.reset();
}

void TestConnectionController::cleanupTestCase()
{
    // Kills the copied sleep process and waits for it, so none survives the case; the temporary
    // folder then goes with m_home.
    m_service.kill();
    m_service.waitForFinished();
}

// Scans the analytics queue, which keeps every event because the endpoint never answers, and
// returns the properties of each event with this name in queue order. An empty list means none,
// and value(0) on it gives an empty object whose fields compare as empty strings.
QList<QJsonObject> TestConnectionController::events(const QString &name) const
{
    QList<QJsonObject> found;
    for (const QJsonValue &event : m_analytics->queue()) {
        if (event[QStringLiteral("event")].toString() == name)
            found.append(event[QStringLiteral("properties")].toObject());
    }
    return found;
}

void TestConnectionController::signIn(
    const QString &privateKey, const QJsonArray &serverItems, const QJsonObject &loginReply)
{
    // The reply must be cached before the login, because the failed login takes its protocol
    // settings from this cache.
    QVERIFY2(m_settings->updateServerSettings(QJsonDocument(loginReply)), "cannot cache the login reply");
    // Spied before fetchData so a failure reported at once is not missed; wait spins the event
    // loop for up to ten seconds.
    QSignalSpy failed(m_apiClient.get(), &ApiClient::loginFailed);
    m_apiClient->fetchData(userName, QStringLiteral("password"));
    QVERIFY2(failed.wait(10000), "the login to a closed port did not fail");
    // The username setting the attempts need; without it openConnection falls back to
    // Disconnected, as noUserNameLeavesPreparing checks.
    m_settings->update(QStringLiteral("username"), userName);
    // serverItems and privateKey let a test give an attempt a server without key or address, or an
    // empty key.
    m_serverModel->setItems(serverItems);
    m_cryptoModel->setItems(keys(privateKey));
}

// Plays the worker: each state is emitted on the GUI thread, where the controller lives, and the
// checks right after drive rely on the controller having handled it before the next one.
void TestConnectionController::drive(std::initializer_list<State> states)
{
    for (State state : states)
        emit m_vpnConnection->connectionStateChanged(state);
}

// The button, with its queued toggle run as the event loop would run it.
void TestConnectionController::press()
{
    m_controller->connectButtonPressed(QStringLiteral("button"));
    // Delivers only the queued meta-calls posted to the controller, so the toggle runs now without
    // spinning the event loop for anything else.
    QCoreApplication::sendPostedEvents(m_controller.get(), QEvent::MetaCall);
}

// Brings a pressed attempt to Connected, the starting point for tests about a running session; it
// fails the test if isConnected does not follow.
void TestConnectionController::connectSession()
{
    signIn();
    press();
    drive({ State::Preparing, State::Connecting, State::Connected });
    QVERIFY2(m_controller->isConnected(), "the session did not come up");
}

// Rows of error code, expected message and expected analytics reason; the error line is the
// message followed by the code in parentheses, so row 704 expects the no-answer text ending in
// (704). Codes 103 and 105 take their text from errorCodeText, the rest use the three texts below.
void TestConnectionController::errorsAndReasons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");

    const QString generic = QStringLiteral("The connection could not be established. Please try again.");
    const QString tooLong
        = QStringLiteral("The connection took too long and was stopped. Please try again or choose another server.");
    const QString noAnswer = QStringLiteral(
        "The server did not answer, so the connection was stopped. Please try another server or change the protocol.");

    QTest::newRow("service not running") << 103 << errorCodeText(ErrorCode::MarluneServiceNotRunning)
                                         << "service_not_running";
    QTest::newRow("service link failed") << 105 << errorCodeText(ErrorCode::MarluneServiceConnectionFailed)
                                         << "service_not_running";
    QTest::newRow("helper service") << 603 << generic << "service_not_running";
    QTest::newRow("remote time-out") << 305 << tooLong << "timeout";
    QTest::newRow("configuration time-out") << 1103 << tooLong << "timeout";
    QTest::newRow("adapters in use") << 700 << generic << "busy";
    QTest::newRow("no handshake") << 704 << noAnswer << "handshake";
    QTest::newRow("activation refused") << 705 << generic << "unavailable";
    QTest::newRow("empty configuration") << 1102 << generic << "unavailable";
    QTest::newRow("permissions") << 1202 << generic << "permission";
    QTest::newRow("tunnel backend") << 706 << generic << "unknown";
    QTest::newRow("internal") << 101 << generic << "unknown";
}

void TestConnectionController::errorsAndReasons()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, reason);

    signIn();
    press();
    drive({ State::Preparing, State::Connecting });
    // The protocol error arrives while Connecting and before Error, and the Error state after it
    // turns the attempt into one failure carrying this code.
    emit m_vpnConnection->vpnProtocolError(ErrorCode(code));
    drive({ State::Error });

    // The expected line, e.g. the generic text followed by (705) for the activation refused row.
    const QString line = QStringLiteral("%1 (%2)").arg(message).arg(code);
    QCOMPARE(m_controller->lastErrorText(), line);
    const QList<QJsonObject> fails = events(QStringLiteral("connection_fail"));
    QCOMPARE(fails.size(), 1);
    QCOMPARE(fails[0][QStringLiteral("reason")].toString(), reason);
    QCOMPARE(fails[0][QStringLiteral("error_message")].toString(), line);
    // Stealth is not set here, and a fresh settings model with the fixture reply gives amneziawg
    // and true; the server is the first one in the list.
    QCOMPARE(fails[0][QStringLiteral("protocol")].toString(), QStringLiteral("amneziawg"));
    QCOMPARE(fails[0][QStringLiteral("stealth")].toBool(), true);
    QCOMPARE(fails[0][QStringLiteral("server")].toString(), QStringLiteral("vienna.marlune.test"));
    // Only presence is checked, since the time from press to Error varies.
    QVERIFY2(fails[0].contains(QStringLiteral("duration_ms")), "connection_fail carries no duration");
}

void TestConnectionController::errorWithoutCodeIsInternal()
{
    signIn();
    press();
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    // No vpnProtocolError comes before Error, so the failure has no code of its own.
    drive({ State::Preparing, State::Connecting, State::Error });

    QCOMPARE(m_controller->lastErrorText(),
        QStringLiteral("The connection could not be established. Please try again. (101)"));
    QCOMPARE(events(QStringLiteral("connection_fail")).value(0)[QStringLiteral("reason")].toString(),
        QStringLiteral("unknown"));
    // No protocol object on the worker: its last error is the internal one.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors[0][0].value<ErrorCode>(), ErrorCode::InternalError);
    QCOMPARE(m_controller->getCurrentConnectionState(), State::Error);
    // In Error the button text offers Connect again, as after Disconnected.
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connect"));
}

void TestConnectionController::errorLineOutlivesDisconnected()
{
    signIn();
    // An error with no press and no attempt still fills the line.
    emit m_vpnConnection->vpnProtocolError(ErrorCode::HandshakeTimeoutError);
    drive({ State::Error, State::Disconnected });
    // Disconnected after Error keeps the line, so the reason stays readable.
    QVERIFY2(m_controller->lastErrorText().endsWith(QStringLiteral("(704)")), "Disconnected cleared the error line");

    QSignalSpy changes(m_controller.get(), &ConnectionController::lastErrorTextChanged);
    // A new attempt clears the line, and a single change signal shows it is cleared once across
    // Preparing and Connecting, not once per state.
    drive({ State::Preparing, State::Connecting });
    QCOMPARE(m_controller->lastErrorText(), QString());
    QCOMPARE(changes.size(), 1);
}

void TestConnectionController::normalSession()
{
    signIn();
    QSignalSpy stateChanges(m_controller.get(), &ConnectionController::connectionStateChanged);
    press();
    // Only the source travels with the press event, and the exact list comparison also proves
    // there is one such event.
    QCOMPARE(events(QStringLiteral("connect_button_pressed")),
        (QList<QJsonObject> { QJsonObject { { "source", "button" } } }));

    drive({ State::Preparing });
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Preparing"));
    // Preparing counts as in progress; Connected below does not.
    QVERIFY(m_controller->isConnectionInProgress());
    drive({ State::Connecting });
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connecting"));
    drive({ State::Connected });
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connected"));
    QVERIFY(m_controller->isConnected());
    QVERIFY(!m_controller->isConnectionInProgress());
    // One change per driven state; the press itself changes no state.
    QCOMPARE(stateChanges.size(), 3);

    const QList<QJsonObject> successes = events(QStringLiteral("connection_success"));
    QCOMPARE(successes.size(), 1);
    QCOMPARE(successes[0][QStringLiteral("protocol")].toString(), QStringLiteral("amneziawg"));
    QCOMPARE(successes[0][QStringLiteral("stealth")].toBool(), true);
    QCOMPARE(successes[0][QStringLiteral("server")].toString(), QStringLiteral("vienna.marlune.test"));
    // The duration is stored as a JSON number, hence isDouble.
    QVERIFY2(successes[0][QStringLiteral("duration_ms")].isDouble(), "connection_success carries no duration");

    // The second press disconnects and is no new attempt.
    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    press();
    QCOMPARE(disconnects.size(), 1);
    QCOMPARE(events(QStringLiteral("connect_button_pressed")).size(), 1);
    drive({ State::Disconnected });

    // An exact object: the session lasted under a second, so session_seconds is 0, and no
    // reconnect took place.
    QCOMPARE(events(QStringLiteral("disconnected")),
        (QList<QJsonObject> { QJsonObject { { "reason", "user" }, { "session_seconds", 0 }, { "reconnects", 0 } } }));
    QCOMPARE(events(QStringLiteral("connection_fail")).size(), 0);
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connect"));
}

// How the session ends against the reason its disconnected event must carry: a worker Disconnected
// alone is system, Error before it makes it error, and each close call names its own reason.
void TestConnectionController::sessionEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");

    QTest::newRow("tunnel dropped") << "dropped"
                                    << "system";
    QTest::newRow("tunnel failed") << "error"
                                   << "error";
    QTest::newRow("quit") << "quit"
                          << "app_quit";
    QTest::newRow("sign-out") << "signout"
                              << "sign_out";
}

void TestConnectionController::sessionEnds()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);

    connectSession();
    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    if (how == QLatin1String("dropped")) {
        drive({ State::Disconnected });
    } else if (how == QLatin1String("error")) {
        drive({ State::Error, State::Disconnected });
    } else {
        // Both close calls ask the worker to disconnect once; the reason they stand for is
        // reported only when Disconnected arrives.
        if (how == QLatin1String("quit"))
            m_controller->closeConnectionForQuit();
        else
            m_controller->closeConnectionForSignOut();
        QCOMPARE(disconnects.size(), 1);
        drive({ State::Disconnected });
    }

    const QList<QJsonObject> ends = events(QStringLiteral("disconnected"));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends[0][QStringLiteral("reason")].toString(), reason);
    // A session that was up is not counted as a failed attempt, even when it ends through Error.
    QCOMPARE(events(QStringLiteral("connection_fail")).size(), 0);
}

void TestConnectionController::cancelDuringConnecting()
{
    signIn();
    press();
    drive({ State::Preparing, State::Connecting });

    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    // A press while Connecting cancels: it asks for a disconnect instead of starting over.
    press();
    QCOMPARE(disconnects.size(), 1);
    drive({ State::Disconnected });

    const QList<QJsonObject> fails = events(QStringLiteral("connection_fail"));
    QCOMPARE(fails.size(), 1);
    // Disconnected before Connected closes the attempt as a cancelled failure with no error text,
    // and no session end is recorded since none began.
    QCOMPARE(fails[0][QStringLiteral("reason")].toString(), QStringLiteral("cancelled"));
    QVERIFY2(!fails[0].contains(QStringLiteral("error_message")), "a cancel carries an error text");
    QCOMPARE(events(QStringLiteral("connect_button_pressed")).size(), 1);
    QCOMPARE(events(QStringLiteral("disconnected")).size(), 0);
}

void TestConnectionController::pressWhilePreparingGoesOn()
{
    signIn();
    press();
    drive({ State::Preparing });

    QSignalSpy preparing(m_controller.get(), &ConnectionController::preparingConfig);
    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    // A press while Preparing only repeats preparingConfig; the attempt runs on and ends in one
    // success.
    press();
    QCOMPARE(preparing.size(), 1);
    QCOMPARE(disconnects.size(), 0);

    drive({ State::Connecting, State::Connected });
    QCOMPARE(events(QStringLiteral("connection_success")).size(), 1);
}

void TestConnectionController::serverPickWhileConnected()
{
    connectSession();
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    m_serverModel->setCurrentIndex(1);
    // A server pick while Connected sends the new configuration straight away, without waiting for
    // the old session to end.
    m_controller->connectFromServerPick();

    QCOMPARE(events(QStringLiteral("connect_button_pressed")).last(), (QJsonObject { { "source", "server_pick" } }));
    QCOMPARE(connects.size(), 1);
    QCOMPARE(
        connects[0][1].toJsonObject()[QStringLiteral("hostName")].toString(), QStringLiteral("tokyo.marlune.test"));
    QCOMPARE(events(QStringLiteral("disconnected")).size(), 0);

    // The next state, Connecting, is what closes the old session, reported as a user end.
    drive({ State::Connecting });
    const QList<QJsonObject> ends = events(QStringLiteral("disconnected"));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends[0][QStringLiteral("reason")].toString(), QStringLiteral("user"));

    drive({ State::Connected });
    const QList<QJsonObject> successes = events(QStringLiteral("connection_success"));
    // The second success belongs to the Tokyo attempt; the first is connectSession's.
    QCOMPARE(successes.size(), 2);
    QCOMPARE(successes[1][QStringLiteral("server")].toString(), QStringLiteral("tokyo.marlune.test"));
}

void TestConnectionController::autoConnectIsUntracked()
{
    signIn();
    QSignalSpy prepare(m_controller.get(), &ConnectionController::prepareConfig);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    // Emitting connectButtonClicked from outside starts an attempt that is not a press;
    // QTRY_COMPARE spins the event loop until prepareConfig arrives, for up to five seconds.
    emit m_controller->connectButtonClicked();
    QTRY_COMPARE(prepare.size(), 1);

    // What CoreController does on prepareConfig.
    drive({ State::Preparing });
    m_controller->openConnection();
    QCOMPARE(connects.size(), 1);
    drive({ State::Connecting, State::Connected, State::Disconnected });

    // Neither the start nor the success of an attempt not started by a press is recorded, yet the
    // session's end is, with reason system.
    QCOMPARE(events(QStringLiteral("connect_button_pressed")).size(), 0);
    QCOMPARE(events(QStringLiteral("connection_success")).size(), 0);
    QCOMPARE(
        events(QStringLiteral("disconnected")).value(0)[QStringLiteral("reason")].toString(), QStringLiteral("system"));

    // A failing auto-connect reports no failure either.
    drive({ State::Preparing });
    m_controller->openConnection();
    drive({ State::Connecting, State::Error });
    QCOMPARE(events(QStringLiteral("connection_fail")).size(), 0);
}

// The stealthconnection setting against the protocol sent to the worker and the name analytics
// uses for it: 1 gives Awg, sent as awg and reported as amneziawg; 0 gives WireGuard under
// wireguard both times.
void TestConnectionController::protocolFollowsStealth_data()
{
    QTest::addColumn<int>("stealth");
    QTest::addColumn<marlune::Proto>("protocol");
    QTest::addColumn<QString>("analyticsName");

    QTest::newRow("stealth on") << 1 << marlune::Proto::Awg << "amneziawg";
    QTest::newRow("stealth off") << 0 << marlune::Proto::WireGuard << "wireguard";
}

void TestConnectionController::protocolFollowsStealth()
{
    QFETCH(int, stealth);
    QFETCH(marlune::Proto, protocol);
    QFETCH(QString, analyticsName);

    // Set before signIn, so the attempt reads this value and not the default.
    m_settings->update(QStringLiteral("stealthconnection"), stealth);
    signIn();
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    // isFirstTimeConnected holds until a configuration has been sent; the checks around
    // connectFromServerPick show it turning false on the send.
    QVERIFY(m_controller->isFirstTimeConnected());
    // From Disconnected a server pick sends connectToVpn at once, with the protocol as argument 0
    // and the configuration object as argument 1.
    m_controller->connectFromServerPick();

    QCOMPARE(connects.size(), 1);
    QCOMPARE(connects[0][0].value<marlune::Proto>(), protocol);
    const QJsonObject configuration = connects[0][1].toJsonObject();
    QCOMPARE(configuration[QStringLiteral("hostName")].toString(), QStringLiteral("vienna.marlune.test"));
    QCOMPARE(configuration[QStringLiteral("protocol")].toString(),
        protocol == marlune::Proto::Awg ? QStringLiteral("awg") : QStringLiteral("wireguard"));
    QVERIFY(!m_controller->isFirstTimeConnected());

    // No Preparing is driven, yet Connecting then Connected still count as this attempt's success.
    drive({ State::Connecting, State::Connected });
    QCOMPARE(
        events(QStringLiteral("connection_success")).value(0)[QStringLiteral("protocol")].toString(), analyticsName);
}

void TestConnectionController::stoppedService()
{
    signIn();
    // A name no running process has: mlnone with the same five-digit remainder of the process id.
    m_controller->setServiceProgram(QStringLiteral("mlnone%1").arg(QCoreApplication::applicationPid() % 100000));
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    press();
    drive({ State::Preparing });
    // By the time openConnection returns, the attempt has failed without sending anything.
    m_controller->openConnection();

    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(103)")), qPrintable(m_controller->lastErrorText()));
    // Two error signals: the controller's own service error first, then one carrying whatever the
    // worker reports as its last error.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors[0][0].value<ErrorCode>(), ErrorCode::MarluneServiceNotRunning);
    QCOMPARE(errors[1][0].value<ErrorCode>(), m_vpnConnection->lastError());
    QCOMPARE(connects.size(), 0);
    // Nothing was sent, so the first-time flag stays set.
    QVERIFY(m_controller->isFirstTimeConnected());
    const QList<QJsonObject> fails = events(QStringLiteral("connection_fail"));
    QCOMPARE(fails.size(), 1);
    // The stopped service counts as a failed attempt with the same reason as code 103 in
    // errorsAndReasons.
    QCOMPARE(fails[0][QStringLiteral("reason")].toString(), QStringLiteral("service_not_running"));
}

void TestConnectionController::missingPrivateKey()
{
    // An empty private key in the key entry, everything else as in a normal sign-in.
    signIn(QString());
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    // The attempt stops before sending, with ApiConfigEmptyError, shown as 1102 and reported as
    // unavailable.
    m_controller->connectFromServerPick();

    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(1102)")), qPrintable(m_controller->lastErrorText()));
    QCOMPARE(errors.value(0).value(0).value<ErrorCode>(), ErrorCode::ApiConfigEmptyError);
    QCOMPARE(connects.size(), 0);
    QVERIFY(m_controller->isFirstTimeConnected());
    QCOMPARE(events(QStringLiteral("connection_fail")).value(0)[QStringLiteral("reason")].toString(),
        QStringLiteral("unavailable"));
}

void TestConnectionController::unusableConfigurationStopsBeforeSending_data()
{
    QTest::addColumn<QJsonArray>("serverItems");
    QTest::addColumn<QJsonObject>("loginReply");
    const QJsonObject reply = fixtureObject("login_reply.json");
    const auto server = [](const char *address, const char *publicKey) {
        return QJsonArray { QJsonObject { { "title", "Austria - Vienna" }, { "address", address },
            { "flag", "Austria.png" }, { "wgpubkey", publicKey } } };
    };
    // A copy of the reply with port 0 in all three protocol settings, so whichever of them an
    // attempt reads is unusable; a settings object missing from the reply would be added holding
    // only the port.
    QJsonObject portZero = reply;
    for (const char *key : { "wgsettings", "awgsettings", "awg2settings" }) {
        QJsonObject settings = portZero.value(QLatin1String(key)).toObject();
        settings.insert("port", 0);
        portZero.insert(QLatin1String(key), settings);
    }
    // Each row breaks one of key, address or port while the other two stay valid.
    QTest::newRow("no server public key") << server("vienna.marlune.test", "") << reply;
    QTest::newRow("no endpoint address") << server("", "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=") << reply;
    QTest::newRow("port 0") << servers() << portZero;
}

void TestConnectionController::unusableConfigurationStopsBeforeSending()
{
    QFETCH(QJsonArray, serverItems);
    QFETCH(QJsonObject, loginReply);
    signIn(QStringLiteral("V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4="), serverItems, loginReply);
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    // The controller must log exactly this warning during the pick; QTest fails the row if it does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, "The tunnel configuration lacks the server's key, address or port");
    m_controller->connectFromServerPick();

    QCOMPARE(connects.size(), 0);
    QCOMPARE(errors.value(0).value(0).value<ErrorCode>(), ErrorCode::ApiConfigEmptyError);
    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(1102)")), qPrintable(m_controller->lastErrorText()));
    // The controller itself moves to Error, though no worker state was driven.
    QCOMPARE(m_controller->getCurrentConnectionState(), Vpn::ConnectionState::Error);
}

void TestConnectionController::noUserNameLeavesPreparing()
{
    // Models filled without signIn, so no username is set and no login reply is cached.
    m_serverModel->setItems(servers());
    m_cryptoModel->setItems(keys(QStringLiteral("V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4=")));
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);

    drive({ State::Preparing });
    m_controller->openConnection();

    // Without a user the attempt quietly falls back to Disconnected: nothing sent, no error
    // signal, and the button free again.
    QCOMPARE(m_controller->getCurrentConnectionState(), State::Disconnected);
    QVERIFY2(!m_controller->isConnectionInProgress(), "the button stays busy without a user name");
    QCOMPARE(connects.size(), 0);
    QCOMPARE(errors.size(), 0);
}

// QTEST_MAIN supplies main, and the moc include builds the meta-object code for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestConnectionController)
#include "tst_connectioncontroller.moc"
