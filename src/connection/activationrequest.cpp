/*
 * Turns a connection configuration held as JSON into an "activate" message. Most members are
 * copied from configuration keys under new names. The port and the allowed IP list are normalised,
 * and the AmneziaWG members are added only when the configuration qualifies for them. The helpers
 * keep no state, so buildActivationRequest can be called in any order and as often as needed.
 */
#include "connection/activationrequest.h"

#include <QJsonArray>
#include <QLatin1String>
#include <QStringList>
#include <climits>

namespace {

// The obfuscation parameters of AmneziaWG; a configuration that is not "awg" carries AmneziaWG
// members only when it holds all of them.
const char *const obfuscationKeys[] = { "Jc", "Jmin", "Jmax", "S1", "S2", "S3", "S4", "H1", "H2", "H3", "H4", "I1",
    "I2", "I3", "I4", "I5", "J1", "J2", "J3", "Itime" };
const char *const furtherAwgKeys[]
    = { "HeaderProtectionKey", "ContentPaddingAddition", "RekeyAfterTime", "RekeyTimeout", "RejectAfterTime",
          "KeepaliveTimeout", "MaxHandshakeAttempts", "RandomTrailers", "DisableCookies", "PersistentKeepalive" };

// A missing key leaves the member out entirely instead of inserting null.
void copyIfPresent(QJsonObject &message, const char *member, const QJsonObject &configuration, const char *key)
{
    const auto it = configuration.constFind(QLatin1String(key));
    if (it != configuration.constEnd())
        message.insert(QLatin1String(member), it.value());
}

// Gives 0 for a non-number (the string "443" too), for a fraction such as 51820.5, and for
// anything outside int.
int wholeInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number < double(INT_MIN) || number > double(INT_MAX) || number != double(qint64(number)))
        return 0;
    return int(number);
}

// The leading decimal integer of a text, as C's atoi reads it; saturated instead of overflowing.
int leadingInt(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
        value = qMin<qint64>(value * 10 + (text.at(i).unicode() - '0'), qint64(INT_MAX) + 1);
    value = negative ? -value : value;
    return int(qBound(qint64(INT_MIN), value, qint64(INT_MAX)));
}

QJsonObject range(const QString &address, int prefixLength)
{
    return { { QStringLiteral("address"), address }, { QStringLiteral("range"), prefixLength },
        { QStringLiteral("isIpv6"), false } };
}

QJsonArray allowedRanges(const QJsonValue &allowedIps)
{
    const QJsonArray ips = allowedIps.toArray();
    if (ips.isEmpty())
        return { range(QStringLiteral("0.0.0.0"), 0) };
    if (ips == QJsonArray { QStringLiteral("0.0.0.0/0"), QStringLiteral("::/0") })
        return {};
    QJsonArray ranges;
    for (const QJsonValue &ip : ips) {
        const QStringList parts = ip.toString().split(QLatin1Char('/'));
        ranges.append(parts.size() == 1 ? range(parts.at(0), 32) : range(parts.at(0), leadingInt(parts.at(1))));
    }
    return ranges;
}

bool holdsAwgMembers(const QJsonObject &configuration)
{
    if (configuration.value(QLatin1String("protocol")).toString() == QLatin1String("awg"))
        return true;
    for (const char *key : obfuscationKeys) {
        if (!configuration.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

} // namespace

QJsonObject buildActivationRequest(const QJsonObject &configuration)
{
    QJsonObject message;
    message.insert(QStringLiteral("type"), QStringLiteral("activate"));
    copyIfPresent(message, "privateKey", configuration, "client_priv_key");
    copyIfPresent(message, "deviceIpv4Address", configuration, "client_ip");
    message.insert(QStringLiteral("deviceIpv6Address"), QStringLiteral("fd58:baa6:dead::1"));
    copyIfPresent(message, "serverPublicKey", configuration, "server_pub_key");
    copyIfPresent(message, "serverPskKey", configuration, "psk_key");
    copyIfPresent(message, "serverIpv4AddrIn", configuration, "hostName");
    copyIfPresent(message, "deviceMTU", configuration, "mtu");
    // Always present; it is 0 when "port" is missing or is not a whole number.
    message.insert(QStringLiteral("serverPort"), wholeInt(configuration.value(QLatin1String("port"))));
    copyIfPresent(message, "serverIpv4Gateway", configuration, "hostName");
    copyIfPresent(message, "primaryDnsServer", configuration, "dns1");
    // The secondary DNS server is left out whenever dns1 contains this address anywhere in its
    // text.
    if (!configuration.value(QLatin1String("dns1")).toString().contains(QLatin1String("172.29.172.254")))
        copyIfPresent(message, "secondaryDnsServer", configuration, "dns2");
    message.insert(
        QStringLiteral("allowedIPAddressRanges"), allowedRanges(configuration.value(QLatin1String("allowed_ips"))));
    message.insert(QStringLiteral("excludedAddresses"), QJsonArray { configuration.value(QLatin1String("hostName")) });
    message.insert(
        QStringLiteral("allowedDnsServers"), configuration.value(QLatin1String("allowedDnsServers")).toArray());
    copyIfPresent(message, "killSwitchOption", configuration, "killSwitchOption");
    // Only a JSON true counts; the string "true" or the number 1 gives false.
    message.insert(QStringLiteral("allowLan"), configuration.value(QLatin1String("allowLan")) == QJsonValue(true));

    if (holdsAwgMembers(configuration)) {
        for (const char *key : obfuscationKeys)
            copyIfPresent(message, key, configuration, key);
        for (const char *key : furtherAwgKeys)
            copyIfPresent(message, key, configuration, key);
    }
    return message;
}
