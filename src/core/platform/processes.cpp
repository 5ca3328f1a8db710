/*
 * Answers process queries from /proc. runningExecutableNames walks the numeric entries, takes each
 * path from the exe link through processExecutablePath, and falls back to argv[0] from cmdline
 * when the link cannot be read. It keeps only the file name of each path.
 */
#include "core/platform/processes.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <unistd.h>

namespace platform {

namespace {

constexpr QLatin1String procFolder("/proc");
constexpr QLatin1String deletedMark(" (deleted)");

QString fileNameOf(const QString &path)
{
    // With no slash the index is -1 and the whole string is kept; "/usr/bin/foo" gives "foo".
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// argv[0] as the process started itself; readable for other users' processes too.
QString firstArgument(const QString &pid)
{
    QFile cmdline(procFolder + u'/' + pid + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    // The arguments in cmdline are separated by NUL bytes, so the text before the first NUL is
    // argv[0].
    const QByteArray arguments = cmdline.read(4096);
    return QFile::decodeName(arguments.left(arguments.indexOf('\0')));
}

} // namespace

std::optional<QStringList> runningExecutableNames()
{
    const QDir proc(procFolder);
    if (!proc.exists())
        return std::nullopt;
    QStringList names;
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        // Entries that are not numbers are not processes and are skipped.
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QString path = processExecutablePath(pid);
        if (path.isEmpty())
            path = firstArgument(entry);
        if (!path.isEmpty())
            names.append(fileNameOf(path));
    }
    return names;
}

QString processExecutablePath(qint64 pid)
{
    const QByteArray link = QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(pid));
    char target[PATH_MAX];
    const ssize_t size = ::readlink(link.constData(), target, sizeof(target));
    // readlink adds no terminating NUL and cuts long targets short without an error, so a result
    // that fills the buffer may be truncated and is refused.
    if (size <= 0 || size_t(size) >= sizeof(target))
        return QString();
    QString path = QFile::decodeName(QByteArray(target, int(size)));
    // A program replaced on disk while it runs still is that program.
    if (path.endsWith(deletedMark))
        path.chop(deletedMark.size());
    return path;
}

} // namespace platform
