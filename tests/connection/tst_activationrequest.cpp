/*
 * Checks buildActivationRequest row by row. Each row gives a configuration and only the members it
 * expects beyond the defaults, and members() merges those into the fixed message before comparing
 * whole objects. The rows pin down which members are renamed and copied with their JSON type, when
 * the second DNS server is dropped, and how port, allowLan and allowed IPs are parsed. They also
 * show when the twenty awg members are copied. jsonDifference supplies the failure message.
 */
#include "connection/activationrequest.h"
#include "jsonfixtures.h"

#include <QJsonArray>
#include <QTest>

namespace {

// The members every message carries, whatever the configuration holds.
QJsonObject fixedMembers(const QJsonObject &extra)
{
    QJsonObject message = jsonObject(R"({"type": "activate", "deviceIpv6Address": "fd58:baa6:dead::1", "serverPort": 0,
        "allowedIPAddressRanges": [{"address": "0.0.0.0", "range": 0, "isIpv6": false}],
        "excludedAddresses": [null], "allowedDnsServers": [], "allowLan": false})");
    // insert overwrites existing keys, so a row's excludedAddresses or allowedIPAddressRanges
    // replace the default arrays instead of adding to them.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

// Twenty members written without braces, so rows can splice them into larger objects; I5 is null
// to show that a null member still counts as present.
const QByteArray twentyWithANull = R"("Jc": "4", "Jmin": "1", "Jmax": "2", "S1": "3", "S2": "4", "S3": "5", "S4": "6",
    "H1": "7", "H2": "8", "H3": "9", "H4": "10", "I1": "a", "I2": "b", "I3": "c", "I4": "d", "I5": null,
    "J1": "e", "J2": "f", "J3": "g", "Itime": "60")";

} // namespace

class TestActivationRequest : public QObject
{
    Q_OBJECT

private slots:
    void members_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QByteArray>("expected");

        // An empty configuration yields exactly the defaults.
        QTest::newRow("empty configuration") << QByteArray("{}") << QByteArray("{}");

        // hostName feeds three outputs: both server address members and the single excluded
        // address.
        QTest::newRow("plain wireguard") << QByteArray(R"({"protocol": "wireguard", "dns1": "10.64.0.1",
            "dns2": "10.64.0.2", "port": 51820, "client_priv_key": "PRIV", "client_ip": "10.64.0.5/32",
            "hostName": "192.0.2.10", "server_pub_key": "PUB", "allowLan": true})")
                                         << QByteArray(R"({"privateKey": "PRIV", "deviceIpv4Address": "10.64.0.5/32",
            "serverPublicKey": "PUB", "serverIpv4AddrIn": "192.0.2.10", "serverIpv4Gateway": "192.0.2.10",
            "serverPort": 51820, "primaryDnsServer": "10.64.0.1", "secondaryDnsServer": "10.64.0.2",
            "excludedAddresses": ["192.0.2.10"], "allowLan": true})");

        // The plain renames check no types: numbers, null, arrays and objects all pass through
        // unchanged.
        QTest::newRow("copied members keep their json type") << QByteArray(R"({"client_priv_key": 5, "psk_key": null,
            "mtu": "1280", "dns1": ["x"], "dns2": {"a": 1}, "killSwitchOption": 2, "client_ip": false})")
                                                             << QByteArray(R"({"privateKey": 5, "serverPskKey": null,
            "deviceMTU": "1280", "primaryDnsServer": ["x"], "secondaryDnsServer": {"a": 1}, "killSwitchOption": 2,
            "deviceIpv4Address": false})");

        QTest::newRow("service resolver alone suppresses the second dns")
            << QByteArray(R"({"dns1": "172.29.172.254", "dns2": "1.1.1.1"})")
            << QByteArray(R"({"primaryDnsServer": "172.29.172.254"})");
        QTest::newRow("service resolver inside a longer text")
            << QByteArray(R"({"dns1": "a172.29.172.254/32", "dns2": "1.1.1.1"})")
            << QByteArray(R"({"primaryDnsServer": "a172.29.172.254/32"})");
        // A dns1 that is not a string cannot contain that text, so dns2 is kept.
        QTest::newRow("non-text dns1 still lets dns2 through")
            << QByteArray(R"({"dns1": 7, "dns2": "1.1.1.1"})") << QByteArray(R"({"primaryDnsServer": 7,
            "secondaryDnsServer": "1.1.1.1"})");

        // serverPort takes only whole JSON numbers that fit in 32 bits: text, 51820.5 and
        // 4294967296 all fall back to 0, while -3 passes, so the accepted range is signed.
        QTest::newRow("port as text") << QByteArray(R"({"port": "51820"})") << QByteArray(R"({"serverPort": 0})");
        QTest::newRow("port as fraction") << QByteArray(R"({"port": 51820.5})") << QByteArray(R"({"serverPort": 0})");
        QTest::newRow("port beyond 32 bits")
            << QByteArray(R"({"port": 4294967296})") << QByteArray(R"({"serverPort": 0})");
        QTest::newRow("negative port") << QByteArray(R"({"port": -3})") << QByteArray(R"({"serverPort": -3})");

        // allowLan is taken only when it is a JSON boolean; 1 and "true" both give false.
        QTest::newRow("allowLan as number") << QByteArray(R"({"allowLan": 1})") << QByteArray(R"({"allowLan": false})");
        QTest::newRow("allowLan as text")
            << QByteArray(R"({"allowLan": "true"})") << QByteArray(R"({"allowLan": false})");

        QTest::newRow("allowed dns servers") << QByteArray(R"({"allowedDnsServers": ["1.1.1.1", 3]})")
                                             << QByteArray(R"({"allowedDnsServers": ["1.1.1.1", 3]})");
        // A non-array allowedDnsServers is dropped and the empty default stays.
        QTest::newRow("allowed dns servers not an array")
            << QByteArray(R"({"allowedDnsServers": "1.1.1.1"})") << QByteArray("{}");

        QTest::newRow("full tunnel in both families") << QByteArray(R"({"allowed_ips": ["0.0.0.0/0", "::/0"]})")
                                                      << QByteArray(R"({"allowedIPAddressRanges": []})");
        QTest::newRow("both families the other way round")
            << QByteArray(R"({"allowed_ips": ["::/0", "0.0.0.0/0"]})")
            << QByteArray(R"({"allowedIPAddressRanges": [{"address": "::", "range": 0, "isIpv6": false},
                {"address": "0.0.0.0", "range": 0, "isIpv6": false}]})");
        // The address is the text before the first slash and the range comes from the leading
        // digits after it: "/x" gives 0, "/ 16abc" gives 16 with the space skipped, "/-4" gives -4
        // and "/24/9" gives 24. With no slash the range is 32, and both an empty string and the
        // number 5 give an empty address with range 32.
        QTest::newRow("prefix lengths") << QByteArray(R"({"allowed_ips": ["10.0.0.0/8", "192.0.2.1", "192.0.2.0/x",
            "192.0.2.0/ 16abc", "192.0.2.0/-4", "192.0.2.0/24/9", "", 5]})")
                                        << QByteArray(R"({"allowedIPAddressRanges": [
                {"address": "10.0.0.0", "range": 8, "isIpv6": false},
                {"address": "192.0.2.1", "range": 32, "isIpv6": false},
                {"address": "192.0.2.0", "range": 0, "isIpv6": false},
                {"address": "192.0.2.0", "range": 16, "isIpv6": false},
                {"address": "192.0.2.0", "range": -4, "isIpv6": false},
                {"address": "192.0.2.0", "range": 24, "isIpv6": false},
                {"address": "", "range": 32, "isIpv6": false},
                {"address": "", "range": 32, "isIpv6": false}]})");
        // A prefix too large for int is clamped to 2147483647 instead of wrapping.
        QTest::newRow("huge prefix saturates") << QByteArray(R"({"allowed_ips": ["1.2.3.4/99999999999999"]})")
                                               << QByteArray(R"({"allowedIPAddressRanges": [
                {"address": "1.2.3.4", "range": 2147483647, "isIpv6": false}]})");
        QTest::newRow("allowed ips not an array") << QByteArray(R"({"allowed_ips": "10.0.0.0/8"})") << QByteArray("{}");

        // An empty hostName is still copied into all three places.
        QTest::newRow("empty host name") << QByteArray(R"({"hostName": ""})")
                                         << QByteArray(R"({"serverIpv4AddrIn": "", "serverIpv4Gateway": "",
            "excludedAddresses": [""]})");

        // With protocol awg, only the awg members present are copied, and key case matters: jc is
        // ignored.
        QTest::newRow("awg copies only what it holds")
            << QByteArray(R"({"protocol": "awg", "Jc": "4", "S1": "3", "jc": "9"})")
            << QByteArray(R"({"Jc": "4", "S1": "3"})");
        // Members outside the known set, such as Unknown, are not copied.
        QTest::newRow("awg copies the further members")
            << QByteArray(R"({"protocol": "awg", "RandomTrailers": true, "DisableCookies": false,
                "PersistentKeepalive": "25", "HeaderProtectionKey": "k", "Unknown": 1})")
            << QByteArray(R"({"RandomTrailers": true, "DisableCookies": false, "PersistentKeepalive": "25",
                "HeaderProtectionKey": "k"})");
        // The protocol name is matched regardless of case, and RekeyTimeout is copied along with
        // the twenty.
        QTest::newRow("upper-case awg with all twenty, one null")
            << "{\"protocol\": \"AWG\", \"RekeyTimeout\": \"5\", " + twentyWithANull + "}"
            << "{\"RekeyTimeout\": \"5\", " + twentyWithANull + "}";
        // With wireguard, the awg members are copied only as a complete set.
        QTest::newRow("wireguard with all twenty") << "{\"protocol\": \"wireguard\", " + twentyWithANull + "}"
                                                   << "{" + twentyWithANull + "}";
        // Only I5 is missing here, which drops the whole set and RekeyTimeout with it.
        QTest::newRow("wireguard missing one of the twenty")
            << QByteArray(R"({"protocol": "wireguard", "Jc": "4", "Jmin": "1", "Jmax": "2", "S1": "3", "S2": "4",
                "S3": "5", "S4": "6", "H1": "7", "H2": "8", "H3": "9", "H4": "10", "I1": "a", "I2": "b", "I3": "c",
                "I4": "d", "J1": "e", "J2": "f", "J3": "g", "Itime": "60", "RekeyTimeout": "5"})")
            << QByteArray("{}");
        // Without a protocol, a lone Jc is not copied.
        QTest::newRow("no protocol and few members") << QByteArray(R"({"Jc": "4"})") << QByteArray("{}");
    }

    void members()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(QByteArray, expected);
        const QJsonObject actual = buildActivationRequest(jsonObject(configuration));
        const QJsonObject wanted = fixedMembers(jsonObject(expected));
        // Whole-object equality: any extra or missing member fails, and the difference is printed.
        QVERIFY2(actual == wanted, qPrintable(jsonDifference(actual, wanted)));
    }
};

QTEST_GUILESS_MAIN(TestActivationRequest)
#include "tst_activationrequest.moc"
