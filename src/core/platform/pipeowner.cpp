#include "core/platform/pipeowner.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMutex>
#include <cerrno>
#include <sys/socket.h>

namespace platform {

namespace {

constexpr QLatin1String systemdService("org.freedesktop.systemd1");
constexpr QLatin1String serviceUnit("Marlune-service.service");

// The check runs before the pipe is trusted; a bus that does not answer soon counts as no answer.
constexpr int busTimeoutMs = 500;

QMutex lookupMutex;
std::function<qint64()> &lookup()
{
    static std::function<qint64()> function;
    return function;
}

// The value of one property, invalid when the call fails.
QVariant unitProperty(
    const QDBusConnection &bus, const QString &unitPath, const QString &interface, const QString &name)
{
    QDBusMessage request = QDBusMessage::createMethodCall(
        systemdService, unitPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    request << interface << name;
    request.setAutoStartService(false);
    const QDBusMessage reply = bus.call(request, QDBus::Block, busTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
}

} // namespace

qint64 socketPeerProcessId(qintptr socketDescriptor, int &error)
{
    struct ucred credentials
    {
    };
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        error = errno;
        return 0;
    }
    error = 0;
    return credentials.pid;
}

qint64 serviceProcessId()
{
    std::function<qint64()> function;
    {
        QMutexLocker locker(&lookupMutex);
        function = lookup();
    }
    return function ? function() : serviceUnitMainProcessId(QDBusConnection::systemBus());
}

void setServiceProcessIdLookup(std::function<qint64()> lookupFunction)
{
    QMutexLocker locker(&lookupMutex);
    lookup() = std::move(lookupFunction);
}

qint64 serviceUnitMainProcessId(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return 0;
    // GetUnit rather than LoadUnit: a running unit is always loaded, and the check should not make
    // systemd load units.
    QDBusMessage request = QDBusMessage::createMethodCall(systemdService, QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("GetUnit"));
    request << serviceUnit;
    // Where systemd is not running, nothing on the bus is to be started for it.
    request.setAutoStartService(false);
    const QDBusMessage reply = bus.call(request, QDBus::Block, busTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    const QString unitPath = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    if (unitPath.isEmpty())
        return 0;

    const QVariant state
        = unitProperty(bus, unitPath, QStringLiteral("org.freedesktop.systemd1.Unit"), QStringLiteral("ActiveState"));
    if (state.typeId() != QMetaType::QString || state.toString() != QLatin1String("active"))
        return 0;
    const QVariant mainPid
        = unitProperty(bus, unitPath, QStringLiteral("org.freedesktop.systemd1.Service"), QStringLiteral("MainPID"));
    if (mainPid.typeId() != QMetaType::UInt)
        return 0;
    return mainPid.toUInt();
}

} // namespace platform
