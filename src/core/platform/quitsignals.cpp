#include "core/platform/quitsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The pipe's writing end and the watchdog's semaphore, the two things the handler touches.
volatile sig_atomic_t signalPipeWrite = -1;
sem_t hardExitArmed;

// Read by the event loop's notifier; made once and kept for the whole run.
int signalPipeRead = -1;
int hardExitGraceMs = 0;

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

// The log's file and lock are never destroyed, so its line is written even when the main thread
// is already in the exit handlers.
extern "C" void *endHangingQuit(void *)
{
    while (sem_wait(&hardExitArmed) != 0) {
        if (errno != EINTR)
            return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(hardExitGraceMs));
    qWarning("The quit did not finish in time, leaving without it");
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
    if (sem_init(&hardExitArmed, 0, 0) != 0) {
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
    if (signalPipeRead >= 0)
        new QuitSignals(signalPipeRead, application);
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
    qInfo().noquote() << "Quitting on" << signalName(last);
    QCoreApplication::quit();
}
