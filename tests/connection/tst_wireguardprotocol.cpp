/*
 * Runs one WireguardProtocol against a service process from startService, whose arguments choose
 * how it answers. failures checks per scenario the order error, Error, Disconnected, the stored
 * code and the handshake timeout count; connectedWithRisingCounters checks the Connected state,
 * the traffic figures and the request sequence; destruction checks that deleting an attached
 * object deactivates and pauses while a detached one does not. Each test starts its own service
 * and object.
 */
#include "connection/localsocketcontroller.h"
#include "connection/wireguardprotocol.h"
#include "connectionfixture.h"
#include "core/utils.h"
#include "servicestandin.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// One tunnel attempt of the protocol object against the service stand-in, from start to teardown.
class tst_WireguardProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Called once, before any test function and any service start.
    void initTestCase() { trustServiceStandIn(400); }

    // As in the protocol tests, any "another thread" warning fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("another thread"))); }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("timeouts");
        // Only the handshake-timeout row expects a timeout event; the others fail without one.
        QTest::newRow("no handshake") << QStringList { QStringLiteral("--scenario"), QStringLiteral("silent") }
                                      << int(marlune::ErrorCode::HandshakeTimeoutError) << 1;
        QTest::newRow("activation refused") << QStringList { QStringLiteral("--scenario"), QStringLiteral("refuses") }
                                            << int(marlune::ErrorCode::TunnelActivationError) << 0;
        QTest::newRow("pipe dropped") << QStringList { QStringLiteral("--scenario"), QStringLiteral("drop") }
                                      << int(marlune::ErrorCode::TunnelBackendError) << 0;
        // --no-pipe leaves the service without its socket, so connecting itself fails.
        QTest::newRow("no service") << QStringList { QStringLiteral("--no-pipe") }
                                    << int(marlune::ErrorCode::MarluneServiceConnectionFailed) << 0;
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(int, timeouts);
        auto service = startService(arguments);
        QVERIFY2(service, "the service stand-in did not start");

        WireguardProtocol protocol(fixtureConfiguration(), service->socketDir());
        QSignalSpy timeoutEvents(&protocol, &VpnProtocol::timeoutTimerEvent);
        QStringList seen;
        // Errors and state names go into one list so their relative order can be checked; a
        // failing QCOMPARE here returns from the lambda only, but the failure is still recorded.
        connect(&protocol, &VpnProtocol::protocolError, this, [&](marlune::ErrorCode error) {
            seen.append(QStringLiteral("error"));
            QCOMPARE(int(error), code);
        });
        connect(&protocol, &VpnProtocol::connectionStateChanged, this, [&](Vpn::ConnectionState state) {
            // Names come from the enum's meta-object keys, such as Error, not from
            // connectionStateName.
            seen.append(QString::fromLatin1(QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(state)));
        });
        // start returns NoError in every scenario; each failure arrives later through the signals.
        QCOMPARE(protocol.start(), marlune::ErrorCode::NoError);
        // QTRY polls up to its default five seconds; on failure the message lists what was seen.
        QTRY_VERIFY2(seen.contains(QStringLiteral("Disconnected")), qPrintable(seen.join(QLatin1Char(' '))));
        // The extra wait lets late signals arrive before the order and counts are checked.
        QTest::qWait(100);
        // The link may report the loss twice (error and close): the end is at least one Disconnected.
        QCOMPARE(seen.mid(0, 3),
            (QStringList { QStringLiteral("error"), QStringLiteral("Error"), QStringLiteral("Disconnected") }));
        QCOMPARE(timeoutEvents.size(), timeouts);
        QCOMPARE(int(protocol.lastError()), code);

        // After a handshake timeout the protocol sends deactivate, and it is the last request the
        // service receives.
        if (code == marlune::ErrorCode::HandshakeTimeoutError)
            QTRY_COMPARE(service->receivedTypes().last(), QStringLiteral("deactivate"));
        // Detached so the end of scope sends no deactivate and skips the pause.
        protocol.detach();
    }

    // Unlike bytesChanged, trafficCounted carries the figures as reported: 4096/1024, then
    // 8192/2048.
    void connectedWithRisingCounters()
    {
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");

        WireguardProtocol protocol(fixtureConfiguration(), service->socketDir());
        QSignalSpy states(&protocol, &VpnProtocol::connectionStateChanged);
        QSignalSpy traffic(&protocol, &VpnProtocol::trafficCounted);
        protocol.start();
        QTRY_COMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).value<Vpn::ConnectionState>(), Vpn::Connected);

        // One status request at the handshake, then one every two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(traffic.size(), 2, 5000);
        QCOMPARE(traffic.at(0), (QVariantList { qulonglong(4096), qulonglong(1024) }));
        QCOMPARE(traffic.at(1), (QVariantList { qulonglong(8192), qulonglong(2048) }));
        // The first status precedes activate, so the service is queried before the tunnel comes
        // up; the next two match the two traffic signals.
        QCOMPARE(service->receivedTypes(),
            (QStringList { QStringLiteral("status"), QStringLiteral("activate"), QStringLiteral("status"),
                QStringLiteral("status") }));
        protocol.detach();
    }

    void destruction_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::newRow("attached") << false;
        QTest::newRow("detached") << true;
    }

    // An attached object's destructor blocks for at least 200 ms, emits one more state change and
    // sends deactivate; a detached one returns at once with none of these.
    void destruction()
    {
        QFETCH(bool, detached);
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");

        auto protocol = std::make_unique<WireguardProtocol>(fixtureConfiguration(), service->socketDir());
        QSignalSpy states(protocol.get(), &VpnProtocol::connectionStateChanged);
        protocol->start();
        QTRY_COMPARE(states.size(), 1);
        if (detached)
            protocol->detach();

        QElapsedTimer elapsed;
        elapsed.start();
        protocol.reset();
        // Checked both ways: at least 200 ms when attached, under 200 ms when detached.
        QVERIFY2((elapsed.elapsed() >= 200) == !detached, "the pause after the deactivation");
        QCOMPARE(states.size(), detached ? 1 : 2);
        // The wait lets any deactivate reach the service before its request list is read.
        QTest::qWait(200);
        QCOMPARE(service->receivedTypes().contains(QStringLiteral("deactivate")), !detached);
    }
};

QTEST_GUILESS_MAIN(tst_WireguardProtocol)
#include "tst_wireguardprotocol.moc"
