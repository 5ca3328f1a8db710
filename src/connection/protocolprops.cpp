/*
 * Maps the protocol enumerations to text, ports and settings keys. Names come from the lower-cased
 * meta-enum keys through protoText and transportProtoText, and settings keys are built from the
 * same texts.
 */
#include "connection/protocolprops.h"

#include <QMetaEnum>
#include <QRandomGenerator64>

namespace marlune {

// The list includes Any and follows declaration order: Any, WireGuard, Awg.
QList<Proto> ProtocolProps::allProtocols()
{
    const QMetaEnum meta = QMetaEnum::fromType<Proto>();
    QList<Proto> protocols;
    for (int i = 0; i < meta.keyCount(); ++i)
        protocols.append(Proto(meta.value(i)));
    return protocols;
}

// Matching ignores case, so "TCP" gives Tcp. Unknown or empty text gives Udp.
TransportProto ProtocolProps::transportProtoFromString(QString p)
{
    const QMetaEnum meta = QMetaEnum::fromType<TransportProto>();
    const QString wanted = p.toLower();
    for (int i = 0; i < meta.keyCount(); ++i) {
        const auto proto = TransportProto(meta.value(i));
        if (transportProtoText(proto) == wanted)
            return proto;
    }
    return ProtocolEnumNS::Udp;
}

QString ProtocolProps::transportProtoToString(TransportProto proto, Proto p)
{
    Q_UNUSED(p)
    return transportProtoText(proto);
}

QString ProtocolProps::transportProtoToString(TransportProto proto)
{
    return transportProtoText(proto);
}

// Matching is case-sensitive against the lower-case texts, so "WireGuard" gives Any. Empty text
// matches Any first, and unknown text falls back to Any.
Proto ProtocolProps::protoFromString(QString p)
{
    const QMetaEnum meta = QMetaEnum::fromType<Proto>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        const auto proto = Proto(meta.value(i));
        if (protoText(proto) == p)
            return proto;
    }
    return ProtocolEnumNS::Any;
}

QString ProtocolProps::protoToString(Proto p)
{
    return protoText(p);
}

QMap<Proto, QString> ProtocolProps::protocolHumanNames()
{
    return { { ProtocolEnumNS::WireGuard, QStringLiteral("WireGuard") },
        { ProtocolEnumNS::Awg, QStringLiteral("AmneziaWG") } };
}

QMap<Proto, QString> ProtocolProps::protocolDescriptions()
{
    return {};
}

// Scales the low 32 bits by 20000 and shifts them down, which gives a port from 30000 to 49999.
// For example, 2^31 gives 30000 + 10000 = 40000. Other protocols give -1.
int ProtocolProps::getPortForInstall(Proto p)
{
    if (p != ProtocolEnumNS::WireGuard && p != ProtocolEnumNS::Awg)
        return -1;
    const quint64 v = QRandomGenerator64::global()->generate();
    return 30000 + int(((v & 0xffffffffu) * 20000) >> 32);
}

int ProtocolProps::defaultPort(Proto p)
{
    switch (p) {
    case ProtocolEnumNS::WireGuard:
        return QStringLiteral("51820").toInt();
    case ProtocolEnumNS::Awg:
        return QStringLiteral("55424").toInt();
    default:
        return -1;
    }
}

bool ProtocolProps::defaultPortChangeable(Proto p)
{
    return p == ProtocolEnumNS::WireGuard || p == ProtocolEnumNS::Awg;
}

TransportProto ProtocolProps::defaultTransportProto(Proto p)
{
    Q_UNUSED(p)
    return ProtocolEnumNS::Udp;
}

bool ProtocolProps::defaultTransportProtoChangeable(Proto p)
{
    Q_UNUSED(p)
    return false;
}

// For example, Awg gives "awg_config_data", and Any gives just "_config_data".
QString ProtocolProps::key_proto_config_data(Proto p)
{
    return protoText(p) + QStringLiteral("_config_data");
}

QString ProtocolProps::key_proto_config_path(Proto p)
{
    return protoText(p) + QStringLiteral("_config_path");
}

} // namespace marlune
