#include "utils.h"

#include "platform/autostart.h"

#include <QCoreApplication>

QString Utils::executableName(const QString &name, bool withDirectory)
{
    // Linux executables carry no ".exe".
    const QString &fileName = name;
    return withDirectory ? QCoreApplication::applicationDirPath() + u'/' + fileName : fileName;
}

bool setAutostart(bool enable)
{
    const QString appName = QCoreApplication::applicationName();
    return enable ? platform::writeAutostartEntry(appName, QCoreApplication::applicationFilePath())
                  : platform::removeAutostartEntry(appName);
}
