#pragma once

#include "connection/cryptoitem.h"
#include "connection/protocolenum.h"
#include "connection/serveritem.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariant>

class ApiClient;
class ApplicationSettingsModel;
class CryptoModel;
class ServerModel;

// Builds the flat tunnel configuration for WireGuard and for AmneziaWG, whose awg1 variant is
// preferred when the login reply and the key allow it. The result holds the private key and the
// pre-shared key: only its protocol may be logged.
class AwgConfigurator : public QObject
{
    Q_OBJECT

public:
    // Everything the configuration is made of, as read at the moment of connecting.
    struct Inputs
    {
        marlune::Proto protocol = marlune::ProtocolEnumNS::Any;
        ServerItem server;
        CryptoItem key;
        QJsonObject protocolSettings; // "wgsettings" or "awgsettings" of the login reply
        QJsonObject awg2Settings;
        QVariant adblocker;
        QVariant blockOnlineThreats;
        QVariant allowLocalConnections;
        QString resolverA; // ad-blocking resolvers, each an IPv4 address with "/32"
        QString resolverB;
    };

    explicit AwgConfigurator(QObject *parent = nullptr);

    // Reads the current server and key, the protocol settings of the last login reply and the
    // user's DNS and local-network settings.
    QJsonObject createConfig(marlune::Proto protocol, const ServerModel &serverModel, const CryptoModel &cryptoModel,
        const ApiClient &apiClient, const ApplicationSettingsModel &applicationSettingsModel);
    static QJsonObject createConfig(const Inputs &inputs);
};

// A string's text, a whole number's decimal text; anything else, and "0", is the empty text.
QString jsonValueText(const QJsonValue &value);

// The awg1 address of a key address 10.64.x.y or 10.65.x.y (10.74 / 10.75), else the empty text.
QString awg1Address(const QString &ip);
