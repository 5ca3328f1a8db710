#include "core/platform/autostart.h"

#include "core/savefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The Exec value: the path as one quoted argument, then the string-level escapes every desktop
// entry value gets. Returns a null string for a path no entry can hold.
QString quotedExec(const QString &path)
{
    QString argument;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            argument += u'\\';
        argument += c;
    }
    QString value = u'"' + argument + u'"';
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'%', QStringLiteral("%%"));
    return value;
}

} // namespace

QString autostartEntryPath(const QString &appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
        + appName + QStringLiteral(".desktop");
}

bool writeAutostartEntry(const QString &appName, const QString &executablePath)
{
    const QString path = autostartEntryPath(appName);
    const QString exec = quotedExec(executablePath);
    if (exec.isNull()) {
        qWarning() << "Autostart entry not written, the program path cannot be quoted:" << executablePath;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nIcon=%1\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(appName, exec);
    QString error;
    if (saveFileAtomically(path, entry.toUtf8(), error) != SaveFailure::None) {
        qWarning() << "Could not write the autostart entry:" << error;
        return false;
    }
    return true;
}

bool autostartEntryExists(const QString &appName)
{
    return QFileInfo::exists(autostartEntryPath(appName));
}

bool removeAutostartEntry(const QString &appName)
{
    QFile file(autostartEntryPath(appName));
    if (!file.exists() || file.remove())
        return true;
    qWarning() << "Could not remove the autostart entry:" << file.errorString();
    return false;
}

} // namespace platform
