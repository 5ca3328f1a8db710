#pragma once

#include <QString>

// The background service's named pipes ("\\.\pipe\MarluneDaemon", "local:MarluneIpcInterface") are
// local sockets on Linux, in a folder where only the service may create sockets. The folder is the
// build setting MARLUNE_SERVICE_SOCKET_DIR.
namespace platform {

// The local socket path standing for a Windows pipe or local server name.
QString serviceSocketPath(const QString &pipeName);

QString serviceSocketDir();

// Tests run the service stand-in in a folder of their own; an empty text restores the build setting.
void setServiceSocketDirForTesting(const QString &dir);

} // namespace platform
