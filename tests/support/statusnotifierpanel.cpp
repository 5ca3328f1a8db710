/*
 * Brings up a tray for a test: start() launches the watcher, waits for its bus name, registers a
 * host name on the "panel" connection, repeats RegisterStatusNotifierHost until the watcher
 * answers, then waits until it reports a host. connection() hands back the same named connection
 * on each call once it exists. stop() kills the watcher and drops the host name, so start() can
 * run again.
 */
#include "statusnotifierpanel.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int startTimeoutMs = 30000;

} // namespace

StatusNotifierPanel::~StatusNotifierPanel()
{
    stop();
}

QDBusConnection StatusNotifierPanel::connection()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
}

bool StatusNotifierPanel::start()
{
    QDBusConnection bus = connection();
    if (!bus.isConnected()) {
        m_error = QStringLiteral("no session bus");
        return false;
    }
    m_watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_watcher.start(QStringLiteral("status-notifier-watcher"), {});
    if (!m_watcher.waitForStarted()) {
        m_error = m_watcher.errorString();
        return false;
    }
    if (!QTest::qWaitFor(
            [&] { return bus.interface()->isServiceRegistered(watcherService).value(); }, startTimeoutMs)) {
        m_error = QStringLiteral("the watcher took no name on the bus");
        return false;
    }

    // The pid keeps host names of different test processes apart, e.g.
    // org.kde.StatusNotifierHost-4321.
    m_host = QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid());
    if (!bus.registerService(m_host)) {
        m_error = QStringLiteral("the host name is taken");
        return false;
    }
    QDBusMessage hostCall = QDBusMessage::createMethodCall(
        watcherService, watcherPath, watcherService, QStringLiteral("RegisterStatusNotifierHost"));
    hostCall << m_host;
    // The watcher may take its name a moment before it serves its object.
    QDBusMessage answer;
    // On timeout, the last error answer gives the reason.
    if (!QTest::qWaitFor(
            [&] { return (answer = bus.call(hostCall)).type() == QDBusMessage::ReplyMessage; }, startTimeoutMs)) {
        m_error = answer.errorMessage();
        return false;
    }
    if (!QTest::qWaitFor([&] { return watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")).toBool(); },
            startTimeoutMs)) {
        m_error = QStringLiteral("the watcher does not report the host");
        return false;
    }
    return true;
}

void StatusNotifierPanel::stop()
{
    if (m_watcher.state() != QProcess::NotRunning) {
        // SIGKILL ends the watcher at once, with no shutdown steps of its own.
        m_watcher.kill();
        m_watcher.waitForFinished();
    }
    // Empty once stop() ran, so the destructor's second stop() does nothing here.
    if (!m_host.isEmpty()) {
        connection().unregisterService(m_host);
        m_host.clear();
    }
}

QStringList StatusNotifierPanel::registeredItems() const
{
    QStringList items;
    for (const QString &item : watcherProperty(QStringLiteral("RegisteredStatusNotifierItems")).toStringList()) {
        // An entry is "service/path" or a bare service, split at the first slash:
        // ":1.42/tray/item" gives ":1.42" and "/tray/item", while ":1.42" alone gets
        // "/StatusNotifierItem".
        const qsizetype slash = item.indexOf(QLatin1Char('/'));
        const QString service = slash < 0 ? item : item.left(slash);
        const QString path = slash < 0 ? QStringLiteral("/StatusNotifierItem") : item.mid(slash);
        // Leaves out items the watcher still lists though their owner left the bus.
        if (connection().interface()->isServiceRegistered(service))
            items << service + path;
    }
    return items;
}

QVariant StatusNotifierPanel::watcherProperty(const QString &name) const
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService << name;
    const QDBusMessage answer = connection().call(get);
    // Get answers with the value inside a QDBusVariant, unwrapped here; an answer with no
    // arguments gives an invalid QVariant.
    return answer.arguments().isEmpty() ? QVariant() : answer.arguments().constFirst().value<QDBusVariant>().variant();
}
