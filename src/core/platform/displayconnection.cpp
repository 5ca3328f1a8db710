#include "core/platform/displayconnection.h"

#include <QGuiApplication>
#include <atomic>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

std::atomic<wl_display *> waylandDisplay { nullptr };

} // namespace

void rememberDisplayConnection()
{
    // This framework version has no native interface of its own for Wayland: the platform hands
    // out the display as a named resource.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (native && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        waylandDisplay = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
}

bool displayConnectionBroken()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return false;
    if (auto *x11 = application->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *connection = x11->connection();
        return connection && xcb_connection_has_error(connection) != 0;
    }
    // The display lives as long as the platform. Its error is kept under a lock that a faulting
    // thread may hold: the socket tells without one whether the compositor has gone.
    wl_display *display = waylandDisplay.load();
    if (!display || !QGuiApplication::platformNativeInterface())
        return false;
    pollfd socket { wl_display_get_fd(display), POLLIN, 0 };
    return ::poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace platform
