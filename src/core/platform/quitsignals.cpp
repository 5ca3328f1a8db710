#include "core/platform/quitsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The pipe's writing end, the one thing the handler touches.
volatile sig_atomic_t signalPipeWrite = -1;

extern "C" void writeSignalToPipe(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a quit request: losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipeWrite, &number, 1);
    errno = savedErrno;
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

bool QuitSignals::install(QObject *parent, int graceMs)
{
    if (signalPipeWrite >= 0)
        return false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Quit signals: no pipe:" << strerror(errno);
        return false;
    }
    signalPipeWrite = fds[1];

    struct sigaction action
    {
    };
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : quitSignals) {
        if (::sigaction(signal, &action, nullptr) != 0)
            qWarning() << "Quit signals: cannot handle" << signalName(signal) << strerror(errno);
    }
    new QuitSignals(fds[0], graceMs, parent);
    return true;
}

QuitSignals::QuitSignals(int readFd, int graceMs, QObject *parent)
    : QObject(parent)
    , m_readFd(readFd)
    , m_graceMs(graceMs)
    , m_notifier(readFd, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onReadable);
}

QuitSignals::~QuitSignals()
{
    for (const int signal : quitSignals)
        std::signal(signal, SIG_DFL);
    ::close(signalPipeWrite);
    signalPipeWrite = -1;
    ::close(m_readFd);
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
    armHardExit();
    QCoreApplication::quit();
}

void QuitSignals::armHardExit() const
{
    // A thread of its own: once the event loop has ended, the teardown blocks the main thread.
    std::thread([graceMs = m_graceMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(graceMs));
        qWarning("The quit did not finish in time, leaving without it");
        std::_Exit(0);
    }).detach();
}
