#include "breach/breachscanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The scanner with its requests recorded instead of sent and a clock that moves only when told.
class RecordingScanner : public BreachScanner
{
public:
    struct Post
    {
        RequestKind kind;
        QJsonObject body;
        int id;
    };

    explicit RecordingScanner(CredentialsProvider credentials)
        : BreachScanner(std::move(credentials))
    {
    }

    void post(RequestKind kind, const QJsonObject &body, int id) override { posts.append({ kind, body, id }); }
    QDateTime now() const override { return clock; }

    void answer(int id, int status, const QByteArray &body = QByteArray()) { handleAnswer(id, status, body); }
    void answerLast(int status, const QByteArray &body = QByteArray()) { answer(posts.last().id, status, body); }
    // As the single-shot timers fire: stopped, then their handler.
    void firePoll()
    {
        pollTimer()->stop();
        onPollTimeout();
    }
    void fireWakeUp()
    {
        wakeUpTimer()->stop();
        onWakeUpTimeout();
    }
    QTimer *pollTimer() const { return findChild<QTimer *>(QStringLiteral("pollTimer")); }
    QTimer *wakeUpTimer() const { return findChild<QTimer *>(QStringLiteral("wakeUpTimer")); }

    QList<Post> posts;
    QDateTime clock { QDate(2026, 12, 15), QTime(12, 0), Qt::UTC };
};

QByteArray reportBody(const QJsonObject &watch, const QJsonArray &breaches = {})
{
    QJsonObject fullWatch { { "enabled", true }, { "status", "done" } };
    for (auto it = watch.begin(); it != watch.end(); ++it)
        fullWatch.insert(it.key(), it.value());
    return QJsonDocument(QJsonObject { { "eligible", true }, { "email", "demo@marlune.test" }, { "watch", fullWatch },
                             { "breaches", breaches } })
        .toJson(QJsonDocument::Compact);
}

const QByteArray finishedReport = reportBody({});
const QByteArray pendingReport = reportBody({ { "pending", true } });

QJsonObject withCredentials(QJsonObject body)
{
    body.insert("username", "demo@marlune.test");
    body.insert("password", "demo-password");
    return body;
}

} // namespace

Q_DECLARE_METATYPE(BreachScanner::Error)

class TestBreachScanner : public QObject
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
    void wakeUpWhenTheWaitEnds();
    void nonReportAnswerIsFollowedByOneReportRequest();
    void settingTheWatchTellsAnalytics();
    void pollsWhilePending();
    void descriptionsAreSanitisedOnceAsTheyArrive();
    void partsOfTheReportMatchTheWholeReport();
    void clearDropsAnswersInFlight();
    void earlierRequestsDoNotUndoLaterAnswers_data();
    void earlierRequestsDoNotUndoLaterAnswers();
    void idsAreNeverReused();

private:
    std::unique_ptr<RecordingScanner> m_scanner;
    QPair<QString, QString> m_credentials;
};

void TestBreachScanner::init()
{
    m_credentials = { QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password") };
    m_scanner = std::make_unique<RecordingScanner>([this] { return m_credentials; });
}

void TestBreachScanner::cleanup()
{
    m_scanner.reset();
}

void TestBreachScanner::refreshSendsOneReportRequest()
{
    QSignalSpy loading(m_scanner.get(), &BreachScanner::isLoadingChanged);
    m_scanner->refresh();
    m_scanner->refresh();
    QCOMPARE(m_scanner->posts.size(), 1);
    QCOMPARE(m_scanner->posts.first().kind, BreachScanner::List);
    QCOMPARE(m_scanner->posts.first().body, withCredentials({}));
    QVERIFY(m_scanner->isLoading());
    QCOMPARE(loading.count(), 1);

    QSignalSpy report(m_scanner.get(), &BreachScanner::reportChanged);
    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    m_scanner->answerLast(200, finishedReport);
    QVERIFY(!m_scanner->isLoading());
    QVERIFY(m_scanner->hasReport());
    QCOMPARE(m_scanner->stateName(), QStringLiteral("clean"));
    QCOMPARE(report.count(), 1);
    QCOMPARE(waits.count(), 1);

    // With a report held, a refresh reads quietly.
    m_scanner->refresh();
    QCOMPARE(m_scanner->posts.size(), 2);
    QVERIFY(!m_scanner->isLoading());
    QCOMPARE(loading.count(), 2);
}

void TestBreachScanner::refreshWhileSignedOutDoesNothing()
{
    m_credentials = {};
    QSignalSpy loading(m_scanner.get(), &BreachScanner::isLoadingChanged);
    m_scanner->refresh();
    QTest::qWait(10);
    QVERIFY(m_scanner->posts.isEmpty());
    QCOMPARE(loading.count(), 0);
    QCOMPARE(m_scanner->lastError(), int(BreachScanner::NoError));
}

void TestBreachScanner::signedOutAnswerComesThroughTheEventLoop()
{
    m_credentials = { QStringLiteral("demo@marlune.test"), QString() };
    QSignalSpy errors(m_scanner.get(), &BreachScanner::lastErrorChanged);
    m_scanner->check();
    QVERIFY(m_scanner->posts.isEmpty());
    QVERIFY(m_scanner->isSaving());
    QCOMPARE(errors.count(), 0);
    QTRY_COMPARE(m_scanner->lastErrorName(), QStringLiteral("notSignedIn"));
    QVERIFY(!m_scanner->isSaving());
}

void TestBreachScanner::requestBodies_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<bool>("saving");
    QTest::newRow("check") << "check" << int(BreachScanner::Check) << QJsonObject() << true;
    QTest::newRow("watch on") << "enable" << int(BreachScanner::Settings) << QJsonObject { { "enabled", true } }
                              << true;
    QTest::newRow("alerts off") << "alerts" << int(BreachScanner::Settings) << QJsonObject { { "email_alerts", false } }
                                << true;
    QTest::newRow("one reviewed") << "review" << int(BreachScanner::Ack)
                                  << QJsonObject { { "name", "Quill" }, { "ack", true } } << false;
    QTest::newRow("all reviewed") << "all" << int(BreachScanner::Ack)
                                  << QJsonObject { { "all", true }, { "ack", true } } << false;
}

void TestBreachScanner::requestBodies()
{
    QFETCH(QString, call);
    QFETCH(int, kind);
    QFETCH(QJsonObject, body);
    QFETCH(bool, saving);
    if (call == "check")
        m_scanner->check();
    else if (call == "enable")
        m_scanner->setEnabled(true);
    else if (call == "alerts")
        m_scanner->setEmailAlerts(false);
    else if (call == "review")
        m_scanner->setReviewed("Quill", true);
    else
        m_scanner->markAllReviewed();
    QCOMPARE(m_scanner->posts.size(), 1);
    QCOMPARE(int(m_scanner->posts.first().kind), kind);
    QCOMPARE(m_scanner->posts.first().body, withCredentials(body));
    QCOMPARE(m_scanner->isSaving(), saving);
    QVERIFY(!m_scanner->isLoading());

    m_scanner->answerLast(200, finishedReport);
    QVERIFY(!m_scanner->isSaving());
    QVERIFY(m_scanner->hasReport());
}

void TestBreachScanner::checkIsIgnoredWhileSaving()
{
    m_scanner->setEnabled(true);
    m_scanner->check();
    QCOMPARE(m_scanner->posts.size(), 1);
    QCOMPARE(m_scanner->posts.first().kind, BreachScanner::Settings);
}

void TestBreachScanner::failedAnswersKeepTheReport_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::newRow("no answer") << 0 << QByteArray() << "noConnection";
    QTest::newRow("refused sign-in") << 401 << QByteArray(R"({"error": "x"})") << "unknown";
    QTest::newRow("server error") << 503 << QByteArray() << "unknown";
    QTest::newRow("redirect not followed") << 307 << QByteArray() << "unknown";
    QTest::newRow("too soon") << 429 << QByteArray() << "tooSoon";
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "unknown";
    QTest::newRow("not a report") << 200 << QByteArray("{}") << "unknown";
    QTest::newRow("an array") << 200 << QByteArray("[]") << "unknown";
}

void TestBreachScanner::failedAnswersKeepTheReport()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    m_scanner->refresh();
    m_scanner->answerLast(200, finishedReport);
    const QVariantMap held = m_scanner->report();

    QSignalSpy report(m_scanner.get(), &BreachScanner::reportChanged);
    m_scanner->refresh();
    m_scanner->answerLast(status, body);
    QCOMPARE(m_scanner->lastErrorName(), error);
    QCOMPARE(report.count(), 0);
    QCOMPARE(m_scanner->report(), held);

    // The next good answer clears the error.
    m_scanner->refresh();
    m_scanner->answerLast(200, finishedReport);
    QCOMPARE(m_scanner->lastError(), int(BreachScanner::NoError));
}

void TestBreachScanner::tooSoonCheckWaitsAndRefreshes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("waitSeconds");
    QTest::newRow("no body: one hour") << QByteArray() << 3600;
    QTest::newRow("the server's time") << QByteArray(R"({"can_check_at": "2026-12-15T12:20:00Z"})") << 1200;
    QTest::newRow("an unreadable time: one hour") << QByteArray(R"({"can_check_at": "later"})") << 3600;
}

void TestBreachScanner::tooSoonCheckWaitsAndRefreshes()
{
    QFETCH(QByteArray, body);
    QFETCH(int, waitSeconds);
    // An earlier error stays: a refused check is a wait, not an error.
    m_scanner->refresh();
    m_scanner->answerLast(0);
    QCOMPARE(m_scanner->lastErrorName(), QStringLiteral("noConnection"));

    m_scanner->check();
    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    m_scanner->answerLast(429, body);
    QVERIFY(!m_scanner->isSaving());
    QCOMPARE(m_scanner->lastErrorName(), QStringLiteral("noConnection"));
    QCOMPARE(m_scanner->checkWaitsUntil(), m_scanner->clock.addSecs(waitSeconds));
    QCOMPARE(waits.count(), 1);
    QVERIFY(m_scanner->wakeUpTimer()->isActive());
    QCOMPARE(m_scanner->wakeUpTimer()->interval(), waitSeconds * 1000 + 500);

    QCOMPARE(m_scanner->posts.size(), 3);
    QCOMPARE(m_scanner->posts.last().kind, BreachScanner::List);
    QVERIFY2(m_scanner->isLoading(), "without a report the refresh shows the waiting block");

    // A second refused check while that refresh runs sends no second refresh.
    m_scanner->check();
    m_scanner->answerLast(429, body);
    QCOMPARE(m_scanner->posts.size(), 4);
}

void TestBreachScanner::tooSoonSettingIsAnError()
{
    m_scanner->setEmailAlerts(true);
    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    m_scanner->answerLast(429, R"({"can_check_at": "2026-12-15T12:20:00Z"})");
    QCOMPARE(m_scanner->lastErrorName(), QStringLiteral("tooSoon"));
    QVERIFY(!m_scanner->checkWaitsUntil().isValid());
    QCOMPARE(waits.count(), 0);
    QVERIFY(!m_scanner->isSaving());
    QCOMPARE(m_scanner->posts.size(), 1);
}

void TestBreachScanner::wakeUpWhenTheWaitEnds()
{
    const QDateTime twoDaysOn = m_scanner->clock.addDays(2);
    m_scanner->refresh();
    m_scanner->answerLast(200, reportBody({ { "can_check_at", twoDaysOn.toString(Qt::ISODate) } }));
    QCOMPARE(m_scanner->checkWaitsUntil(), twoDaysOn);
    QTimer *wakeUp = m_scanner->wakeUpTimer();
    QVERIFY(wakeUp->isActive());
    QVERIFY(wakeUp->isSingleShot());
    QCOMPARE(wakeUp->interval(), 86'400'000);

    // The report's time wins over a refusal's.
    m_scanner->check();
    m_scanner->answerLast(429);
    QCOMPARE(m_scanner->checkWaitsUntil(), twoDaysOn);

    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    m_scanner->clock = m_scanner->clock.addDays(1);
    m_scanner->fireWakeUp();
    QCOMPARE(waits.count(), 1);
    QCOMPARE(wakeUp->interval(), 86'400'000);

    m_scanner->clock = twoDaysOn.addSecs(-10);
    m_scanner->fireWakeUp();
    QCOMPARE(wakeUp->interval(), 10'500);

    m_scanner->clock = twoDaysOn.addSecs(1);
    m_scanner->fireWakeUp();
    QCOMPARE(waits.count(), 3);
    QVERIFY2(!m_scanner->checkWaitsUntil().isValid(), "a passed time no longer holds checks back");
    QVERIFY2(!wakeUp->isActive(), "a passed time stops the wake-up");
}

void TestBreachScanner::nonReportAnswerIsFollowedByOneReportRequest()
{
    m_scanner->check();
    m_scanner->answerLast(200, "{}");
    QCOMPARE(m_scanner->posts.size(), 2);
    QCOMPARE(m_scanner->posts.last().kind, BreachScanner::List);
    QCOMPARE(m_scanner->posts.last().body, withCredentials({}));
    QVERIFY2(m_scanner->isSaving(), "the check is done only when the report comes");
    QVERIFY(!m_scanner->isLoading());

    m_scanner->answerLast(200, finishedReport);
    QVERIFY(!m_scanner->isSaving());
    QVERIFY(m_scanner->hasReport());
    QCOMPARE(m_scanner->posts.size(), 2);

    m_scanner->check();
    m_scanner->answerLast(200, "{}");
    m_scanner->answerLast(200, "{}");
    QCOMPARE(m_scanner->posts.size(), 4);
    QCOMPARE(m_scanner->lastErrorName(), QStringLiteral("unknown"));
    QVERIFY(!m_scanner->isSaving());
}

void TestBreachScanner::settingTheWatchTellsAnalytics()
{
    QSignalSpy toggled(m_scanner.get(), &BreachScanner::featureToggled);
    m_scanner->setEnabled(true);
    m_scanner->answerLast(200, reportBody({ { "enabled", false } }));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
    QCOMPARE(m_scanner->stateName(), QStringLiteral("off"));

    m_scanner->setEnabled(true);
    m_scanner->answerLast(503);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(m_scanner->lastErrorName(), QStringLiteral("unknown"));

    // A settings answer that is not a report is followed by one under the same action.
    m_scanner->setEnabled(false);
    m_scanner->answerLast(200, "{}");
    m_scanner->answerLast(200, finishedReport);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().first().toBool(), false);
}

void TestBreachScanner::pollsWhilePending()
{
    QTimer *poll = m_scanner->pollTimer();
    m_scanner->check();
    m_scanner->answerLast(200, pendingReport);
    QCOMPARE(m_scanner->stateName(), QStringLiteral("checking"));
    QVERIFY(poll->isActive());
    QVERIFY(poll->isSingleShot());
    QCOMPARE(poll->interval(), 5000);

    m_scanner->firePoll();
    QCOMPARE(m_scanner->posts.size(), 2);
    QCOMPARE(m_scanner->posts.last().kind, BreachScanner::List);
    // Another answer with the report pending does not start a second poll beside the one in flight.
    m_scanner->refresh();
    m_scanner->answerLast(200, pendingReport);
    QVERIFY(!poll->isActive());

    m_scanner->answer(m_scanner->posts.at(1).id, 0);
    QVERIFY2(poll->isActive(), "a failed poll keeps polling while the held report is pending");

    m_scanner->firePoll();
    m_scanner->answerLast(200, reportBody({}, { QJsonObject { { "name", "Lumen" } } }));
    QCOMPARE(m_scanner->stateName(), QStringLiteral("found"));
    QVERIFY2(!poll->isActive(), "a finished check lets polling lapse");
}

// A poll brings the same descriptions again and the detail page looks one up at every report: both
// hand out the clean text made when it first arrived (the same string, not a new one).
void TestBreachScanner::descriptionsAreSanitisedOnceAsTheyArrive()
{
    const QJsonObject leak { { "name", "Leak" },
        { "description", "<b>Leak</b><img src=\"https://t.example/p.gif\">" } };
    const QJsonObject other { { "name", "Other" }, { "description", "Other <i>one</i>" } };
    auto description = [this](int row) {
        return m_scanner->report()["breaches"].toList().at(row).toMap()["description"].toString();
    };
    m_scanner->check();
    m_scanner->answerLast(200, reportBody({ { "pending", true } }, { leak }));
    const QString first = description(0);
    QCOMPARE(first, QStringLiteral("<b>Leak</b>"));
    const QString looked = m_scanner->breach("Leak")["description"].toString();
    QVERIFY2(looked.isSharedWith(first), "a lookup hands out the clean text kept with the report");

    m_scanner->firePoll();
    m_scanner->answerLast(200, reportBody({}, { other, leak }));
    QCOMPARE(description(0), QStringLiteral("Other <i>one</i>"));
    QCOMPARE(description(1), first);
    QVERIFY2(description(1).isSharedWith(first), "an unchanged description is not sanitised again");
    QVERIFY(m_scanner->breach("Leak")["description"].toString().isSharedWith(first));

    QJsonObject changed = leak;
    changed["description"] = "<em>Leak</em>";
    m_scanner->refresh();
    m_scanner->answerLast(200, reportBody({}, { changed }));
    QCOMPARE(m_scanner->breach("Leak")["description"].toString(), QStringLiteral("<em>Leak</em>"));
}

// What the pages read instead of the whole report: each part as the whole report has it, read
// afresh with each answer.
void TestBreachScanner::partsOfTheReportMatchTheWholeReport()
{
    QCOMPARE(m_scanner->email(), QString());
    QCOMPARE(m_scanner->watch(), QVariantMap());
    QCOMPARE(m_scanner->nextToReview(), QVariantMap());
    QCOMPARE(m_scanner->breachAt(0), QVariantMap());

    const QJsonObject seen { { "name", "Seen" }, { "acknowledged_at", "2026-01-02T03:04:05Z" } };
    const QJsonObject fresh { { "name", "Fresh" }, { "title", "Fresh Shop" },
        { "description", "<b>x</b><img src=y>" } };
    const QJsonObject later { { "name", "Later" } };
    m_scanner->refresh();
    m_scanner->answerLast(200, reportBody({ { "email_alerts", true } }, { seen, fresh, later }));
    const QVariantMap whole = m_scanner->report();
    const QVariantList breaches = whole["breaches"].toList();
    QCOMPARE(m_scanner->email(), whole["email"].toString());
    QCOMPARE(m_scanner->watch(), whole["watch"].toMap());
    QCOMPARE(m_scanner->watch()["email_alerts"].toBool(), true);
    QCOMPARE(m_scanner->breachCount(), 3);
    for (int row = 0; row < breaches.size(); ++row)
        QCOMPARE(m_scanner->breachAt(row), breaches.at(row).toMap());
    QCOMPARE(m_scanner->breachAt(3), QVariantMap());
    QCOMPARE(m_scanner->breachAt(-1), QVariantMap());
    QCOMPARE(m_scanner->nextToReview(), breaches.at(1).toMap());
    QCOMPARE(m_scanner->nextToReview()["description"].toString(), QStringLiteral("<b>x</b>"));

    m_scanner->setReviewed("Fresh", true);
    QJsonObject reviewed = fresh;
    reviewed["acknowledged_at"] = "2026-12-15T12:00:00Z";
    m_scanner->answerLast(200, reportBody({ { "enabled", false } }, { seen, reviewed, later }));
    QCOMPARE(m_scanner->nextToReview()["name"].toString(), QStringLiteral("Later"));
    QCOMPARE(m_scanner->watch()["enabled"].toBool(), false);
    QCOMPARE(m_scanner->report()["breaches"].toList().at(1).toMap()["isReviewed"].toBool(), true);

    m_scanner->setReviewed("Later", true);
    QJsonObject laterReviewed = later;
    laterReviewed["acknowledged_at"] = "2026-12-15T12:00:00Z";
    m_scanner->answerLast(200, reportBody({}, { seen, reviewed, laterReviewed }));
    QCOMPARE(m_scanner->nextToReview(), QVariantMap());

    m_scanner->clear();
    QCOMPARE(m_scanner->email(), QString());
    QCOMPARE(m_scanner->report(), QVariantMap());
    QCOMPARE(m_scanner->breachCount(), 0);
}

void TestBreachScanner::clearDropsAnswersInFlight()
{
    m_scanner->refresh();
    m_scanner->answerLast(200, pendingReport);
    m_scanner->firePoll();
    m_scanner->setEnabled(false);
    QCOMPARE(m_scanner->posts.size(), 3);

    QSignalSpy report(m_scanner.get(), &BreachScanner::reportChanged);
    QSignalSpy saving(m_scanner.get(), &BreachScanner::isSavingChanged);
    QSignalSpy toggled(m_scanner.get(), &BreachScanner::featureToggled);
    m_scanner->clear();
    QCOMPARE(report.count(), 1);
    QCOMPARE(saving.count(), 1);
    QVERIFY(!m_scanner->hasReport());
    QCOMPARE(m_scanner->state(), -1);
    QVERIFY(m_scanner->stateName().isEmpty());
    QVERIFY(m_scanner->report().isEmpty());
    QVERIFY(!m_scanner->pollTimer()->isActive());

    for (const RecordingScanner::Post &post : m_scanner->posts)
        m_scanner->answer(post.id, 200, pendingReport);
    QCOMPARE(report.count(), 1);
    QCOMPARE(saving.count(), 1);
    QCOMPARE(toggled.count(), 0);
    QVERIFY(!m_scanner->hasReport());
    QVERIFY(!m_scanner->pollTimer()->isActive());

    // The scanner works as before for the next account.
    m_scanner->refresh();
    QCOMPARE(m_scanner->posts.size(), 4);
    m_scanner->answerLast(200, finishedReport);
    QVERIFY(m_scanner->hasReport());
}

void TestBreachScanner::earlierRequestsDoNotUndoLaterAnswers_data()
{
    QTest::addColumn<bool>("laterAnswersFirst");
    QTest::addColumn<int>("earlierStatus");
    QTest::newRow("the refresh answers last") << true << 200;
    QTest::newRow("the refresh answers last, failed") << true << 0;
    QTest::newRow("in the order sent") << false << 200;
}

// A refresh sent as a page opens, then the user's switch: whichever the service answers first, the
// page ends on the switch's answer.
void TestBreachScanner::earlierRequestsDoNotUndoLaterAnswers()
{
    QFETCH(bool, laterAnswersFirst);
    QFETCH(int, earlierStatus);
    m_scanner->refresh();
    const int refresh = m_scanner->posts.last().id;
    m_scanner->setEnabled(false);
    const int setting = m_scanner->posts.last().id;
    const QByteArray off = reportBody({ { "enabled", false } });
    if (laterAnswersFirst) {
        m_scanner->answer(setting, 200, off);
        m_scanner->answer(refresh, earlierStatus, finishedReport);
    } else {
        m_scanner->answer(refresh, earlierStatus, finishedReport);
        m_scanner->answer(setting, 200, off);
    }
    QCOMPARE(m_scanner->stateName(), QStringLiteral("off"));
    QCOMPARE(m_scanner->lastError(), int(BreachScanner::NoError));
    QVERIFY(!m_scanner->isLoading());
    QVERIFY(!m_scanner->isSaving());

    // The next refresh shows what it reads.
    m_scanner->refresh();
    m_scanner->answerLast(200, finishedReport);
    QCOMPARE(m_scanner->stateName(), QStringLiteral("clean"));
}

void TestBreachScanner::idsAreNeverReused()
{
    m_scanner->refresh();
    m_scanner->check();
    m_scanner->answer(2, 200, "{}");
    m_scanner->clear();
    m_scanner->markAllReviewed();
    QList<int> ids;
    for (const RecordingScanner::Post &post : m_scanner->posts)
        ids << post.id;
    QCOMPARE(ids, QList<int>({ 1, 2, 3, 4 }));
    // An answer to an id that is not waiting is ignored.
    m_scanner->answer(2, 200, finishedReport);
    QVERIFY(!m_scanner->hasReport());
}

QTEST_GUILESS_MAIN(TestBreachScanner)
#include "tst_breachscanner.moc"
