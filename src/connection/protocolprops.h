/*
 * Gathers the per-protocol lookups as static Q_INVOKABLE functions on a QObject, so QML can call
 * them without an instance. They convert protocols and transports to and from strings, give
 * display names and descriptions keyed by Proto, and give default ports and transports with
 * whether each may change. They also give the port for an install and the settings keys under
 * which a protocol's configuration data and path are stored. Being static, they share no state.
 */
#pragma once

#include "connection/protocolenum.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace marlune {

// Names, default ports and settings keys of the protocols.
class ProtocolProps : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static QList<Proto> allProtocols();

    Q_INVOKABLE static TransportProto transportProtoFromString(QString p);
    Q_INVOKABLE static QString transportProtoToString(TransportProto proto, Proto p);
    Q_INVOKABLE static QString transportProtoToString(TransportProto proto);

    Q_INVOKABLE static Proto protoFromString(QString p);
    Q_INVOKABLE static QString protoToString(Proto p);

    Q_INVOKABLE static QMap<Proto, QString> protocolHumanNames();
    Q_INVOKABLE static QMap<Proto, QString> protocolDescriptions();

    Q_INVOKABLE static int getPortForInstall(Proto p);

    Q_INVOKABLE static int defaultPort(Proto p);
    Q_INVOKABLE static bool defaultPortChangeable(Proto p);

    Q_INVOKABLE static TransportProto defaultTransportProto(Proto p);
    Q_INVOKABLE static bool defaultTransportProtoChangeable(Proto p);

    Q_INVOKABLE static QString key_proto_config_data(Proto p);
    Q_INVOKABLE static QString key_proto_config_path(Proto p);
};

} // namespace marlune

Q_DECLARE_METATYPE(marlune::ProtocolProps)
