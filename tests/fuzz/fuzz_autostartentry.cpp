// An autostart entry of the client's name as "Launch at login" finds it at start: the first byte
// puts the rest in the user's folder or in a system folder of $XDG_CONFIG_DIRS, and names the
// current desktops; the entry is read, then switched off, which reads the system's again.
#include "core/platform/autostart.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);

    const QString system = fuzzing::homePath() + QStringLiteral("/system");
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    qputenv("XDG_CURRENT_DESKTOP", (input.selector & 2) ? "ubuntu:GNOME" : "XFCE");
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString &folder : { user, system })
        QDir(folder + QStringLiteral("/autostart")).removeRecursively();

    const QString folder = ((input.selector & 1) ? system : user) + QStringLiteral("/autostart");
    QDir().mkpath(folder);
    QFile entry(folder + QStringLiteral("/Marlune.desktop"));
    if (!entry.open(QIODevice::WriteOnly) || entry.write(input.rest) != input.rest.size())
        return 0;
    entry.close();

    platform::autostartEntryStarts(QStringLiteral("Marlune"));
    platform::disableAutostartEntry(QStringLiteral("Marlune"));
    platform::autostartEntryStarts(QStringLiteral("Marlune"));
    return 0;
}
