/*
 * Builds a connection controller from real models wired to closed loopback ports, with a sleeping
 * process standing in for the background service. Tests call startService before makeController,
 * and releaseController before stopService. signIn fills the models as a login would, press and
 * drive play the user and the VPN worker, and events reads what the analytics queued.
 */
#include "connectioncontrollerfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString userName = QStringLiteral("demo@marlune.test");

} // namespace

QJsonArray ConnectionControllerFixture::servers()
{
    return { QJsonObject { { "title", "Austria - Vienna" }, { "address", "vienna.marlune.test" },
                 { "flag", "Austria.png" }, { "wgpubkey", "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=" } },
        QJsonObject { { "title", "Japan - Tokyo" }, { "address", "tokyo.marlune.test" }, { "flag", "Japan.png" },
            { "wgpubkey", "/sjMecpBfQleRys9/XFM+Aiigm6iAptHR8R1qjN1+nI=" } } };
}

QJsonArray ConnectionControllerFixture::keys(const QString &privateKey)
{
    return { QJsonObject { { "id", "obfs-201" }, { "privatekey", privateKey }, { "ip", "10.65.0.9/32" } } };
}

void ConnectionControllerFixture::startService()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");
    // Set before any path is resolved, so the settings and AppDataLocation fall under the
    // temporary folder.
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);

    // A stand-in for the running background service under a name of this test's own, so that
    // other tests starting or stopping their services cannot change what this one sees.
    m_serviceProgram = QStringLiteral("mlsvc%1").arg(QCoreApplication::applicationPid() % 100000);
    const QString copy = m_home.filePath(m_serviceProgram);
    // A copy of sleep, so the running process bears this test's name; "300" keeps it up for up to
    // 300 s.
    QVERIFY2(QFile::copy(QStringLiteral("/bin/sleep"), copy), "cannot copy the sleep program");
    m_service.start(copy, { QStringLiteral("300") });
    QVERIFY2(m_service.waitForStarted(), "the service stand-in did not start");
}

void ConnectionControllerFixture::makeController()
{
    // Starts each controller with nothing left on disk by an earlier test function.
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
    m_vpnConnection->moveToThread(&m_parkedThread);
    m_controller = std::make_unique<ConnectionController>(
        m_vpnConnection, m_serverModel, m_cryptoModel, m_apiClient, m_settings, m_analytics);
    m_controller->setServiceProgram(m_serviceProgram);
}

void ConnectionControllerFixture::releaseController()
{
    // The controller goes first, while the objects it shares are still alive; each reset only
    // drops this fixture's reference.
    m_controller.reset();
    m_vpnConnection.reset();
    m_apiClient.reset();
    m_cryptoModel.reset();
    m_serverModel.reset();
    m_analytics.reset();
    m_settings.reset();
}

void ConnectionControllerFixture::stopService()
{
    // Waiting reaps the killed process, so no zombie is left.
    m_service.kill();
    m_service.waitForFinished();
}

QList<QJsonObject> ConnectionControllerFixture::events(const QString &name) const
{
    QList<QJsonObject> found;
    // Matches on "event" and collects each "properties" object in queue order; no match gives an
    // empty list.
    for (const QJsonValue &event : m_analytics->queue()) {
        if (event[QStringLiteral("event")].toString() == name)
            found.append(event[QStringLiteral("properties")].toObject());
    }
    return found;
}

void ConnectionControllerFixture::signIn(
    const QString &privateKey, const QJsonArray &serverItems, const QJsonObject &loginReply)
{
    // Must come first: the login below fails on the closed port and would find no cached settings
    // otherwise.
    QVERIFY2(m_settings->updateServerSettings(QJsonDocument(loginReply)), "cannot cache the login reply");
    // The spy exists before fetchData, so a failure signalled at once is still caught.
    QSignalSpy failed(m_apiClient.get(), &ApiClient::loginFailed);
    m_apiClient->fetchData(userName, QStringLiteral("password"));
    QVERIFY2(failed.wait(10000), "the login to a closed port did not fail");
    m_settings->update(QStringLiteral("username"), userName);
    m_serverModel->setItems(serverItems);
    m_cryptoModel->setItems(keys(privateKey));
}

void ConnectionControllerFixture::drive(std::initializer_list<Vpn::ConnectionState> states)
{
    for (Vpn::ConnectionState state : states)
        emit m_vpnConnection->connectionStateChanged(state);
}

// The button, with its queued toggle run as the event loop would run it.
void ConnectionControllerFixture::press()
{
    m_controller->connectButtonPressed(QStringLiteral("button"));
    // Delivers only the controller's queued meta-calls, so the toggle has run when press()
    // returns.
    QCoreApplication::sendPostedEvents(m_controller.get(), QEvent::MetaCall);
}

void ConnectionControllerFixture::connectSession()
{
    signIn();
    press();
    drive({ Vpn::ConnectionState::Preparing, Vpn::ConnectionState::Connecting, Vpn::ConnectionState::Connected });
    QVERIFY2(m_controller->isConnected(), "the session did not come up");
}
