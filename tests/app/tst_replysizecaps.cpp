#include "breach/breachscanner.h"
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/subscriptioninfo.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "logcapture.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Resident memory is measured here: under the address sanitizer freed memory goes back at once,
// not into its quarantine, which would count as the client's.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=0";
}
#endif
#endif

namespace {

// The requests of the account API and the events endpoint, each with the cap of its reply.
enum class Request {
    SignIn,
    NetworkPrefs,
    Ip,
    Subscription,
    Events,
    BreachList,
    BreachCheck,
    BreachSettings,
    BreachAck,
};

constexpr qint64 signInCap = qint64(8) << 20;
constexpr qint64 replyCap = qint64(1) << 20;
constexpr qint64 breachCap = qint64(16) << 20;

// The resident memory of this process in bytes: now, or the most since the last resetPeakMemory.
qint64 residentBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// What a stand-in's "progress_file" says: the bytes of the body sent so far, and its state.
struct SendingProgress
{
    qint64 sent = -1;
    QByteArray state;
};

SendingProgress readProgress(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> words = file.readLine().simplified().split(' ');
    if (words.size() != 2)
        return {};
    return { words.at(0).toLongLong(), words.at(1) };
}

// Holds this thread, and with it every reading of a reply, while the stand-in sends: until it has
// sent `enough`, or all of its body, or can send no more because what the client's network layer
// takes unread is full. Only then does a client that reads without a bound show it however fast
// the machine is: its network layer has taken all the stand-in sent.
bool holdWhileTheStandInSends(const QString &progressPath, qint64 enough)
{
    constexpr qint64 blockedMs = 2000;
    QElapsedTimer total;
    total.start();
    QElapsedTimer unchanged;
    unchanged.start();
    qint64 last = -1;
    while (total.elapsed() < 120000) {
        const SendingProgress progress = readProgress(progressPath);
        if (progress.state == "done" || progress.sent >= enough)
            return true;
        if (progress.sent != last) {
            last = progress.sent;
            unchanged.restart();
        } else if (unchanged.elapsed() >= blockedMs) {
            return true;
        }
        QThread::msleep(10);
    }
    return false;
}

const QPair<QString, QString> demoAccount { QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password") };
// The VPN credentials of the login reply fixture, which the stand-in knows.
const QPair<QString, QString> vpnAccount { QStringLiteral("vpn-7f3a91c2"), QStringLiteral("vpnpass-Q4m8Zt2w") };

} // namespace

Q_DECLARE_METATYPE(Request)

// Every reply from the account API and the events endpoint has a size cap: a stand-in serves the
// request's good answer padded to its cap, which is believed, or to one byte more, which ends the
// request as its time-out would: a failure, nothing cached, nothing of it believed. Nor does a
// reply that trickles keep its request waiting, while a slow but steady one comes whole.
class TestReplySizeCaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void replyAtOrPastItsCap_data();
    void replyAtOrPastItsCap();
    void fastReplyFarPastItsCapIsCutAsItComes_data();
    void fastReplyFarPastItsCapIsCutAsItComes();
    void slowSteadySignInComesWhole_data();
    void slowSteadySignInComesWhole();
    void tricklingReplyEnds_data();
    void tricklingReplyEnds();

private:
    // Runs the request against a reply of `bytes`: whether the client believed the answer.
    void signIn(qint64 bytes, bool &believed);
    void networkPrefs(qint64 bytes, bool &believed);
    void ip(qint64 bytes, bool &believed);
    void subscription(qint64 bytes, bool &believed);
    void events(qint64 bytes, bool &believed);
    void breach(Request request, qint64 bytes, bool &believed);

    std::unique_ptr<ApiClient> newApiClient();
    int journalCount(StandInProcess &standIn, const QString &path);

    TemporaryHome m_home;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<StandInProcess> m_api;
    std::unique_ptr<StandInProcess> m_events;
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<ServerModel> m_servers;
    QSharedPointer<CryptoModel> m_keys;
    QSharedPointer<Analytics> m_analytics;
};

void TestReplySizeCaps::initTestCase()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");
    m_api = std::make_unique<StandInProcess>(StandInProcess::python(),
        QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")), QStringLiteral("--access-key"),
            QString::fromLatin1(marlune::build::apiAccessKey) });
    QVERIFY2(m_api->start(), qPrintable(m_api->output()));
    m_events = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("events_server.py")) });
    QVERIFY2(m_events->start(), qPrintable(m_events->output()));
}

void TestReplySizeCaps::init()
{
    m_home.clear();
    QJsonObject defaults;
    for (const char *key : { "login_bytes", "networkprefs_bytes", "geolocate_bytes", "status_bytes", "breaches_bytes" })
        defaults.insert(QLatin1String(key), QJsonValue::Null);
    for (const char *key : { "delivery", "delivery_rate", "progress_file", "body_gate" })
        defaults.insert(QLatin1String(key), QJsonValue::Null);
    QVERIFY(m_api->setScenario(defaults));
    QVERIFY(m_events->setScenario(
        { { QStringLiteral("body_bytes"), QJsonValue::Null }, { QStringLiteral("delivery"), QJsonValue::Null } }));
    QNetworkAccessManager network;
    QNetworkReply *reset
        = network.post(QNetworkRequest(m_api->origin().resolved(QUrl("/__breaches/reset"))), QByteArray());
    QTRY_VERIFY(reset->isFinished());
    delete reset;
    m_api->clearJournal();
    m_events->clearJournal();

    m_log = std::make_unique<LogCapture>();
    m_settings.reset(new ApplicationSettingsModel);
    m_servers.reset(new ServerModel);
    m_keys.reset(new CryptoModel);
    // Events stay queued: nothing listens on the discard port.
    m_analytics.reset(new Analytics(m_settings, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9"))));
}

void TestReplySizeCaps::cleanup()
{
    m_analytics.reset();
    m_keys.reset();
    m_servers.reset();
    m_settings.reset();
    m_log.reset();
}

void TestReplySizeCaps::replyAtOrPastItsCap_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<bool>("past");
    QTest::addColumn<QString>("delivery");

    const struct
    {
        const char *name;
        Request request;
        qint64 cap;
        bool atCapToo;
    } requests[] = {
        { "sign-in", Request::SignIn, signInCap, true },
        { "network preferences", Request::NetworkPrefs, replyCap, true },
        { "IP information", Request::Ip, replyCap, true },
        { "subscription", Request::Subscription, replyCap, true },
        { "events", Request::Events, replyCap, true },
        { "breach report", Request::BreachList, breachCap, true },
        { "breach check", Request::BreachCheck, breachCap, false },
        { "breach settings", Request::BreachSettings, breachCap, false },
        { "breach review", Request::BreachAck, breachCap, false },
    };
    for (const auto &row : requests) {
        if (row.atCapToo)
            QTest::addRow("%s at its cap", row.name) << row.request << row.cap << false << QString();
        QTest::addRow("%s one byte past its cap", row.name) << row.request << row.cap << true << QString();
    }
    // However the body is framed, it is counted as it is read: decompressed, for gzip.
    const struct
    {
        const char *name;
        Request request;
        qint64 cap;
    } framedRequests[] = {
        { "sign-in", Request::SignIn, signInCap },
        { "IP information", Request::Ip, replyCap },
        { "events", Request::Events, replyCap },
    };
    for (const auto &row : framedRequests) {
        for (const char *delivery : { "chunked", "unsized", "gzip" }) {
            QTest::addRow("%s, %s, at its cap", row.name, delivery)
                << row.request << row.cap << false << QString::fromLatin1(delivery);
            QTest::addRow("%s, %s, one byte past its cap", row.name, delivery)
                << row.request << row.cap << true << QString::fromLatin1(delivery);
        }
    }
}

void TestReplySizeCaps::replyAtOrPastItsCap()
{
    QFETCH(Request, request);
    QFETCH(qint64, cap);
    QFETCH(bool, past);
    QFETCH(QString, delivery);

    if (!delivery.isEmpty()) {
        QVERIFY(m_api->setScenario({ { "delivery", delivery } }));
        QVERIFY(m_events->setScenario({ { "delivery", delivery } }));
    }
    const qint64 bytes = past ? cap + 1 : cap;
    bool believed = false;
    switch (request) {
    case Request::SignIn:
        signIn(bytes, believed);
        break;
    case Request::NetworkPrefs:
        networkPrefs(bytes, believed);
        break;
    case Request::Ip:
        ip(bytes, believed);
        break;
    case Request::Subscription:
        subscription(bytes, believed);
        break;
    case Request::Events:
        events(bytes, believed);
        break;
    default:
        breach(request, bytes, believed);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(believed == !past, past ? "a reply past its cap was believed" : "a reply at its cap was refused");
    const QString cutLine = QStringLiteral("is larger than its cap of %1 bytes").arg(cap);
    QVERIFY2(m_log->contains(cutLine) == past, qPrintable(m_log->lines().join('\n')));
}

// However fast a reply far past its cap comes, the client reads no more than the cap of it: the
// network layer reads a fast chunked body whole before it tells of any of it, unless it is bounded.
// The client is held while the stand-in sends, so that the stand-in outpaces it every time.
void TestReplySizeCaps::fastReplyFarPastItsCapIsCutAsItComes_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<bool>("cutByTheCap");
    QTest::newRow("chunked") << "chunked" << true;
    QTest::newRow("without a length") << "unsized" << true;
    // Far past the ratio of anything real, the network layer refuses it first as a bomb.
    QTest::newRow("gzip") << "gzip" << false;
}

void TestReplySizeCaps::fastReplyFarPastItsCapIsCutAsItComes()
{
    QFETCH(QString, delivery);
    QFETCH(bool, cutByTheCap);
    constexpr qint64 replyBytes = qint64(256) << 20;
    // The cap, the network layer's own buffers and the heap's slack; far below the whole reply.
    constexpr qint64 allowedGrowth = signInCap + (qint64(24) << 20);
    // What the stand-in gets to send while the client is held, were nothing bounded.
    constexpr qint64 enough = allowedGrowth + (qint64(64) << 20);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString progressPath = folder.filePath(QStringLiteral("progress"));
    const QString gatePath = folder.filePath(QStringLiteral("gate"));
    QVERIFY(m_api->setScenario({ { "login_bytes", replyBytes }, { "delivery", delivery },
        { "progress_file", progressPath }, { "body_gate", gatePath } }));
    const auto client = newApiClient();
    QSignalSpy success(client.get(), &ApiClient::success);
    QSignalSpy failed(client.get(), &ApiClient::loginFailed);
    QVERIFY2(resetPeakMemory(), "the peak of resident memory cannot be reset");
    const qint64 before = residentBytes("VmRSS:");
    QElapsedTimer elapsed;
    elapsed.start();
    client->fetchData(demoAccount.first, demoAccount.second);
    // The answer's headers are in; its body comes only once the client is held.
    QTRY_COMPARE_WITH_TIMEOUT(readProgress(progressPath).state, QByteArray("waiting"), 30000);
    QFile gate(gatePath);
    QVERIFY(gate.open(QIODevice::WriteOnly));
    gate.close();
    QVERIFY2(holdWhileTheStandInSends(progressPath, enough), "the stand-in neither sent nor stopped");
    const SendingProgress held = readProgress(progressPath);
    QTRY_VERIFY_WITH_TIMEOUT(success.count() + failed.count() == 1, 60000);
    const qint64 growth = residentBytes("VmHWM:") - before;
    qInfo("%s reply of %lld MiB: %.1f MiB sent while the client was held, cut after %lld ms, resident memory "
          "grew by %.1f MiB at most",
        qPrintable(delivery), replyBytes >> 20, held.sent / 1048576.0, elapsed.elapsed(), growth / 1048576.0);
    QCOMPARE(failed.count(), 1);
    // Cut as it came, not ended by its pace.
    QVERIFY2(
        !m_log->contains(QStringLiteral("came or went in")) && !m_log->contains(QStringLiteral("did not come whole")),
        qPrintable(m_log->lines().join('\n')));
    QVERIFY2(m_settings->loadServerSettings().isEmpty(), "a part of a reply was cached");
    if (cutByTheCap)
        QVERIFY2(m_log->contains(QStringLiteral("is larger than its cap of %1 bytes").arg(signInCap)),
            qPrintable(m_log->lines().join('\n')));
    QVERIFY2(growth < allowedGrowth, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
}

// A sign-in reply that comes slowly but steadily comes whole, however long that takes: 600 KB at
// 16 KiB/s takes 37 s, past the 30 s that once ended every reply. Without a length it is the same,
// here at a lower rate for longer than the login's time-out, shortened to 3 s.
void TestReplySizeCaps::slowSteadySignInComesWhole_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<int>("loginTimeoutMs");
    QTest::newRow("600 KB at 16 KiB/s, with its length") << qint64(600000) << 16384 << "length" << 30000;
    QTest::newRow("40 KiB at 4 KiB/s, without a length") << qint64(40960) << 4096 << "unsized" << 3000;
}

void TestReplySizeCaps::slowSteadySignInComesWhole()
{
    QFETCH(qint64, bytes);
    QFETCH(int, rate);
    QFETCH(QString, delivery);
    QFETCH(int, loginTimeoutMs);
    QVERIFY(m_api->setScenario({ { "login_bytes", bytes }, { "delivery", delivery }, { "delivery_rate", rate } }));
    const auto client = newApiClient();
    client->setLoginTimeout(loginTimeoutMs);
    QSignalSpy success(client.get(), &ApiClient::success);
    QSignalSpy failed(client.get(), &ApiClient::loginFailed);
    QElapsedTimer elapsed;
    elapsed.start();
    client->fetchData(demoAccount.first, demoAccount.second);
    QTRY_VERIFY_WITH_TIMEOUT(success.count() + failed.count() == 1, 180000);
    qInfo("%lld bytes at %d B/s: %s after %lld ms", bytes, rate, success.count() ? "signed in" : "failed",
        elapsed.elapsed());
    QVERIFY2(success.count() == 1, qPrintable(m_log->lines().join('\n')));
    QVERIFY2(elapsed.elapsed() > loginTimeoutMs, "the reply came faster than the row assumes");
    QVERIFY(!m_settings->loadServerSettings().isEmpty());
}

// A reply that trickles in under its cap, a byte a second, never trips a time-out that waits for
// a pause, nor would it end within a deadline that follows its length for hours; fewer than 1 KiB
// in 15 s ends it.
void TestReplySizeCaps::tricklingReplyEnds_data()
{
    QTest::addColumn<Request>("request");
    QTest::newRow("sign-in") << Request::SignIn;
    QTest::newRow("breach report") << Request::BreachList;
}

void TestReplySizeCaps::tricklingReplyEnds()
{
    QFETCH(Request, request);
    QVERIFY(m_api->setScenario({ { "delivery_rate", 1 } }));
    const QString cutLine = QStringLiteral("is cut: fewer than 1024 bytes came or went in 15 s");

    if (request == Request::SignIn) {
        const auto client = newApiClient();
        QSignalSpy failed(client.get(), &ApiClient::loginFailed);
        client->fetchData(demoAccount.first, demoAccount.second);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
        QVERIFY2(failed.at(0).at(0).toString().contains("could not reach the server"),
            qPrintable(failed.at(0).at(0).toString()));
        QVERIFY2(m_settings->loadServerSettings().isEmpty(), "a part of a reply was cached");
    } else {
        BreachScanner scanner([] { return demoAccount; }, nullptr, m_api->origin());
        scanner.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(scanner.lastError(), int(BreachRequests::NoConnection), 60000);
        QVERIFY(!scanner.hasReport());
    }
    QVERIFY2(m_log->contains(cutLine), qPrintable(m_log->lines().join('\n')));
}

std::unique_ptr<ApiClient> TestReplySizeCaps::newApiClient()
{
    return std::make_unique<ApiClient>(m_servers, m_keys, m_settings, m_analytics, nullptr, m_api->origin());
}

int TestReplySizeCaps::journalCount(StandInProcess &standIn, const QString &path)
{
    int count = 0;
    for (const QJsonValue &entry : standIn.journal())
        count += entry.toObject().value("path").toString() == path ? 1 : 0;
    return count;
}

void TestReplySizeCaps::signIn(qint64 bytes, bool &believed)
{
    QVERIFY(m_api->setScenario({ { "login_bytes", bytes } }));
    const auto client = newApiClient();
    QSignalSpy success(client.get(), &ApiClient::success);
    QSignalSpy failed(client.get(), &ApiClient::loginFailed);
    client->fetchData(demoAccount.first, demoAccount.second);
    QTRY_VERIFY_WITH_TIMEOUT(success.count() + failed.count() == 1, 30000);
    believed = success.count() == 1;
    if (believed) {
        QVERIFY(!m_settings->loadServerSettings().isEmpty());
        QVERIFY(m_servers->rowCount() > 0);
        return;
    }
    // As the time-out ends it: the network text, nothing cached, no server taken from it.
    QVERIFY2(failed.at(0).at(0).toString().contains("could not reach the server"),
        qPrintable(failed.at(0).at(0).toString()));
    QVERIFY2(m_settings->loadServerSettings().isEmpty(), "a reply past its cap was cached");
    QCOMPARE(m_servers->rowCount(), 0);
}

void TestReplySizeCaps::networkPrefs(qint64 bytes, bool &believed)
{
    QVERIFY(m_api->setScenario({ { "networkprefs_bytes", bytes } }));
    const auto client = newApiClient();
    client->fetchData(demoAccount.first, demoAccount.second);
    QTRY_VERIFY_WITH_TIMEOUT(m_settings->contains("favouriteservers") || m_log->contains("No starter servers:"), 30000);
    believed = m_settings->contains("favouriteservers");
}

void TestReplySizeCaps::ip(qint64 bytes, bool &believed)
{
    QVERIFY(m_api->setScenario({ { "geolocate_bytes", bytes } }));
    const auto client = newApiClient();
    client->setIpPollTimings(60000, 3000, 100);
    QSignalSpy fetched(client.get(), &ApiClient::userIPDataFetched);
    client->fetchIPData();
    // A cut reply is a failed poll: the poll asks again, as after a time-out.
    QTRY_VERIFY_WITH_TIMEOUT(fetched.count() == 1 || journalCount(*m_api, "/geolocateip/v2/") >= 3, 30000);
    client->stopIPDataFetch();
    believed = fetched.count() == 1;
}

void TestReplySizeCaps::subscription(qint64 bytes, bool &believed)
{
    QVERIFY(m_api->setScenario({ { "status_bytes", bytes } }));
    m_settings->update("username", vpnAccount.first);
    m_settings->update("password", vpnAccount.second);
    SubscriptionInfo subscription(m_settings, nullptr, m_api->origin());
    subscription.refreshIfNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(subscription.known() || m_log->contains("Subscription status not known:"), 30000);
    believed = subscription.known();
}

void TestReplySizeCaps::events(qint64 bytes, bool &believed)
{
    QVERIFY(m_events->setScenario({ { "body_bytes", bytes } }));
    Analytics analytics(m_settings, nullptr, m_events->origin());
    analytics.track("sign_out_pressed");
    analytics.send();
    QTRY_VERIFY_WITH_TIMEOUT(journalCount(*m_events, "/v1/events") == 1 && analytics.inFlightCount() == 0, 30000);
    believed = analytics.queue().isEmpty();
    // Past its cap the batch stays queued for a later try, as after a time-out.
    if (!believed)
        QVERIFY(analytics.retryPending());
}

void TestReplySizeCaps::breach(Request request, qint64 bytes, bool &believed)
{
    QVERIFY(m_api->setScenario({ { "breaches_bytes", bytes } }));
    BreachScanner scanner([] { return demoAccount; }, nullptr, m_api->origin());
    switch (request) {
    case Request::BreachCheck:
        scanner.check();
        break;
    case Request::BreachSettings:
        scanner.setEmailAlerts(false);
        break;
    case Request::BreachAck:
        scanner.markAllReviewed();
        break;
    default:
        scanner.refresh();
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(scanner.hasReport() || scanner.lastError() != BreachRequests::NoError, 30000);
    believed = scanner.hasReport();
    if (!believed)
        QCOMPARE(scanner.lastError(), int(BreachRequests::NoConnection));
}

QTEST_MAIN(TestReplySizeCaps)
#include "tst_replysizecaps.moc"
