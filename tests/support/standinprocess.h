#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QUrl>

// Runs a stand-in of one of the client's peers as a separate process for the length of a test.
// The stand-in announces itself with a line "LISTENING <port>" on standard output.
class StandInProcess
{
public:
    StandInProcess(const QString &program, const QStringList &arguments);
    ~StandInProcess();

    StandInProcess(const StandInProcess &) = delete;
    StandInProcess &operator=(const StandInProcess &) = delete;

    // A Python stand-in from the test-support folder, e.g. "account_api.py".
    static QString supportFile(const QString &name);
    static QString python();

    bool start(int timeoutMs = 15000);
    void stop();
    // Ends the stand-in as a crash would: no chance to close its sockets in order.
    void kill();

    quint16 port() const { return m_port; }
    QUrl origin() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }
    QString output() const { return m_output; }
    QProcess &process() { return m_process; }

    // HTTP stand-ins only: what they received, and the scenario they follow.
    QJsonArray journal();
    void clearJournal();
    bool setScenario(const QJsonObject &scenario);

private:
    QJsonDocument control(const QString &path, const QByteArray &body, bool post);

    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    QString m_output;
    quint16 m_port = 0;
};
