#pragma once

#include "connection/localsocketcontroller.h"
#include "connection/vpnprotocol.h"
#include "core/utils.h"
#include "servicestandin.h"

#include <QJsonObject>
#include <memory>

// A tunnel configuration as the configuration builder writes it, for a server on loopback. The keys
// are fixtures: they must never show up in a log.
inline QJsonObject fixtureConfiguration()
{
    return {
        { QStringLiteral("protocol"), QStringLiteral("wireguard") },
        { QStringLiteral("hostName"), QStringLiteral("127.0.0.1") },
        { QStringLiteral("port"), 51820 },
        { QStringLiteral("client_priv_key"), QStringLiteral("Zml4dHVyZS1wcml2YXRlLWtleS1kby1ub3QtbG9nIQ==") },
        { QStringLiteral("client_ip"), QStringLiteral("10.8.1.2") },
        { QStringLiteral("server_pub_key"), QStringLiteral("c2VydmVyLXB1YmxpYy1rZXk=") },
        { QStringLiteral("psk_key"), QStringLiteral("Zml4dHVyZS1wcmVzaGFyZWQta2V5LXNlY3JldCE=") },
        { QStringLiteral("dns1"), QStringLiteral("1.1.1.1") },
        { QStringLiteral("dns2"), QStringLiteral("9.9.9.9") },
        { QStringLiteral("allowLan"), false },
    };
}

// The client accepts the stand-in as the service and waits for it less long than for the real one.
inline void trustServiceStandIn(int handshakeTimeoutMs)
{
    setServiceExecutablePath(ServiceStandIn::executable());
    LocalSocketController::setRetryIntervalForTesting(20);
    VpnProtocol::setHandshakeTimeoutForTesting(handshakeTimeoutMs);
}

// Starts the stand-in with its sockets in socketDir (a folder of its own when none is given); null
// when it did not start.
inline std::unique_ptr<ServiceStandIn> startService(const QStringList &arguments = {}, const QString &socketDir = {})
{
    auto service = std::make_unique<ServiceStandIn>(arguments, socketDir);
    if (!service->start())
        return nullptr;
    return service;
}
