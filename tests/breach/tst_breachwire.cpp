#include "breach/breachscanner.h"
#include "standinprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {

const QPair<QString, QString> demoAccount { QStringLiteral("demo@marlune.test"), QStringLiteral("demo-password") };

// The real scanner, its time-out shortened for the test that waits for it.
class WireScanner : public BreachScanner
{
public:
    WireScanner(const QUrl &origin, int timeoutMs = BreachScanner::transferTimeoutMs)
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

private:
    std::unique_ptr<StandInProcess> m_api;
};

void TestBreachWire::initTestCase()
{
    m_api = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(m_api->start(), qPrintable(m_api->output()));
}

void TestBreachWire::init()
{
    QVERIFY(m_api->setScenario({ { "breaches", QJsonValue::Null }, { "breaches_redirect", QJsonValue::Null },
        { "breach_check_seconds", QJsonValue::Null } }));
    QNetworkAccessManager network;
    QNetworkRequest request(m_api->origin().resolved(QUrl("/__breaches/reset")));
    QNetworkReply *reply = network.post(request, QByteArray());
    QTRY_VERIFY(reply->isFinished());
    reply->deleteLater();
    m_api->clearJournal();
}

void TestBreachWire::requestsOnTheWire()
{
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
        QVERIFY2(!body.contains(' ') && !body.contains('\n'), qPrintable("not compact: " + body));
        QCOMPARE(request["json"]["username"].toString(), demoAccount.first);
        QVERIFY2(request["query"].toObject().isEmpty(), "nothing of the account goes into the address");
    }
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
    QSignalSpy reports(&scanner, &BreachScanner::reportChanged);
    scanner.check();
    // The refused check reads the report again.
    QTRY_COMPARE(reports.count(), 1);
    QVERIFY(!scanner.isSaving());
    QCOMPARE(scanner.checkWaitsUntil(), waits);
    QCOMPARE(scanner.lastError(), int(BreachScanner::NoError));

    scanner.setReviewed("Lumenbank", true);
    QTRY_COMPARE(scanner.unreviewedCount(), 1);
    QVERIFY(scanner.breach("Lumenbank")["isReviewed"].toBool());
    scanner.markAllReviewed();
    QTRY_COMPARE(scanner.stateName(), QStringLiteral("allReviewed"));

    QSignalSpy toggled(&scanner, &BreachScanner::featureToggled);
    scanner.setEnabled(false);
    QTRY_COMPARE(scanner.stateName(), QStringLiteral("off"));
    scanner.setEnabled(true);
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
    QCOMPARE(scanner.lastErrorName(), QStringLiteral("noConnection"));
}

void TestBreachWire::clearAndDestroyWhileRepliesAreInFlight()
{
    QVERIFY(m_api->setScenario({ { "breaches", "hang" } }));
    auto scanner = std::make_unique<WireScanner>(m_api->origin());
    scanner->refresh();
    scanner->check();
    scanner->setEnabled(true);
    QTRY_COMPARE(breachRequests(*m_api).size(), 3);

    QSignalSpy errors(scanner.get(), &BreachScanner::lastErrorChanged);
    QSignalSpy report(scanner.get(), &BreachScanner::reportChanged);
    scanner->clear();
    QTest::qWait(50);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(report.count(), 0);
    QVERIFY(!scanner->isLoading());
    QVERIFY(!scanner->isSaving());

    scanner->refresh();
    scanner->check();
    QTRY_COMPARE(breachRequests(*m_api).size(), 5);
    scanner.reset();
}

void TestBreachWire::refusedOrigin()
{
    WireScanner scanner(QUrl("http://api.example.invalid"));
    scanner.refresh();
    QTRY_VERIFY(!scanner.isLoading());
    QCOMPARE(scanner.lastErrorName(), QStringLiteral("noConnection"));
}

QTEST_GUILESS_MAIN(TestBreachWire)
#include "tst_breachwire.moc"
