#include "app/corecontroller.h"
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/errorcodes.h"
#include "core/logger.h"
#include "core/utils.h"
#include "servicestandin.h"
#include "standinprocess.h"
#include "ui/connectioncontroller.h"
#include "ui/trafficmonitor.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using marlune::ErrorCode;
using State = Vpn::ConnectionState;

namespace {

const QString demoUser = QStringLiteral("demo@marlune.test");
const QString demoPassword = QStringLiteral("demo-password");

QJsonObject fixture(const QString &name)
{
    QFile file(StandInProcess::supportFile(QStringLiteral("fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every secret of the account and login fixtures: none may reach a log or a file in clear.
QStringList fixtureSecrets()
{
    QStringList secrets { demoPassword };
    const QJsonObject reply = fixture(QStringLiteral("login_reply.json"));
    secrets << reply[QStringLiteral("password")].toString();
    for (const char *list : { "cryptoids", "obfsids" }) {
        for (const QJsonValue &key : reply[QLatin1String(list)].toArray())
            secrets << key[QStringLiteral("privatekey")].toString();
    }
    for (const char *settings : { "wgsettings", "awgsettings", "awg2settings" }) {
        const QString psk = reply[QLatin1String(settings)][QStringLiteral("psk")].toString();
        if (!psk.isEmpty())
            secrets << psk;
    }
    secrets.removeAll(QString());
    return secrets;
}

template<typename T> T *published(QQmlApplicationEngine *engine, const char *name)
{
    return qobject_cast<T *>(engine->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>());
}

} // namespace

// The whole client below its pages: CoreController with VpnConnection on its worker thread, against
// the account API, the events endpoint and the background service, each a process of its own.
// Each function starts a client and a service of its own and quits them at its end, so that each
// runs alone or in any order; those that need an account sign in first.
class TestConnectionRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startUpClosesNoTunnel();
    void signIn();
    void stoppedServiceEndsDisconnected();
    void unresolvableHostIsNeverActivated();
    void connectCountsTraffic();
    void disconnect();
    void quitInOrder();
    void cleanupTestCase();

private:
    // The steps of the road, each with its checks; a caller stops when one failed.
    void signInDemo();
    void attemptWithTheServiceStopped();
    void attemptToAnUnresolvableHost();
    void connectToTheCurrentServer();
    void disconnectTheTunnel();
    // The application's shut-down order.
    void quitClient();

    QList<QJsonObject> pipeMessages(const QString &type) const;
    QStringList sentEventNames();

    QTemporaryDir m_home;
    std::unique_ptr<StandInProcess> m_accountApi;
    std::unique_ptr<StandInProcess> m_events;
    std::unique_ptr<ServiceStandIn> m_service;

    std::unique_ptr<QThread> m_connectionThread;
    QSharedPointer<VpnConnection> m_vpnConnection;
    QQmlApplicationEngine *m_engine = nullptr;
    CoreController *m_core = nullptr;

    ApiClient *m_apiClient = nullptr;
    ConnectionController *m_controller = nullptr;
    ApplicationSettingsModel *m_settings = nullptr;
    ServerModel *m_serverModel = nullptr;
    CryptoModel *m_cryptoModel = nullptr;

    QList<State> m_states;
    QList<ErrorCode> m_errors;
    QList<qulonglong> m_received;
    QJsonArray m_sentEvents;
};

void TestConnectionRoad::initTestCase()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    // The product's own log: the file that must stay free of secrets.
    qInstallMessageHandler(logMessageHandler);

    m_accountApi = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(m_accountApi->start(), qPrintable(m_accountApi->output()));
    setServiceExecutablePath(ServiceStandIn::executable());
}

// A client as the application object builds it, with an events endpoint and a service of its own.
void TestConnectionRoad::init()
{
    m_events = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("events_server.py")) });
    QVERIFY2(m_events->start(), qPrintable(m_events->output()));
    m_service
        = std::make_unique<ServiceStandIn>(QStringList { QStringLiteral("--scenario"), QStringLiteral("connects") });
    QVERIFY2(m_service->start(), qPrintable(m_service->output()));
    m_states.clear();
    m_errors.clear();
    m_received.clear();
    m_sentEvents = {};

    m_engine = new QQmlApplicationEngine;
    m_connectionThread = std::make_unique<QThread>();
    m_vpnConnection = QSharedPointer<VpnConnection>::create(m_service->socketDir());
    m_vpnConnection->moveToWorkerThread(m_connectionThread.get());
    m_connectionThread->start();
    QMetaObject::invokeMethod(m_vpnConnection.data(), &VpnConnection::closeLeftoverTunnel, Qt::QueuedConnection);
    CoreController::Hosts hosts;
    hosts.apiOrigin = m_accountApi->origin();
    hosts.eventsOrigin = m_events->origin();
    m_core = new CoreController(m_vpnConnection, m_engine, nullptr, hosts);

    m_apiClient = published<ApiClient>(m_engine, "ApiClient");
    m_controller = published<ConnectionController>(m_engine, "ConnectionController");
    m_settings = published<ApplicationSettingsModel>(m_engine, "ApplicationSettings");
    m_serverModel = published<ServerModel>(m_engine, "ServerModel");
    m_cryptoModel = published<CryptoModel>(m_engine, "CryptoModel");
    QVERIFY2(m_apiClient && m_controller && m_settings && m_serverModel && m_cryptoModel,
        "CoreController does not publish the objects of the connection road");

    connect(m_controller, &ConnectionController::connectionStateChanged, this,
        [this] { m_states.append(m_controller->getCurrentConnectionState()); });
    connect(m_controller, &ConnectionController::connectionErrorOccurred, this,
        [this](ErrorCode code) { m_errors.append(code); });
    connect(m_vpnConnection.data(), &VpnConnection::trafficCounted, this,
        [this](qulonglong received, qulonglong) { m_received.append(received); });
}

void TestConnectionRoad::quitClient()
{
    m_core->prepareToQuit();
    m_connectionThread->quit();
    QVERIFY2(m_connectionThread->wait(3000), "the connection thread did not stop");
    QObject::disconnect(m_engine, nullptr, nullptr, nullptr);
    delete m_engine;
    m_engine = nullptr;
    m_vpnConnection.reset();
    delete m_core;
    m_core = nullptr;
}

void TestConnectionRoad::cleanup()
{
    if (m_core)
        quitClient();
    m_connectionThread.reset();
    m_service.reset();
    m_events.reset();
}

QList<QJsonObject> TestConnectionRoad::pipeMessages(const QString &type) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &message : m_service->received()) {
        if (message[QStringLiteral("type")].toString() == type)
            found.append(message);
    }
    return found;
}

QStringList TestConnectionRoad::sentEventNames()
{
    m_sentEvents = {};
    for (const QJsonValue &request : m_events->journal()) {
        for (const QJsonValue &event : request[QStringLiteral("json")][QStringLiteral("events")].toArray())
            m_sentEvents.append(event);
    }
    QStringList names;
    for (const QJsonValue &event : std::as_const(m_sentEvents))
        names.append(event[QStringLiteral("event")].toString());
    return names;
}

void TestConnectionRoad::startUpClosesNoTunnel()
{
    // The start-up link asks for the status once; with no tunnel left up it deactivates nothing.
    QTRY_COMPARE(m_service->receivedTypes(1), QStringList { QStringLiteral("status") });
    QVERIFY(pipeMessages(QStringLiteral("deactivate")).isEmpty());
}

void TestConnectionRoad::signInDemo()
{
    QSignalSpy success(m_apiClient, &ApiClient::success);
    m_apiClient->fetchData(demoUser, demoPassword);
    QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 10000);
    // The starter choice of "/networkprefs/" comes after the sign-in; the road waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(m_settings->contains(QStringLiteral("favouriteservers")), 10000);
}

void TestConnectionRoad::signIn()
{
    // An earlier function's sign-in may have cached it already.
    const QString cache
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/ServerSettings.json");
    QFile::remove(cache);
    signInDemo();
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(m_serverModel->rowCount(), int(fixture(QStringLiteral("login_reply.json"))["servers"].toArray().size()));
    QVERIFY2(!m_cryptoModel->currentItem().privatekey.isEmpty(), "no key item is current after the sign-in");
    // Written behind the sign-in, on a worker thread: with no main page to settle here, once the
    // hold for it runs out.
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(cache), "the login reply was not cached", 30000);
}

void TestConnectionRoad::stoppedServiceEndsDisconnected()
{
    signInDemo();
    if (!QTest::currentTestFailed())
        attemptWithTheServiceStopped();
}

void TestConnectionRoad::attemptWithTheServiceStopped()
{
    // A program of this test's own that never runs: the service seems stopped, whatever other
    // tests run at the same time.
    m_controller->setServiceProgram(QStringLiteral("mlnone%1").arg(QCoreApplication::applicationPid() % 100000));
    m_states.clear();
    m_errors.clear();
    m_controller->connectButtonPressed(QStringLiteral("button"));

    QTRY_COMPARE(m_errors.size(), 2);
    QCOMPARE(m_errors[0], ErrorCode::MarluneServiceNotRunning);
    QCOMPARE(m_errors[1], m_vpnConnection->lastError());
    QCOMPARE(m_states.first(), State::Preparing);
    QCOMPARE(m_states.last(), State::Disconnected);
    QCOMPARE(m_controller->getCurrentConnectionState(), State::Disconnected);
    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(103)")), qPrintable(m_controller->lastErrorText()));
    QVERIFY(m_controller->isFirstTimeConnected());
    QVERIFY2(pipeMessages(QStringLiteral("activate")).isEmpty(), "an activation reached the service");

    m_controller->setServiceProgram(QStringLiteral("Marlune-service"));
}

// A server whose host name does not resolve would go out as an activation with no endpoint, which
// the service may even report as up: the attempt stops before anything reaches the service.
void TestConnectionRoad::unresolvableHostIsNeverActivated()
{
    signInDemo();
    if (!QTest::currentTestFailed())
        attemptToAnUnresolvableHost();
}

void TestConnectionRoad::attemptToAnUnresolvableHost()
{
    QJsonArray catalogue;
    for (const ServerItem &item : m_serverModel->items()) {
        catalogue.append(QJsonObject { { "title", item.title }, { "address", item.address },
            { "flag", item.filenameFlag }, { "wgpubkey", item.wgpubkey } });
    }
    const ServerItem first = m_serverModel->items().first();
    const QString current = m_serverModel->currentItem().title;
    QJsonArray withUnresolvable = catalogue;
    // ".invalid" never resolves.
    withUnresolvable.append(QJsonObject { { "title", "Nowhere - Unresolvable" },
        { "address", "vpn.unresolvable.invalid" }, { "flag", first.filenameFlag }, { "wgpubkey", first.wgpubkey } });
    m_serverModel->setItems(withUnresolvable);
    QVERIFY(m_serverModel->selectServerByName(QStringLiteral("Nowhere - Unresolvable")));
    const QStringList before = m_service->receivedTypes();
    m_states.clear();
    m_errors.clear();

    m_controller->connectButtonPressed(QStringLiteral("button"));

    // The attempt ends one way or the other; the lookup may take its time.
    QTRY_VERIFY_WITH_TIMEOUT(!m_errors.isEmpty() || m_states.contains(State::Connected), 60000);
    QVERIFY2(!m_states.contains(State::Connected), "the window showed Connected with no tunnel");
    QTRY_COMPARE(m_controller->getCurrentConnectionState(), State::Disconnected);
    QCOMPARE(m_errors.first(), ErrorCode::ApiConfigEmptyError);
    QVERIFY2(
        m_controller->lastErrorText().endsWith(QStringLiteral("(1102)")), qPrintable(m_controller->lastErrorText()));
    // Anything the service might still answer would come now.
    QTest::qWait(500);
    QVERIFY2(!m_states.contains(State::Connected), "the window showed Connected with no tunnel");
    QCOMPARE(m_controller->getCurrentConnectionState(), State::Disconnected);
    QVERIFY2(pipeMessages(QStringLiteral("activate")).isEmpty(), "an activation reached the service");
    QStringList after = m_service->receivedTypes();
    after.removeAll(QStringLiteral("status"));
    QStringList earlier = before;
    earlier.removeAll(QStringLiteral("status"));
    QCOMPARE(after, earlier);

    m_serverModel->setItems(catalogue);
    QVERIFY(m_serverModel->selectServerByName(current));
}

void TestConnectionRoad::connectCountsTraffic()
{
    signInDemo();
    if (!QTest::currentTestFailed())
        connectToTheCurrentServer();
}

void TestConnectionRoad::connectToTheCurrentServer()
{
    m_states.clear();
    m_errors.clear();
    m_controller->connectButtonPressed(QStringLiteral("button"));
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->getCurrentConnectionState(), State::Connected, 20000);
    QCOMPARE(m_states, (QList<State> { State::Preparing, State::Connecting, State::Connected }));
    QCOMPARE(m_controller->lastErrorText(), QString());
    QVERIFY(m_errors.isEmpty());

    // The service counts traffic with every status poll, one every two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_received.size() >= 2, 10000);
    QVERIFY2(m_received.last() > m_received.first(), "the byte counters do not rise");
    // The menu's figures: the service counts four bytes received for each one sent.
    auto *traffic = published<TrafficMonitor>(m_engine, "Traffic");
    QVERIFY2(traffic && traffic->connected(), "the traffic monitor did not see the tunnel come up");
    QTRY_VERIFY(traffic->uploadRate() > 0);
    QCOMPARE(traffic->downloadRate(), 4 * traffic->uploadRate());

    const QList<QJsonObject> activations = pipeMessages(QStringLiteral("activate"));
    QCOMPARE(activations.size(), 1);
    const QJsonObject activate = activations.first();
    const ServerItem server = m_serverModel->currentItem();
    QCOMPARE(activate[QStringLiteral("privateKey")].toString(), m_cryptoModel->currentItem().privatekey);
    QCOMPARE(activate[QStringLiteral("serverPublicKey")].toString(), server.wgpubkey);
    QCOMPARE(activate[QStringLiteral("serverIpv4AddrIn")].toString(), server.address);
    QCOMPARE(activate[QStringLiteral("excludedAddresses")].toArray(), QJsonArray { server.address });
    QCOMPARE(activate[QStringLiteral("deviceIpv6Address")].toString(), QStringLiteral("fd58:baa6:dead::1"));
    QVERIFY2(activate[QStringLiteral("serverPort")].toInt() > 0, "the activation names no port");

    // The activation waits for the first status answer of its link.
    const int link = activate[QStringLiteral("link")].toInt();
    const QStringList types = m_service->receivedTypes(link);
    QCOMPARE(types.mid(0, 2), (QStringList { QStringLiteral("status"), QStringLiteral("activate") }));
    QCOMPARE(m_service->ipcCalls(), (QStringList { QStringLiteral("resetIpStack"), QStringLiteral("flushDns") }));
}

void TestConnectionRoad::disconnect()
{
    signInDemo();
    if (!QTest::currentTestFailed())
        connectToTheCurrentServer();
    if (!QTest::currentTestFailed())
        disconnectTheTunnel();
}

void TestConnectionRoad::disconnectTheTunnel()
{
    m_states.clear();
    m_controller->connectButtonPressed(QStringLiteral("button"));
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->getCurrentConnectionState(), State::Disconnected, 5000);
    QCOMPARE(m_states, QList<State> { State::Disconnected });

    QTRY_COMPARE(pipeMessages(QStringLiteral("deactivate")).size(), 1);
    QCOMPARE(m_service->ipcCalls(),
        (QStringList { QStringLiteral("resetIpStack"), QStringLiteral("flushDns"), QStringLiteral("flushDns"),
            QStringLiteral("clearSavedRoutes") }));
    QCOMPARE(m_service->receivedTypes().last(), QStringLiteral("deactivate"));
}

// The whole road, from the sign-in to the quit: a refused attempt while the service seems stopped,
// one to a host that does not resolve, a connection and its disconnection.
void TestConnectionRoad::quitInOrder()
{
    for (void (TestConnectionRoad::*step)() :
        { &TestConnectionRoad::signInDemo, &TestConnectionRoad::attemptWithTheServiceStopped,
            &TestConnectionRoad::attemptToAnUnresolvableHost, &TestConnectionRoad::connectToTheCurrentServer,
            &TestConnectionRoad::disconnectTheTunnel, &TestConnectionRoad::quitClient }) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
    }

    // No tunnel was up at quit, so nothing more reached the service.
    QCOMPARE(pipeMessages(QStringLiteral("activate")).size(), 1);
    QCOMPARE(pipeMessages(QStringLiteral("deactivate")).size(), 1);

    // The attempts and the session as analytics sent them, flushed at quit.
    QStringList road = sentEventNames();
    road.removeIf([](const QString &name) {
        return !name.startsWith(QLatin1String("conn")) && name != QLatin1String("disconnected");
    });
    QCOMPARE(road,
        (QStringList { "connect_button_pressed", "connection_fail", "connect_button_pressed", "connection_fail",
            "connect_button_pressed", "connection_success", "disconnected" }));
    QStringList failReasons;
    for (const QJsonValue &event : std::as_const(m_sentEvents)) {
        const QJsonObject properties = event[QStringLiteral("properties")].toObject();
        const QString name = event[QStringLiteral("event")].toString();
        if (name == QLatin1String("connection_fail"))
            failReasons << properties[QStringLiteral("reason")].toString();
        if (name == QLatin1String("disconnected"))
            QCOMPARE(properties[QStringLiteral("reason")].toString(), QStringLiteral("user"));
    }

    QCOMPARE(failReasons, (QStringList { "service_not_running", "unavailable" }));

    // Nothing the client wrote holds a secret in clear: not the log, not a settings file, not
    // the analytics state, not what it sent to the events endpoint.
    const QString log
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/application.log");
    QVERIFY2(QFile::exists(log), "the client wrote no log");
    QStringList written;
    QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << files.next();
    QVERIFY2(written.contains(log), "the log is not in the data folder");
    const QByteArray sent = QJsonDocument(m_sentEvents).toJson();
    for (const QString &secret : fixtureSecrets()) {
        for (const QString &path : std::as_const(written)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(QStringLiteral("a secret in ") + path));
        }
        QVERIFY2(!sent.contains(secret.toUtf8()), "a secret in the analytics events");
    }
}

void TestConnectionRoad::cleanupTestCase()
{
    m_accountApi.reset();
    qInstallMessageHandler(nullptr);
    setServiceExecutablePath(QString());
}

QTEST_MAIN(TestConnectionRoad)
#include "tst_connectionroad.moc"
