#include "connection/awgconfigurator.h"

#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "core/logger.h"

#include <QJsonArray>
#include <QStringList>

namespace {

const Logger &logger()
{
    // Built on first use and shared by every call afterwards.
    static const Logger instance(QStringLiteral("AwgConfigurator"));
    return instance;
}

enum class Variant { WireGuard, Awg1, OldAwg };

struct KeyPair
{
    const char *settingsKey;
    const char *configKey;
};

// Each pair maps a login-reply settings key to the configuration key it is written under. Text
// keys are written only when jsonValueText gives a non-empty text, so zero or missing values are
// left out.
const KeyPair awg1TextKeys[] = {
    { "jc", "Jc" },
    { "jmin", "Jmin" },
    { "jmax", "Jmax" },
    { "s1", "S1" },
    { "s2", "S2" },
    { "s3", "S3" },
    { "s4", "S4" },
    { "h1", "H1" },
    { "h2", "H2" },
    { "h3", "H3" },
    { "h4", "H4" },
    { "i1", "I1" },
    { "i2", "I2" },
    { "i3", "I3" },
    { "i4", "I4" },
    { "i5", "I5" },
    { "header_protection_key", "HeaderProtectionKey" },
    { "content_padding_addition", "ContentPaddingAddition" },
    { "rekey_after_time", "RekeyAfterTime" },
    { "rekey_timeout", "RekeyTimeout" },
    { "reject_after_time", "RejectAfterTime" },
    { "keepalive_timeout", "KeepaliveTimeout" },
    { "max_handshake_attempts", "MaxHandshakeAttempts" },
    { "persistent_keepalive", "PersistentKeepalive" },
};

// Copied only when the settings hold a JSON boolean.
const KeyPair awg1BoolKeys[] = { { "random_trailers", "RandomTrailers" }, { "disable_cookies", "DisableCookies" } };

// Old AmneziaWG integer keys are always written, as "0" when missing. The header keys are read as
// 64-bit integers, and the string keys are written only when non-empty.
const KeyPair oldAwgIntKeys[]
    = { { "jc", "Jc" }, { "jmin", "Jmin" }, { "jmax", "Jmax" }, { "s1", "S1" }, { "s2", "S2" } };
const KeyPair oldAwgInt64Keys[] = { { "h1", "H1" }, { "h2", "H2" }, { "h3", "H3" }, { "h4", "H4" } };
const KeyPair oldAwgStringKeys[] = { { "i1", "I1" }, { "i2", "I2" }, { "i3", "I3" }, { "i4", "I4" }, { "i5", "I5" } };

QJsonValue settingsValue(const QJsonObject &settings, const char *key)
{
    return settings.value(QLatin1String(key));
}

void copyIfPresent(QJsonObject &config, const char *configKey, const QJsonObject &settings, const char *key)
{
    const auto it = settings.constFind(QLatin1String(key));
    if (it != settings.constEnd())
        config.insert(QLatin1String(configKey), it.value());
}

// With ad blocking, both build resolvers are used: resolverA is dns1 when threat blocking is also
// on, and resolverB is dns1 otherwise. Threat blocking alone uses a fixed pair of addresses. With
// neither, dns1 and dns2 are copied from the chosen settings block when present.
void writeDns(QJsonObject &config, const AwgConfigurator::Inputs &in, const QJsonObject &settings)
{
    const bool adblocker = in.adblocker.toBool();
    const bool blockThreats = in.blockOnlineThreats.toBool();
    if (adblocker) {
        config.insert(QStringLiteral("dns1"), blockThreats ? in.resolverA : in.resolverB);
        config.insert(QStringLiteral("dns2"), blockThreats ? in.resolverB : in.resolverA);
    } else if (blockThreats) {
        config.insert(QStringLiteral("dns1"), QStringLiteral("9.9.9.9"));
        config.insert(QStringLiteral("dns2"), QStringLiteral("1.1.1.1"));
    } else {
        copyIfPresent(config, "dns1", settings, "dns1");
        copyIfPresent(config, "dns2", settings, "dns2");
    }
}

void writeAwg1Keys(QJsonObject &config, const QJsonObject &settings)
{
    for (const KeyPair &pair : awg1TextKeys) {
        const QString text = jsonValueText(settingsValue(settings, pair.settingsKey));
        if (!text.isEmpty())
            config.insert(QLatin1String(pair.configKey), text);
    }
    for (const KeyPair &pair : awg1BoolKeys) {
        const QJsonValue value = settingsValue(settings, pair.settingsKey);
        if (value.isBool())
            config.insert(QLatin1String(pair.configKey), value);
    }
    // The settings' "psk" goes out as "psk_key" with its JSON type unchanged.
    copyIfPresent(config, "psk_key", settings, "psk");
}

void writeOldAwgKeys(QJsonObject &config, const QJsonObject &settings)
{
    for (const KeyPair &pair : oldAwgIntKeys)
        config.insert(
            QLatin1String(pair.configKey), QString::number(settingsValue(settings, pair.settingsKey).toInt()));
    for (const KeyPair &pair : oldAwgInt64Keys)
        config.insert(
            QLatin1String(pair.configKey), QString::number(settingsValue(settings, pair.settingsKey).toInteger()));
    copyIfPresent(config, "psk_key", settings, "psk");
    for (const KeyPair &pair : oldAwgStringKeys) {
        const QString text = settingsValue(settings, pair.settingsKey).toString();
        if (!text.isEmpty())
            config.insert(QLatin1String(pair.configKey), text);
    }
}

// Any non-Awg protocol is WireGuard. Awg falls back to the old AmneziaWG when the awg2 block is
// empty or its port is missing, zero or not a number (awg1Port below 1), or when the key's address
// has no awg1 form.
Variant chooseVariant(marlune::Proto protocol, const QJsonObject &awg2Settings, int awg1Port, const QString &awg1Ip,
    const QString &hostName)
{
    if (protocol != marlune::ProtocolEnumNS::Awg)
        return Variant::WireGuard;
    if (awg2Settings.isEmpty() || awg1Port < 1) {
        logger().warning() << "Stealth: the old AmneziaWG, the login reply has no awg2settings";
        return Variant::OldAwg;
    }
    if (awg1Ip.isEmpty()) {
        logger().warning() << "Stealth: the old AmneziaWG, this key has no awg1 address";
        return Variant::OldAwg;
    }
    logger().info() << "Stealth: awg1 on" << hostName << "port" << QString::number(awg1Port);
    return Variant::Awg1;
}

} // namespace

// Strings pass through, numbers become integer text, and anything else is empty. A text of "0" is
// also emptied, so zero reads as unset. Example: 443 gives "443", while 0 and "0" give an empty
// string.
QString jsonValueText(const QJsonValue &value)
{
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble())
        text = QString::number(value.toInteger());
    return text == QLatin1String("0") ? QString() : text;
}

QString awg1Address(const QString &ip)
{
    const qsizetype slash = ip.indexOf(QLatin1Char('/'));
    QStringList parts = ip.left(slash < 0 ? ip.size() : slash).split(QLatin1Char('.'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String("10")
        || (parts.at(1) != QLatin1String("64") && parts.at(1) != QLatin1String("65")))
        return {};
    parts[1] = QString::number(parts.at(1).toInt() + 10);
    return parts.join(QLatin1Char('.')) + (slash < 0 ? QString() : ip.mid(slash));
}

AwgConfigurator::AwgConfigurator(QObject *parent)
    : QObject(parent)
{
}

QJsonObject AwgConfigurator::createConfig(marlune::Proto protocol, const ServerModel &serverModel,
    const CryptoModel &cryptoModel, const ApiClient &apiClient,
    const ApplicationSettingsModel &applicationSettingsModel)
{
    Inputs in;
    in.protocol = protocol;
    in.server = serverModel.currentItem();
    in.key = cryptoModel.currentItem();
    in.protocolSettings = apiClient.protocolSettings(protocol);
    in.awg2Settings = apiClient.awg2Settings();
    in.adblocker = applicationSettingsModel.value(QStringLiteral("adblocker"));
    in.blockOnlineThreats = applicationSettingsModel.value(QStringLiteral("blockonlinethreats"));
    in.allowLocalConnections = applicationSettingsModel.value(QStringLiteral("allowlocalconnections"));
    // The build's resolver addresses get a /32 suffix and are stored in that form by writeDns.
    in.resolverA = QLatin1String(marlune::build::adblockResolverA) + QLatin1String("/32");
    in.resolverB = QLatin1String(marlune::build::adblockResolverB) + QLatin1String("/32");
    return createConfig(in);
}

QJsonObject AwgConfigurator::createConfig(const Inputs &in)
{
    logger().info() << "create config";

    const QString hostName = in.server.address;
    const QString awg1Ip = awg1Address(in.key.ip);
    // A missing or zero port gives empty text, whose toInt is 0, so chooseVariant falls back to
    // the old AmneziaWG.
    const int awg1Port = jsonValueText(in.awg2Settings.value(QLatin1String("port"))).toInt();
    const Variant variant = chooseVariant(in.protocol, in.awg2Settings, awg1Port, awg1Ip, hostName);
    // Awg1 reads its DNS, port and keys from the awg2 block; the other variants use the protocol's
    // own block from the login reply.
    const QJsonObject &settings = variant == Variant::Awg1 ? in.awg2Settings : in.protocolSettings;

    QJsonObject config;
    config.insert(QStringLiteral("protocol"),
        variant == Variant::WireGuard ? QStringLiteral("wireguard") : QStringLiteral("awg"));
    writeDns(config, in, settings);
    if (variant == Variant::Awg1)
        config.insert(QStringLiteral("port"), awg1Port);
    else
        copyIfPresent(config, "port", settings, "port");

    if (variant == Variant::Awg1)
        writeAwg1Keys(config, settings);
    else if (variant == Variant::OldAwg)
        writeOldAwgKeys(config, settings);

    config.insert(QStringLiteral("client_priv_key"), in.key.privatekey);
    // Awg1 uses the mapped address and the other variants the key's own address.
    config.insert(QStringLiteral("client_ip"), variant == Variant::Awg1 ? awg1Ip : in.key.ip);
    config.insert(QStringLiteral("hostName"), hostName);
    config.insert(QStringLiteral("server_pub_key"), in.server.wgpubkey);
    // Any non-zero stored value allows LAN access; a missing value reads as 0.
    config.insert(QStringLiteral("allowLan"), in.allowLocalConnections.toInt() != 0);
    return config;
}
