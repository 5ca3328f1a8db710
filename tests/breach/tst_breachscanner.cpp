/*
 * Drives a BreachScanner over RecordingRequests, whose replies the test gives one at a time with
 * answerLast, then checks the properties, signals, timer and posted requests the scanner shows.
 * init builds fresh requests and a fresh scanner for every test function. The scanner takes the
 * requests over while m_requests keeps a plain pointer to them, so cleanup has to destroy the
 * scanner first. Time never passes on its own: the requests' clock stands for now, and
 * ScannerUnderTest fires the wake-up timer by hand. The usual order is a call that posts a
 * request, then an answer to the latest post, then the checks.
 */
#include "breach/breachscanner.h"
#include "recordingrequests.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The scanner over recorded requests, its wake-up fired when the test says.
class ScannerUnderTest : public BreachScanner
{
public:
    using BreachScanner::BreachScanner;

    // As the single-shot timer fires: stopped, then its handler.
    void fireWakeUp()
    {
        // Stopped first so the handler finds the timer inactive, as a single-shot timer is once it
        // fires; the wake-up test then reads the interval the handler sets, or sees that it stays
        // stopped.
        wakeUpTimer()->stop();
        onWakeUpTimeout();
    }
    // Found by object name among the scanner's children; findChild gives null if no child carries
    // that name.
    QTimer *wakeUpTimer() const { return findChild<QTimer *>(QStringLiteral("wakeUpTimer")); }
};

// A reply with no field overridden; answersReachThePages shows it reads as the "clean" state, and
// errorNames uses it as the good answer.
const QByteArray finishedReport = reportBody({});

} // namespace

// The scanner as the pages see it, over requests that the test answers: the report's parts and
// maps, the names of its errors, the wait before the next check and the signals the pages follow.
class TestBreachScanner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersReachThePages();
    void errorNames_data();
    void errorNames();
    void tooSoonCheckShowsItsWait_data();
    void tooSoonCheckShowsItsWait();
    void wakeUpWhenTheWaitEnds();
    void descriptionsAreSanitisedOnceAsTheyArrive();
    void partsOfTheReportMatchTheWholeReport();

private:
    // Held by pointer so cleanup can destroy the scanner, and the requests it owns, between test
    // functions.
    std::unique_ptr<ScannerUnderTest> m_scanner;
    // Owned by the scanner.
    RecordingRequests *m_requests = nullptr;
    // Read by the lambda handed to the requests each time they ask, so a test may change the
    // credentials after init.
    QPair<QString, QString> m_credentials;
};

void TestBreachScanner::init()
{
    m_credentials = { QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password") };
    // The lambda captures this, so it stays valid only while the test object outlives the scanner,
    // which cleanup ensures.
    auto requests = std::make_unique<RecordingRequests>([this] { return m_credentials; });
    // Taken before the move, because afterwards requests is empty and only the scanner holds the
    // object.
    m_requests = requests.get();
    m_scanner = std::make_unique<ScannerUnderTest>(std::move(requests));
}

void TestBreachScanner::cleanup()
{
    // The scanner goes first so the raw pointer never outlives the requests it points to.
    m_scanner.reset();
    m_requests = nullptr;
}

// Each change of the requests reaches the pages through the scanner's own signals, and every report
// wakes what depends on the time too.
void TestBreachScanner::answersReachThePages()
{
    // All spies exist before the first request, so every emission from here on is counted.
    QSignalSpy report(m_scanner.get(), &BreachScanner::reportChanged);
    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    QSignalSpy loading(m_scanner.get(), &BreachScanner::isLoadingChanged);
    QSignalSpy saving(m_scanner.get(), &BreachScanner::isSavingChanged);
    QSignalSpy errors(m_scanner.get(), &BreachScanner::lastErrorChanged);
    QSignalSpy toggled(m_scanner.get(), &BreachScanner::featureToggled);

    m_scanner->refresh();
    QCOMPARE(m_requests->posts.size(), 1);
    QVERIFY(m_scanner->isLoading());
    // Only the switch to loading so far; the answer adds the switch back.
    QCOMPARE(loading.count(), 1);
    m_requests->answerLast(200, finishedReport);
    QVERIFY(!m_scanner->isLoading());
    QVERIFY(m_scanner->hasReport());
    QCOMPARE(m_scanner->stateName(), QStringLiteral("clean"));
    QCOMPARE(report.count(), 1);
    QCOMPARE(waits.count(), 1);

    m_scanner->setEnabled(false);
    QVERIFY(m_scanner->isSaving());
    // A 503 to the save sets the Unknown error and, as the report count below shows, brings no
    // report.
    m_requests->answerLast(503);
    QCOMPARE(m_scanner->lastError(), int(BreachScanner::Error::Unknown));
    QCOMPARE(errors.count(), 1);
    m_scanner->setEnabled(false);
    m_requests->answerLast(200, reportBody({ { "enabled", false } }));
    QCOMPARE(m_scanner->stateName(), QStringLiteral("off"));
    // Two saves, each switching saving on and then off: 2 × 2 = 4.
    QCOMPARE(saving.count(), 4);
    // One emission for the 503 setting the error, one for the good answer clearing it.
    QCOMPARE(errors.count(), 2);
    // Only the save that succeeded counts as a toggle.
    QCOMPARE(toggled.count(), 1);
    // Only the second save's reply brought a report; the 503 added none.
    QCOMPARE(report.count(), 2);
    QCOMPARE(waits.count(), 2);

    // The requests each invokable stands for.
    m_scanner->check();
    m_scanner->setEmailAlerts(true);
    m_scanner->setReviewed(QStringLiteral("Quill"), true);
    m_scanner->markAllReviewed();
    // Three posts came before (the refresh and two saves), so these four calls are posts 3 to 6,
    // in the order they were made.
    QCOMPARE(m_requests->posts.size(), 7);
    QCOMPARE(m_requests->posts.at(3).kind, BreachRequests::Check);
    QCOMPARE(m_requests->posts.at(4).body["email_alerts"].toBool(), true);
    QCOMPARE(m_requests->posts.at(5).body["name"].toString(), QStringLiteral("Quill"));
    QCOMPARE(m_requests->posts.at(6).body["all"].toBool(), true);
    // Four posts are still unanswered here; clear drops the report with one more reportChanged and
    // still leaves saving off.
    m_scanner->clear();
    QVERIFY(!m_scanner->hasReport());
    QCOMPARE(report.count(), 3);
    QVERIFY(!m_scanner->isSaving());
}

void TestBreachScanner::errorNames_data()
{
    // -1 and 0 are not HTTP statuses; the rows expect them named "notSignedIn" and "noConnection".
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::newRow("signed out") << -1 << "notSignedIn";
    QTest::newRow("no answer") << 0 << "noConnection";
    QTest::newRow("too soon") << 429 << "tooSoon";
    QTest::newRow("server error") << 503 << "unknown";
    // A good answer leaves no error, so the name is empty.
    QTest::newRow("a report") << 200 << "";
}

void TestBreachScanner::errorNames()
{
    QFETCH(int, status);
    QFETCH(QString, name);
    m_scanner->refresh();
    // Only the 200 row sends a report body; the others answer with nothing.
    m_requests->answerLast(status, status == 200 ? finishedReport : QByteArray());
    QCOMPARE(m_scanner->lastErrorName(), name);
    // The next good answer clears it.
    m_scanner->refresh();
    m_requests->answerLast(200, finishedReport);
    QCOMPARE(m_scanner->lastErrorName(), QString());
}

void TestBreachScanner::tooSoonCheckShowsItsWait_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("waitSeconds");
    QTest::newRow("no body: one hour") << QByteArray() << 3600;
    // The row holds only if the server's time is 1200 seconds after the requests' clock; a
    // readable time in the reply beats the default hour.
    QTest::newRow("the server's time") << QByteArray(R"({"can_check_at": "2026-12-15T12:20:00Z"})") << 1200;
    // A value that doesn't read as a time falls back to the hour, as no body does.
    QTest::newRow("an unreadable time: one hour") << QByteArray(R"({"can_check_at": "later"})") << 3600;
}

void TestBreachScanner::tooSoonCheckShowsItsWait()
{
    QFETCH(QByteArray, body);
    QFETCH(int, waitSeconds);
    m_scanner->check();
    // Created after check() so only the answer's emission is counted.
    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    m_requests->answerLast(429, body);
    QCOMPARE(m_scanner->checkWaitsUntil(), m_requests->clock.addSecs(waitSeconds));
    QCOMPARE(waits.count(), 1);
    QVERIFY(m_scanner->wakeUpTimer()->isActive());
    // The timer waits half a second past the wait: 3600 s gives 3,600,500 ms and 1200 s gives
    // 1,200,500 ms.
    QCOMPARE(m_scanner->wakeUpTimer()->interval(), waitSeconds * 1000 + 500);

    // A sign-out forgets the wait.
    m_scanner->clear();
    QVERIFY(!m_scanner->checkWaitsUntil().isValid());
    // One emission for the 429 and one for the clear.
    QCOMPARE(waits.count(), 2);
    QVERIFY(!m_scanner->wakeUpTimer()->isActive());
}

void TestBreachScanner::wakeUpWhenTheWaitEnds()
{
    const QDateTime twoDaysOn = m_requests->clock.addDays(2);
    m_scanner->refresh();
    m_requests->answerLast(200, reportBody({ { "can_check_at", twoDaysOn.toString(Qt::ISODate) } }));
    QCOMPARE(m_scanner->checkWaitsUntil(), twoDaysOn);
    QTimer *wakeUp = m_scanner->wakeUpTimer();
    QVERIFY(wakeUp->isActive());
    QVERIFY(wakeUp->isSingleShot());
    // The wait is two days, but the wake-up runs at most one day, 86,400,000 ms, and is set again
    // when it fires.
    QCOMPARE(wakeUp->interval(), 86'400'000);

    // The report's time wins over a refusal's.
    m_scanner->check();
    // A bare 429 would mean one hour; the later time from the report stays.
    m_requests->answerLast(429);
    QCOMPARE(m_scanner->checkWaitsUntil(), twoDaysOn);

    QSignalSpy waits(m_scanner.get(), &BreachScanner::checkWaitsUntilChanged);
    // One day is left after this, so the wake-up emits and sets the full day again.
    m_requests->clock = m_requests->clock.addDays(1);
    m_scanner->fireWakeUp();
    QCOMPARE(waits.count(), 1);
    QCOMPARE(wakeUp->interval(), 86'400'000);

    m_requests->clock = twoDaysOn.addSecs(-10);
    m_scanner->fireWakeUp();
    // Ten seconds left gives 10 × 1000 + 500 = 10,500 ms.
    QCOMPARE(wakeUp->interval(), 10'500);

    m_requests->clock = twoDaysOn.addSecs(1);
    m_scanner->fireWakeUp();
    // Each of the three wake-ups emitted once, the last as the wait passed.
    QCOMPARE(waits.count(), 3);
    QVERIFY2(!m_scanner->checkWaitsUntil().isValid(), "a passed time no longer holds checks back");
    QVERIFY2(!wakeUp->isActive(), "a passed time stops the wake-up");
}

// A poll brings the same descriptions again and the detail page looks one up at every report: both
// hand out the clean text made when it first arrived (the same string, not a new one).
void TestBreachScanner::descriptionsAreSanitisedOnceAsTheyArrive()
{
    // When sanitised, the image goes and the bold stays, as the first check shows.
    const QJsonObject leak { { "name", "Leak" },
        { "description", "<b>Leak</b><img src=\"https://t.example/p.gif\">" } };
    const QJsonObject other { { "name", "Other" }, { "description", "Other <i>one</i>" } };
    // Reads the description at a row of the whole report.
    auto description = [this](int row) {
        return m_scanner->report()["breaches"].toList().at(row).toMap()["description"].toString();
    };
    m_scanner->check();
    // With pending set, the test later fires the poll and answers it with a reply.
    m_requests->answerLast(200, reportBody({ { "pending", true } }, { leak }));
    const QString first = description(0);
    QCOMPARE(first, QStringLiteral("<b>Leak</b>"));
    const QString looked = m_scanner->breach("Leak")["description"].toString();
    // isSharedWith compares the string data, not the text, so equal text from a second sanitising
    // would fail here.
    QVERIFY2(looked.isSharedWith(first), "a lookup hands out the clean text kept with the report");

    m_requests->firePoll();
    // Leak moves from row 0 to row 1, so the kept text is not tied to its row.
    m_requests->answerLast(200, reportBody({}, { other, leak }));
    QCOMPARE(description(0), QStringLiteral("Other <i>one</i>"));
    QCOMPARE(description(1), first);
    QVERIFY2(description(1).isSharedWith(first), "an unchanged description is not sanitised again");
    QVERIFY(m_scanner->breach("Leak")["description"].toString().isSharedWith(first));

    QJsonObject changed = leak;
    changed["description"] = "<em>Leak</em>";
    // A changed raw description is sanitised again instead of reusing the old text.
    m_scanner->refresh();
    m_requests->answerLast(200, reportBody({}, { changed }));
    QCOMPARE(m_scanner->breach("Leak")["description"].toString(), QStringLiteral("<em>Leak</em>"));
}

// What the pages read instead of the whole report: each part as the whole report has it, read
// afresh with each answer.
void TestBreachScanner::partsOfTheReportMatchTheWholeReport()
{
    // Before any report every part gives its empty value.
    QCOMPARE(m_scanner->email(), QString());
    QCOMPARE(m_scanner->watch(), QVariantMap());
    QCOMPARE(m_scanner->nextToReview(), QVariantMap());
    QCOMPARE(m_scanner->breachAt(0), QVariantMap());

    // Only this breach carries acknowledged_at, so at first it is the only reviewed one.
    const QJsonObject seen { { "name", "Seen" }, { "acknowledged_at", "2026-01-02T03:04:05Z" } };
    const QJsonObject fresh { { "name", "Fresh" }, { "title", "Fresh Shop" },
        { "description", "<b>x</b><img src=y>" } };
    const QJsonObject later { { "name", "Later" } };
    m_scanner->refresh();
    // The override reaches the watch map, checked below.
    m_requests->answerLast(200, reportBody({ { "email_alerts", true } }, { seen, fresh, later }));
    const QVariantMap whole = m_scanner->report();
    const QVariantList breaches = whole["breaches"].toList();
    QCOMPARE(m_scanner->email(), whole["email"].toString());
    QCOMPARE(m_scanner->watch(), whole["watch"].toMap());
    QCOMPARE(m_scanner->watch()["email_alerts"].toBool(), true);
    QCOMPARE(m_scanner->breachCount(), 3);
    for (int row = 0; row < breaches.size(); ++row)
        QCOMPARE(m_scanner->breachAt(row), breaches.at(row).toMap());
    // A row past the end or below zero gives an empty map.
    QCOMPARE(m_scanner->breachAt(3), QVariantMap());
    QCOMPARE(m_scanner->breachAt(-1), QVariantMap());
    // Seen at row 0 is reviewed, so the first breach without acknowledged_at, Fresh at row 1, is
    // next.
    QCOMPARE(m_scanner->nextToReview(), breaches.at(1).toMap());
    // The part carries the sanitised description, with the image gone.
    QCOMPARE(m_scanner->nextToReview()["description"].toString(), QStringLiteral("<b>x</b>"));

    m_scanner->setReviewed("Fresh", true);
    QJsonObject reviewed = fresh;
    reviewed["acknowledged_at"] = "2026-12-15T12:00:00Z";
    // The save's reply is a whole report; it also turns enabled off, showing that watch is read
    // afresh.
    m_requests->answerLast(200, reportBody({ { "enabled", false } }, { seen, reviewed, later }));
    QCOMPARE(m_scanner->nextToReview()["name"].toString(), QStringLiteral("Later"));
    QCOMPARE(m_scanner->watch()["enabled"].toBool(), false);
    // isReviewed follows from the acknowledged_at the reply now carries.
    QCOMPARE(m_scanner->report()["breaches"].toList().at(1).toMap()["isReviewed"].toBool(), true);

    m_scanner->setReviewed("Later", true);
    QJsonObject laterReviewed = later;
    laterReviewed["acknowledged_at"] = "2026-12-15T12:00:00Z";
    m_requests->answerLast(200, reportBody({}, { seen, reviewed, laterReviewed }));
    // With all three reviewed, nothing is left to review.
    QCOMPARE(m_scanner->nextToReview(), QVariantMap());

    // Without a report every part answers its empty value.
    m_scanner->clear();
    QVERIFY(!m_scanner->hasReport());
    // -1 stands for no state.
    QCOMPARE(m_scanner->state(), -1);
    QVERIFY(m_scanner->stateName().isEmpty());
    QCOMPARE(m_scanner->email(), QString());
    QCOMPARE(m_scanner->report(), QVariantMap());
    QCOMPARE(m_scanner->breachCount(), 0);
}

QTEST_GUILESS_MAIN(TestBreachScanner)
#include "tst_breachscanner.moc"
