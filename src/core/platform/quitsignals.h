#pragma once

#include <QObject>
#include <QSocketNotifier>

// SIGTERM, SIGINT and SIGHUP (a desktop log-out, kill, Ctrl+C, a closed terminal) would end the
// process at once, without the quit order: the tunnel would stay up and unsent analytics would be
// lost. Each becomes the normal quit instead. The handler only writes the signal's number to a
// pipe, which the event loop reads to quit, and wakes a watchdog thread: a quit that has not
// finished within the grace time from the moment the event loop took the signal, or an event loop
// that has not taken it within the grace time from the signal, ends the process hard, so neither a
// hung teardown nor a frozen GUI thread can outlive a log-out. A signal that comes during the start
// waits for the event loop, however slow the start.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // First thing in main, once per process: from here on the signals no longer end the process,
    // and one that comes before the event loop can take it waits in the pipe. False when the pipe,
    // the watchdog or the handlers cannot be set up (the signals then end the process as before).
    static bool install(int graceMs);

    // Once the application object exists: its event loop quits on a signal, also on one that came
    // before. Does nothing without install.
    static void quitEventLoopOnSignal(QObject *application);

private:
    QuitSignals(int readFd, QObject *parent);
    void onReadable();

    const int m_readFd;
    QSocketNotifier m_notifier;
    bool m_quitting = false;
};
