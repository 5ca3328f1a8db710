#include "breach/breachscanner.h"
#include "logcapture.h"
#include "standinprocess.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

// Returned by every WireScanner's credential callback and also posted by serviceReport, so the
// scanner and the direct read see the same account; the username is checked in every request body.
const QPair<QString, QString> demoAccount { QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password") };

// The real scanner, its time-out shortened for the test that waits for it.
class WireScanner : public BreachScanner
{
public:
    // The lambda hands the scanner the demo credentials whenever it asks; the default keeps the
    // library's transfer time-out, and only silentServerTimesOut passes a shorter one.
    WireScanner(const QUrl &origin, int timeoutMs = BreachRequests::transferTimeoutMs)
        : BreachScanner([] { return demoAccount; }, nullptr, origin)
    {
        setTransferTimeout(timeoutMs);
    }
};

QList<QJsonObject> breachRequests(StandInProcess &standIn)
{
    QList<QJsonObject> requests;
    for (const QJsonValue &entry : standIn.journal()) {
        if (entry["path"].toString().startsWith("/dbs/breaches/"))
            requests << entry.toObject();
    }
    return requests;
}

// One POST to the stand-in, its answer waited for; a status of 0 when none came.
QPair<int, QJsonObject> postToStandIn(StandInProcess &standIn, const QString &path, const QJsonObject &body)
{
    // A manager local to the call; the reply is deleted below before the manager goes out of
    // scope.
    QNetworkAccessManager network;
    QNetworkRequest request(standIn.origin().resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A reply that finished before the connect has already emitted finished, so exec would sit out
    // the whole 30 s cap.
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An empty or non-JSON body parses to an empty object, so callers see missing keys rather than
    // an error.
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return { status, answer };
}

// The account as the service holds it, read past the scanner.
QJsonObject serviceReport(StandInProcess &standIn)
{
    return postToStandIn(standIn, QStringLiteral("/dbs/breaches/"),
        { { "username", demoAccount.first }, { "password", demoAccount.second } })
        .second;
}

// A breach counts as unreviewed when acknowledged_at is missing, null or an empty string, since
// toString gives an empty string for all three; the breach_count scenario of 6 breaches gives 4.
int unreviewedIn(const QJsonObject &report)
{
    const QJsonArray breaches = report["breaches"].toArray();
    return int(std::count_if(breaches.begin(), breaches.end(),
        [](const QJsonValue &breach) { return breach["acknowledged_at"].toString().isEmpty(); }));
}

const QString listPath = QStringLiteral("/dbs/breaches/");
const QString settingsPath = QStringLiteral("/dbs/breaches/settings/");
const QString ackPath = QStringLiteral("/dbs/breaches/ack/");

// The stand-in's breach_count scenario: Breach00001 is one of the four not reviewed.
constexpr int madeUpBreaches = 6;
// The ordering tests derive from this: reviewing Breach00001 leaves 4 - 1 = 3, reviewing all
// leaves 0.
constexpr int madeUpUnreviewed = 4;

// A busy machine may be slow to carry an answer; nothing here waits this long when it works.
constexpr int answerWaitMs = 20000;

// Maps a path to the word in the scanner's "Breach scanner <word> answered" log line; any path
// other than the list and settings paths falls through to "ack".
QString logWord(const QString &path)
{
    if (path == listPath)
        return QStringLiteral("list");
    return path == settingsPath ? QStringLiteral("settings") : QStringLiteral("ack");
}

} // namespace

// The scanner against the account API stand-in: what goes over the wire and the demo account's
// whole road, from the report to a check that finds a breach, its review and the watch setting.
class TestBreachWire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void requestsOnTheWire();
    void checkFindsANewBreachAndReviewsIt();
    void crossOriginRedirectIsRefused();
    void silentServerTimesOut();
    void clearAndDestroyWhileRepliesAreInFlight();
    void refusedOrigin();
    void answersInAnyOrderEndOnTheServiceState_data();
    void answersInAnyOrderEndOnTheServiceState();
    void overlappingChangesEndOnTheServiceState_data();
    void overlappingChangesEndOnTheServiceState();

private:
    // Has the service handle the oldest request held on the path and answer it (with the status,
    // when one is given, and nothing changed), then waits until the scanner has read the answer.
    bool release(const LogCapture &log, const QString &path, int failureStatus = 0);
    // Has the service handle the oldest request held on the path, its answer held back.
    bool handleOnly(const QString &path);

    std::unique_ptr<StandInProcess> m_api;
};

bool TestBreachWire::release(const LogCapture &log, const QString &path, int failureStatus)
{
    const QString answered = QStringLiteral("Breach scanner %1 answered").arg(logWord(path));
    const int before = log.count(answered);
    QJsonObject body { { "path", path } };
    if (failureStatus)
        body.insert("status", failureStatus);
    if (postToStandIn(*m_api, QStringLiteral("/__breaches/release"), body).first != 200)
        return false;
    return QTest::qWaitFor([&] { return log.count(answered) > before; }, answerWaitMs);
}

bool TestBreachWire::handleOnly(const QString &path)
{
    return postToStandIn(*m_api, QStringLiteral("/__breaches/release"), { { "path", path }, { "answer", false } }).first
        == 200;
}

void TestBreachWire::initTestCase()
{
    m_api = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(m_api->start(), qPrintable(m_api->output()));
}

void TestBreachWire::init()
{
    // Null clears each scenario key an earlier test may have set, such as breach_queue, which
    // would otherwise hold this test's requests.
    QVERIFY(m_api->setScenario({ { "breaches", QJsonValue::Null }, { "breaches_redirect", QJsonValue::Null },
        { "breach_check_seconds", QJsonValue::Null }, { "breach_count", QJsonValue::Null },
        { "breach_queue", QJsonValue::Null } }));
    QNetworkAccessManager network;
    QNetworkRequest request(m_api->origin().resolved(QUrl("/__breaches/reset")));
    QNetworkReply *reply = network.post(request, QByteArray());
    // The reset must finish before the journal is cleared, or its entry could arrive after the
    // clear.
    QTRY_VERIFY(reply->isFinished());
    reply->deleteLater();
    m_api->clearJournal();
}

void TestBreachWire::requestsOnTheWire()
{
    // A refresh followed by one settings change, so exactly two breach requests are expected, in
    // that order.
    WireScanner scanner(m_api->origin());
    scanner.refresh();
    QTRY_VERIFY(scanner.hasReport());
    scanner.setEmailAlerts(false);
    QTRY_VERIFY(!scanner.isSaving());

    const QList<QJsonObject> requests = breachRequests(*m_api);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0)["path"].toString(), QStringLiteral("/dbs/breaches/"));
    QCOMPARE(requests.at(1)["path"].toString(), QStringLiteral("/dbs/breaches/settings/"));
    for (const QJsonObject &request : requests) {
        QCOMPARE(request["method"].toString(), QStringLiteral("POST"));
        const QJsonObject headers = request["headers"].toObject();
        QCOMPARE(headers["content-type"].toString(), QStringLiteral("application/json"));
        QCOMPARE(headers["x-marlune-platform"].toString(), QStringLiteral("windows"));
        QCOMPARE(headers["x-marlune-channel"].toString(), QStringLiteral("windows_direct"));
        QCOMPARE(headers["x-marlune-version"].toString(), QStringLiteral("3.3.0"));
        const QString body = request["body"].toString();
        // Compact JSON is checked by the absence of spaces and newlines, which works only because
        // the demo username and password contain neither.
        QVERIFY2(!body.contains(' ') && !body.contains('\n'), qPrintable("not compact: " + body));
        QCOMPARE(request["json"]["username"].toString(), demoAccount.first);
        // The credentials travel only in the POST body, never in the query string.
        QVERIFY2(request["query"].toObject().isEmpty(), "nothing of the account goes into the address");
    }
    // The settings body carries exactly three keys; toBool(true) makes a missing email_alerts fail
    // the comparison rather than pass as false.
    QCOMPARE(requests.at(1)["json"].toObject().size(), 3);
    QCOMPARE(requests.at(1)["json"]["email_alerts"].toBool(true), false);
    QCOMPARE(scanner.report()["watch"].toMap()["email_alerts"].toBool(), false);
}

void TestBreachWire::checkFindsANewBreachAndReviewsIt()
{
    QVERIFY(m_api->setScenario({ { "breach_check_seconds", 1 } }));
    WireScanner scanner(m_api->origin());
    scanner.refresh();
    QTRY_VERIFY(scanner.hasReport());
    QCOMPARE(scanner.stateName(), QStringLiteral("found"));
    // The default scenario starts the account with one unreviewed breach, which the check then
    // raises to two.
    QCOMPARE(scanner.unreviewedCount(), 1);

    scanner.check();
    QTRY_COMPARE(scanner.stateName(), QStringLiteral("checking"));
    QVERIFY(scanner.checkWaitsUntil().isValid());
    // The next poll, 5 s on, finds what the check found.
    QTRY_COMPARE_WITH_TIMEOUT(scanner.unreviewedCount(), 2, 15000);
    QCOMPARE(scanner.stateName(), QStringLiteral("found"));
    const QVariantMap found = scanner.breach("Lumenbank");
    QCOMPARE(found["title"].toString(), QStringLiteral("Lumen Bank Rewards"));
    QVERIFY2(!found["description"].toString().contains("javascript"), "the description is sanitised");

    // A second check within the hour is refused with the server's time.
    const QDateTime waits = scanner.checkWaitsUntil();
    // The spy is made just before the second check, so only the re-read caused by the refusal is
    // counted.
    QSignalSpy reports(&scanner, &BreachScanner::reportChanged);
    scanner.check();
    // The refused check reads the report again.
    QTRY_COMPARE(reports.count(), 1);
    QVERIFY(!scanner.isSaving());
    // A refused check keeps the same wait time and is not reported as an error.
    QCOMPARE(scanner.checkWaitsUntil(), waits);
    QCOMPARE(scanner.lastError(), int(BreachRequests::NoError));

    scanner.setReviewed("Lumenbank", true);
    QTRY_COMPARE(scanner.unreviewedCount(), 1);
    QVERIFY(scanner.breach("Lumenbank")["isReviewed"].toBool());
    scanner.markAllReviewed();
    QTRY_COMPARE(scanner.stateName(), QStringLiteral("allReviewed"));

    // One featureToggled per setEnabled call, so disabling then enabling gives exactly two.
    QSignalSpy toggled(&scanner, &BreachScanner::featureToggled);
    scanner.setEnabled(false);
    QTRY_COMPARE(scanner.stateName(), QStringLiteral("off"));
    scanner.setEnabled(true);
    // Re-enabling goes back to allReviewed, so the reviews made above outlast the feature being
    // switched off.
    QTRY_COMPARE(scanner.stateName(), QStringLiteral("allReviewed"));
    QCOMPARE(toggled.count(), 2);
}

void TestBreachWire::crossOriginRedirectIsRefused()
{
    StandInProcess elsewhere(
        StandInProcess::python(), { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(elsewhere.start(), qPrintable(elsewhere.output()));
    // Another port is another origin.
    QVERIFY(m_api->setScenario(
        { { "breaches_redirect", elsewhere.origin().resolved(QUrl("/dbs/breaches/")).toString() } }));

    WireScanner scanner(m_api->origin());
    scanner.refresh();
    QTRY_VERIFY(!scanner.isLoading());
    // A refused redirect surfaces as the "unknown" error and leaves no report.
    QCOMPARE(scanner.lastErrorName(), QStringLiteral("unknown"));
    QVERIFY(!scanner.hasReport());
    QVERIFY2(breachRequests(elsewhere).isEmpty(), "the password must not follow a redirect to another origin");
}

void TestBreachWire::silentServerTimesOut()
{
    QVERIFY(m_api->setScenario({ { "breaches", "hang" } }));
    WireScanner scanner(m_api->origin(), 300);
    scanner.refresh();
    QTRY_VERIFY_WITH_TIMEOUT(!scanner.isLoading(), 10000);
    // A time-out is reported as noConnection, the same name refusedOrigin expects for an
    // unreachable host.
    QCOMPARE(scanner.lastErrorName(), QStringLiteral("noConnection"));
}

void TestBreachWire::clearAndDestroyWhileRepliesAreInFlight()
{
    QVERIFY(m_api->setScenario({ { "breaches", "hang" } }));
    auto scanner = std::make_unique<WireScanner>(m_api->origin());
    scanner->refresh();
    scanner->check();
    scanner->setEnabled(true);
    // The refresh, the check and the setEnabled change are all held by the hang scenario, giving
    // three requests in flight.
    QTRY_COMPARE(breachRequests(*m_api).size(), 3);

    QSignalSpy errors(scanner.get(), &BreachScanner::lastErrorChanged);
    QSignalSpy report(scanner.get(), &BreachScanner::reportChanged);
    // clear must drop the replies in flight without signalling; the 50 ms wait lets any late error
    // or report signal reach the spies.
    scanner->clear();
    QTest::qWait(50);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(report.count(), 0);
    QVERIFY(!scanner->isLoading());
    QVERIFY(!scanner->isSaving());

    scanner->refresh();
    scanner->check();
    // After clear the scanner still sends fresh requests: the three earlier ones plus two new ones
    // make five.
    QTRY_COMPARE(breachRequests(*m_api).size(), 5);
    // Destroys the scanner while two requests still hang, so the test fails if deletion with
    // replies in flight crashes.
    scanner.reset();
}

void TestBreachWire::refusedOrigin()
{
    // The .invalid top-level domain never resolves, so the request cannot connect.
    WireScanner scanner(QUrl("http://api.example.invalid"));
    scanner.refresh();
    QTRY_VERIFY(!scanner.isLoading());
    QCOMPARE(scanner.lastErrorName(), QStringLiteral("noConnection"));
}

void TestBreachWire::answersInAnyOrderEndOnTheServiceState_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("refreshSentFirst");
    QTest::addColumn<bool>("changeAnsweredFirst");
    QTest::addColumn<QString>("failing");
    // Three changes times two send orders times two answer orders times three failure choices
    // gives 36 rows, named for example "review, sent after the refresh, answered first, the change
    // fails".
    for (const char *change : { "review", "review all", "settings" }) {
        for (const bool refreshSentFirst : { true, false }) {
            for (const bool changeAnsweredFirst : { true, false }) {
                for (const char *failing : { "", "change", "refresh" }) {
                    QByteArray name = QByteArray(change) + (refreshSentFirst ? ", sent after" : ", sent before")
                        + " the refresh, answered " + (changeAnsweredFirst ? "first" : "last");
                    if (*failing)
                        name += QByteArray(", the ") + failing + " fails";
                    QTest::newRow(name.constData()) << QString::fromLatin1(change) << refreshSentFirst
                                                    << changeAnsweredFirst << QString::fromLatin1(failing);
                }
            }
        }
    }
}

// A refresh (a page opened) and a change the user made, with no report held yet: the service
// handles and answers them in either order, and either may fail. The scanner ends on what the
// service holds, and a failure hides no report.
void TestBreachWire::answersInAnyOrderEndOnTheServiceState()
{
    QFETCH(QString, change);
    QFETCH(bool, refreshSentFirst);
    QFETCH(bool, changeAnsweredFirst);
    QFETCH(QString, failing);
    QVERIFY(m_api->setScenario({ { "breach_count", madeUpBreaches } }));
    // Confirms the 4 unreviewed start before anything runs, then clears the journal so this direct
    // read is not counted as one of the scanner's two requests.
    QCOMPARE(unreviewedIn(serviceReport(*m_api)), madeUpUnreviewed);
    m_api->clearJournal();
    // The queue goes on only after the direct read, which would otherwise be held.
    QVERIFY(m_api->setScenario({ { "breach_queue", true } }));

    LogCapture log;
    WireScanner scanner(m_api->origin());
    const auto sendChange = [&] {
        if (change == "review")
            scanner.setReviewed(QStringLiteral("Breach00001"), true);
        else if (change == "review all")
            scanner.markAllReviewed();
        else
            scanner.setEnabled(false);
    };
    if (refreshSentFirst)
        scanner.refresh();
    sendChange();
    if (!refreshSentFirst)
        scanner.refresh();
    QTRY_COMPARE_WITH_TIMEOUT(breachRequests(*m_api).size(), 2, answerWaitMs);

    const QString changePath = change == "settings" ? settingsPath : ackPath;
    const QStringList answerOrder
        = changeAnsweredFirst ? QStringList { changePath, listPath } : QStringList { listPath, changePath };
    for (const QString &path : answerOrder) {
        // Only the path named by failing gets 503; with failing empty, both paths succeed.
        const bool fails = failing == (path == changePath ? "change" : "refresh");
        QVERIFY2(release(log, path, fails ? 503 : 0), qPrintable(path));
    }
    // The queue goes off before serviceReport, whose POST would otherwise be held until
    // postToStandIn's 30 s cap.
    QVERIFY(m_api->setScenario({ { "breach_queue", QJsonValue::Null } }));

    const QJsonObject service = serviceReport(*m_api);
    const bool changed = failing != "change";
    // Worked out: a failed change or a settings change leaves 4, a successful single review leaves
    // 3, a successful review-all leaves 0.
    const int unreviewed = !changed || change == "settings" ? madeUpUnreviewed : change == "review" ? 3 : 0;
    QCOMPARE(unreviewedIn(service), unreviewed);
    // Watching is off only when the settings change went through.
    QCOMPARE(service["watch"]["enabled"].toBool(), !(changed && change == "settings"));

    QVERIFY2(scanner.hasReport(), "a failure hides no report");
    // Waits, because the scanner may not yet hold the service's state when the last answer is
    // read.
    QTRY_COMPARE_WITH_TIMEOUT(scanner.unreviewedCount(), unreviewed, answerWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(scanner.watch()["enabled"].toBool(), service["watch"]["enabled"].toBool(), answerWaitMs);
    QVERIFY(!scanner.isLoading());
    QVERIFY(!scanner.isSaving());
}

void TestBreachWire::overlappingChangesEndOnTheServiceState_data()
{
    // Four rows: each of the handling and answering orders either follows the send order or
    // reverses it.
    QTest::addColumn<bool>("handledAsSent");
    QTest::addColumn<bool>("answeredAsSent");
    QTest::newRow("handled and answered as sent") << true << true;
    QTest::newRow("handled as sent, answered the other way") << true << false;
    QTest::newRow("handled the other way, answered as sent") << false << true;
    QTest::newRow("handled and answered the other way") << false << false;
}

// Two changes in flight at once, after a refresh sent as the page opened and answered last: each
// change's answer tells of the account after it, but only one of them also holds the other's.
void TestBreachWire::overlappingChangesEndOnTheServiceState()
{
    QFETCH(bool, handledAsSent);
    QFETCH(bool, answeredAsSent);
    QVERIFY(m_api->setScenario({ { "breach_count", madeUpBreaches } }));
    QCOMPARE(unreviewedIn(serviceReport(*m_api)), madeUpUnreviewed);
    m_api->clearJournal();
    QVERIFY(m_api->setScenario({ { "breach_queue", true } }));

    LogCapture log;
    WireScanner scanner(m_api->origin());
    scanner.refresh();
    scanner.setEnabled(false);
    scanner.markAllReviewed();
    // The list, settings and ack requests are all held before any is handled.
    QTRY_COMPARE_WITH_TIMEOUT(breachRequests(*m_api).size(), 3, answerWaitMs);

    const QStringList sent { settingsPath, ackPath };
    const QStringList reversed { ackPath, settingsPath };
    // Both changes are applied first, in the chosen order, so the answer of the one handled second
    // holds both.
    for (const QString &path : handledAsSent ? sent : reversed)
        QVERIFY2(handleOnly(path), qPrintable(path));
    for (const QString &path : answeredAsSent ? sent : reversed)
        QVERIFY2(release(log, path), qPrintable(path));
    // The list request, sent first, is handled and answered last, so its answer holds both
    // changes.
    QVERIFY(release(log, listPath));
    QVERIFY(m_api->setScenario({ { "breach_queue", QJsonValue::Null } }));

    const QJsonObject service = serviceReport(*m_api);
    // Both changes reach the service whatever the order: no breach is left unreviewed and watching
    // is off.
    QCOMPARE(unreviewedIn(service), 0);
    QCOMPARE(service["watch"]["enabled"].toBool(true), false);
    QTRY_COMPARE_WITH_TIMEOUT(scanner.unreviewedCount(), 0, answerWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(scanner.watch()["enabled"].toBool(), false, answerWaitMs);
    // With watching off the scanner shows "off" even though every breach is reviewed.
    QTRY_COMPARE_WITH_TIMEOUT(scanner.stateName(), QStringLiteral("off"), answerWaitMs);
}

QTEST_GUILESS_MAIN(TestBreachWire)
#include "tst_breachwire.moc"
