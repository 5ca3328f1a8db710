#include "core/platform/servicesocket.h"

#include "core/buildconfig.h"

#include <QDir>

namespace platform {

QString serviceSocketPath(const QString &socketDir, const QString &pipeName)
{
    // Both the "\\.\pipe\" prefix of a pipe and the "local:" prefix of a server name go; the base
    // name is the socket file's name.
    QString base = pipeName;
    const qsizetype backslash = base.lastIndexOf(QLatin1Char('\\'));
    if (backslash >= 0)
        base = base.mid(backslash + 1);
    if (base.startsWith(QLatin1String("local:")))
        base = base.mid(6);
    return QDir(socketDir).filePath(base);
}

QString builtInServiceSocketDir()
{
    return QString::fromUtf8(marlune::build::serviceSocketDir);
}

} // namespace platform
