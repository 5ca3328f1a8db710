#pragma once

#include <QString>

// Start at log-on: an XDG autostart entry, where Windows keeps a Run value in the registry.
namespace platform {

// "<config>/autostart/<appName>.desktop".
QString autostartEntryPath(const QString &appName);

// Writes the entry that starts executablePath; refuses a path a desktop entry cannot hold.
bool writeAutostartEntry(const QString &appName, const QString &executablePath);

// Removes the entry; no entry is success.
bool removeAutostartEntry(const QString &appName);

} // namespace platform
