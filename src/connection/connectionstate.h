#pragma once

#include <QObject>

// The tunnel state shared by the protocol objects, VpnConnection, ApiClient and the user interface.
namespace Vpn {
Q_NAMESPACE

enum ConnectionState { Unknown, Disconnected, Preparing, Connecting, Connected, Disconnecting, Reconnecting, Error };
Q_ENUM_NS(ConnectionState)

} // namespace Vpn
