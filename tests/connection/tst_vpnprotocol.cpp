/*
 * Checks the VpnProtocol base with Qt Test: which protocol values the factory turns into a
 * WireguardProtocol, the text for each connection state, how setConnectionState filters repeats,
 * how byte totals become differences, how setLastError raises errors and the Error state, and how
 * NetworkUtilities::getIPAddress resolves names or logs a failure. Each test builds its own object
 * through protocol(), so no state carries over between test functions.
 */
#include "connection/networkutilities.h"
#include "connection/wireguardprotocol.h"
#include "logcapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The state and error rules of the protocol base, its factory and the host-name resolver. The
// protocol objects here reach no service: their sockets point at an empty folder.
class tst_VpnProtocol : public QObject
{
    Q_OBJECT

private:
    // Created empty with the test object and removed with it by QTemporaryDir; its path is passed
    // as the socket directory.
    QTemporaryDir m_noService;

    // Builds a WireGuard object through the factory and detaches it at once; as the destruction
    // test in the WireGuard tests shows, a detached object is deleted without sending deactivate
    // or pausing. The caller owns the result.
    std::unique_ptr<VpnProtocol> protocol()
    {
        std::unique_ptr<VpnProtocol> created(VpnProtocol::create(marlune::Proto::WireGuard, {}, m_noService.path()));
        created->detach();
        return created;
    }

private slots:
    // Runs before each test function: any warning whose text matches "another thread" fails the
    // current test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("another thread"))); }

    void create_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("created");
        // Any names no concrete protocol, so no WireguardProtocol comes back, while WireGuard and
        // Awg both map to the same class.
        QTest::newRow("any") << int(marlune::Proto::Any) << false;
        QTest::newRow("wireguard") << int(marlune::Proto::WireGuard) << true;
        QTest::newRow("awg") << int(marlune::Proto::Awg) << true;
        // A value with no enumerator must not yield a WireguardProtocol either.
        QTest::newRow("out of range") << 7 << false;
    }

    void create()
    {
        QFETCH(int, protocol);
        QFETCH(bool, created);
        std::unique_ptr<VpnProtocol> object(VpnProtocol::create(marlune::Proto(protocol), {}, m_noService.path()));
        // qobject_cast gives null both for a null object and for one of another class, so this one
        // check covers both outcomes.
        QCOMPARE(qobject_cast<WireguardProtocol *>(object.get()) != nullptr, created);
        // Only created objects exist to detach; a null result needs nothing.
        if (object)
            object->detach();
    }

    void stateNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << int(Vpn::Unknown) << "Unknown";
        QTest::newRow("disconnected") << int(Vpn::Disconnected) << "Disconnected";
        QTest::newRow("preparing") << int(Vpn::Preparing) << "Preparing";
        // The in-progress states carry a trailing ellipsis in their text.
        QTest::newRow("connecting") << int(Vpn::Connecting) << "Connecting...";
        QTest::newRow("connected") << int(Vpn::Connected) << "Connected";
        QTest::newRow("disconnecting") << int(Vpn::Disconnecting) << "Disconnecting...";
        QTest::newRow("reconnecting") << int(Vpn::Reconnecting) << "Reconnecting...";
        QTest::newRow("error") << int(Vpn::Error) << "Error";
        // A value with no named state must give an empty string.
        QTest::newRow("out of range") << 8 << "";
    }

    void stateNames()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QCOMPARE(VpnProtocol::connectionStateName(Vpn::ConnectionState(state)), name);
    }

    // setConnectionState signals only on a change and will not move from Disconnected to
    // Disconnecting: the first Disconnected signals, the repeat does not, and Disconnecting
    // neither signals nor is stored.
    void stateRules()
    {
        auto object = protocol();
        QSignalSpy states(object.get(), &VpnProtocol::connectionStateChanged);

        object->setConnectionState(Vpn::Disconnected);
        object->setConnectionState(Vpn::Disconnected);
        object->setConnectionState(Vpn::Disconnecting);
        QCOMPARE(states.size(), 1);
        QVERIFY2(object->isDisconnected(), "the state was not stored");

        // A real change afterwards is stored and signalled, two signals in all.
        object->setConnectionState(Vpn::Connected);
        QVERIFY2(object->isConnected(), "the state was not stored");
        QCOMPARE(states.size(), 2);
    }

    // setBytesChanged takes running totals and emits the difference from the last totals, and
    // Disconnected clears them. Trace: 100/50 gives the first signal, 130/60 gives 30/10, then
    // after Disconnected 10/5 is emitted as 10/5 rather than a negative difference.
    void disconnectedResetsTheTotals()
    {
        auto object = protocol();
        QSignalSpy bytes(object.get(), &VpnProtocol::bytesChanged);
        object->setBytesChanged(100, 50);
        object->setBytesChanged(130, 60);
        object->setConnectionState(Vpn::Disconnected);
        object->setBytesChanged(10, 5);
        // One signal per byte call; the state change emits none.
        QCOMPARE(bytes.size(), 3);
        QCOMPARE(bytes.at(1), (QVariantList { qulonglong(30), qulonglong(10) }));
        QCOMPARE(bytes.at(2), (QVariantList { qulonglong(10), qulonglong(5) }));
    }

    // NoError is stored and logged but raises neither protocolError nor a state change; other
    // codes raise protocolError every time and move the state to Error.
    void errors()
    {
        auto object = protocol();
        QSignalSpy errors(object.get(), &VpnProtocol::protocolError);
        QSignalSpy states(object.get(), &VpnProtocol::connectionStateChanged);
        LogCapture log;

        object->setLastError(marlune::ErrorCode::NoError);
        QCOMPARE(object->lastError(), marlune::ErrorCode::NoError);
        QCOMPARE(errors.size(), 0);
        // The log check matches the text "VpnProtocol error, code" only, not the log level.
        QVERIFY2(log.contains(QStringLiteral("VpnProtocol error, code")), "no critical line for NoError");

        object->setLastError(marlune::ErrorCode::HandshakeTimeoutError);
        object->setLastError(marlune::ErrorCode::TunnelBackendError);
        QCOMPARE(object->lastError(), marlune::ErrorCode::TunnelBackendError);
        QCOMPARE(errors.size(), 2);
        // Two errors give one state change because the second finds the state already Error.
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).value<Vpn::ConnectionState>(), Vpn::Error);
    }

    void resolveHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::newRow("IPv4 literal") << "192.0.2.7"
                                      << "192.0.2.7";
        QTest::newRow("IPv6 literal") << "2001:db8::1"
                                      << "2001:db8::1";
        QTest::newRow("name") << "localhost"
                              << "127.0.0.1";
        QTest::newRow("unresolvable") << "no-such-host.invalid"
                                      << "";
    }

    void resolveHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, address);
        LogCapture log;
        QCOMPARE(NetworkUtilities::getIPAddress(host), address);
        // The failure line, naming the host, is logged exactly when the result is empty.
        QCOMPARE(log.contains(QStringLiteral("Unable to resolve address for ") + host), address.isEmpty());
    }
};

// Uses QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_VpnProtocol)
#include "tst_vpnprotocol.moc"
