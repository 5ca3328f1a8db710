#pragma once

namespace platform {

// Whether the session's tray is a StatusNotifierItem host (the Plasma tray, GNOME's AppIndicator
// extension and most panels): a watcher on the session bus with a host registered with it. Qt puts
// its tray icon there when there is one, else in an XEmbed tray. The two report a click apart: an
// SNI host calls Activate for a click and Qt reports it as a trigger, while only an XEmbed tray
// delivers a double click.
bool statusNotifierHostRegistered();

// Whether the tray icons of this process go to a StatusNotifierItem host: Qt's own choice, made at
// its first tray question (with a host registered then, where the platform has such a tray) and
// kept for the life of the process. Asking makes that choice when nothing asked before.
bool trayIconsGoToStatusNotifierHost();

} // namespace platform
