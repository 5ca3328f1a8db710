#pragma once

#include <QDebug>
#include <QObject>
#include <QString>

namespace marlune {
namespace ProtocolEnumNS {
Q_NAMESPACE

enum TransportProto { Udp, Tcp, TcpAndUdp };
Q_ENUM_NS(TransportProto)

enum Proto { Any, WireGuard, Awg };
Q_ENUM_NS(Proto)

} // namespace ProtocolEnumNS

using Proto = ProtocolEnumNS::Proto;
using TransportProto = ProtocolEnumNS::TransportProto;

// The key name lower-cased; Any has the empty text, a value outside the enumeration too.
QString protoText(Proto proto);
QString transportProtoText(TransportProto proto);

} // namespace marlune

QDebug operator<<(QDebug debug, marlune::Proto proto);
