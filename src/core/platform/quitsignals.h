#pragma once

#include <QObject>
#include <QSocketNotifier>

// SIGTERM, SIGINT and SIGHUP (a desktop log-out, kill, Ctrl+C, a closed terminal) would end the
// process at once, without the quit order: the tunnel would stay up and unsent analytics would be
// lost. Each becomes the normal quit instead. The handler only writes the signal's number to a
// pipe; the event loop reads it and quits. A quit that has not finished after the grace time ends
// the process hard, so a hung teardown cannot outlive a log-out.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // One per process; false when the pipe or the handlers cannot be set up (the signals then end
    // the process as before).
    static bool install(QObject *parent, int graceMs);

    ~QuitSignals() override;

private:
    QuitSignals(int readFd, int graceMs, QObject *parent);
    void onReadable();
    void armHardExit() const;

    const int m_readFd;
    const int m_graceMs;
    QSocketNotifier m_notifier;
    bool m_quitting = false;
};
