#pragma once

#include "connection/protocolenum.h"

#include <QJsonObject>
#include <QObject>

class ApiClient;
class ApplicationSettingsModel;
class CryptoModel;
class ServerModel;

// Chooses the configuration builder for a protocol.
class VpnConfiguratorFactory : public QObject
{
    Q_OBJECT

public slots:
    // The tunnel configuration for the current server and key; empty for a protocol without one.
    static QJsonObject create(marlune::Proto protocol, const ServerModel &serverModel, const CryptoModel &cryptoModel,
        const ApiClient &apiClient, const ApplicationSettingsModel &applicationSettingsModel);
};
