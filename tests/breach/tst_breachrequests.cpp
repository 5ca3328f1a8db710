/*
 * Drives BreachRequests through RecordingRequests, which records each post instead of sending it
 * and lets the test answer any recorded id, in any order, on a clock that only moves when set.
 * init builds a fresh instance per test, with credentials read through a lambda so a test can
 * change them first, and cleanup destroys it. The tests check which posts each call sends and with
 * what body. They also check how loading, saving, lastError, report and tooSoonUntil move as
 * answers arrive, and how the single-shot poll timer is armed, fired through firePoll and dropped.
 */
#include "breach/breachrequests.h"
#include "recordingrequests.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// With no breaches and a finished check, this report reads as Clean. The pending one reads as
// Checking and keeps polling alive.
const QByteArray finishedReport = reportBody({});
const QByteArray pendingReport = reportBody({ { "pending", true } });

// Every expected body is the call's own fields plus the username and password that init sets in
// m_credentials.
QJsonObject withCredentials(QJsonObject body)
{
    body.insert("username", "demo@marlune.test");
    body.insert("password", "demo-password");
    return body;
}

// The held report's state, -1 without one.
int stateOf(const BreachRequests &requests)
{
    // Casting to int lets -1 stand for "no report held" beside the real states.
    return requests.report() ? int(reportState(*requests.report())) : -1;
}

} // namespace

// The breach requests without the pages' face: what is sent, how each answer is applied whatever
// order the answers come in, and the polling while a check runs.
class TestBreachRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refreshSendsOneReportRequest();
    void refreshWhileSignedOutDoesNothing();
    void signedOutAnswerComesThroughTheEventLoop();
    void requestBodies_data();
    void requestBodies();
    void checkIsIgnoredWhileSaving();
    void failedAnswersKeepTheReport_data();
    void failedAnswersKeepTheReport();
    void tooSoonCheckWaitsAndRefreshes_data();
    void tooSoonCheckWaitsAndRefreshes();
    void tooSoonSettingIsAnError();
    void nonReportAnswerIsFollowedByOneReportRequest();
    void settingTheWatchTellsAnalytics();
    void pollsWhilePending();
    void clearDropsAnswersInFlight();
    void earlierRequestsDoNotUndoLaterAnswers_data();
    void earlierRequestsDoNotUndoLaterAnswers();
    void idsAreNeverReused();

private:
    // Rebuilt for each test and destroyed in cleanup, so no held report, pending id or timer
    // carries over.
    std::unique_ptr<RecordingRequests> m_requests;
    // Read at each request through the lambda, so a test can sign out after construction.
    QPair<QString, QString> m_credentials;
};

void TestBreachRequests::init()
{
    m_credentials = { QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password") };
    // The lambda captures this and returns the current pair at each call, not the pair at
    // construction.
    m_requests = std::make_unique<RecordingRequests>([this] { return m_credentials; });
}

void TestBreachRequests::cleanup()
{
    m_requests.reset();
}

// A second refresh while the first is in flight sends nothing. Loading goes true once and false
// with the answer.
void TestBreachRequests::refreshSendsOneReportRequest()
{
    QSignalSpy loading(m_requests.get(), &BreachRequests::isLoadingChanged);
    m_requests->refresh();
    m_requests->refresh();
    QCOMPARE(m_requests->posts.size(), 1);
    QCOMPARE(m_requests->posts.first().kind, BreachRequests::List);
    QCOMPARE(m_requests->posts.first().body, withCredentials({}));
    QVERIFY(m_requests->isLoading());
    QCOMPARE(loading.count(), 1);

    QSignalSpy report(m_requests.get(), &BreachRequests::reportChanged);
    m_requests->answerLast(200, finishedReport);
    QVERIFY(!m_requests->isLoading());
    QVERIFY(m_requests->report());
    QCOMPARE(stateOf(*m_requests), int(Breach::Clean));
    QCOMPARE(report.count(), 1);

    // With a report held, a refresh reads quietly.
    m_requests->refresh();
    QCOMPARE(m_requests->posts.size(), 2);
    QVERIFY(!m_requests->isLoading());
    // A refresh with a report held posts but leaves loading alone, so the count stays at the 2
    // from the first round trip.
    QCOMPARE(loading.count(), 2);
}

void TestBreachRequests::refreshWhileSignedOutDoesNothing()
{
    // With both credentials empty, a refresh sends nothing, raises no loading and sets no error,
    // even after the event loop runs.
    m_credentials = {};
    QSignalSpy loading(m_requests.get(), &BreachRequests::isLoadingChanged);
    m_requests->refresh();
    QTest::qWait(10);
    QVERIFY(m_requests->posts.isEmpty());
    QCOMPARE(loading.count(), 0);
    QCOMPARE(m_requests->lastError(), BreachRequests::NoError);
}

void TestBreachRequests::signedOutAnswerComesThroughTheEventLoop()
{
    // A user with no password differs from full sign-out. check enters saving and reports
    // NotSignedIn later, through the event loop, so no error signal comes synchronously and
    // QTRY_COMPARE must spin the loop.
    m_credentials = { QStringLiteral("demo@marlune.test"), QString() };
    QSignalSpy errors(m_requests.get(), &BreachRequests::lastErrorChanged);
    m_requests->check();
    QVERIFY(m_requests->posts.isEmpty());
    QVERIFY(m_requests->isSaving());
    QCOMPARE(errors.count(), 0);
    QTRY_COMPARE(m_requests->lastError(), BreachRequests::NotSignedIn);
    QVERIFY(!m_requests->isSaving());
}

// Check and both settings mark saving, while acknowledgements do not. Each posts its own kind with
// the credentials merged into its fields.
void TestBreachRequests::requestBodies_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<bool>("saving");
    QTest::newRow("check") << "check" << int(BreachRequests::Check) << QJsonObject() << true;
    QTest::newRow("watch on") << "enable" << int(BreachRequests::Settings) << QJsonObject { { "enabled", true } }
                              << true;
    QTest::newRow("alerts off") << "alerts" << int(BreachRequests::Settings)
                                << QJsonObject { { "email_alerts", false } } << true;
    QTest::newRow("one reviewed") << "review" << int(BreachRequests::Ack)
                                  << QJsonObject { { "name", "Quill" }, { "ack", true } } << false;
    QTest::newRow("all reviewed") << "all" << int(BreachRequests::Ack)
                                  << QJsonObject { { "all", true }, { "ack", true } } << false;
}

void TestBreachRequests::requestBodies()
{
    QFETCH(QString, call);
    QFETCH(int, kind);
    QFETCH(QJsonObject, body);
    QFETCH(bool, saving);
    if (call == "check")
        m_requests->check();
    else if (call == "enable")
        m_requests->setEnabled(true);
    else if (call == "alerts")
        m_requests->setEmailAlerts(false);
    else if (call == "review")
        m_requests->setReviewed("Quill", true);
    else
        m_requests->markAllReviewed();
    QCOMPARE(m_requests->posts.size(), 1);
    QCOMPARE(int(m_requests->posts.first().kind), kind);
    QCOMPARE(m_requests->posts.first().body, withCredentials(body));
    QCOMPARE(m_requests->isSaving(), saving);
    QVERIFY(!m_requests->isLoading());

    // Any of these kinds answered with a full report ends saving and holds the report.
    m_requests->answerLast(200, finishedReport);
    QVERIFY(!m_requests->isSaving());
    QVERIFY(m_requests->report());
}

// A check while a setting is saving is dropped; only the Settings post exists.
void TestBreachRequests::checkIsIgnoredWhileSaving()
{
    m_requests->setEnabled(true);
    m_requests->check();
    QCOMPARE(m_requests->posts.size(), 1);
    QCOMPARE(m_requests->posts.first().kind, BreachRequests::Settings);
}

// Status 0 means no answer (NoConnection), and 429 to a refresh is TooSoon. Every other failure
// gives Unknown, including a refused sign-in, a redirect, and a 200 whose body is not a report
// object.
void TestBreachRequests::failedAnswersKeepTheReport_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<BreachRequests::Error>("error");
    QTest::newRow("no answer") << 0 << QByteArray() << BreachRequests::NoConnection;
    QTest::newRow("refused sign-in") << 401 << QByteArray(R"({"error": "x"})") << BreachRequests::Unknown;
    QTest::newRow("server error") << 503 << QByteArray() << BreachRequests::Unknown;
    QTest::newRow("redirect not followed") << 307 << QByteArray() << BreachRequests::Unknown;
    QTest::newRow("too soon") << 429 << QByteArray() << BreachRequests::TooSoon;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << BreachRequests::Unknown;
    QTest::newRow("not a report") << 200 << QByteArray("{}") << BreachRequests::Unknown;
    QTest::newRow("an array") << 200 << QByteArray("[]") << BreachRequests::Unknown;
}

void TestBreachRequests::failedAnswersKeepTheReport()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(BreachRequests::Error, error);
    m_requests->refresh();
    m_requests->answerLast(200, finishedReport);
    // The held report is snapshotted as a map, so its contents can be compared after the failed
    // answer.
    const QVariantMap held = reportToMap(*m_requests->report(), {});

    QSignalSpy report(m_requests.get(), &BreachRequests::reportChanged);
    m_requests->refresh();
    m_requests->answerLast(status, body);
    QCOMPARE(m_requests->lastError(), error);
    QCOMPARE(report.count(), 0);
    QVERIFY(m_requests->report());
    QCOMPARE(reportToMap(*m_requests->report(), {}), held);

    // The next good answer clears the error.
    m_requests->refresh();
    m_requests->answerLast(200, finishedReport);
    QCOMPARE(m_requests->lastError(), BreachRequests::NoError);
}

// The wait is one hour by default. With the server's can_check_at twenty minutes past the clock,
// it is 1200 seconds.
void TestBreachRequests::tooSoonCheckWaitsAndRefreshes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("waitSeconds");
    QTest::newRow("no body: one hour") << QByteArray() << 3600;
    QTest::newRow("the server's time") << QByteArray(R"({"can_check_at": "2026-12-15T12:20:00Z"})") << 1200;
    QTest::newRow("an unreadable time: one hour") << QByteArray(R"({"can_check_at": "later"})") << 3600;
}

void TestBreachRequests::tooSoonCheckWaitsAndRefreshes()
{
    QFETCH(QByteArray, body);
    QFETCH(int, waitSeconds);
    // An earlier error stays: a refused check is a wait, not an error.
    m_requests->refresh();
    // With the first refresh unanswered, the error is NoConnection and no report is held.
    m_requests->answerLast(0);
    QCOMPARE(m_requests->lastError(), BreachRequests::NoConnection);

    m_requests->check();
    QSignalSpy waits(m_requests.get(), &BreachRequests::tooSoonUntilChanged);
    m_requests->answerLast(429, body);
    QVERIFY(!m_requests->isSaving());
    QCOMPARE(m_requests->lastError(), BreachRequests::NoConnection);
    QCOMPARE(m_requests->tooSoonUntil(), m_requests->clock.addSecs(waitSeconds));
    QCOMPARE(waits.count(), 1);

    // Three posts: the first refresh, the check, and the refresh sent after the refusal.
    QCOMPARE(m_requests->posts.size(), 3);
    QCOMPARE(m_requests->posts.last().kind, BreachRequests::List);
    QVERIFY2(m_requests->isLoading(), "without a report the refresh shows the waiting block");

    // A second refused check while that refresh runs sends no second refresh.
    m_requests->check();
    m_requests->answerLast(429, body);
    // The second check is the fourth post, and its refusal adds no fifth.
    QCOMPARE(m_requests->posts.size(), 4);
}

void TestBreachRequests::tooSoonSettingIsAnError()
{
    // A settings request refused with 429 is an error, and no wait is started even when
    // can_check_at is given.
    m_requests->setEmailAlerts(true);
    QSignalSpy waits(m_requests.get(), &BreachRequests::tooSoonUntilChanged);
    m_requests->answerLast(429, R"({"can_check_at": "2026-12-15T12:20:00Z"})");
    QCOMPARE(m_requests->lastError(), BreachRequests::TooSoon);
    QVERIFY(!m_requests->tooSoonUntil().isValid());
    QCOMPARE(waits.count(), 0);
    QVERIFY(!m_requests->isSaving());
    QCOMPARE(m_requests->posts.size(), 1);
}

// A check answered with a non-report object sends one List request and stays saving until the
// report arrives. A second non-report ends with Unknown and sends no third request.
void TestBreachRequests::nonReportAnswerIsFollowedByOneReportRequest()
{
    m_requests->check();
    m_requests->answerLast(200, "{}");
    QCOMPARE(m_requests->posts.size(), 2);
    QCOMPARE(m_requests->posts.last().kind, BreachRequests::List);
    QCOMPARE(m_requests->posts.last().body, withCredentials({}));
    QVERIFY2(m_requests->isSaving(), "the check is done only when the report comes");
    QVERIFY(!m_requests->isLoading());

    m_requests->answerLast(200, finishedReport);
    QVERIFY(!m_requests->isSaving());
    QVERIFY(m_requests->report());
    QCOMPARE(m_requests->posts.size(), 2);

    m_requests->check();
    m_requests->answerLast(200, "{}");
    m_requests->answerLast(200, "{}");
    QCOMPARE(m_requests->posts.size(), 4);
    QCOMPARE(m_requests->lastError(), BreachRequests::Unknown);
    QVERIFY(!m_requests->isSaving());
}

// featureToggled carries the value that was asked for, true here even though the report says
// disabled. It fires only when the request ends with a report.
void TestBreachRequests::settingTheWatchTellsAnalytics()
{
    QSignalSpy toggled(m_requests.get(), &BreachRequests::featureToggled);
    m_requests->setEnabled(true);
    m_requests->answerLast(200, reportBody({ { "enabled", false } }));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
    QCOMPARE(stateOf(*m_requests), int(Breach::Off));

    m_requests->setEnabled(true);
    m_requests->answerLast(503);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(m_requests->lastError(), BreachRequests::Unknown);

    // A settings answer that is not a report is followed by one under the same action.
    m_requests->setEnabled(false);
    m_requests->answerLast(200, "{}");
    m_requests->answerLast(200, finishedReport);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().first().toBool(), false);
}

// A pending report arms the single-shot 5000 ms poll. An answer to another refresh while the
// poll's List is in flight does not arm a second one.
void TestBreachRequests::pollsWhilePending()
{
    QTimer *poll = m_requests->pollTimer();
    m_requests->check();
    m_requests->answerLast(200, pendingReport);
    QCOMPARE(stateOf(*m_requests), int(Breach::Checking));
    QVERIFY(poll->isActive());
    QVERIFY(poll->isSingleShot());
    QCOMPARE(poll->interval(), 5000);

    m_requests->firePoll();
    QCOMPARE(m_requests->posts.size(), 2);
    QCOMPARE(m_requests->posts.last().kind, BreachRequests::List);
    // Another answer with the report pending does not start a second poll beside the one in flight.
    m_requests->refresh();
    m_requests->answerLast(200, pendingReport);
    QVERIFY(!poll->isActive());

    // posts.at(1) is the poll's List, after the check at index 0. Its failure re-arms the timer
    // because the held report is still pending.
    m_requests->answer(m_requests->posts.at(1).id, 0);
    QVERIFY2(poll->isActive(), "a failed poll keeps polling while the held report is pending");

    m_requests->firePoll();
    m_requests->answerLast(200, reportBody({}, { QJsonObject { { "name", "Lumen" } } }));
    QCOMPARE(stateOf(*m_requests), int(Breach::Found));
    QVERIFY2(!poll->isActive(), "a finished check lets polling lapse");
}

// After the first refresh is answered, the poll and the disable setting are still in flight when
// clear runs.
void TestBreachRequests::clearDropsAnswersInFlight()
{
    m_requests->refresh();
    m_requests->answerLast(200, pendingReport);
    m_requests->firePoll();
    m_requests->setEnabled(false);
    QCOMPARE(m_requests->posts.size(), 3);

    QSignalSpy report(m_requests.get(), &BreachRequests::reportChanged);
    QSignalSpy saving(m_requests.get(), &BreachRequests::isSavingChanged);
    QSignalSpy toggled(m_requests.get(), &BreachRequests::featureToggled);
    m_requests->clear();
    // clear emits reportChanged and isSavingChanged once each, since saving was on from the
    // setting, and stops the poll timer.
    QCOMPARE(report.count(), 1);
    QCOMPARE(saving.count(), 1);
    QVERIFY(!m_requests->report());
    QCOMPARE(stateOf(*m_requests), -1);
    QVERIFY(!m_requests->pollTimer()->isActive());

    // Every recorded id is answered after clear, the first one answered twice. None of these
    // answers may emit signals, restore a report or re-arm polling.
    for (const RecordingRequests::Post &post : m_requests->posts)
        m_requests->answer(post.id, 200, pendingReport);
    QCOMPARE(report.count(), 1);
    QCOMPARE(saving.count(), 1);
    QCOMPARE(toggled.count(), 0);
    QVERIFY(!m_requests->report());
    QVERIFY(!m_requests->pollTimer()->isActive());

    // The requests work as before for the next account.
    m_requests->refresh();
    QCOMPARE(m_requests->posts.size(), 4);
    m_requests->answerLast(200, finishedReport);
    QVERIFY(m_requests->report());
}

// laterAnswersFirst sends the setting's answer before the refresh's. earlierStatus 0 makes the
// late refresh a failed one.
void TestBreachRequests::earlierRequestsDoNotUndoLaterAnswers_data()
{
    QTest::addColumn<bool>("laterAnswersFirst");
    QTest::addColumn<int>("earlierStatus");
    QTest::newRow("the refresh answers last") << true << 200;
    QTest::newRow("the refresh answers last, failed") << true << 0;
    QTest::newRow("in the order sent") << false << 200;
}

// A refresh sent as a page opens, then the user's switch: whichever the service answers first, the
// page ends on the switch's answer.
void TestBreachRequests::earlierRequestsDoNotUndoLaterAnswers()
{
    QFETCH(bool, laterAnswersFirst);
    QFETCH(int, earlierStatus);
    m_requests->refresh();
    const int refresh = m_requests->posts.last().id;
    m_requests->setEnabled(false);
    const int setting = m_requests->posts.last().id;
    const QByteArray off = reportBody({ { "enabled", false } });
    if (laterAnswersFirst) {
        m_requests->answer(setting, 200, off);
        m_requests->answer(refresh, earlierStatus, finishedReport);
    } else {
        m_requests->answer(refresh, earlierStatus, finishedReport);
        m_requests->answer(setting, 200, off);
    }
    // The failed late refresh sets no NoConnection, and the finished late one does not bring back
    // Clean.
    QCOMPARE(stateOf(*m_requests), int(Breach::Off));
    QCOMPARE(m_requests->lastError(), BreachRequests::NoError);
    QVERIFY(!m_requests->isLoading());
    QVERIFY(!m_requests->isSaving());

    // The next refresh shows what it reads.
    m_requests->refresh();
    m_requests->answerLast(200, finishedReport);
    QCOMPARE(stateOf(*m_requests), int(Breach::Clean));
}

void TestBreachRequests::idsAreNeverReused()
{
    // Ids start at 1 and grow by one per post across clear: refresh 1, check 2, the List after the
    // non-report answer to 2 is 3, and markAllReviewed after clear is 4.
    m_requests->refresh();
    m_requests->check();
    m_requests->answer(2, 200, "{}");
    m_requests->clear();
    m_requests->markAllReviewed();
    QList<int> ids;
    for (const RecordingRequests::Post &post : m_requests->posts)
        ids << post.id;
    QCOMPARE(ids, QList<int>({ 1, 2, 3, 4 }));
    // An answer to an id that is not waiting is ignored.
    m_requests->answer(2, 200, finishedReport);
    // Id 2 was already answered, and clear has run since, so a full report sent to it is not
    // taken.
    QVERIFY(!m_requests->report());
}

// Builds main on QCoreApplication; QTRY_COMPARE and qWait still process events there.
QTEST_GUILESS_MAIN(TestBreachRequests)
#include "tst_breachrequests.moc"
