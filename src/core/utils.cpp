/*
 * Offers the client's platform helpers: finding running executables, locating the service binary,
 * confirming a socket's peer is that service, and turning autostart on or off. The service path
 * can be overridden at run time; the override sits in a function-local static guarded by a mutex,
 * so reads and writes from different threads don't collide.
 */
#include "core/utils.h"

#include "core/buildconfig.h"
#include "core/platform/autostart.h"
#include "core/platform/pipeowner.h"
#include "core/platform/processes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {

constexpr QLatin1String serviceName("Marlune-service");

QMutex servicePathMutex;
QString &servicePathOverride()
{
    static QString path;
    return path;
}

} // namespace

QString Utils::executableName(const QString &name, bool withDirectory)
{
    // Linux executables carry no ".exe".
    const QString &fileName = name;
    // The name is returned as given, or placed after the client's own folder.
    return withDirectory ? QCoreApplication::applicationDirPath() + u'/' + fileName : fileName;
}

bool Utils::processIsRunning(const QString &exeName)
{
    const std::optional<QStringList> names = platform::runningExecutableNames();
    // A listing that failed and one that came back empty both count as not running, but they are
    // logged apart.
    if (!names) {
        qWarning() << "Utils::processIsRunning error reading /proc";
        return false;
    }
    if (names->isEmpty()) {
        qWarning() << "Utils::processIsRunning error no process listed in /proc";
        return false;
    }
    return names->contains(exeName, Qt::CaseInsensitive);
}

QString serviceExecutablePath()
{
    {
        // The lock covers only the override; reading the build setting needs no lock. The order
        // is: override first, then build setting, then the default in the client's folder.
        QMutexLocker locker(&servicePathMutex);
        if (!servicePathOverride().isEmpty())
            return servicePathOverride();
    }
    const QString configured = QString::fromUtf8(marlune::build::serviceExecutable);
    return configured.isEmpty() ? Utils::executableName(serviceName, true) : configured;
}

void setServiceExecutablePath(const QString &path)
{
    QMutexLocker locker(&servicePathMutex);
    servicePathOverride() = path;
}

bool pipeServerIsService(qintptr socketDescriptor, QString &reason)
{
    int error = 0;
    const qint64 serverPid = platform::socketPeerProcessId(socketDescriptor, error);
    if (serverPid <= 0) {
        reason = QStringLiteral("cannot get the pipe server process, error %1").arg(error);
        return false;
    }
    // A matching service process id settles it without comparing any paths.
    if (platform::serviceProcessId() == serverPid)
        return true;

    // Both sides in their resolved form: the kernel reports the executable with links resolved.
    const QFileInfo expectedFile(serviceExecutablePath());
    // A missing file can't be resolved, so its cleaned absolute path stands in:
    // "/opt/m/../m/Marlune-service" becomes "/opt/m/Marlune-service".
    const QString expected
        = expectedFile.exists() ? expectedFile.canonicalFilePath() : QDir::cleanPath(expectedFile.absoluteFilePath());
    const QString path = platform::processExecutablePath(serverPid);
    // The paths are compared case-sensitively, and an unreadable path never matches.
    if (!path.isEmpty() && QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == expected)
        return true;

    reason
        = QStringLiteral("the pipe belongs to process %1 (%2), which is not the %3 service")
              .arg(QString::number(serverPid),
                  path.isEmpty() ? QStringLiteral("path not readable") : QDir::toNativeSeparators(path), serviceName);
    return false;
}

bool autostartEnabled()
{
    return platform::autostartEntryStarts(QCoreApplication::applicationName());
}

bool setAutostart(bool enable)
{
    const QString appName = QCoreApplication::applicationName();
    return enable ? platform::writeAutostartEntry(appName, QCoreApplication::applicationFilePath())
                  : platform::disableAutostartEntry(appName);
}
