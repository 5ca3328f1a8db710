/*
 * Tests VpnConfiguratorFactory::create, which builds a connection configuration as JSON from the
 * server model, the key model, the ApiClient and the settings. initTestCase runs one sign-in
 * through ApiClient::fetchData against the local account API process, after storing the server
 * name and crypto ids. The test functions then share what that sign-in stored. They change only
 * the stealth flag and the adblock, threat and LAN settings before calling create, and compare the
 * resulting fields.
 */
#include "connection/apiclient.h"
#include "connection/awgconfigurator.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/vpnconfiguratorfactory.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace marlune::ProtocolEnumNS;

// The factory reads what a real sign-in against the account API stand-in left behind.
class TestVpnConfiguratorFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_home.isValid(), "no temporary home folder");

        // The process gets the build's API access key so it accepts the client's requests.
        m_api = std::make_unique<StandInProcess>(StandInProcess::python(),
            QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")), QStringLiteral("--access-key"),
                QString::fromLatin1(marlune::build::apiAccessKey) });
        QVERIFY2(m_api->start(), qPrintable(m_api->output()));

        m_servers.reset(new ServerModel);
        m_keys.reset(new CryptoModel);
        m_settings.reset(new ApplicationSettingsModel);
        // Events stay queued: nothing listens on the discard port.
        m_analytics.reset(new Analytics(m_settings, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9"))));
        m_client = std::make_unique<ApiClient>(m_servers, m_keys, m_settings, m_analytics, nullptr, m_api->origin());

        // These values are in place before fetchData, so the sign-in starts from known settings.
        m_settings->update(QStringLiteral("favouriteservers"), QStringList());
        m_settings->update(QStringLiteral("servername"), QStringLiteral("Germany - Frankfurt"));
        m_settings->update(QStringLiteral("wgcryptoid"), QStringLiteral("wg-102"));
        m_settings->update(QStringLiteral("cryptoid"), QStringLiteral("obfs-203"));
        m_settings->update(QStringLiteral("stealthconnection"), 0);
        QSignalSpy succeeded(m_client.get(), &ApiClient::success);
        m_client->fetchData(QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password"));
        // fetchData answers asynchronously; the QTRY loop keeps the event loop running until
        // success is emitted once.
        QTRY_COMPARE(succeeded.count(), 1);
    }

    void cleanupTestCase()
    {
        // The client goes before the shared analytics and settings it holds, and the API process
        // goes last.
        m_client.reset();
        m_analytics.reset();
        m_settings.reset();
        m_api.reset();
    }

    void anyGivesNothing()
    {
        // Any and a protocol value outside the named ones both give an empty object.
        QCOMPARE(VpnConfiguratorFactory::create(Any, *m_servers, *m_keys, *m_client, *m_settings), QJsonObject());
        QCOMPARE(VpnConfiguratorFactory::create(Proto(7), *m_servers, *m_keys, *m_client, *m_settings), QJsonObject());
    }

    void wireGuardReadsTheCurrentServerKeyAndSettings()
    {
        // With adblocker on, dns1 is the build's resolver B and dns2 resolver A, each with a /32
        // suffix, and allowLan follows allowlocalconnections.
        m_client->setStealthConnection(false);
        m_settings->update(QStringLiteral("adblocker"), 1);
        m_settings->update(QStringLiteral("blockonlinethreats"), QStringLiteral("0"));
        m_settings->update(QStringLiteral("allowlocalconnections"), 1);

        const QJsonObject config
            = VpnConfiguratorFactory::create(WireGuard, *m_servers, *m_keys, *m_client, *m_settings);
        QCOMPARE(config.value("protocol"), QJsonValue("wireguard"));
        QCOMPARE(config.value("hostName"), QJsonValue("127.0.0.2"));
        QCOMPARE(config.value("server_pub_key"), QJsonValue("VPx5nhvC8+VCM498HNurk9AwvA1k0cXopm14qjYg0zc="));
        QCOMPARE(config.value("client_priv_key"), QJsonValue("FjYalr7aNhJeW9FumGJumV2hGDhipz68cyjU9Nabe1U="));
        QCOMPARE(config.value("client_ip"), QJsonValue("10.64.0.6/32"));
        QCOMPARE(config.value("port"), QJsonValue(51820));
        QCOMPARE(config.value("dns1"), QJsonValue(QString::fromLatin1(marlune::build::adblockResolverB) + "/32"));
        QCOMPARE(config.value("dns2"), QJsonValue(QString::fromLatin1(marlune::build::adblockResolverA) + "/32"));
        QCOMPARE(config.value("allowLan"), QJsonValue(true));
    }

    // With stealth on, create(Awg) must use a key, address, port 51821 and preshared key that
    // differ from the WireGuard ones, so taking the wrong set fails. dns1 is a plain address here,
    // and allowLan is off.
    void awgPrefersAwg1()
    {
        m_client->setStealthConnection(true);
        m_settings->update(QStringLiteral("adblocker"), 0);
        m_settings->update(QStringLiteral("blockonlinethreats"), 0);
        m_settings->update(QStringLiteral("allowlocalconnections"), 0);

        const QJsonObject config = VpnConfiguratorFactory::create(Awg, *m_servers, *m_keys, *m_client, *m_settings);
        QCOMPARE(config.value("protocol"), QJsonValue("awg"));
        QCOMPARE(config.value("client_priv_key"), QJsonValue("gJmpHWob4dTlKgEvA0fKyvMKhDg+39KUoaaJLc5ZBZg="));
        QCOMPARE(config.value("client_ip"), QJsonValue("10.74.7.3/32"));
        QCOMPARE(config.value("port"), QJsonValue(51821));
        QCOMPARE(config.value("dns1"), QJsonValue("10.75.0.1"));
        QCOMPARE(config.value("psk_key"), QJsonValue("yfJuvz3/j8wQD2hAHptFW1q35R7xrxI+SYljD85BIBs="));
        QCOMPARE(config.value("allowLan"), QJsonValue(false));
    }

private:
    TemporaryHome m_home;
    std::unique_ptr<StandInProcess> m_api;
    QSharedPointer<ServerModel> m_servers;
    QSharedPointer<CryptoModel> m_keys;
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    std::unique_ptr<ApiClient> m_client;
};

QTEST_GUILESS_MAIN(TestVpnConfiguratorFactory)
#include "tst_vpnconfiguratorfactory.moc"
