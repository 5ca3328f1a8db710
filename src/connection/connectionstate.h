#pragma once

#include <QObject>

// The tunnel state shared by the protocol objects, VpnConnection, ApiClient and the user interface.
namespace Vpn {
Q_NAMESPACE

// A fixed type, so that a value out of range is defined and reaches the default branches.
enum ConnectionState : int {
    Unknown,
    Disconnected,
    Preparing,
    Connecting,
    Connected,
    Disconnecting,
    Reconnecting,
    Error
};
Q_ENUM_NS(ConnectionState)

} // namespace Vpn
