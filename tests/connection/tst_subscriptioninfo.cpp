/*
 * Tests for SubscriptionInfo against a local account API process run by StandInProcess. Each test
 * picks the process's answers with setScenario, and the process records every request in a
 * journal. initTestCase starts the process once. init resets the home folder, scenario, journal
 * and log capture, sets the locale to US English, and builds new settings with the VPN credentials
 * plus a SubscriptionInfo aimed at the process's origin. Tests start a request with
 * refreshIfNeeded and wait either for changed or for one logged "Subscription status not known:"
 * line.
 */
#include "connection/subscriptioninfo.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "logcapture.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The VPN credentials of the login reply fixture, which the stand-in knows.
const QString vpnUser = QStringLiteral("vpn-7f3a91c2");
// requestForm checks that neither this password nor the start of the digest sent in its place
// appears in the request body or in the log.
const QString vpnPassword = QStringLiteral("vpnpass-Q4m8Zt2w");

} // namespace

class TestSubscriptionInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void passwordDigest();
    void billingCycle_data();
    void billingCycle();
    void statusAnswers_data();
    void statusAnswers();
    void expirationWithoutWeekday();
    void requestForm();
    void asksAgainOnlyAfterAFailure();
    void missingCredentialsSendNothing_data();
    void missingCredentialsSendNothing();
    void resetWhileAsking();
    void digestNeverFollowsARedirectElsewhere_data();
    void digestNeverFollowsARedirectElsewhere();

private:
    // Counts journal entries whose path is the status endpoint; each comparison adds 0 or 1.
    int statusRequests();

    TemporaryHome m_home;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<StandInProcess> m_api;
    // Shared, because SubscriptionInfo receives the same settings object in its constructor.
    QSharedPointer<ApplicationSettingsModel> m_settings;
    std::unique_ptr<SubscriptionInfo> m_subscription;
};

void TestSubscriptionInfo::initTestCase()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");

    // The process gets the build's subscription salt, so it can recompute the digest the client
    // sends and answer only a match.
    m_api = std::make_unique<StandInProcess>(StandInProcess::python(),
        QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")), QStringLiteral("--salt"),
            QString::fromLatin1(marlune::build::subscriptionSalt) });
    QVERIFY2(m_api->start(), qPrintable(m_api->output()));
}

void TestSubscriptionInfo::init()
{
    m_home.clear();
    // Setting the three keys to null restores the default answer. With an empty scenario, "paid
    // plan" expects that default: a semiannual plan ending January 31, 2030.
    QVERIFY(m_api->setScenario({ { "status", QJsonValue::Null }, { "status_body", QJsonValue::Null },
        { "status_redirect", QJsonValue::Null } }));
    m_api->clearJournal();
    // A fresh capture per test function; the old one hands the handler back first.
    m_log.reset();
    m_log = std::make_unique<LogCapture>();
    // The expected dates are US English long dates without the weekday; another default locale
    // would change every one of them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    m_settings.reset(new ApplicationSettingsModel);
    m_settings->update("username", vpnUser);
    m_settings->update("password", vpnPassword);
    m_subscription = std::make_unique<SubscriptionInfo>(m_settings, nullptr, m_api->origin());
}

void TestSubscriptionInfo::cleanup()
{
    // The SubscriptionInfo is destroyed first, while the settings it holds still exist.
    m_subscription.reset();
    m_settings.reset();
}

int TestSubscriptionInfo::statusRequests()
{
    int count = 0;
    for (const QJsonValue &entry : m_api->journal())
        count += entry.toObject().value("path").toString() == QLatin1String("/status/v3/");
    return count;
}

void TestSubscriptionInfo::passwordDigest()
{
    // A fixed password and salt must give exactly this 100-character hex string, the same length
    // requestForm expects in the sent password field.
    const QByteArray digest = SubscriptionInfo::passwordDigest(QStringLiteral("vpnpass"), "TestSalt-18chars!!");
    QCOMPARE(digest,
        QByteArray("ba2b334d36656a5dd8e8e6cbe7b6efd893e37f396d6a77107171de89ea60b0b8d458caa717350ef520"
                   "ceaaaece7501163b74"));
}

// Plan names map to cycle keys either by word ("Semi-Annual", "Triennial") or by a count of months
// or years ("6 Month", "36-Month", "1 Year", "3 Years"). A name that matches none, such as
// "Lifetime", gives an empty cycle.
void TestSubscriptionInfo::billingCycle_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("cycle");
    QTest::newRow("Semi-Annual") << "Semi-Annual"
                                 << "semiannual";
    QTest::newRow("36-Month") << "36-Month"
                              << "triennial";
    QTest::newRow("6 Month") << "6 Month"
                             << "semiannual";
    QTest::newRow("3 Years") << "3 Years"
                             << "triennial";
    QTest::newRow("Triennial") << "Triennial"
                               << "triennial";
    QTest::newRow("Monthly") << "Monthly"
                             << "monthly";
    QTest::newRow("Annual") << "Annual"
                            << "annual";
    QTest::newRow("1 Year") << "1 Year"
                            << "annual";
    QTest::newRow("Lifetime") << "Lifetime"
                              << "";
}

void TestSubscriptionInfo::billingCycle()
{
    QFETCH(QString, plan);
    QFETCH(QString, cycle);
    QCOMPARE(SubscriptionInfo::billingCycle(plan), cycle);
}

void TestSubscriptionInfo::statusAnswers_data()
{
    QTest::addColumn<QJsonObject>("scenario");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("trial");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("expiration");

    // A trial clears the cycle even when a plan name is sent. An end date not given as yyyy-MM-dd
    // leaves the expiration empty while the status stays known. An unknown status, a body that is
    // not an object, and a 502 reply all leave it unknown.
    QTest::newRow("paid plan") << QJsonObject() << true << false << "semiannual"
                               << "January 31, 2030";
    QTest::newRow("trial ignores the plan name") << QJsonObject { { "status_body",
        QJsonObject { { "status", "trial" }, { "expiration", "2027-02-03" }, { "subscription", "Monthly" } } } }
                                                 << true << true << ""
                                                 << "February 3, 2027";
    QTest::newRow("paid, no end date") << QJsonObject { { "status_body",
        QJsonObject { { "status", "success" }, { "subscription", "1 Year" } } } }
                                       << true << false << "annual"
                                       << "";
    QTest::newRow("malformed end date") << QJsonObject { { "status_body",
        QJsonObject { { "status", "success" }, { "expiration", "31.01.2030" } } } }
                                        << true << false << ""
                                        << "";
    QTest::newRow("other status") << QJsonObject { { "status_body", QJsonObject { { "status", "expired" } } } } << false
                                  << false << ""
                                  << "";
    QTest::newRow("not an object") << QJsonObject { { "status_body", "[\"success\"]" } } << false << false << ""
                                   << "";
    QTest::newRow("server error") << QJsonObject { { "status", "status" }, { "status_status", 502 } } << false << false
                                  << ""
                                  << "";
}

void TestSubscriptionInfo::statusAnswers()
{
    QFETCH(QJsonObject, scenario);
    QFETCH(bool, known);
    QFETCH(bool, trial);
    QFETCH(QString, cycle);
    QFETCH(QString, expiration);

    QVERIFY(m_api->setScenario(scenario));
    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    m_subscription->refreshIfNeeded();
    // A known answer emits changed exactly once. A failure emits nothing and logs one line, whose
    // wait replaces the signal wait.
    if (known) {
        QTRY_COMPARE(changed.count(), 1);
    } else {
        QTRY_VERIFY2(m_log->lines().filter("Subscription status not known:").size() == 1, "the failure was not logged");
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(m_subscription->known(), known);
    QCOMPARE(m_subscription->trial(), trial);
    QCOMPARE(m_subscription->cycle(), cycle);
    QCOMPARE(m_subscription->expiration(), expiration);
}

// The US long format begins with the weekday, yet the expected text has none, so the weekday is
// stripped. After the locale switch the text changes with no new request, so the date is formatted
// when it is read.
void TestSubscriptionInfo::expirationWithoutWeekday()
{
    QVERIFY2(QLocale().dateFormat(QLocale::LongFormat).startsWith("dddd,"), "the locale's long format has no weekday");
    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    m_subscription->refreshIfNeeded();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(m_subscription->expiration(), QStringLiteral("January 31, 2030"));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(m_subscription->expiration(), QStringLiteral("31. Januar 2030"));
}

// init cleared the journal, so journal entry 0 is this refresh's request.
void TestSubscriptionInfo::requestForm()
{
    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    m_subscription->refreshIfNeeded();
    // The stand-in answers the plan only for the digest made with the build's salt.
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(m_subscription->known());

    const QJsonObject sent = m_api->journal().at(0).toObject();
    const QJsonObject headers = sent.value("headers").toObject();
    QCOMPARE(sent.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(headers.value("content-type").toString(), QStringLiteral("application/json"));
    QCOMPARE(headers.value("x-marlune-channel").toString(), QStringLiteral("windows_direct"));
    const QString body = sent.value("body").toString();
    QVERIFY2(!body.contains('\n') && !body.contains(' '), "the body is not compact");
    QVERIFY2(!body.contains(vpnPassword), "the password itself was sent");
    // 100 characters is the length of the digest, so the password field carries the digest and not
    // the password.
    QCOMPARE(sent.value("json").toObject().value("password").toString().size(), 100);
    // The 40 characters taken from the body start at the "password" key and reach into the digest;
    // that fragment must not be in the log.
    QVERIFY2(m_log->lines().filter(vpnPassword).isEmpty()
            && m_log->lines().filter(body.mid(body.indexOf("password"), 40)).isEmpty(),
        "the password or its digest was logged");
}

void TestSubscriptionInfo::asksAgainOnlyAfterAFailure()
{
    // "close" makes the process drop the connection, which counts as a failure.
    QVERIFY(m_api->setScenario({ { "status", "close" } }));
    m_subscription->refreshIfNeeded();
    QTRY_VERIFY2(m_log->lines().filter("Subscription status not known:").size() == 1, "the failure was not logged");
    // The network stack may resend a request whose connection was dropped; count from here.
    const int failed = statusRequests();

    QVERIFY(m_api->setScenario({ { "status", QJsonValue::Null } }));
    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    // After the failure a new refresh asks again, adding exactly one request.
    m_subscription->refreshIfNeeded();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(statusRequests(), failed + 1);

    // Once an answer is known, a further refresh sends nothing; the 200 ms wait gives a stray
    // request time to show.
    m_subscription->refreshIfNeeded();
    QTest::qWait(200);
    QCOMPARE(statusRequests(), failed + 1);
    QCOMPARE(changed.count(), 1);
}

void TestSubscriptionInfo::missingCredentialsSendNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("no user name") << "username";
    QTest::newRow("no password") << "password";
}

void TestSubscriptionInfo::missingCredentialsSendNothing()
{
    QFETCH(QString, key);
    // With one credential empty, the refresh sends nothing.
    m_settings->update(key, QString());
    m_subscription->refreshIfNeeded();
    m_settings->update(key, key == QLatin1String("username") ? vpnUser : vpnPassword);
    // Nothing was marked as asked: with the credentials back the request goes out.
    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    m_subscription->refreshIfNeeded();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(statusRequests(), 1);
}

void TestSubscriptionInfo::resetWhileAsking()
{
    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    m_subscription->refreshIfNeeded();
    QTRY_COMPARE(changed.count(), 1);

    // The first answer is known. After reset, which emits changed, the next refresh asks again,
    // and "hang" keeps that second request open.
    QVERIFY(m_api->setScenario({ { "status", "hang" } }));
    m_subscription->reset();
    QCOMPARE(changed.count(), 2);
    m_subscription->refreshIfNeeded();
    QTRY_COMPARE(statusRequests(), 2);

    // A reset during the open request emits changed, clears every value, and the aborted reply
    // later neither emits nor logs a failure.
    m_subscription->reset();
    QCOMPARE(changed.count(), 3);
    QVERIFY2(!m_subscription->known() && m_subscription->cycle().isEmpty() && m_subscription->expiration().isEmpty(),
        "reset left values behind");
    QTest::qWait(200);
    QCOMPARE(changed.count(), 3);
    QVERIFY2(m_log->lines().filter("Subscription status not known:").isEmpty(),
        "the aborted request was taken as a failure");
}

void TestSubscriptionInfo::digestNeverFollowsARedirectElsewhere_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("another port") << "127.0.0.1";
    QTest::newRow("another host name") << "localhost";
}

// An answer that sends the request to another origin must not carry the user name and the
// password digest there.
void TestSubscriptionInfo::digestNeverFollowsARedirectElsewhere()
{
    QFETCH(QString, host);
    // The second process runs without the salt on its own port, and the redirect target is its
    // status URL with the host replaced. The row names tell which part of the origin differs.
    StandInProcess elsewhere(StandInProcess::python(), { StandInProcess::supportFile("account_api.py") });
    QVERIFY2(elsewhere.start(), qPrintable(elsewhere.output()));
    QUrl target = elsewhere.origin().resolved(QUrl("/status/v3/"));
    target.setHost(host);
    QVERIFY(m_api->setScenario({ { "status_redirect", target.toString() } }));

    QSignalSpy changed(m_subscription.get(), &SubscriptionInfo::changed);
    m_subscription->refreshIfNeeded();
    // The redirect must end as a logged failure, with one request at the first process and none at
    // the second.
    QTRY_VERIFY2(m_log->lines().filter("Subscription status not known:").size() == 1, "the failure was not logged");
    QCOMPARE(statusRequests(), 1);
    QCOMPARE(elsewhere.journal().size(), 0);
    QVERIFY2(!m_subscription->known(), "a redirected answer was taken");
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestSubscriptionInfo)
#include "tst_subscriptioninfo.moc"
