#pragma once

#include <QDebug>
#include <QObject>
#include <QString>

namespace marlune {
namespace ProtocolEnumNS {
Q_NAMESPACE

// A fixed type: a value read from outside may be out of range, and the default branches must stay defined.
enum TransportProto : int { Udp, Tcp, TcpAndUdp };
Q_ENUM_NS(TransportProto)

enum Proto : int { Any, WireGuard, Awg };
Q_ENUM_NS(Proto)

} // namespace ProtocolEnumNS

using Proto = ProtocolEnumNS::Proto;
using TransportProto = ProtocolEnumNS::TransportProto;

// The key name lower-cased; Any has the empty text, a value outside the enumeration too.
QString protoText(Proto proto);
QString transportProtoText(TransportProto proto);

} // namespace marlune

QDebug operator<<(QDebug debug, marlune::Proto proto);
