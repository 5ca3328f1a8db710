#include "core/platform/displayconnection.h"

#include <QByteArrayList>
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
std::atomic<wl_display *> startWaylandDisplay { nullptr };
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

// The value of one of the framework's own options ("-platform xcb", or with two dashes), the last
// one given.
QByteArray frameworkOption(int argc, char **argv, const char *name)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (qstrcmp(argument, name) == 0)
            value = argv[++i];
    }
    return value;
}

// The platform plugins the framework tries in turn, first to last: those of a -platform argument,
// else of QT_QPA_PLATFORM, else Wayland first where a Wayland display or session is announced,
// then X. Each as the plugin's name, without its options.
QByteArrayList platformCandidates(int argc, char **argv)
{
    QByteArray names = frameworkOption(argc, argv, "-platform");
    if (names.isEmpty())
        names = qgetenv("QT_QPA_PLATFORM");
    if (names.isEmpty()) {
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
            || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
        names = wayland ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb");
    }
    QByteArrayList candidates;
    for (const QByteArray &entry : names.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed().toLower();
        if (!name.isEmpty())
            candidates.append(name);
    }
    return candidates;
}

} // namespace

void watchDisplayWhileStarting(int argc, char **argv)
{
    // As the framework does: the first of its platforms whose server takes a connection now. A
    // server that takes none is the platform's to report.
    for (const QByteArray &platform : platformCandidates(argc, argv)) {
        if (platform.startsWith("wayland")) {
            // A socket that the compositor handed over is the framework's alone.
            if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
                return;
            if (wl_display *display = wl_display_connect(nullptr)) {
                startWaylandDisplay = display;
                return;
            }
        } else if (platform == "xcb") {
            const QByteArray display = frameworkOption(argc, argv, "-display");
            xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
            if (xcb_connection_has_error(connection) == 0) {
                startConnection = connection;
                return;
            }
            xcb_disconnect(connection);
        } else {
            // Off screen or on a frame buffer: no display server to lose.
            return;
        }
    }
}

void rememberDisplayConnection()
{
    if (xcb_connection_t *connection = startConnection.exchange(nullptr))
        xcb_disconnect(connection);
    if (wl_display *display = startWaylandDisplay.exchange(nullptr))
        wl_display_disconnect(display);
    // This framework version has no native interface of its own for Wayland: the platform hands
    // out the display as a named resource.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (native && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        waylandDisplay = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
}

bool displayConnectionBroken(int waitMs)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        connection && xcb_connection_has_error(connection) != 0)
        return true;
    // While the application is being built its platform may be up before its connection has seen
    // the end: the start's watch tells.
    if (xcb_connection_t *connection = startConnection.load())
        return hungUp(xcb_get_file_descriptor(connection), waitMs);
    if (wl_display *display = startWaylandDisplay.load())
        return hungUp(wl_display_get_fd(display), waitMs);
    if (x11 || !application)
        return false;
    // The display lives as long as the platform. Its error is kept under a lock that a faulting
    // thread may hold: the socket tells without one whether the compositor has gone.
    wl_display *display = waylandDisplay.load();
    return display && QGuiApplication::platformNativeInterface() && hungUp(wl_display_get_fd(display), waitMs);
}

} // namespace platform
