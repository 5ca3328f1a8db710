#pragma once

#include "connection/connectionstate.h"

#include <QtQml/qqml.h>

// The module "ConnectionState" as the application registers it, described for qmllint only: the
// enums of the namespace Vpn.

namespace VpnForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Vpn)
QML_NAMED_ELEMENT(ConnectionState)
} // namespace VpnForeign
