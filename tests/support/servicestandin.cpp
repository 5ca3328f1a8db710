#include "servicestandin.h"

#include <QFile>
#include <QJsonDocument>

// Members start in declaration order, so m_dir exists before m_socketDir reads its path, and
// m_process then reads both.
ServiceStandIn::ServiceStandIn(const QStringList &arguments, const QString &socketDir)
    : m_socketDir(socketDir.isEmpty() ? m_dir.path() : socketDir)
    , m_process(executable(),
          QStringList { QStringLiteral("--socket-dir"), m_socketDir, QStringLiteral("--journal"),
              m_dir.filePath(QStringLiteral("journal.jsonl")) }
              + arguments)
{
}

QString ServiceStandIn::executable()
{
    // With the build-folder variable unset, the path points at the root of the file system.
    return qEnvironmentVariable("MARLUNE_BUILD_DIR") + QStringLiteral("/Marlune-service");
}

bool ServiceStandIn::start()
{
    return m_dir.isValid() && m_process.start();
}

void ServiceStandIn::stop()
{
    m_process.stop();
}

void ServiceStandIn::kill()
{
    m_process.kill();
}

QList<QJsonObject> ServiceStandIn::journal() const
{
    QList<QJsonObject> entries;
    QFile file(m_dir.filePath(QStringLiteral("journal.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        // Lines that do not parse as objects are skipped, such as a line still being written.
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        if (line.isObject())
            entries.append(line.object());
    }
    return entries;
}

QList<QJsonObject> ServiceStandIn::received() const
{
    QList<QJsonObject> messages;
    for (const QJsonObject &entry : journal()) {
        if (entry.contains(QLatin1String("received"))) {
            QJsonObject message = entry.value(QLatin1String("received")).toObject();
            message.insert(QStringLiteral("link"), entry.value(QLatin1String("link")));
            messages.append(message);
        }
    }
    return messages;
}

QStringList ServiceStandIn::receivedTypes(int link) const
{
    QStringList types;
    for (const QJsonObject &message : received()) {
        // Link 0 means every link; link numbers start at 1.
        if (link == 0 || message.value(QLatin1String("link")).toInt() == link)
            types.append(message.value(QLatin1String("type")).toString());
    }
    return types;
}

QStringList ServiceStandIn::ipcCalls() const
{
    QStringList calls;
    for (const QJsonObject &entry : journal()) {
        const QString call = entry.value(QLatin1String("ipc")).toString();
        // Leaves out the "open" and "gone" entries that main.cpp writes, keeping only the names of
        // calls the source received.
        if (!call.isEmpty() && call != QLatin1String("open") && call != QLatin1String("gone"))
            calls.append(call);
    }
    return calls;
}

bool ServiceStandIn::tunnelUp() const
{
    bool up = false;
    for (const QJsonObject &entry : journal()) {
        if (entry.contains(QLatin1String("tunnel")))
            up = entry.value(QLatin1String("tunnel")).toBool();
    }
    return up;
}

int ServiceStandIn::openPipeLinks() const
{
    int open = 0;
    for (const QJsonObject &entry : journal()) {
        const QString pipe = entry.value(QLatin1String("pipe")).toString();
        // Opens count up and closes count down: open, open, closed gives 1.
        open += pipe == QLatin1String("open") ? 1 : pipe == QLatin1String("closed") ? -1 : 0;
    }
    return open;
}
