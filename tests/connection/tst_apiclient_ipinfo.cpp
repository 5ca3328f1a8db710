#include "apiclientfixture.h"
#include "core/buildconfig.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The public IP information: the geolocation request, its short poll and the tunnel changes that
// restart it.
class TestApiClientIpInfo : public QObject, private ApiClientFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startAccountApi(); }
    void init() { prepareClient(); }
    void cleanup() { releaseClient(); }

    void ipDataAnswer();
    void ipDataIgnoresStaleReplies();
    void ipDataStopEndsThePoll();
    void ipDataNeverFollowsARedirectElsewhere();
    void ipDataPolls_data();
    void ipDataPolls();
    void tunnelChangesRestartAnOpenFetch_data();
    void tunnelChangesRestartAnOpenFetch();
};

void TestApiClientIpInfo::ipDataAnswer()
{
    QSignalSpy fetched(m_client.get(), &ApiClient::userIPDataFetched);
    m_client->fetchIPData();
    QTRY_COMPARE(fetched.count(), 1);
    const QJsonObject expected = m_accountApi.value("geolocation").toObject();
    QCOMPARE(fetched.at(0).at(0).toString(), expected.value("ip").toString());
    QCOMPARE(fetched.at(0).at(1).toString(), expected.value("location").toString());
    QCOMPARE(fetched.at(0).at(2).toString(), expected.value("isp").toString());
    QCOMPARE(fetched.at(0).at(3).toString(), expected.value("status").toString());

    const QJsonObject sent = requests("/geolocateip/v2/").at(0).toObject();
    QCOMPARE(sent.value("headers").toObject().value("x-marlune-platform").toString(), QStringLiteral("windows"));
    QVERIFY2(sent.value("body").toString().contains('\n'), "the IP request body is not indented");
    QCOMPARE(
        sent.value("json").toObject().value("accesskey").toString(), QString::fromLatin1(marlune::build::apiAccessKey));
}

void TestApiClientIpInfo::ipDataIgnoresStaleReplies()
{
    QVERIFY(m_api->setScenario({ { "geolocate", "hang" } }));
    QSignalSpy fetched(m_client.get(), &ApiClient::userIPDataFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::error);
    m_client->fetchIPData();
    QTRY_COMPARE(requests("/geolocateip/v2/").size(), 1);

    // A second page asks too: the first request is aborted and only the new answer counts.
    QVERIFY(m_api->setScenario(
        { { "geolocate", QJsonValue::Null }, { "geolocate_body", QJsonObject { { "ip", "198.51.100.9" } } } }));
    m_client->fetchIPData();
    QTRY_COMPARE(fetched.count(), 1);
    QCOMPARE(fetched.at(0).at(0).toString(), QStringLiteral("198.51.100.9"));
    QTest::qWait(200);
    QCOMPARE(fetched.count(), 1);
    QCOMPARE(failed.count(), 0);
}

void TestApiClientIpInfo::ipDataStopEndsThePoll()
{
    QVERIFY(m_api->setScenario({ { "geolocate", "hang" } }));
    m_client->setIpPollTimings(3000, 300, 100);
    QSignalSpy fetched(m_client.get(), &ApiClient::userIPDataFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::error);
    m_client->fetchIPData();
    QTRY_COMPARE(requests("/geolocateip/v2/").size(), 1);
    m_client->stopIPDataFetch();
    QVERIFY(m_api->setScenario({ { "geolocate", "ok" } }));
    QTest::qWait(700);
    QCOMPARE(requests("/geolocateip/v2/").size(), 1);
    QCOMPARE(fetched.count() + failed.count(), 0);
}

// The request carries the build's access key: a redirect to another origin is not followed.
void TestApiClientIpInfo::ipDataNeverFollowsARedirectElsewhere()
{
    StandInProcess elsewhere(StandInProcess::python(), { StandInProcess::supportFile("account_api.py") });
    QVERIFY2(elsewhere.start(), qPrintable(elsewhere.output()));
    QVERIFY(m_api->setScenario(
        { { "geolocate_redirect", elsewhere.origin().resolved(QUrl("/geolocateip/v2/")).toString() } }));
    m_client->setIpPollTimings(600, 200, 50);
    QTimer *retry = m_client->findChild<QTimer *>();
    QVERIFY(retry);
    QSignalSpy fetched(m_client.get(), &ApiClient::userIPDataFetched);
    m_client->fetchIPData();
    QTRY_VERIFY_WITH_TIMEOUT(!retry->isActive(), 10000);
    QVERIFY2(!requests("/geolocateip/v2/").isEmpty(), "no request reached the account API");
    QCOMPARE(elsewhere.journal().size(), 0);
    QCOMPARE(fetched.count(), 0);
}

void TestApiClientIpInfo::ipDataPolls_data()
{
    QTest::addColumn<QJsonObject>("scenario");
    QTest::addColumn<int>("mostFirings");
    QTest::addColumn<bool>("answered");

    // Deadline 1000 ms, a retry after 300 ms without an answer, 50 ms after a failure: the timer
    // fires at most once per interval until the deadline, and once more to find it passed.
    QTest::newRow("server never answers") << QJsonObject { { "geolocate", "hang" } } << 1000 / 300 + 1 << false;
    QTest::newRow("connection closed") << QJsonObject { { "geolocate", "close" } } << 1000 / 50 + 2 << false;
    QTest::newRow("not an object") << QJsonObject { { "geolocate_body", "[]" } } << 1000 / 300 + 1 << true;
}

// Counted by the retry timer's firings, not by a window of time: every firing but the last sends
// the next request, the last finds the deadline passed, and the poll then ends.
void TestApiClientIpInfo::ipDataPolls()
{
    QFETCH(QJsonObject, scenario);
    QFETCH(int, mostFirings);
    QFETCH(bool, answered);

    QVERIFY(m_api->setScenario(scenario));
    m_client->setIpPollTimings(1000, 300, 50);
    QTimer *retry = m_client->findChild<QTimer *>();
    QVERIFY(retry);
    QSignalSpy firings(retry, &QTimer::timeout);
    QSignalSpy fetched(m_client.get(), &ApiClient::userIPDataFetched);
    QSignalSpy failed(m_client.get(), &ApiClient::error);
    QSignalSpy unavailable(m_client.get(), &ApiClient::userIPDataUnavailable);
    m_client->fetchIPData();
    QTRY_VERIFY_WITH_TIMEOUT(firings.count() > 0 && !retry->isActive(), 10000);
    QCOMPARE(unavailable.count(), 1);

    const int sent = int(requests("/geolocateip/v2/").size());
    QVERIFY2(firings.count() >= 2 && firings.count() <= mostFirings,
        qPrintable(QStringLiteral("%1 firings").arg(firings.count())));
    // A dropped connection may make the network stack send a request once more by itself.
    if (scenario.value("geolocate") == QLatin1String("close"))
        QVERIFY2(sent >= firings.count(), qPrintable(QStringLiteral("%1 requests").arg(sent)));
    else
        QCOMPARE(sent, firings.count());
    QCOMPARE(fetched.count(), 0);
    // Each answer that is not an object is reported once.
    QCOMPARE(failed.count(), answered ? sent : 0);
    for (const QList<QVariant> &arguments : failed)
        QCOMPARE(arguments.at(0).toString(), QStringLiteral("Invalid JSON"));
}

void TestApiClientIpInfo::tunnelChangesRestartAnOpenFetch_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("refetch");

    QTest::newRow("connected, no page asked") << int(Vpn::Connected) << false << false;
    QTest::newRow("connected, a page asked") << int(Vpn::Connected) << true << true;
    QTest::newRow("disconnected, a page asked") << int(Vpn::Disconnected) << true << true;
    QTest::newRow("connecting, a page asked") << int(Vpn::Connecting) << true << false;
    QTest::newRow("error, a page asked") << int(Vpn::Error) << true << false;
}

void TestApiClientIpInfo::tunnelChangesRestartAnOpenFetch()
{
    QFETCH(int, state);
    QFETCH(bool, asked);
    QFETCH(bool, refetch);

    QSignalSpy fetched(m_client.get(), &ApiClient::userIPDataFetched);
    if (asked) {
        // The page's poll already has its answer; the flag outlives it.
        m_client->fetchIPData();
        QTRY_COMPARE(fetched.count(), 1);
    }
    const int before = int(requests("/geolocateip/v2/").size());
    m_client->onConnectionStateChanged(Vpn::ConnectionState(state));
    if (refetch)
        QTRY_COMPARE(fetched.count(), 2);
    else
        QTest::qWait(300);
    QCOMPARE(int(requests("/geolocateip/v2/").size()), before + (refetch ? 1 : 0));
}

QTEST_MAIN(TestApiClientIpInfo)
#include "tst_apiclient_ipinfo.moc"
