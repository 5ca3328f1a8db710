#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of a client executable started by a test, with its standard error collected as it
// comes; killed if it still runs when the test lets it go.
class ClientProcess
{
public:
    ClientProcess(const QString &program, const QProcessEnvironment &environment, const QStringList &arguments = {});
    ~ClientProcess();

    ClientProcess(const ClientProcess &) = delete;
    ClientProcess &operator=(const ClientProcess &) = delete;

    // Whether the process has ended, waiting for it at most that long.
    bool finish(int timeoutMs = 20000);
    bool waitForLine(const QString &line, int timeoutMs = 60000);

    QString log() const { return m_log; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_log;
};
