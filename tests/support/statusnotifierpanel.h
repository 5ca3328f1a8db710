#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// A panel's StatusNotifierItem tray on the test's session bus: the real watcher (Debian's
// status-notifier-watcher) and a host registered with it over a connection of the panel's own, as
// a panel registers its host. The test starts and ends it, so that it can come after the client, or
// go away and come back.
class StatusNotifierPanel
{
public:
    StatusNotifierPanel() = default;
    StatusNotifierPanel(const StatusNotifierPanel &) = delete;
    StatusNotifierPanel &operator=(const StatusNotifierPanel &) = delete;
    ~StatusNotifierPanel();

    // Waits until the watcher serves its object and reports the host; false with a reason in
    // error() when it did not.
    bool start();
    // Ends the watcher as a panel that quits or crashes ends it.
    void stop();
    QString error() const { return m_error; }

    // The registered items whose bus names are on the bus, each as "service/path".
    QStringList registeredItems() const;
    QVariant watcherProperty(const QString &name) const;

    static QDBusConnection connection();

private:
    QProcess m_watcher;
    QString m_host;
    QString m_error;
};
