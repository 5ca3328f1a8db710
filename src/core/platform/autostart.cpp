#include "core/platform/autostart.h"

#include "core/platform/desktopentry.h"
#include "core/savefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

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

// Desktop entries are a few hundred bytes; a file far larger is no entry of ours to read whole.
constexpr qint64 maxEntrySize = 64 * 1024;

QString entryFileName(const QString &appName)
{
    return QStringLiteral("/autostart/") + appName + QStringLiteral(".desktop");
}

// The entry of that name the desktop reads: the user's, else the first of the system folders',
// in their order. Null when there is none.
QString decidingEntry(const QString &appName, bool userEntryCounts)
{
    const QString user = autostartEntryPath(appName);
    if (userEntryCounts && QFileInfo::exists(user))
        return user;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = folder + entryFileName(appName);
        if (folder != userFolder && QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// Whether the entry is for the current desktop: the first of the desktops in $XDG_CURRENT_DESKTOP
// that either list names decides; nullopt when neither names any.
std::optional<bool> shownOnCurrentDesktop(const QStringList &onlyShowIn, const QStringList &notShowIn)
{
    const QStringList desktops = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts);
    for (const QString &desktop : desktops) {
        if (onlyShowIn.contains(desktop))
            return true;
        if (notShowIn.contains(desktop))
            return false;
    }
    return std::nullopt;
}

bool tryExecFound(const QString &program)
{
    if (QDir::isRelativePath(program))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
}

bool entryStarts(const QString &path)
{
    QFile file(path);
    if (file.size() > maxEntrySize || !file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QHash<QString, QString>> entry = readDesktopEntry(file.read(maxEntrySize));
    if (!entry)
        return false;
    if (desktopEntryBoolean(entry->value(QStringLiteral("Hidden"))))
        return false;
    // GNOME's own way to switch an entry off, which the other session starters follow.
    const QString enabled = entry->value(QStringLiteral("X-GNOME-Autostart-enabled"));
    if (!enabled.isNull() && !desktopEntryBoolean(enabled))
        return false;
    const QStringList onlyShowIn = desktopEntryList(entry->value(QStringLiteral("OnlyShowIn")));
    const QStringList notShowIn = desktopEntryList(entry->value(QStringLiteral("NotShowIn")));
    if (!shownOnCurrentDesktop(onlyShowIn, notShowIn).value_or(!entry->contains(QStringLiteral("OnlyShowIn"))))
        return false;
    const QString tryExec = desktopEntryString(entry->value(QStringLiteral("TryExec")));
    return tryExec.isEmpty() || tryExecFound(tryExec);
}

bool saveEntry(const QString &appName, const QString &entry)
{
    const QString path = autostartEntryPath(appName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (saveFileAtomically(path, entry.toUtf8(), error) != SaveFailure::None) {
        qWarning() << "Could not write the autostart entry:" << error;
        return false;
    }
    return true;
}

} // namespace

QString autostartEntryPath(const QString &appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + entryFileName(appName);
}

bool writeAutostartEntry(const QString &appName, const QString &executablePath)
{
    const QString exec = quotedExec(executablePath);
    if (exec.isNull()) {
        qWarning() << "Autostart entry not written, the program path cannot be quoted:" << executablePath;
        return false;
    }
    return saveEntry(appName,
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nIcon=%1\n"
                       "X-GNOME-Autostart-enabled=true\n")
            .arg(appName, exec));
}

bool autostartEntryStarts(const QString &appName)
{
    const QString path = decidingEntry(appName, true);
    return !path.isNull() && entryStarts(path);
}

bool disableAutostartEntry(const QString &appName)
{
    QFile file(autostartEntryPath(appName));
    if (file.exists() && !file.remove()) {
        qWarning() << "Could not remove the autostart entry:" << file.errorString();
        return false;
    }
    const QString systemEntry = decidingEntry(appName, false);
    if (systemEntry.isNull() || !entryStarts(systemEntry))
        return true;
    // A user entry of that name that is hidden hides the system's too.
    return saveEntry(appName, QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nHidden=true\n").arg(appName));
}

} // namespace platform
