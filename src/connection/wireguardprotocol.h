#pragma once

#include "connection/vpnprotocol.h"

class LocalSocketController;

// The tunnel protocol for WireGuard and AmneziaWG alike: the difference lives in the configuration.
class WireguardProtocol : public VpnProtocol
{
    Q_OBJECT

public:
    // The service's sockets lie in serviceSocketDir.
    WireguardProtocol(const QJsonObject &configuration, const QString &serviceSocketDir, QObject *parent = nullptr);
    ~WireguardProtocol() override;

    marlune::ErrorCode start() override;
    void stop() override;
    void detach() override;

private:
    LocalSocketController *m_controller = nullptr;
    bool m_stopped = false;
    QTimer *m_statusTimer = nullptr;
};
