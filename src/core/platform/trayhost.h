#pragma once

#include <QObject>

namespace platform {

// Whether the desktop has a system tray now, followed as trays come and go: a StatusNotifierItem
// host registered with the watcher on the session bus, or an XEmbed tray on the X screen. A panel
// often comes up after the client at log-in. Qt settles on its kind of tray once, at the first tray
// icon or tray question of the process, and never asks again: the tray icon is made only once this
// says a tray is there, so that it takes the tray that is really there.
class TrayHost : public QObject
{
    Q_OBJECT

public:
    // Asks the session bus at once, so that a tray already there is known before the first frame.
    explicit TrayHost(QObject *parent = nullptr);

    bool available() const { return m_statusNotifierHost || m_xembedTray; }
    bool statusNotifierHost() const { return m_statusNotifierHost; }
    bool xembedTray() const { return m_xembedTray; }

signals:
    // A StatusNotifierItem host is there after none was, reported just before changed().
    void statusNotifierHostAppeared();
    // Either kind of tray came or went.
    void changed();

private slots:
    // The string-based connections of the bus signals and of the X tray's signal need slots.
    void askWatcher();
    void readXEmbedTray();

private:
    void setStatusNotifierHost(bool registered);

    bool m_statusNotifierHost = false;
    bool m_xembedTray = false;
    // A later answer of the watcher outdates an earlier one still on its way.
    quint64 m_question = 0;
};

} // namespace platform
