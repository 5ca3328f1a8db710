#include "core/platform/displayloss.h"

#include "core/platform/displayconnection.h"

#include <QDebug>
#include <QGuiApplication>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <pthread.h>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr int faultSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
constexpr int faultSignalCount = int(sizeof(faultSignals) / sizeof(faultSignals[0]));
// exit() hands each registered hook to one caller only: one hook for each thread that may call it
// at the same time.
constexpr int threadsThatMayExit = 4;
// The main thread, told to stop, stops within moments wherever it is; one that does not is not
// waited for longer, and the leave then runs nothing beside it.
constexpr int mainThreadStopSeconds = 3;
constexpr unsigned leaveSeconds = 5;
// A process that ends anyway, on a fault or an exit, can wait that long to see the display's end.
constexpr int endingWaitMs = 500;

pthread_t mainThread;
pthread_t guardThread;
std::atomic<bool> guarded { false };
std::atomic<bool> leaving { false };
std::atomic<bool> applicationBuilt { false };
// Posted from fault handlers too: a semaphore is what a signal handler may wake a thread with.
sem_t leaveRequested;
sem_t mainThreadStopped;

std::mutex leaveMutex;
std::function<void()> leaveWithoutDisplayHook;

QtMessageHandler nextMessageHandler = nullptr;
struct sigaction previousFaultActions[faultSignalCount];

[[noreturn]] void stopHere()
{
    if (pthread_equal(pthread_self(), mainThread))
        ::sem_post(&mainThreadStopped);
    for (;;)
        ::pause();
}

// Tells the main thread to stop when another thread met the loss first: the main thread may be
// waiting on that one, or asleep in its event loop with no wake-up to come, and the leave works
// with its objects.
int stopSignal()
{
    return SIGRTMIN + 2;
}

extern "C" void onStopSignal(int)
{
    stopHere();
}

bool stopMainThread()
{
    if (::sem_trywait(&mainThreadStopped) == 0)
        return true;
    ::pthread_kill(mainThread, stopSignal());
    timespec deadline {};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += mainThreadStopSeconds;
    int waited = 0;
    while ((waited = ::sem_clockwait(&mainThreadStopped, CLOCK_MONOTONIC, &deadline)) != 0 && errno == EINTR)
        continue;
    return waited == 0;
}

// The first thread to meet the loss stops, as does any that is about to end the process: the
// framework's exit follows its warning. The main thread stops too, as the leave works with its
// objects; any other thread goes on, so that the connection's worker can still close the tunnel.
void meetDisplayLoss(bool mustStop)
{
    if (pthread_equal(pthread_self(), guardThread))
        return;
    const bool first = !leaving.exchange(true);
    if (first)
        ::sem_post(&leaveRequested);
    if (first || mustStop || pthread_equal(pthread_self(), mainThread))
        stopHere();
}

void logFromGuard(QtMsgType type, const char *text)
{
    if (nextMessageHandler)
        nextMessageHandler(type, QMessageLogContext(), QString::fromLatin1(text));
}

extern "C" void endLeave(int)
{
    ::_exit(0);
}

extern "C" void onFault(int signal, siginfo_t *info, void *)
{
    // A fault of the leave itself: the window is gone anyway, and the leave cannot go on.
    if (pthread_equal(pthread_self(), guardThread))
        ::_exit(0);
    if (displayConnectionBroken(endingWaitMs))
        meetDisplayLoss(true);

    // Not the display: the handler that was there before takes it, as if this one had not been.
    // A fault of the processor comes again as the instruction runs again; a sent signal is sent again.
    for (int i = 0; i < faultSignalCount; ++i) {
        if (faultSignals[i] == signal)
            ::sigaction(signal, &previousFaultActions[i], nullptr);
    }
    if (!info || info->si_code <= 0)
        ::raise(signal);
}

void putFaultHandlerInFront()
{
    struct sigaction action
    {
    };
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < faultSignalCount; ++i) {
        struct sigaction current
        {
        };
        if (::sigaction(faultSignals[i], nullptr, &current) != 0
            || ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == onFault))
            continue;
        previousFaultActions[i] = current;
        ::sigaction(faultSignals[i], &action, nullptr);
    }
}

void leave()
{
    while (::sem_wait(&leaveRequested) != 0 && errno == EINTR)
        continue;
    if (!stopMainThread()) {
        qWarning("The display connection was lost and the main thread did not stop, quitting at once");
        std::_Exit(0);
    }

    // A thread stopped while it held a lock could block the leave: it ends in time whatever happens.
    struct sigaction action
    {
    };
    sigemptyset(&action.sa_mask);
    action.sa_handler = endLeave;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(leaveSeconds);
    putFaultHandlerInFront();

    qWarning("The display connection was lost, quitting without the window");
    std::function<void()> leaveWithoutDisplay;
    {
        const std::lock_guard<std::mutex> locker(leaveMutex);
        leaveWithoutDisplay = leaveWithoutDisplayHook;
    }
    if (leaveWithoutDisplay)
        leaveWithoutDisplay();
    std::_Exit(0);
}

extern "C" void stopAtExitIfDisplayIsLost()
{
    if (displayConnectionBroken(endingWaitMs))
        meetDisplayLoss(true);
}

void registerExitHooks()
{
    for (int hook = 0; hook < threadsThatMayExit; ++hook)
        std::atexit(stopAtExitIfDisplayIsLost);
}

// Without a display the framework's platform does not start, and it says so in a fatal message,
// which would abort.
bool platformDidNotStart(QtMsgType type)
{
    return type == QtFatalMsg && !applicationBuilt.load() && QCoreApplication::instance()
        && !QGuiApplication::platformNativeInterface();
}

// The framework's own word of the broken connection, which its exit follows on the same thread.
bool exitFollows(const QString &message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection"));
}

// The log's lock never stays with a main thread stopped inside the log: the leave logs too.
void logHoldingOffStop(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!nextMessageHandler)
        return;
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, stopSignal());
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &stop, &previous);
    nextMessageHandler(type, context, message);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// The framework warns of the broken connection before it ends the process; a fatal message would
// abort once logged, with the log's lock held.
void watchMessagesForDisplayLoss(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (platformDidNotStart(type)) {
        logHoldingOffStop(QtCriticalMsg, context, message);
        logFromGuard(QtWarningMsg, "The display could not be opened, quitting");
        std::_Exit(1);
    }
    const bool fatal = type == QtFatalMsg && displayConnectionBroken(endingWaitMs);
    logHoldingOffStop(fatal ? QtCriticalMsg : type, context, message);
    if (fatal || ((type == QtWarningMsg || type == QtCriticalMsg) && displayConnectionBroken()))
        meetDisplayLoss(fatal || exitFollows(message));
}

} // namespace

void guardAgainstDisplayLoss(int argc, char **argv)
{
    if (guarded.exchange(true))
        return;
    mainThread = pthread_self();
    ::sem_init(&leaveRequested, 0, 0);
    ::sem_init(&mainThreadStopped, 0, 0);

    // The guard's thread takes no signal but its own faults: the quit signals and the leave's alarm
    // go to the threads that handle them.
    sigset_t blocked;
    sigfillset(&blocked);
    for (const int signal : faultSignals)
        sigdelset(&blocked, signal);
    sigset_t previous;
    ::pthread_sigmask(SIG_SETMASK, &blocked, &previous);
    std::thread thread(leave);
    guardThread = thread.native_handle();
    thread.detach();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    struct sigaction stop
    {
    };
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    ::sigaction(stopSignal(), &stop, nullptr);

    if (argv)
        watchDisplayWhileStarting(argc, argv);
    putFaultHandlerInFront();
    registerExitHooks();
    nextMessageHandler = qInstallMessageHandler(watchMessagesForDisplayLoss);
}

void leaveCleanlyOnDisplayLoss(std::function<void()> leaveWithoutDisplay)
{
    // The application's display is open by now: no stand-in to watch while it starts.
    guardAgainstDisplayLoss(0, nullptr);
    {
        const std::lock_guard<std::mutex> locker(leaveMutex);
        leaveWithoutDisplayHook = std::move(leaveWithoutDisplay);
    }
    rememberDisplayConnection();
    applicationBuilt = true;
    putFaultHandlerInFront();
    // Hooks registered now run before the destructors of everything built so far.
    registerExitHooks();
}

} // namespace platform
