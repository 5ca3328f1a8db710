#include "connection/protocolenum.h"

#include <QMetaEnum>

namespace marlune {

namespace {

template<typename Enum> QString keyText(Enum value)
{
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? QString::fromLatin1(key).toLower() : QString();
}

} // namespace

QString protoText(Proto proto)
{
    return proto == ProtocolEnumNS::Any ? QString() : keyText(proto);
}

QString transportProtoText(TransportProto proto)
{
    return keyText(proto);
}

} // namespace marlune

QDebug operator<<(QDebug debug, marlune::Proto proto)
{
    // Written as a quoted word with no blank after it, whatever the stream's own spacing.
    const bool spaces = debug.autoInsertSpaces();
    debug.nospace() << '"' << marlune::protoText(proto).toLatin1().constData() << '"';
    debug.setAutoInsertSpaces(spaces);
    return debug;
}
