#include "apiclientfixture.h"

#include "core/buildconfig.h"
#include "jsonfixtures.h"

#include <QTest>

void ApiClientFixture::startAccountApi()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");

    m_loginReply = fixtureObject(QStringLiteral("login_reply.json"));
    m_accountApi = fixtureObject(QStringLiteral("account_api.json"));

    m_api = std::make_unique<StandInProcess>(StandInProcess::python(),
        QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")), QStringLiteral("--access-key"),
            QString::fromLatin1(marlune::build::apiAccessKey) });
    QVERIFY2(m_api->start(), qPrintable(m_api->output()));
}

void ApiClientFixture::prepareClient()
{
    m_home.clear();
    resetScenario();
    m_api->clearJournal();
    // A fresh capture per test function; the old one hands the handler back first.
    m_log.reset();
    m_log = std::make_unique<LogCapture>();

    // Shared pointers that go to both the client and the test, so a test can seed settings and
    // read the rows the client filled.
    m_servers.reset(new ServerModel);
    m_keys.reset(new CryptoModel);
    m_settings.reset(new ApplicationSettingsModel);
    // Events stay queued: nothing listens on the discard port.
    m_analytics.reset(new Analytics(m_settings, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9"))));
    makeClient(m_api->origin());
}

void ApiClientFixture::releaseClient()
{
    // Drops everything in the reverse order of creation, the client first.
    m_client.reset();
    m_analytics.reset();
    m_settings.reset();
    m_keys.reset();
    m_servers.reset();
}

void ApiClientFixture::makeClient(const QUrl &origin)
{
    // Replaces any existing client, so a test can call this again with another origin and keep the
    // same models.
    m_client = std::make_unique<ApiClient>(m_servers, m_keys, m_settings, m_analytics, nullptr, origin);
    // Keeps hanging scenarios short; single tests lower it further.
    m_client->setLoginTimeout(2000);
}

void ApiClientFixture::resetScenario()
{
    QJsonObject defaults;
    // Sets every scenario key the tests use to null; a test that puts one key back to null expects
    // the default answer again.
    for (const char *key : { "login", "login_status", "login_body", "login_redirect", "networkprefs",
             "networkprefs_status", "networkprefs_body", "geolocate", "geolocate_status", "geolocate_body",
             "networkprefs_redirect", "geolocate_redirect" })
        defaults.insert(QLatin1String(key), QJsonValue::Null);
    QVERIFY(m_api->setScenario(defaults));
}

void ApiClientFixture::login(const QString &user, const QString &password)
{
    const QJsonObject account = m_accountApi.value("account").toObject();
    // Empty arguments fall back to the fixture account, so login() with no arguments signs in as
    // that account.
    m_client->fetchData(user.isEmpty() ? account.value("username").toString() : user,
        password.isEmpty() ? account.value("password").toString() : password);
}

QJsonArray ApiClientFixture::requests(const QString &path)
{
    QJsonArray matching;
    for (const QJsonValue &entry : m_api->journal()) {
        if (entry.toObject().value("path").toString() == path)
            matching << entry;
    }
    return matching;
}

QJsonObject ApiClientFixture::lastEvent(const QString &name) const
{
    QJsonObject found;
    // A later match overwrites an earlier one, so the last queued event of that name wins; an
    // empty object means none was queued.
    for (const QJsonValue &event : m_analytics->queue()) {
        if (event.toObject().value("event").toString() == name)
            found = event.toObject();
    }
    return found;
}
