#pragma once

namespace platform {

// Whether the session's tray is a StatusNotifierItem host (the Plasma tray, GNOME's AppIndicator
// extension and most panels): a watcher on the session bus with a host registered with it. Qt puts
// its tray icon there when there is one, else in an XEmbed tray. The two report a click apart: an
// SNI host calls Activate for a click and Qt reports it as a trigger, while only an XEmbed tray
// delivers a double click.
bool statusNotifierHostRegistered();

} // namespace platform
