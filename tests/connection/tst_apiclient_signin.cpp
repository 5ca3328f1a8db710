#include "apiclientfixture.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Expected for every refusal the server side gives, not only for wrong credentials: 403, 429, 401,
// 503, a refused redirect and a body that is not an object all produce this text.
const QString credentialsText = QStringLiteral(
    "Sign in with your VPN username and VPN password, or with your client area email and password, not a mix "
    "of the two. If your subscription has ended, renew it in the client area.");
// Expected when no answer arrives: a closed connection, the login time-out, or an origin the
// client does not contact.
const QString networkText
    = QStringLiteral("Marlune could not reach the server. Check your internet connection and try again.");

// Ids of the key model's rows in row order, so they can be compared with the order of the fixture
// array.
QStringList ids(const CryptoModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row), CryptoModel::IdRole).toString();
    return result;
}

} // namespace

// Sign-in: the login reply in the models and the cache, failures, keys, starter servers and what
// must never leave or be logged.
class TestApiClientSignIn : public QObject, private ApiClientFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startAccountApi(); }
    void init() { prepareClient(); }
    void cleanup() { releaseClient(); }

    void goodLoginFillsModelsAndCache();
    void keysFollowTheStealthSetting_data();
    void keysFollowTheStealthSetting();
    void stealthSwitchReloadsKeys();
    void failedLoginTextsAndCache_data();
    void failedLoginTextsAndCache();
    void failedLoginWithoutCacheLeavesModels();
    void nonObjectBodyLeavesModels_data();
    void nonObjectBodyLeavesModels();
    void replyCredentialsReplaceTyped_data();
    void replyCredentialsReplaceTyped();
    void passwordNeverFollowsARedirect();
    void answersSurviveATunnelChange_data();
    void answersSurviveATunnelChange();
    void networkPrefs_data();
    void networkPrefs();
    void secretsNeverLogged();
};

void TestApiClientSignIn::goodLoginFillsModelsAndCache()
{
    // A stored server name must survive sign-in and select the matching row. Storing a favourites
    // list, even an empty one, means /networkprefs/ is not asked, so the starter servers cannot
    // change the selection.
    m_settings->update("servername", "Netherlands - Amsterdam");
    m_settings->update("favouriteservers", QStringList());
    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);

    login();
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(failed.count(), 0);

    const QJsonArray servers = m_loginReply.value("servers").toArray();
    // One model row per server in the reply, and the reply is cached in settings exactly as
    // received.
    QCOMPARE(m_servers->rowCount(), servers.size());
    QCOMPARE(m_servers->currentItem().title, QStringLiteral("Netherlands - Amsterdam"));
    QCOMPARE(m_settings->loadServerSettings().object(), m_loginReply);
    QCOMPARE(
        m_client->protocolSettings(marlune::ProtocolEnumNS::WireGuard), m_loginReply.value("wgsettings").toObject());
    QCOMPARE(m_client->protocolSettings(marlune::ProtocolEnumNS::Awg), m_loginReply.value("awgsettings").toObject());
    // Any has no settings member of its own, so an empty object comes back.
    QCOMPARE(m_client->protocolSettings(marlune::ProtocolEnumNS::Any), QJsonObject());
    QCOMPARE(m_client->awg2Settings(), m_loginReply.value("awg2settings").toObject());

    const QJsonObject sent = requests("/login/desktop/").at(0).toObject();
    const QJsonObject headers = sent.value("headers").toObject();
    QCOMPARE(sent.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(headers.value("content-type").toString(), QStringLiteral("application/json"));
    QCOMPARE(headers.value("x-marlune-platform").toString(), QStringLiteral("windows"));
    QCOMPARE(headers.value("x-marlune-channel").toString(), QStringLiteral("windows_direct"));
    QCOMPARE(headers.value("x-marlune-version").toString(), QStringLiteral("3.3.0"));
    // A newline in the raw body shows that the JSON is sent indented, not compact.
    QVERIFY2(sent.value("body").toString().contains('\n'), "the login body is not indented");
    QVERIFY2(!sent.value("json").toObject().value("locale").toString().isEmpty(), "no locale sent");

    // The login_succeeded event also sets the analytics user and marks it as logged in.
    const QJsonObject event = lastEvent("login_succeeded");
    QCOMPARE(event.value("properties").toObject().value("method").toString(), QStringLiteral("password"));
    QVERIFY2(!event.value("user_id").toString().isEmpty(), "the analytics user was not set");
    QCOMPARE(event.value("user_properties").toObject().value("logged_in").toBool(), true);
}

void TestApiClientSignIn::keysFollowTheStealthSetting_data()
{
    QTest::addColumn<int>("stealth");
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QString>("expectedId"); // empty: one of the array's ids, picked and stored

    // With stealth, keys come from obfsids and the choice is stored under cryptoid; without it,
    // they come from cryptoids and are stored under wgcryptoid. A stored id missing from the
    // array, or a stealth id in WireGuard mode, makes the client pick one of the array's own ids.
    QTest::newRow("stealth, stored key") << 1 << "obfs-202"
                                         << "obfs-202";
    QTest::newRow("stealth, stored key gone") << 1 << "obfs-999"
                                              << "";
    QTest::newRow("stealth, nothing stored") << 1 << ""
                                             << "";
    QTest::newRow("wireguard, stored key") << 0 << "wg-102"
                                           << "wg-102";
    QTest::newRow("wireguard, stealth key stored") << 0 << "obfs-201"
                                                   << "";
}

void TestApiClientSignIn::keysFollowTheStealthSetting()
{
    QFETCH(int, stealth);
    QFETCH(QString, storedId);
    QFETCH(QString, expectedId);

    const QString idKey = stealth ? QStringLiteral("cryptoid") : QStringLiteral("wgcryptoid");
    const QString array = stealth ? QStringLiteral("obfsids") : QStringLiteral("cryptoids");
    m_settings->update("stealthconnection", stealth);
    m_settings->update(idKey, storedId);
    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    login();
    QTRY_COMPARE(succeeded.count(), 1);

    QStringList expectedIds;
    for (const QJsonValue &key : m_loginReply.value(array).toArray())
        expectedIds << key.toObject().value("id").toString();
    QCOMPARE(ids(*m_keys), expectedIds);

    const QString current = m_keys->currentItem().id;
    // With an empty expectedId the pick only has to be one of the array's ids; either way it must
    // be written back to the id setting.
    if (expectedId.isEmpty())
        QVERIFY2(expectedIds.contains(current), qPrintable("picked " + current));
    else
        QCOMPARE(current, expectedId);
    QCOMPARE(m_settings->value(idKey).toString(), current);
}

void TestApiClientSignIn::stealthSwitchReloadsKeys()
{
    QJsonObject reply = m_loginReply;
    // The reply is served with an empty obfsids array, so switching to stealth later has no keys
    // to load.
    reply.insert("obfsids", QJsonArray());
    QVERIFY(m_api->setScenario({ { "login_body", reply } }));
    m_settings->update("stealthconnection", 0);
    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    login();
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(m_keys->rowCount(), m_loginReply.value("cryptoids").toArray().size());

    // No stealth keys: nothing is picked, stored or selected.
    m_client->setStealthConnection(true);
    // The checks follow the call directly with no wait, so setStealthConnection both stores the
    // flag and reloads the key model synchronously.
    QCOMPARE(m_settings->value("stealthconnection").toInt(), 1);
    QCOMPARE(m_keys->rowCount(), 0);
    QVERIFY2(m_keys->getCurrentItem().isEmpty(), "a key is current without keys");
    QCOMPARE(m_settings->value("cryptoid").toString(), QString());

    m_client->setStealthConnection(false);
    QCOMPARE(m_settings->value("stealthconnection").toInt(), 0);
    // Switching back selects the WireGuard key stored at sign-in again.
    QCOMPARE(m_keys->currentItem().id, m_settings->value("wgcryptoid").toString());
}

void TestApiClientSignIn::failedLoginTextsAndCache_data()
{
    QTest::addColumn<QJsonObject>("scenario");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("403") << QJsonObject { { "login", "forbidden" } } << credentialsText << "credentials";
    QTest::newRow("429") << QJsonObject { { "login", "rate_limited" } } << credentialsText << "rate_limited";
    QTest::newRow("401") << QJsonObject { { "login", "status" }, { "login_status", 401 } } << credentialsText
                         << "server";
    QTest::newRow("503") << QJsonObject { { "login", "status" }, { "login_status", 503 } } << credentialsText
                         << "server";
    QTest::newRow("connection closed") << QJsonObject { { "login", "close" } } << networkText << "network";
    // With hang, the shortened login time-out set in the test ends the wait and is reported as a
    // network failure.
    QTest::newRow("no answer within the time-out") << QJsonObject { { "login", "hang" } } << networkText << "network";
}

void TestApiClientSignIn::failedLoginTextsAndCache()
{
    QFETCH(QJsonObject, scenario);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    // A cache of an earlier sign-in with two servers and two WireGuard keys; the stored choice is the
    // second of each, so only a real selection lands on it.
    QJsonObject cached = m_loginReply;
    const QJsonArray servers = m_loginReply.value("servers").toArray();
    const QJsonArray keys = m_loginReply.value("cryptoids").toArray();
    // Servers 1 and 3 of the fixture and its first two WireGuard keys, so the model row counts
    // below are 2 and differ from a fresh reply.
    cached.insert("servers", QJsonArray { servers.at(1), servers.at(3) });
    cached.insert("cryptoids", QJsonArray { keys.at(0), keys.at(1) });
    // The cache is written before login so the failure path has a reply to fall back on.
    QVERIFY(m_settings->updateServerSettings(QJsonDocument(cached)));
    m_settings->update("stealthconnection", 0);
    m_settings->update("servername", "United States - New York");
    m_settings->update("wgcryptoid", "wg-102");

    QVERIFY(m_api->setScenario(scenario));
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    // Shortened so the hang row fails well within the default QTRY wait.
    m_client->setLoginTimeout(500);
    login();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), text);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(lastEvent("login_failed").value("properties").toObject().value("reason").toString(), reason);

    // After the failure the models are filled from the cache, with the stored server and key
    // selected, which only a real selection reaches since both are the second entry.
    QCOMPARE(m_servers->rowCount(), 2);
    QCOMPARE(m_servers->currentItem().title, QStringLiteral("United States - New York"));
    QCOMPARE(m_keys->rowCount(), 2);
    QCOMPARE(m_keys->currentItem().id, QStringLiteral("wg-102"));
    QCOMPARE(m_client->protocolSettings(marlune::ProtocolEnumNS::WireGuard), cached.value("wgsettings").toObject());
    // The cache is not rewritten, and the typed credentials stay stored.
    QCOMPARE(m_settings->loadServerSettings().object(), cached);
    QCOMPARE(m_settings->value("username").toString(),
        m_accountApi.value("account").toObject().value("username").toString());
}

void TestApiClientSignIn::failedLoginWithoutCacheLeavesModels()
{
    // An origin the client may not talk to fails like an unreachable server.
    makeClient(QUrl(QStringLiteral("http://192.0.2.1")));
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    login();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), networkText);
    QCOMPARE(m_servers->rowCount(), 0);
    QCOMPARE(m_keys->rowCount(), 0);
    QCOMPARE(m_api->journal().size(), 0);
}

void TestApiClientSignIn::nonObjectBodyLeavesModels_data()
{
    QTest::addColumn<QJsonValue>("body");
    QTest::newRow("array") << QJsonValue(QJsonArray { 1, 2 });
    QTest::newRow("not json") << QJsonValue("<html>maintenance</html>");
}

void TestApiClientSignIn::nonObjectBodyLeavesModels()
{
    QFETCH(QJsonValue, body);
    // A valid cache is present, yet a body that is not an object must not load it into the models;
    // the cache itself stays unchanged.
    QVERIFY(m_settings->updateServerSettings(QJsonDocument(m_loginReply)));
    QVERIFY(m_api->setScenario({ { "login_body", body } }));
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    login();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), credentialsText);
    QCOMPARE(
        lastEvent("login_failed").value("properties").toObject().value("reason").toString(), QStringLiteral("server"));
    QVERIFY2(m_servers->rowCount() == 0 && m_keys->rowCount() == 0, "the cache was read for a bad body");
    QCOMPARE(m_client->awg2Settings(), QJsonObject());
    QCOMPARE(m_settings->loadServerSettings().object(), m_loginReply);
}

void TestApiClientSignIn::replyCredentialsReplaceTyped_data()
{
    QTest::addColumn<QJsonValue>("username");
    QTest::addColumn<QJsonValue>("password");
    QTest::addColumn<bool>("replaced");

    // The reply's username and password replace the typed ones only when the username is present
    // and the password is non-empty.
    QTest::newRow("both given") << QJsonValue("vpn-user") << QJsonValue("vpn-secret") << true;
    QTest::newRow("no user name") << QJsonValue(QJsonValue::Undefined) << QJsonValue("vpn-secret") << false;
    QTest::newRow("empty password") << QJsonValue("vpn-user") << QJsonValue("") << false;
}

void TestApiClientSignIn::replyCredentialsReplaceTyped()
{
    QFETCH(QJsonValue, username);
    QFETCH(QJsonValue, password);
    QFETCH(bool, replaced);

    QJsonObject reply = m_loginReply;
    reply.remove("username");
    reply.remove("password");
    // Undefined leaves the key out of the reply entirely, which differs from the empty string used
    // for the password.
    if (!username.isUndefined())
        reply.insert("username", username);
    reply.insert("password", password);
    QVERIFY(m_api->setScenario({ { "login_body", reply } }));

    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    // The test expects this call with a third argument of true to be recorded with the analytics
    // method auto instead of password.
    m_client->fetchData("typed@example.test", "typed-secret", true);
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(m_settings->value("username").toString(),
        replaced ? username.toString() : QStringLiteral("typed@example.test"));
    QCOMPARE(m_settings->value("password").toString(), replaced ? password.toString() : QStringLiteral("typed-secret"));
    QCOMPARE(
        lastEvent("login_succeeded").value("properties").toObject().value("method").toString(), QStringLiteral("auto"));
}

void TestApiClientSignIn::passwordNeverFollowsARedirect()
{
    StandInProcess elsewhere(
        StandInProcess::python(), { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(elsewhere.start(), qPrintable(elsewhere.output()));
    QVERIFY(
        m_api->setScenario({ { "login_redirect", elsewhere.origin().resolved(QUrl("/login/desktop/")).toString() } }));

    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    login();
    QTRY_COMPARE(failed.count(), 1);
    // A refused redirect reads as a server-side refusal, so the credentials text appears, not the
    // network one.
    QCOMPARE(failed.at(0).at(0).toString(), credentialsText);
    QCOMPARE(elsewhere.journal().size(), 0);
}

void TestApiClientSignIn::answersSurviveATunnelChange_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("tunnel");
    QTest::newRow("sign-in, tunnel up") << "login" << int(Vpn::ConnectionState::Connected);
    QTest::newRow("sign-in, tunnel error") << "login" << int(Vpn::ConnectionState::Error);
    QTest::newRow("starter servers, tunnel down") << "networkprefs" << int(Vpn::ConnectionState::Disconnected);
}

// The tunnel changes while the stand-in holds the answer back; the answer must still arrive.

void TestApiClientSignIn::answersSurviveATunnelChange()
{
    QFETCH(QString, route);
    QFETCH(int, tunnel);
    const QString path
        = route == QLatin1String("login") ? QStringLiteral("/login/desktop/") : QStringLiteral("/networkprefs/");
    // hold keeps the answer back until the scenario changes, so the tunnel state switches while
    // the request is still open.
    QVERIFY(m_api->setScenario({ { route, "hold" } }));
    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    login();
    QTRY_COMPARE(requests(path).size(), 1);

    m_client->onConnectionStateChanged(Vpn::ConnectionState(tunnel));
    QVERIFY(m_api->setScenario({ { route, QJsonValue::Null } }));
    QTRY_COMPARE(succeeded.count(), 1);
    // Success alone does not prove the follow-up /networkprefs/ answer was handled, so
    // favouriteservers being written is waited for as well.
    QTRY_VERIFY2(m_settings->contains("favouriteservers"), "the starter servers' answer was lost");
    QCOMPARE(failed.count(), 0);
    // Still one request: the tunnel change must not have sent it again.
    QCOMPARE(requests(path).size(), 1);
}

void TestApiClientSignIn::networkPrefs_data()
{
    QTest::addColumn<QVariant>("storedFavourites"); // invalid: the key is absent
    QTest::addColumn<QString>("storedServer");
    QTest::addColumn<int>("tunnel");
    QTest::addColumn<QJsonValue>("prefs"); // undefined: the fixture answer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QVariant>("favourites");

    // Each row states whether /networkprefs/ is asked and what servername and favourites result;
    // only the first row, with no stored server and the tunnel down, takes over a default server.
    const QStringList starters { "127.0.0.3", "127.0.0.5" };
    QTest::newRow("first sign-in") << QVariant() << "" << int(Vpn::Disconnected) << QJsonValue(QJsonValue::Undefined)
                                   << true << "Germany - Frankfurt" << QVariant(starters);
    // Any stored favourites, even an empty list, stop the request, and the stored list stays as it
    // is.
    QTest::newRow("favourites stored, even empty")
        << QVariant(QStringList()) << "" << int(Vpn::Disconnected) << QJsonValue(QJsonValue::Undefined) << false << ""
        << QVariant(QStringList());
    // A server already chosen is kept, but the starter favourites are still stored.
    QTest::newRow("server already chosen")
        << QVariant() << "Japan - Tokyo" << int(Vpn::Disconnected) << QJsonValue(QJsonValue::Undefined) << true
        << "Japan - Tokyo" << QVariant(starters);
    // With the tunnel up, the favourites are stored but no default server is selected.
    QTest::newRow("tunnel up") << QVariant() << "" << int(Vpn::Connected) << QJsonValue(QJsonValue::Undefined) << true
                               << "" << QVariant(starters);
    // A default address and favourite missing from the server list select nothing, and the unknown
    // favourite is dropped, leaving an empty list.
    QTest::newRow("default server unknown")
        << QVariant() << "" << int(Vpn::Disconnected)
        << QJsonValue(QJsonObject {
               { "favoriteservers", QJsonArray { "198.51.100.1" } }, { "defaultserver", "198.51.100.1" } })
        << true << "" << QVariant(QStringList());
    // Without favoriteservers in the answer, the favourites key stays absent.
    QTest::newRow("answer without a list")
        << QVariant() << "" << int(Vpn::Disconnected) << QJsonValue(QJsonObject { { "defaultserver", "127.0.0.2" } })
        << true << "" << QVariant();
}

void TestApiClientSignIn::networkPrefs()
{
    QFETCH(QVariant, storedFavourites);
    QFETCH(QString, storedServer);
    QFETCH(int, tunnel);
    QFETCH(QJsonValue, prefs);
    QFETCH(bool, asked);
    QFETCH(QString, server);
    QFETCH(QVariant, favourites);

    if (storedFavourites.isValid())
        m_settings->update("favouriteservers", storedFavourites);
    m_settings->update("servername", storedServer);
    // The tunnel state is set before login so the starter-server handling sees it when the answer
    // arrives.
    m_client->onConnectionStateChanged(Vpn::ConnectionState(tunnel));
    if (!prefs.isUndefined())
        QVERIFY(m_api->setScenario({ { "networkprefs_body", prefs } }));

    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    login();
    QTRY_COMPARE(succeeded.count(), 1);
    if (asked) {
        // One of these log lines marks the end of the networkprefs handling, so the checks below
        // do not run before the answer was processed.
        QTRY_VERIFY2(m_log->lines().filter(QRegularExpression("^No starter servers|^Starter favourites")).size() == 1,
            "the network preferences answer was not handled");
    }

    const QJsonArray sent = requests("/networkprefs/");
    QCOMPARE(sent.size(), asked ? 1 : 0);
    if (asked) {
        const QJsonObject headers = sent.at(0).toObject().value("headers").toObject();
        QCOMPARE(sent.at(0).toObject().value("method").toString(), QStringLiteral("GET"));
        // This GET carries none of the client headers that the login POST sends.
        QVERIFY2(!headers.contains("content-type") && !headers.contains("x-marlune-version"),
            "the network preferences request carries client headers");
    }
    QCOMPARE(m_settings->value("servername").toString(), server);
    if (!server.isEmpty())
        QCOMPARE(m_servers->currentItem().title, server);
    QCOMPARE(m_settings->contains("favouriteservers"), favourites.isValid());
    if (favourites.isValid()) {
        QCOMPARE(m_settings->value("favouriteservers").toStringList(), favourites.toStringList());
        // Each server row's favourite flag must agree with the stored list.
        for (const ServerItem &item : m_servers->items())
            QCOMPARE(m_servers->isFavourite(item.address), favourites.toStringList().contains(item.address));
    }
    if (asked && favourites.isValid()) {
        // The count rides on the next event.
        m_analytics->track("sign_out_pressed");
        // Expected to equal the number of stored favourites.
        QCOMPARE(lastEvent("sign_out_pressed").value("user_properties").toObject().value("favorites_count").toInt(),
            int(favourites.toStringList().size()));
    }
}

void TestApiClientSignIn::secretsNeverLogged()
{
    QSignalSpy succeeded(m_client.get(), &ApiClient::success);
    QSignalSpy failed(m_client.get(), &ApiClient::loginFailed);
    login();
    QTRY_COMPARE(succeeded.count(), 1);
    // A failed login after a good one, and then a key reload, bring the failure and key-switch
    // paths into the log as well.
    QVERIFY(m_api->setScenario({ { "login", "forbidden" } }));
    login();
    QTRY_COMPARE(failed.count(), 1);
    m_client->setStealthConnection(false);

    // The typed password, the reply's password, both psk values and every private key in both key
    // arrays.
    QStringList secrets { m_accountApi.value("account").toObject().value("password").toString(),
        m_loginReply.value("password").toString(), m_loginReply.value("awgsettings").toObject().value("psk").toString(),
        m_loginReply.value("awg2settings").toObject().value("psk").toString() };
    for (const char *array : { "cryptoids", "obfsids" }) {
        for (const QJsonValue &key : m_loginReply.value(QLatin1String(array)).toArray())
            secrets << key.toObject().value("privatekey").toString();
    }
    // An empty log would pass the scan trivially, so some output is required.
    QVERIFY2(!m_log->lines().isEmpty(), "nothing was logged");
    const QString log = m_log->lines().join('\n');
    for (const QString &secret : secrets)
        QVERIFY2(!log.contains(secret), qPrintable("a secret was logged: " + secret.left(4) + "..."));
    // The quoted servers key appears only if the raw login reply is logged.
    QVERIFY2(!log.contains("\"servers\""), "the login reply was logged");
}

QTEST_MAIN(TestApiClientSignIn)
#include "tst_apiclient_signin.moc"
