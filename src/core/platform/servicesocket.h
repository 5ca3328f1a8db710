#pragma once

#include <QString>

// The background service's named pipes ("\\.\pipe\MarluneDaemon", "local:MarluneIpcInterface") are
// local sockets on Linux, in a folder where only the service may create sockets. The client's start
// hands the folder down to the objects that open the sockets: the build setting
// MARLUNE_SERVICE_SOCKET_DIR, or the folder of a test's service stand-in.
namespace platform {

// The local socket path standing for a Windows pipe or local server name, in the given folder.
QString serviceSocketPath(const QString &socketDir, const QString &pipeName);

// The build setting MARLUNE_SERVICE_SOCKET_DIR.
QString builtInServiceSocketDir();

} // namespace platform
