#include "standinprocess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

StandInProcess::StandInProcess(const QString &program, const QStringList &arguments)
    : m_program(program)
    , m_arguments(arguments)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    // A test that crashes must not leave its stand-ins holding sockets and ports for later tests.
    const pid_t parent = getpid();
    // Runs in the child before exec: PR_SET_PDEATHSIG has the kernel send SIGKILL when the parent
    // dies, and if the parent already died, getppid() no longer matches the captured pid and the
    // child exits.
    m_process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
    });
}

StandInProcess::~StandInProcess()
{
    stop();
}

QString StandInProcess::supportFile(const QString &name)
{
    return qEnvironmentVariable("MARLUNE_TEST_SUPPORT_DIR") + QLatin1Char('/') + name;
}

QString StandInProcess::python()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("python3"), { QStringLiteral("/usr/bin") });
    return found.isEmpty() ? QStringLiteral("python3") : found;
}

bool StandInProcess::start(int timeoutMs)
{
    m_process.start(m_program, m_arguments);
    if (!m_process.waitForStarted(timeoutMs))
        return false;

    static const QRegularExpression listening(QStringLiteral("LISTENING (\\d+)"));
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Waits only when no whole line is buffered; qMax keeps the wait at least 1 ms, never 0 or
        // the -1 that waits without end. A failed wait ends the search.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine());
            m_output += line;
            const auto match = listening.match(line);
            if (match.hasMatch()) {
                // Example: "LISTENING 41723" gives port 41723.
                m_port = quint16(match.captured(1).toUInt());
                return true;
            }
        }
    }
    m_output += QString::fromUtf8(m_process.readAllStandardError());
    return false;
}

void StandInProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void StandInProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(3000);
}

QJsonDocument StandInProcess::control(const QString &path, const QByteArray &body, bool post)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(origin().resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = post ? manager.post(request, body) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends on the reply or after 5 s; an unfinished or non-JSON reply yields a null document.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    delete reply;
    return document;
}

QJsonArray StandInProcess::journal()
{
    return control(QStringLiteral("/__journal"), {}, false).array();
}

void StandInProcess::clearJournal()
{
    control(QStringLiteral("/__journal/clear"), "{}", true);
}

bool StandInProcess::setScenario(const QJsonObject &scenario)
{
    return control(QStringLiteral("/__scenario"), QJsonDocument(scenario).toJson(QJsonDocument::Compact), true)
        .isObject();
}
