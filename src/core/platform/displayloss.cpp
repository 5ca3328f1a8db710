#include "core/platform/displayloss.h"

#include <QDebug>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Built before main, so it is destroyed after the hook has run.
std::function<void()> leaveWithoutDisplayHook;

extern "C" void leaveIfDisplayIsLost()
{
    if (!leaveWithoutDisplayHook || !displayConnectionBroken())
        return;
    qWarning("The display connection was lost, quitting without the window");
    leaveWithoutDisplayHook();
    std::_Exit(0);
}

} // namespace

void leaveCleanlyOnDisplayLoss(std::function<void()> leaveWithoutDisplay)
{
    const bool first = !leaveWithoutDisplayHook;
    leaveWithoutDisplayHook = std::move(leaveWithoutDisplay);
    if (first)
        std::atexit(leaveIfDisplayIsLost);
}

bool displayConnectionBroken()
{
    // After main has returned the application is gone: an ordinary exit.
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return false;
    auto *x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection) != 0;
}

} // namespace platform
