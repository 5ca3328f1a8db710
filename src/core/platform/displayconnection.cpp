#include "core/platform/displayconnection.h"

#include <QGuiApplication>
#include <atomic>
#include <cerrno>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

std::atomic<xcb_connection_t *> startConnection { nullptr };
std::atomic<wl_display *> waylandDisplay { nullptr };

// A display server that has gone has hung up its end of the socket. Only the hang-up is waited
// for: data the server sent does not end the wait.
bool hungUp(int fd, int waitMs)
{
    pollfd socket { fd, POLLRDHUP, 0 };
    int ready = 0;
    while ((ready = ::poll(&socket, 1, waitMs)) < 0 && errno == EINTR)
        continue;
    return ready > 0 && (socket.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

void watchDisplayWhileStarting()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && !platform.startsWith("xcb")))
        return;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // A server that is not there now is the platform's to report.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    startConnection = connection;
}

void rememberDisplayConnection()
{
    if (xcb_connection_t *connection = startConnection.exchange(nullptr))
        xcb_disconnect(connection);
    // This framework version has no native interface of its own for Wayland: the platform hands
    // out the display as a named resource.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (native && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        waylandDisplay = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
}

bool displayConnectionBroken(int waitMs)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (auto *x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_connection_t *connection = x11->connection();
        return connection && xcb_connection_has_error(connection) != 0;
    }
    if (xcb_connection_t *connection = startConnection.load())
        return hungUp(xcb_get_file_descriptor(connection), waitMs);
    if (!application)
        return false;
    // The display lives as long as the platform. Its error is kept under a lock that a faulting
    // thread may hold: the socket tells without one whether the compositor has gone.
    wl_display *display = waylandDisplay.load();
    return display && QGuiApplication::platformNativeInterface() && hungUp(wl_display_get_fd(display), waitMs);
}

} // namespace platform
