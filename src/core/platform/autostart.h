#pragma once

#include <QString>

// Start at log-on: an XDG autostart entry, where Windows keeps a Run value in the registry.
namespace platform {

// "<config>/autostart/<appName>.desktop".
QString autostartEntryPath(const QString &appName);

// Writes the entry that starts executablePath; refuses a path a desktop entry cannot hold.
bool writeAutostartEntry(const QString &appName, const QString &executablePath);

// Whether the entry is there: what the desktop starts at log-on, whoever wrote or removed it.
bool autostartEntryExists(const QString &appName);

// Removes the entry; no entry is success.
bool removeAutostartEntry(const QString &appName);

} // namespace platform
