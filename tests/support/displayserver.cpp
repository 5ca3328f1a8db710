#include "displayserver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString waylandSocketName = QStringLiteral("wayland-test");

} // namespace

DisplayServer::DisplayServer(Kind kind)
    : m_kind(kind)
{
}

DisplayServer::~DisplayServer()
{
    kill();
}

bool DisplayServer::start(int timeoutMs)
{
    if (m_kind == Kind::X) {
        // The audit names each client's process as it connects.
        m_process.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-audit"), QStringLiteral("4") });
        // The number comes, with its line's end, once the server takes clients.
        QString printed;
        const bool named = QTest::qWaitFor(
            [&] {
                printed += QString::fromLatin1(m_process.readAllStandardOutput());
                const qsizetype end = printed.indexOf(u'\n');
                if (end >= 0)
                    m_display = u':' + printed.left(end).trimmed();
                return end >= 0 || m_process.state() == QProcess::NotRunning;
            },
            timeoutMs);
        return named && !m_display.isEmpty();
    }

    if (!m_runtimeFolder.isValid())
        return false;
    // The compositor's runtime folder must be private to the user, as XDG_RUNTIME_DIR always is.
    QFile::setPermissions(m_runtimeFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeFolder.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    m_process.setProcessEnvironment(environment);
    // The kiosk shell starts no input method of its own: with one and no seat, as headless has,
    // this framework version's text fields crash. It shows each window full screen, which a fixed
    // window must fit in.
    m_process.start(QStringLiteral("weston"),
        { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--width=1280"),
            QStringLiteral("--height=1024"), QStringLiteral("--shell=kiosk-shell.so"),
            QStringLiteral("--socket=") + waylandSocketName, QStringLiteral("--idle-time=0"),
            QStringLiteral("--no-config") });
    // The socket appears once the compositor listens; it takes its clients once its loop runs.
    const QString socket = QDir(m_runtimeFolder.path()).filePath(waylandSocketName);
    const bool listening = QTest::qWaitFor(
        [&] { return QFile::exists(socket) || m_process.state() == QProcess::NotRunning; }, timeoutMs);
    if (!listening || m_process.state() == QProcess::NotRunning)
        return false;
    m_display = socket;
    return true;
}

void DisplayServer::addTo(QProcessEnvironment &environment) const
{
    if (m_kind == Kind::X) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // A path names the socket wherever the client's own runtime folder is.
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
        environment.remove(QStringLiteral("DISPLAY"));
    }
}

bool DisplayServer::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    m_process.kill();
    return m_process.waitForFinished(30000);
}

QString DisplayServer::output()
{
    m_output += QString::fromLocal8Bit(m_process.readAllStandardError() + m_process.readAllStandardOutput());
    return m_output;
}

int DisplayServer::connectionsSeen()
{
    // The server's end of a connection carries the path of the socket it was taken on; X listens
    // on an abstract socket of the same name too.
    QStringList paths { m_display };
    if (m_kind == Kind::X) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + m_display.mid(1);
        paths = QStringList { socket, u'@' + socket };
    }
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return int(m_connections.size());
    // "Num RefCount Protocol Flags Type St Inode Path": state 03 is a connected socket.
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields.at(5) == "03" && paths.contains(QString::fromLocal8Bit(fields.at(7))))
            m_connections.insert(QString::fromLatin1(fields.at(6)));
    }
    return int(m_connections.size());
}

QList<qint64> DisplayServer::clientProcessIds()
{
    QList<qint64> processIds;
    static const QRegularExpression connected(QStringLiteral("client \\d+ connected from .*pid=(\\d+)"));
    for (auto match = connected.globalMatch(output()); match.hasNext();)
        processIds.append(match.next().captured(1).toLongLong());
    return processIds;
}
