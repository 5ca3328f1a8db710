/*
 * Starts a client program in the given environment and appends its standard error to a log as it
 * arrives, and once more when finish() returns, so that waitForLine() can poll that log.
 */
#include "clientprocess.h"

#include <QTest>

ClientProcess::ClientProcess(
    const QString &program, const QProcessEnvironment &environment, const QStringList &arguments)
{
    m_process.setProcessEnvironment(environment);
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
        [this] { m_log += QString::fromUtf8(m_process.readAllStandardError()); });
    m_process.start(program, arguments);
}

ClientProcess::~ClientProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool ClientProcess::finish(int timeoutMs)
{
    const bool finished = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    m_log += QString::fromUtf8(m_process.readAllStandardError());
    return finished;
}

bool ClientProcess::waitForLine(const QString &line, int timeoutMs)
{
    // qWaitFor processes events between checks, which lets the readyReadStandardError handler keep
    // filling the log.
    return QTest::qWaitFor([&] { return m_log.contains(line); }, timeoutMs);
}
