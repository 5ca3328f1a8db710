#include "core/platform/displayloss.h"

#include <QDebug>
#include <QGuiApplication>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

// The window's thread and its render thread can both meet the loss and call exit() at the same
// time. exit() hands each registered hook to one caller only, so there is one hook for each: the
// first caller leaves, any other waits in its own hook, away from the destructors, until it has.
constexpr int threadsThatMayExit = 4;

// Built before main, so it is destroyed after the hooks have run.
std::function<void()> leaveWithoutDisplayHook;
std::atomic<bool> leaving { false };
std::atomic<pthread_t> leavingThread {};

constexpr int faultSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
constexpr unsigned leaveSeconds = 5;

// While the leave runs, the render thread can still fault inside the graphics driver on the dead
// connection: that is the window going down, not a crash to report. Such a thread stops here; a
// fault of the leave itself ends the process.
extern "C" void parkFaultingThread(int)
{
    if (pthread_equal(pthread_self(), leavingThread.load()))
        ::_exit(0);
    for (;;)
        ::pause();
}

// A thread parked while it held a lock could block the leave: it ends in time whatever happens.
extern "C" void endLeave(int)
{
    ::_exit(0);
}

void guardTheLeave()
{
    leavingThread = pthread_self();
    struct sigaction action
    {
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    action.sa_handler = parkFaultingThread;
    for (const int signal : faultSignals)
        ::sigaction(signal, &action, nullptr);
    action.sa_flags = 0;
    action.sa_handler = endLeave;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(leaveSeconds);
}

QtMessageHandler nextMessageHandler = nullptr;

// Once one thread leaves, another that calls exit() waits; one that only warns (the leave's own
// warnings among them) goes on.
void leaveIfDisplayIsLost(bool exiting)
{
    if (!leaveWithoutDisplayHook || !displayConnectionBroken())
        return;
    if (leaving.exchange(true)) {
        if (!exiting || pthread_equal(pthread_self(), leavingThread.load()))
            return;
        for (;;)
            ::pause();
    }
    guardTheLeave();
    qWarning("The display connection was lost, quitting without the window");
    leaveWithoutDisplayHook();
    std::_Exit(0);
}

extern "C" void leaveAtExitIfDisplayIsLost()
{
    leaveIfDisplayIsLost(true);
}

// The framework warns of the broken connection before it calls exit(), and before that runs the
// destructors registered after the hooks: the first warning on a broken connection leaves.
void watchWarningsForDisplayLoss(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (nextMessageHandler)
        nextMessageHandler(type, context, message);
    if (type == QtWarningMsg)
        leaveIfDisplayIsLost(false);
}

} // namespace

void leaveCleanlyOnDisplayLoss(std::function<void()> leaveWithoutDisplay)
{
    const bool first = !leaveWithoutDisplayHook;
    leaveWithoutDisplayHook = std::move(leaveWithoutDisplay);
    if (!first)
        return;
    for (int hook = 0; hook < threadsThatMayExit; ++hook)
        std::atexit(leaveAtExitIfDisplayIsLost);
    nextMessageHandler = qInstallMessageHandler(watchWarningsForDisplayLoss);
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
