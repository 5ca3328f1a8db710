#pragma once

#include <QString>

// Start at log-on: an XDG autostart entry, where Windows keeps a Run value in the registry.
namespace platform {

// "<config>/autostart/<appName>.desktop": the user's own entry.
QString autostartEntryPath(const QString &appName);

// Writes the user's entry that starts executablePath, in place of any entry of that name the
// system has; refuses a path a desktop entry cannot hold.
bool writeAutostartEntry(const QString &appName, const QString &executablePath);

// Whether the desktop starts the entry at log-on, by the XDG autostart rules, whoever wrote it: the
// user's entry, else the first of that name in $XDG_CONFIG_DIRS/autostart, decides, and it does not
// start when it is hidden (Hidden, X-GNOME-Autostart-enabled=false), not for the current desktop
// (OnlyShowIn, NotShowIn against $XDG_CURRENT_DESKTOP) or its TryExec program is not there.
bool autostartEntryStarts(const QString &appName);

// Stops the desktop from starting the entry: removes the user's entry (no entry is success), and
// where an entry of the system would start then, writes a user entry that hides it.
bool disableAutostartEntry(const QString &appName);

} // namespace platform
