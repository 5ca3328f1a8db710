#include "core/platform/quitsignals.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

namespace {

constexpr int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The pipe's writing end and the watchdog's semaphore, the two things the handler touches.
volatile sig_atomic_t signalPipeWrite = -1;
sem_t hardExitArmed;

// Read by the event loop's notifier; made once and kept for the whole run.
int signalPipeRead = -1;
int hardExitGraceMs = 0;

// What the GUI thread tells the watchdog: when its event loop began to run and when it took the
// signal (milliseconds of the monotonic clock, 0 while not yet), each followed by a post.
std::atomic<std::int64_t> eventLoopRunningSince { 0 };
std::atomic<std::int64_t> signalTakenAt { 0 };
sem_t mainThreadNews;

std::int64_t monotonicMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void tellWatchdog(std::atomic<std::int64_t> &moment)
{
    moment = monotonicMs();
    sem_post(&mainThreadNews);
}

// A start that has not reached its event loop this many graces after the signal hangs: slow starts
// on a starved core take a fraction of it.
constexpr int hungStartGraces = 6;

// The moment the process ends hard. The quit order has the whole grace from the moment the GUI
// thread took the signal. Until then the grace runs from the signal for an event loop that does not
// read it, a frozen window; a start that has not reached its event loop yet is slow, not frozen, and
// its loop takes the signal as soon as it runs, unless it never gets there.
std::int64_t hardExitAt(std::int64_t signalAt)
{
    if (const std::int64_t taken = signalTakenAt.load())
        return taken + hardExitGraceMs;
    if (const std::int64_t running = eventLoopRunningSince.load())
        return std::max(signalAt, running) + hardExitGraceMs;
    return signalAt + std::int64_t(hungStartGraces) * hardExitGraceMs;
}

extern "C" void onQuitSignal(int signal)
{
    const int savedErrno = errno;
    // Both are async-signal-safe: the watchdog starts counting now, whatever the GUI thread does.
    sem_post(&hardExitArmed);
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a quit request: losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipeWrite, &number, 1);
    errno = savedErrno;
}

// Its line goes past the log's lock, which a thread stuck in the handler may hold, and needs none
// of the statics that the exit handlers may already have destroyed.
extern "C" void *endHangingQuit(void *)
{
    while (sem_wait(&hardExitArmed) != 0) {
        if (errno != EINTR)
            return nullptr;
    }
    const std::int64_t signalAt = monotonicMs();
    for (;;) {
        const std::int64_t endAt = hardExitAt(signalAt);
        const timespec deadline { time_t(endAt / 1000), long(endAt % 1000) * 1000000 };
        if (sem_clockwait(&mainThreadNews, CLOCK_MONOTONIC, &deadline) != 0 && errno == ETIMEDOUT)
            break;
    }
    logWithoutWaiting(QtWarningMsg, "The quit did not finish in time, leaving without it");
    std::_Exit(0);
}

// The signals go to the other threads, so the watchdog's wait is never cut into.
bool startWatchdog()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : quitSignals)
        sigaddset(&blocked, signal);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    pthread_t watchdog;
    const int error = pthread_create(&watchdog, nullptr, endHangingQuit, nullptr);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (error != 0) {
        qWarning() << "Quit signals: no watchdog thread:" << strerror(error);
        return false;
    }
    pthread_detach(watchdog);
    return true;
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace

bool QuitSignals::install(int graceMs)
{
    if (signalPipeWrite >= 0)
        return false;
    if (sem_init(&hardExitArmed, 0, 0) != 0 || sem_init(&mainThreadNews, 0, 0) != 0) {
        qWarning() << "Quit signals: no semaphore:" << strerror(errno);
        return false;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Quit signals: no pipe:" << strerror(errno);
        return false;
    }
    hardExitGraceMs = graceMs;
    if (!startWatchdog()) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    signalPipeRead = fds[0];
    signalPipeWrite = fds[1];

    struct sigaction action
    {
    };
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : quitSignals) {
        if (::sigaction(signal, &action, nullptr) != 0)
            qWarning() << "Quit signals: cannot handle" << signalName(signal) << strerror(errno);
    }
    return true;
}

void QuitSignals::quitEventLoopOnSignal(QObject *application)
{
    if (signalPipeRead < 0)
        return;
    new QuitSignals(signalPipeRead, application);
    // The first thing the event loop runs: from then on a signal it does not take is a frozen loop.
    QTimer::singleShot(0, application, [] { tellWatchdog(eventLoopRunningSince); });
}

QuitSignals::QuitSignals(int readFd, QObject *parent)
    : QObject(parent)
    , m_readFd(readFd)
    , m_notifier(readFd, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onReadable);
}

void QuitSignals::onReadable()
{
    unsigned char number = 0;
    int last = 0;
    while (::read(m_readFd, &number, 1) == 1)
        last = number;
    if (last == 0 || m_quitting)
        return;
    m_quitting = true;
    tellWatchdog(signalTakenAt);
    qInfo().noquote() << "Quitting on" << signalName(last);
    QCoreApplication::quit();
}
