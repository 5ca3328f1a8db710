#include "core/platform/trayhost.h"

#include "core/platform/statusnotifiertray.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace platform {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// A watcher that does not answer in this time has no host for us.
constexpr int answerTimeoutMs = 5000;

// Only the X platform tracks an XEmbed tray; elsewhere the signal does not exist, and a connection
// to it would only log that.
const char *const xembedTraySignal = "systemTrayWindowChanged(QScreen*)";

QPlatformNativeInterface *xembedTrayTracker()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || native->metaObject()->indexOfSignal(xembedTraySignal) < 0)
        return nullptr;
    return native;
}

} // namespace

TrayHost::TrayHost(QObject *parent)
    : QObject(parent)
    , m_statusNotifierHost(statusNotifierHostRegistered())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto *watcherPresence = new QDBusServiceWatcher(watcherService, bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcherPresence, &QDBusServiceWatcher::serviceRegistered, this, &TrayHost::askWatcher);
        connect(watcherPresence, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            ++m_question;
            setStatusNotifierHost(false);
        });
        // A panel registers its host with a watcher that is already there, often a moment later.
        for (const char *signal : { "StatusNotifierHostRegistered", "StatusNotifierHostUnregistered" })
            bus.connect(QString(), watcherPath, watcherService, QLatin1String(signal), this, SLOT(askWatcher()));
    }

    if (QPlatformNativeInterface *tracker = xembedTrayTracker()) {
        connect(tracker, SIGNAL(systemTrayWindowChanged(QScreen *)), this, SLOT(readXEmbedTray()));
        readXEmbedTray();
    }
}

void TrayHost::askWatcher()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const quint64 question = ++m_question;
    auto *answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get, answerTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer, question] {
        answer->deleteLater();
        if (question != m_question)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *answer;
        setStatusNotifierHost(!reply.isError() && reply.value().variant().toBool());
    });
}

void TrayHost::readXEmbedTray()
{
    QPlatformNativeInterface *tracker = xembedTrayTracker();
    QScreen *screen = QGuiApplication::primaryScreen();
    // Asking for the tray window also starts the platform's tracking of the tray selection.
    const bool tray = tracker && screen && tracker->nativeResourceForScreen(QByteArrayLiteral("traywindow"), screen);
    if (tray == m_xembedTray)
        return;
    m_xembedTray = tray;
    emit changed();
}

void TrayHost::setStatusNotifierHost(bool registered)
{
    if (registered == m_statusNotifierHost)
        return;
    m_statusNotifierHost = registered;
    if (registered)
        emit statusNotifierHostAppeared();
    emit changed();
}

} // namespace platform
