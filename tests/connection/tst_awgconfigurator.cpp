/*
 * Data-driven Qt tests check how AwgConfigurator turns a protocol, a server, a key, two settings
 * objects and three switches into one flat JSON configuration, and what it logs while doing so.
 * The awg1Address and jsonValueText helper tests pin down the address mapping and the
 * value-to-text rule that the configuration rows rely on. In each configurations row the expected
 * object is merged over five members every configuration carries, and the captured log must equal
 * "create config" followed by the row's lines. The fixture test runs a recorded login reply
 * through ServerModel, CryptoModel, createConfig and buildActivationRequest, then checks the log
 * for key material.
 */
#include "connection/activationrequest.h"
#include "connection/awgconfigurator.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "jsonfixtures.h"
#include "logcapture.h"

#include <QJsonArray>
#include <QTest>

using namespace marlune::ProtocolEnumNS;

namespace {

// Wraps a bare message in the form the log capture records for the configurator's category, so
// rows list only the message; "create config" becomes Marlune "AwgConfigurator" "create config".
QString loggerLine(const QString &text)
{
    return QStringLiteral("Marlune \"AwgConfigurator\" \"%1\"").arg(text);
}

// Passed in as in.resolverA and in.resolverB; the ad-blocker rows expect exactly these texts in
// dns1 and dns2, so their order shows whether the resolvers were swapped.
const QString resolverA = QStringLiteral("198.51.100.1/32");
const QString resolverB = QStringLiteral("198.51.100.2/32");
// Expected log messages for the two fall-back cases: awg2settings unusable, or the key's address
// having no awg1 counterpart.
const QString noAwg2 = QStringLiteral("Stealth: the old AmneziaWG, the login reply has no awg2settings");
const QString noAwg1Address = QStringLiteral("Stealth: the old AmneziaWG, this key has no awg1 address");

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without it.
class TestAwgConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void awg1Addresses_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("awg1");
        QTest::newRow("10.64 with prefix") << "10.64.3.7/32"
                                           << "10.74.3.7/32";
        QTest::newRow("10.65 without prefix") << "10.65.0.9"
                                              << "10.75.0.9";
        QTest::newRow("other prefix length kept") << "10.64.0.1/24"
                                                  << "10.74.0.1/24";
        QTest::newRow("10.66") << "10.66.1.1/32"
                               << "";
        QTest::newRow("private range") << "172.16.0.2/32"
                                       << "";
        QTest::newRow("three parts") << "10.64.1/32"
                                     << "";
        QTest::newRow("five parts") << "10.64.1.2.3"
                                    << "";
        QTest::newRow("leading zero") << "010.64.0.1"
                                      << "";
        QTest::newRow("second part with zero") << "10.064.0.1"
                                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    // An empty expected string marks an address the configurator treats as having no awg1 form.
    void awg1Addresses()
    {
        QFETCH(QString, ip);
        QFETCH(QString, awg1);
        QCOMPARE(awg1Address(ip), awg1);
    }

    // Strings pass through unless they are exactly "0"; whole numbers become decimal text;
    // fractions, zero, booleans, null, undefined and arrays all give an empty string.
    void valueTexts_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("string") << QJsonValue("1-3") << "1-3";
        QTest::newRow("whole number") << QJsonValue(4) << "4";
        // 3295748812 exceeds the 32-bit signed maximum of 2147483647, so this row fails if the
        // conversion narrows to int.
        QTest::newRow("large number") << QJsonValue(3295748812.0) << "3295748812";
        QTest::newRow("negative number") << QJsonValue(-7) << "-7";
        QTest::newRow("fraction") << QJsonValue(4.5) << "";
        // Zero is dropped both as text and as a number, but only as the exact text "0": the
        // next-but-one row keeps "00".
        QTest::newRow("zero text") << QJsonValue("0") << "";
        QTest::newRow("zero number") << QJsonValue(0) << "";
        QTest::newRow("padded zero text stays") << QJsonValue("00") << "00";
        QTest::newRow("bool") << QJsonValue(true) << "";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
        QTest::newRow("array") << QJsonValue(QJsonArray { 1 }) << "";
    }

    void valueTexts()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(jsonValueText(value), text);
    }

    // Each row drives one createConfig call; protocol is stored as int and cast back to Proto, and
    // the three switches are QVariants so rows can pass numbers, text or invalid values.
    void configurations_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("keyIp");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("awg2");
        QTest::addColumn<QVariant>("adblocker");
        QTest::addColumn<QVariant>("threats");
        QTest::addColumn<QVariant>("allowLan");
        QTest::addColumn<QByteArray>("expected"); // without the five members every configuration has
        QTest::addColumn<QStringList>("log"); // after "create config"

        const QVariant off(0);
        const QVariant on(1);
        // The nine old-AmneziaWG members as "0"; rows that fall back with empty protocolSettings
        // expect all of them, showing that the old path writes each one even when the settings
        // lack it.
        const QByteArray zeros = R"("Jc": "0", "Jmin": "0", "Jmax": "0", "S1": "0", "S2": "0",
            "H1": "0", "H2": "0", "H3": "0", "H4": "0")";

        // The first five rows all fall back to the old AmneziaWG form: awg2 port "0", missing, not
        // a number or negative, or a key address outside 10.64 and 10.65. The port then comes from
        // protocolSettings, 55424 here, and awg2 members are ignored.
        QTest::newRow("awg2 port zero text falls back")
            << int(Awg) << "10.64.0.5/32" << QByteArray(R"({"port": 55424})") << QByteArray(R"({"port": "0"})") << off
            << off << off << "{\"protocol\": \"awg\", \"port\": 55424, " + zeros + "}" << QStringList { noAwg2 };
        QTest::newRow("no awg2settings falls back")
            << int(Awg) << "10.64.0.5/32" << QByteArray("{}") << QByteArray("{}") << off << off << off
            << "{\"protocol\": \"awg\", " + zeros + "}" << QStringList { noAwg2 };
        QTest::newRow("awg2 port not a number falls back")
            << int(Awg) << "10.64.0.5/32" << QByteArray("{}") << QByteArray(R"({"port": "fast", "jc": 3})") << off
            << off << off << "{\"protocol\": \"awg\", " + zeros + "}" << QStringList { noAwg2 };
        QTest::newRow("awg2 negative port falls back")
            << int(Awg) << "10.64.0.5/32" << QByteArray("{}") << QByteArray(R"({"port": -1})") << off << off << off
            << "{\"protocol\": \"awg\", " + zeros + "}" << QStringList { noAwg2 };
        QTest::newRow("key without awg1 address falls back")
            << int(Awg) << "172.16.0.2/32" << QByteArray(R"({"port": 55424})") << QByteArray(R"({"port": 51820})")
            << off << off << off
            << "{\"protocol\": \"awg\", \"port\": 55424, \"client_ip\": \"172.16.0.2/32\", " + zeros + "}"
            << QStringList { noAwg1Address };

        // On the awg1 path the port comes from awg2settings (51820, not 55424), protocolSettings'
        // jc is ignored, client_ip becomes the mapped address and no zero-filled old members
        // appear.
        QTest::newRow("awg1 with a numeric port")
            << int(Awg) << "10.64.0.5/32" << QByteArray(R"({"port": 55424, "jc": 9})")
            << QByteArray(R"({"port": 51820})") << off << off << off
            << QByteArray(R"({"protocol": "awg", "port": 51820, "client_ip": "10.74.0.5/32"})")
            << QStringList { loggerLine("Stealth: awg1 on vpn.example port 51820") };
        // A port given as text "51821" is written as the number 51821 on this path.
        QTest::newRow("awg1 with a port as text")
            << int(Awg) << "10.65.1.2/32" << QByteArray("{}") << QByteArray(R"({"port": "51821"})") << off << off << off
            << QByteArray(R"({"protocol": "awg", "port": 51821, "client_ip": "10.75.1.2/32"})")
            << QStringList { loggerLine("Stealth: awg1 on vpn.example port 51821") };
        // Traces the value-to-text rule and the renaming: jc 4 becomes Jc "4",
        // persistent_keepalive 25 becomes "25", while jmin "0", s3 0 and i2 4.5 are dropped.
        // random_trailers 1 is dropped because it is not a boolean, disable_cookies false is kept
        // as a boolean, psk becomes psk_key and dns1, dns2 copy over.
        QTest::newRow("awg1 value-to-text rule")
            << int(Awg) << "10.64.0.5/32" << QByteArray("{}")
            << QByteArray(R"({"port": 51820, "jc": 4, "jmin": "0", "s3": 0, "h1": "1-3", "i2": 4.5, "i5": "x",
                "random_trailers": 1, "disable_cookies": false, "psk": "PSK", "persistent_keepalive": 25,
                "header_protection_key": "hp", "content_padding_addition": "2", "rekey_after_time": 120,
                "rekey_timeout": "5", "reject_after_time": 180, "keepalive_timeout": 10,
                "max_handshake_attempts": 20, "dns1": "a", "dns2": "b"})")
            << off << off << off
            << QByteArray(R"({"protocol": "awg", "port": 51820, "client_ip": "10.74.0.5/32", "Jc": "4",
                "H1": "1-3", "I5": "x", "DisableCookies": false, "psk_key": "PSK", "PersistentKeepalive": "25",
                "HeaderProtectionKey": "hp", "ContentPaddingAddition": "2", "RekeyAfterTime": "120",
                "RekeyTimeout": "5", "RejectAfterTime": "180", "KeepaliveTimeout": "10",
                "MaxHandshakeAttempts": "20", "dns1": "a", "dns2": "b"})")
            << QStringList { loggerLine("Stealth: awg1 on vpn.example port 51820") };
        // Only real JSON booleans pass: true is written as RandomTrailers, while the text "true"
        // for disable_cookies leaves DisableCookies out.
        QTest::newRow("awg1 booleans only as booleans")
            << int(Awg) << "10.64.0.5/32" << QByteArray("{}")
            << QByteArray(R"({"port": 51820, "random_trailers": true, "disable_cookies": "true"})") << off << off << off
            << QByteArray(R"({"protocol": "awg", "port": 51820, "client_ip": "10.74.0.5/32", "RandomTrailers": true})")
            << QStringList { loggerLine("Stealth: awg1 on vpn.example port 51820") };

        // Old-path rules as this row shows them: text jc "4" and h3 "7", fraction jmin 4.5 and s1
        // 3000000000 all become "0", while jmax 70, negative s2 -2 and h1 3295748812 are kept as
        // text. i1 "x" is kept, i2 "" and numeric i3 are dropped, s3 and header_protection_key are
        // not written, and psk null stays null.
        QTest::newRow("old awg number rules")
            << int(Awg) << "10.64.0.5/32"
            << QByteArray(R"({"jc": "4", "jmin": 4.5, "jmax": 70, "s1": 3000000000, "s2": -2, "h1": 3295748812,
                "h3": "7", "i1": "x", "i2": "", "i3": 5, "s3": 1, "header_protection_key": "hp", "psk": null})")
            << QByteArray("{}") << off << off << off
            << QByteArray(R"({"protocol": "awg", "Jc": "0", "Jmin": "0", "Jmax": "70", "S1": "0", "S2": "-2",
                "H1": "3295748812", "H2": "0", "H3": "0", "H4": "0", "I1": "x", "psk_key": null})")
            << QStringList { noAwg2 };

        // WireGuard takes the port and dns from protocolSettings, ignores awg2settings entirely,
        // writes no awg members and no psk_key, and logs nothing after "create config".
        QTest::newRow("wireguard writes no awg keys and no psk")
            << int(WireGuard) << "10.64.0.5/32"
            << QByteArray(R"({"port": 51820, "psk": "P", "jc": 4, "dns1": "d1", "dns2": "d2"})")
            << QByteArray(R"({"port": 51821, "jc": 5})") << off << off << off
            << QByteArray(R"({"protocol": "wireguard", "port": 51820, "dns1": "d1", "dns2": "d2"})") << QStringList {};
        // Unlike the awg1 path, a text port is copied unchanged.
        QTest::newRow("wireguard port copied as it is")
            << int(WireGuard) << "10.64.0.5/32" << QByteArray(R"({"port": "51820"})") << QByteArray("{}") << off << off
            << off << QByteArray(R"({"protocol": "wireguard", "port": "51820"})") << QStringList {};

        // Shared settings for the dns rows; they appear unchanged only when neither blocker switch
        // is on.
        const QByteArray dnsSettings = R"({"dns1": "10.64.0.1", "dns2": "10.64.0.2"})";
        // Both switches on gives resolverA then resolverB in place of the settings' dns.
        QTest::newRow("dns ad blocker and threats")
            << int(WireGuard) << "10.64.0.5/32" << dnsSettings << QByteArray("{}") << on << on << off
            << QByteArray(R"({"protocol": "wireguard", "dns1": "198.51.100.1/32", "dns2": "198.51.100.2/32"})")
            << QStringList {};
        // The text "0" counts as off, so only the ad blocker is on and the order is resolverB then
        // resolverA.
        QTest::newRow("dns ad blocker alone swaps the resolvers")
            << int(WireGuard) << "10.64.0.5/32" << dnsSettings << QByteArray("{}") << on << QVariant("0") << off
            << QByteArray(R"({"protocol": "wireguard", "dns1": "198.51.100.2/32", "dns2": "198.51.100.1/32"})")
            << QStringList {};
        QTest::newRow("dns threats alone, as loaded text")
            << int(WireGuard) << "10.64.0.5/32" << dnsSettings << QByteArray("{}") << off << QVariant("1") << off
            << QByteArray(R"({"protocol": "wireguard", "dns1": "9.9.9.9", "dns2": "1.1.1.1"})") << QStringList {};
        // "FALSE" and an empty string both count as off, so the settings' dns is copied.
        QTest::newRow("dns both off copies the settings")
            << int(WireGuard) << "10.64.0.5/32" << dnsSettings << QByteArray("{}") << QVariant("FALSE") << QVariant("")
            << off << QByteArray(R"({"protocol": "wireguard", "dns1": "10.64.0.1", "dns2": "10.64.0.2"})")
            << QStringList {};
        // With both switches off, dns values keep their JSON type, a number or null included.
        QTest::newRow("dns copied with its json type")
            << int(WireGuard) << "10.64.0.5/32" << QByteArray(R"({"dns1": 5, "dns2": null})") << QByteArray("{}") << off
            << off << off << QByteArray(R"({"protocol": "wireguard", "dns1": 5, "dns2": null})") << QStringList {};
        // Invalid QVariants count as off, and dns absent from the settings is not written at all.
        QTest::newRow("dns absent from the settings")
            << int(WireGuard) << "10.64.0.5/32" << QByteArray("{}") << QByteArray("{}") << QVariant() << QVariant()
            << off << QByteArray(R"({"protocol": "wireguard"})") << QStringList {};
        // On the awg1 path dns comes only from awg2settings: dns1 "x" is written, dns2 is absent
        // there so none is written, and protocolSettings' dns is ignored.
        QTest::newRow("dns in awg1 from awg2settings")
            << int(Awg) << "10.64.0.5/32" << dnsSettings << QByteArray(R"({"port": 51820, "dns1": "x"})") << off << off
            << off << QByteArray(R"({"protocol": "awg", "port": 51820, "client_ip": "10.74.0.5/32",
                "dns1": "x"})")
            << QStringList { loggerLine("Stealth: awg1 on vpn.example port 51820") };

        // The text "1" turns allowLan on; the next row shows the word "true" leaves it at the
        // default false.
        QTest::newRow("allow lan as text")
            << int(WireGuard) << "10.64.0.5/32" << QByteArray("{}") << QByteArray("{}") << off << off << QVariant("1")
            << QByteArray(R"({"protocol": "wireguard", "allowLan": true})") << QStringList {};
        QTest::newRow("allow lan as the word true")
            << int(WireGuard) << "10.64.0.5/32" << QByteArray("{}") << QByteArray("{}") << off << off
            << QVariant("true") << QByteArray(R"({"protocol": "wireguard"})") << QStringList {};
        QTest::newRow("allow lan missing")
            << int(WireGuard) << "10.64.0.5/32" << QByteArray("{}") << QByteArray("{}") << off << off << QVariant()
            << QByteArray(R"({"protocol": "wireguard"})") << QStringList {};
    }

    // Builds Inputs from the row, runs createConfig under a log capture, then compares the
    // configuration and the captured lines.
    void configurations()
    {
        QFETCH(int, protocol);
        QFETCH(QString, keyIp);
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, awg2);
        QFETCH(QVariant, adblocker);
        QFETCH(QVariant, threats);
        QFETCH(QVariant, allowLan);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, log);

        AwgConfigurator::Inputs in;
        in.protocol = Proto(protocol);
        // The second server member is what the expected object carries as hostName and the fourth
        // as server_pub_key; the key's second and third members supply client_priv_key and
        // client_ip.
        in.server = { "Somewhere", "vpn.example", "Somewhere.png", "PUB" };
        in.key = { "k1", "PRIVATE-KEY", keyIp };
        in.protocolSettings = jsonObject(settings);
        in.awg2Settings = jsonObject(awg2);
        in.adblocker = adblocker;
        in.blockOnlineThreats = threats;
        in.allowLocalConnections = allowLan;
        in.resolverA = resolverA;
        in.resolverB = resolverB;

        // The five members every row shares; insert replaces on equal keys, so a row may override
        // client_ip or allowLan.
        QJsonObject wanted { { "client_priv_key", "PRIVATE-KEY" }, { "client_ip", keyIp },
            { "hostName", "vpn.example" }, { "server_pub_key", "PUB" }, { "allowLan", false } };
        const QJsonObject rowExpected = jsonObject(expected);
        for (auto it = rowExpected.begin(); it != rowExpected.end(); ++it)
            wanted.insert(it.key(), it.value());

        QJsonObject config;
        QStringList lines;
        {
            // Lines are read inside the block while the capture object is alive, so only what
            // createConfig logs is compared.
            LogCapture capture;
            config = AwgConfigurator::createConfig(in);
            lines = capture.lines();
        }
        // On mismatch, jsonDifference produces the failure message instead of a bare comparison
        // result.
        QVERIFY2(config == wanted, qPrintable(jsonDifference(config, wanted)));

        // Every call logs "create config" first; row lines already carrying the "Marlune " prefix
        // are used as they stand, all others are wrapped by loggerLine.
        QStringList wantedLines { loggerLine("create config") };
        for (const QString &line : log)
            wantedLines << (line.startsWith(QLatin1String("Marlune ")) ? line : loggerLine(line));
        QCOMPARE(lines, wantedLines);
    }

    // A default Inputs still yields the four text members as empty strings, allowLan false and the
    // old-path Jc "0", since empty awg2settings forces the fall-back.
    void missingServerAndKeyGiveEmptyTexts()
    {
        AwgConfigurator::Inputs in;
        in.protocol = Awg;
        const QJsonObject config = AwgConfigurator::createConfig(in);
        for (const char *key : { "client_priv_key", "client_ip", "hostName", "server_pub_key" })
            QVERIFY2(config.value(key) == QJsonValue(""), key);
        QCOMPARE(config.value("allowLan"), QJsonValue(false));
        QCOMPARE(config.value("Jc"), QJsonValue("0"));
    }

    // The whole road from a login reply: models filled from it, the configuration of each variant
    // and the activate message made of it, key for key.
    void fixtureLoginReply_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("withoutAwg2");
        QTest::addColumn<QVariant>("adblocker");
        QTest::addColumn<QVariant>("threats");
        QTest::addColumn<QVariant>("allowLan");
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QByteArray>("activation");

        // Both switches off, so dns comes from the reply's settings; the activation message has no
        // serverPskKey for WireGuard.
        QTest::newRow("wireguard") << int(WireGuard) << false << QVariant(0) << QVariant("0") << QVariant(0)
                                   << QByteArray(R"({"protocol": "wireguard", "dns1": "10.64.0.1",
            "dns2": "10.64.0.2", "port": 51820, "client_priv_key": "QVMeYabRWuGWZVqmhi+gZCOHVF80SOJdZ7q1MWdG2Gb=",
            "client_ip": "10.64.0.5/32", "hostName": "127.0.0.1",
            "server_pub_key": "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=", "allowLan": false})")
                                   << QByteArray(R"({"type": "activate",
            "privateKey": "QVMeYabRWuGWZVqmhi+gZCOHVF80SOJdZ7q1MWdG2Gb=", "deviceIpv4Address": "10.64.0.5/32",
            "deviceIpv6Address": "fd58:baa6:dead::1", "serverPublicKey": "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=",
            "serverIpv4AddrIn": "127.0.0.1", "serverPort": 51820, "serverIpv4Gateway": "127.0.0.1",
            "primaryDnsServer": "10.64.0.1", "secondaryDnsServer": "10.64.0.2",
            "allowedIPAddressRanges": [{"address": "0.0.0.0", "range": 0, "isIpv6": false}],
            "excludedAddresses": ["127.0.0.1"], "allowedDnsServers": [], "allowLan": false})");

        // Threats given as text "1" selects the fixed dns pair and allowLan 1 turns LAN on; the
        // activation message repeats the awg members and carries psk_key as serverPskKey.
        QTest::newRow("awg1") << int(Awg) << false << QVariant(0) << QVariant("1") << QVariant(1)
                              << QByteArray(R"({"protocol": "awg", "dns1": "9.9.9.9", "dns2": "1.1.1.1",
            "port": 51821, "Jc": "5", "Jmin": "10", "Jmax": "50", "S1": "23", "S2": "41", "S3": "17", "S4": "8",
            "H1": "100000-150000", "H2": "200000-250000", "H3": "300000-350000", "H4": "400000-450000",
            "I1": "<b 0x5c1a0000000100000000><r 16>", "PersistentKeepalive": "25", "RandomTrailers": true,
            "DisableCookies": false, "psk_key": "yfJuvz3/j8wQD2hAHptFW1q35R7xrxI+SYljD85BIBs=",
            "client_priv_key": "V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4=", "client_ip": "10.75.0.9/32",
            "hostName": "127.0.0.1", "server_pub_key": "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=",
            "allowLan": true})")
                              << QByteArray(R"({"type": "activate",
            "privateKey": "V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4=", "deviceIpv4Address": "10.75.0.9/32",
            "deviceIpv6Address": "fd58:baa6:dead::1", "serverPublicKey": "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=",
            "serverPskKey": "yfJuvz3/j8wQD2hAHptFW1q35R7xrxI+SYljD85BIBs=",
            "serverIpv4AddrIn": "127.0.0.1", "serverPort": 51821, "serverIpv4Gateway": "127.0.0.1",
            "primaryDnsServer": "9.9.9.9", "secondaryDnsServer": "1.1.1.1",
            "allowedIPAddressRanges": [{"address": "0.0.0.0", "range": 0, "isIpv6": false}],
            "excludedAddresses": ["127.0.0.1"], "allowedDnsServers": [], "allowLan": true,
            "Jc": "5", "Jmin": "10", "Jmax": "50", "S1": "23", "S2": "41", "S3": "17", "S4": "8",
            "H1": "100000-150000", "H2": "200000-250000", "H3": "300000-350000", "H4": "400000-450000",
            "I1": "<b 0x5c1a0000000100000000><r 16>", "PersistentKeepalive": "25", "RandomTrailers": true,
            "DisableCookies": false})");

        // awg2settings is withheld so the old form is used; the ad blocker alone puts resolverB
        // first.
        QTest::newRow("old amneziawg") << int(Awg) << true << QVariant(1) << QVariant("0") << QVariant(0)
                                       << QByteArray(R"({"protocol": "awg", "dns1": "198.51.100.2/32",
            "dns2": "198.51.100.1/32", "port": 55424, "Jc": "4", "Jmin": "40", "Jmax": "70", "S1": "52",
            "S2": "36", "H1": "1493152381", "H2": "3295748812", "H3": "2006357120", "H4": "812574209",
            "psk_key": "6lVAoKNkPRMR07CB2VaGZ4OdYT7PC1Q1ibX5Rj6kYlw=",
            "client_priv_key": "V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4=", "client_ip": "10.65.0.9/32",
            "hostName": "127.0.0.1", "server_pub_key": "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=",
            "allowLan": false})") << QByteArray(R"({"type": "activate",
            "privateKey": "V3EeNL2DTjtLEhFL2mf717pgMKK1ViPmVcohtV+COH4=", "deviceIpv4Address": "10.65.0.9/32",
            "deviceIpv6Address": "fd58:baa6:dead::1", "serverPublicKey": "BQGR8yP/viraMX2+6kM5HRejgjPDQ53Oddde8ttWWMM=",
            "serverPskKey": "6lVAoKNkPRMR07CB2VaGZ4OdYT7PC1Q1ibX5Rj6kYlw=",
            "serverIpv4AddrIn": "127.0.0.1", "serverPort": 55424, "serverIpv4Gateway": "127.0.0.1",
            "primaryDnsServer": "198.51.100.2/32", "secondaryDnsServer": "198.51.100.1/32",
            "allowedIPAddressRanges": [{"address": "0.0.0.0", "range": 0, "isIpv6": false}],
            "excludedAddresses": ["127.0.0.1"], "allowedDnsServers": [], "allowLan": false,
            "Jc": "4", "Jmin": "40", "Jmax": "70", "S1": "52", "S2": "36",
            "H1": "1493152381", "H2": "3295748812", "H3": "2006357120", "H4": "812574209"})");
    }

    // Runs the login reply through the models and the configurator, compares the configuration and
    // the activation message key for key, and scans the log for secrets.
    void fixtureLoginReply()
    {
        QFETCH(int, protocol);
        QFETCH(bool, withoutAwg2);
        QFETCH(QVariant, adblocker);
        QFETCH(QVariant, threats);
        QFETCH(QVariant, allowLan);
        QFETCH(QByteArray, configuration);
        QFETCH(QByteArray, activation);

        const QJsonObject reply = fixtureObject("login_reply.json");

        ServerModel servers;
        servers.setItems(reply.value("servers").toArray());
        CryptoModel keys;
        // The AmneziaWG rows take keys from "obfsids", WireGuard from "cryptoids"; each model's
        // currentItem supplies the server and key used below.
        keys.setItems(reply.value(protocol == Awg ? "obfsids" : "cryptoids").toArray());

        AwgConfigurator::Inputs in;
        in.protocol = Proto(protocol);
        in.server = servers.currentItem();
        in.key = keys.currentItem();
        in.protocolSettings = reply.value(protocol == Awg ? "awgsettings" : "wgsettings").toObject();
        // Clearing awg2Settings is how the old-AmneziaWG row forces the fall-back path.
        in.awg2Settings = withoutAwg2 ? QJsonObject() : reply.value("awg2settings").toObject();
        in.adblocker = adblocker;
        in.blockOnlineThreats = threats;
        in.allowLocalConnections = allowLan;
        in.resolverA = resolverA;
        in.resolverB = resolverB;

        QJsonObject config;
        QStringList lines;
        {
            LogCapture capture;
            config = AwgConfigurator::createConfig(in);
            lines = capture.lines();
        }
        const QJsonObject wantedConfig = jsonObject(configuration);
        QVERIFY2(config == wantedConfig, qPrintable(jsonDifference(config, wantedConfig)));
        // The activation message is built from the configuration just checked, so a failure here
        // isolates buildActivationRequest.
        const QJsonObject message = buildActivationRequest(config);
        const QJsonObject wantedMessage = jsonObject(activation);
        QVERIFY2(message == wantedMessage, qPrintable(jsonDifference(message, wantedMessage)));

        // Every captured line is checked against the key's private key and the psk of both
        // settings objects in the reply.
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(in.key.privatekey), "the private key reached the log");
            for (const char *settings : { "awgsettings", "awg2settings" }) {
                const QString psk = reply.value(settings).toObject().value("psk").toString();
                QVERIFY2(!line.contains(psk), "a pre-shared key reached the log");
            }
        }
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestAwgConfigurator)
#include "tst_awgconfigurator.moc"
