/*
 * Reads the desktop portal's Settings interface on the session bus without blocking.
 * readPortalSetting sends an asynchronous Read and passes the reply, unwrapped by
 * unwrappedPortalValue, to a callback. followPortalSettings connects a slot to the SettingChanged
 * signal.
 */
#include "core/platform/portalsettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace platform {

namespace {

constexpr QLatin1String portalService("org.freedesktop.portal.Desktop");
constexpr QLatin1String portalPath("/org/freedesktop/portal/desktop");
constexpr QLatin1String portalInterface("org.freedesktop.portal.Settings");

// A portal that has not answered by then is treated as absent.
constexpr int portalTimeoutMs = 10000;

} // namespace

bool readPortalSetting(
    const QString &group, const QString &key, QObject *context, std::function<void(std::optional<QVariant>)> answered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage read
        = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Read"));
    read << group << key;
    // Parenting the watcher to context means that destroying context removes the watcher and its
    // callback, so answered never runs against a dead context.
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(read, portalTimeoutMs), context);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, context,
        [answered = std::move(answered)](QDBusPendingCallWatcher *finished) {
            // Deleted later because the watcher is still emitting finished.
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            // An error reply, including a timeout, reaches answered as nullopt.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                answered(std::nullopt);
            else
                answered(unwrappedPortalValue(reply.arguments().constFirst()));
        });
    return true;
}

void followPortalSettings(QObject *receiver, const char *slot)
{
    // The change signal carries a variant, which the bus can only hand to a slot once it is registered.
    qRegisterMetaType<QDBusVariant>();
    QDBusConnection::sessionBus().connect(
        portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), receiver, slot);
}

QVariant unwrappedPortalValue(QVariant value)
{
    // One pass per wrapping level: a variant inside a variant inside a string comes out as the
    // string after two passes.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace platform
