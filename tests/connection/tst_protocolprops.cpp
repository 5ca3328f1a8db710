/*
 * Tests ProtocolProps, a set of static helpers that convert the Proto and TransportProto enums to
 * and from text and give per-protocol defaults, names and setting keys. Parsing and printing are
 * checked in both directions, including case rules and values outside the enumerators. The tests
 * also check that the enums have int as their fixed type and that Proto prints through QDebug in
 * quoted form. Its meta-type registration must let it be named, let ProtocolProps be built, and
 * let a Proto be carried across threads by a queued signal between the two helper classes below.
 */
#include "connection/connectionstate.h"
#include "connection/protocolprops.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <type_traits>

using namespace marlune;
using namespace marlune::ProtocolEnumNS;

// Carries a protocol across threads the way the connection road does.
class ProtoSender : public QObject
{
    Q_OBJECT
signals:
    // Emitted on the test thread; the queued connection copies the value to the worker.
    void send(marlune::Proto protocol);
};

class ProtoReceiver : public QObject
{
    Q_OBJECT
public:
    // Starts at Any so that receiving Awg shows a delivery happened.
    marlune::Proto received = Any;
    // Records which thread ran the slot.
    QThread *thread = nullptr;
public slots:
    void receive(marlune::Proto protocol)
    {
        received = protocol;
        thread = QThread::currentThread();
    }
};

class TestProtocolProps : public QObject
{
    Q_OBJECT

private slots:
    void protoFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("proto");
        QTest::newRow("awg") << "awg" << int(Awg);
        QTest::newRow("wireguard") << "wireguard" << int(WireGuard);
        // Proto parsing is exact and case-sensitive: only the lowercase texts match, and anything
        // else, including an empty text, gives Any.
        QTest::newRow("upper-case awg") << "AWG" << int(Any);
        QTest::newRow("key name is not the text") << "WireGuard" << int(Any);
        QTest::newRow("empty") << "" << int(Any);
        QTest::newRow("unknown") << "openvpn" << int(Any);
    }

    void protoFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, proto);
        QCOMPARE(int(ProtocolProps::protoFromString(text)), proto);
    }

    void transportProtoFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("proto");
        // Transport parsing ignores case, and text that matches nothing falls back to Udp.
        QTest::newRow("upper-case key") << "TCP" << int(Tcp);
        QTest::newRow("mixed case") << "TcpAndUdp" << int(TcpAndUdp);
        QTest::newRow("udp") << "udp" << int(Udp);
        QTest::newRow("no match") << "quic" << int(Udp);
    }

    void transportProtoFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, proto);
        QCOMPARE(int(ProtocolProps::transportProtoFromString(text)), proto);
    }

    void texts()
    {
        QCOMPARE(ProtocolProps::protoToString(WireGuard), "wireguard");
        QCOMPARE(ProtocolProps::protoToString(Awg), "awg");
        QCOMPARE(ProtocolProps::protoToString(Any), "");
        QCOMPARE(ProtocolProps::transportProtoToString(TcpAndUdp), "tcpandudp");
        // The second argument does not change the text for Tcp.
        QCOMPARE(ProtocolProps::transportProtoToString(Tcp, Awg), "tcp");
        // Values past the last enumerator give an empty text.
        QCOMPARE(ProtocolProps::transportProtoToString(TransportProto(9)), "");
        QCOMPARE(ProtocolProps::key_proto_config_path(Awg), "awg_config_path");
        QCOMPARE(ProtocolProps::key_proto_config_data(WireGuard), "wireguard_config_data");
        // Any has no text, so the key builder yields a name that starts with the underscore.
        QCOMPARE(ProtocolProps::key_proto_config_data(Any), "_config_data");
    }

    void enumsOutsideInputReachesHaveAFixedType()
    {
        // Without a fixed type a value past the last enumerator is undefined (GCC picks an unsigned
        // type for these), and the compiler may drop the default branches that catch it.
        QVERIFY2((std::is_same_v<std::underlying_type_t<Proto>, int>), "Proto");
        QVERIFY2((std::is_same_v<std::underlying_type_t<TransportProto>, int>), "TransportProto");
        QVERIFY2((std::is_same_v<std::underlying_type_t<Vpn::ConnectionState>, int>), "Vpn::ConnectionState");
        // Because the type is int, -1 and 1000 are valid enum values and reach the fallback,
        // giving empty text.
        QCOMPARE(ProtocolProps::protoToString(Proto(-1)), "");
        QCOMPARE(ProtocolProps::transportProtoToString(TransportProto(1000)), "");
    }

    void defaults_data()
    {
        QTest::addColumn<int>("proto");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("changeable");
        // Any has no port, shown as -1, and cannot change it; every protocol defaults to Udp,
        // which cannot be changed.
        QTest::newRow("any") << int(Any) << -1 << false;
        QTest::newRow("wireguard") << int(WireGuard) << 51820 << true;
        QTest::newRow("awg") << int(Awg) << 55424 << true;
    }

    void defaults()
    {
        QFETCH(int, proto);
        QFETCH(int, port);
        QFETCH(bool, changeable);
        QCOMPARE(ProtocolProps::defaultPort(Proto(proto)), port);
        QCOMPARE(ProtocolProps::defaultPortChangeable(Proto(proto)), changeable);
        QCOMPARE(ProtocolProps::defaultTransportProto(Proto(proto)), Udp);
        QVERIFY(!ProtocolProps::defaultTransportProtoChangeable(Proto(proto)));
    }

    void portForInstallStaysInItsRange()
    {
        QCOMPARE(ProtocolProps::getPortForInstall(Any), -1);
        // Repeated calls, alternating the two protocols, must always pick a port from 30000 to
        // 49999.
        for (int i = 0; i < 1000; ++i) {
            const int port = ProtocolProps::getPortForInstall(i % 2 ? WireGuard : Awg);
            QVERIFY2(port >= 30000 && port < 50000, qPrintable(QString::number(port)));
        }
    }

    void lists()
    {
        // Any is in the full list but has no human name, and no protocol has a description.
        QCOMPARE(ProtocolProps::allProtocols(), (QList<Proto> { Any, WireGuard, Awg }));
        const QMap<Proto, QString> names { { WireGuard, "WireGuard" }, { Awg, "AmneziaWG" } };
        QCOMPARE(ProtocolProps::protocolHumanNames(), names);
        QVERIFY(ProtocolProps::protocolDescriptions().isEmpty());
    }

    void debugForm()
    {
        QString text;
        QDebug(&text) << QList<Proto> { Any, WireGuard, Awg };
        // QDebug quotes each protocol text, so Any shows as an empty pair of quotes.
        QCOMPARE(text, R"(QList("", "wireguard", "awg") )");

        text.clear();
        QDebug(&text) << Awg << "after";
        // The expected text has no space between the quoted "awg" and "after", so a following item
        // is written directly after a Proto.
        QCOMPARE(text, R"("awg"after )");
    }

    void metaTypes()
    {
        // The registered name includes both namespaces.
        QCOMPARE(QMetaType::fromType<Proto>().name(), "marlune::ProtocolEnumNS::Proto");
        QMetaType props = QMetaType::fromType<ProtocolProps>();
        // create without a source value default-constructs, so this needs ProtocolProps to be
        // default-constructible through the meta-type system.
        void *made = props.create();
        QVERIFY2(made, "the meta-type system cannot build a ProtocolProps");
        props.destroy(made);
    }

    void travelsThroughQueuedConnections()
    {
        QThread worker;
        ProtoSender sender;
        ProtoReceiver receiver;
        receiver.moveToThread(&worker);
        // A queued connection across threads needs Proto to be a known meta-type so the argument
        // can be copied into the event.
        connect(&sender, &ProtoSender::send, &receiver, &ProtoReceiver::receive, Qt::QueuedConnection);
        worker.start();
        emit sender.send(Awg);
        QTRY_COMPARE(receiver.received, Awg);
        // The slot must have run on the worker thread, not the test thread.
        QCOMPARE(receiver.thread, &worker);
        // The worker is stopped and joined before it and the receiver go out of scope.
        worker.quit();
        worker.wait();
    }
};

QTEST_GUILESS_MAIN(TestProtocolProps)
#include "tst_protocolprops.moc"
