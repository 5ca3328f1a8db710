#pragma once

#include "connection/connectionstate.h"
#include "core/errorcodes.h"
#include "ui/pageloader.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace platform {
class TrayHost;
}

// Navigation requests of the pages, the window's quit and raise requests, the reduced-motion
// switch, and the tray icon with its menu.
class PageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    // Whether the desktop animates windows; nullopt when it cannot say.
    using AnimationQuery = std::function<std::optional<bool>()>;

    explicit PageController(AnimationQuery animationQuery = {}, QObject *parent = nullptr);
    ~PageController() override;

    bool trayAvailable() const;
    bool reduceMotion() const { return m_reduceMotion; }

    // Puts the icon in the tray, with the picture of the last connection state; the start calls it
    // once the window has shown its first frame. Without a tray the icon waits for one to appear.
    void showTrayIcon();

    // Made at the first call.
    QMenu *trayMenu();
    // Null until the desktop has had a tray.
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }

signals:
    // Several of these signals and slots have no emitter, receiver or caller in this client (the
    // start, home, settings, backup and view-config page signals, the busy, notification, control
    // and tab-bar signals, the passphrase drawer, the drawer depth): the pages written for the whole
    // product bind to them, so they stay part of the controller's face.
    void goToPage(PageLoader::PageEnum page, bool slide = true);
    void goToStartPage();
    void goToPageHome();
    void goToPageSettings();
    void goToPageViewConfig();
    void goToPageSettingsServerServices();
    void goToPageSettingsBackup();
    void closePage();
    void closeApp();
    void restorePageHomeState(bool isContainerInstalled = false);
    void showErrorMessage(marlune::ErrorCode);
    void showErrorMessage(const QString &errorMessage);
    void showNotificationMessage(const QString &message);
    void showBusyIndicator(bool visible);
    void disableControls(bool disabled);
    void disableTabBar(bool disabled);
    void hideMainWindow();
    void raiseMainWindow();
    void checkForUpdatesTriggered();
    void settingsTriggered();
    // The tray that holds the icon appeared or went away.
    void trayAvailableChanged();
    void reduceMotionChanged();
    void showPassphraseRequestDrawer();
    void passphraseRequestDrawerClosed(const QString &passphrase);
    void escapePressed();
    void closeTopDrawer();
    void connectionChangeTriggered();
    void changeServerFromTray(const QString &server);
    void userLoggedIn();

public slots:
    QString getPagePath(PageLoader::PageEnum page);
    void closeWindow();
    void showOnStartup();
    bool isTriggeredByConnectButton();
    void setTriggeredByConnectButton(bool trigger);
    void setDrawerDepth(int depth);
    int getDrawerDepth() const;
    int incrementDrawerDepth();
    int decrementDrawerDepth();
    void onConnectionStateChanged(Vpn::ConnectionState state);
    // The store's "recentservers" map (title to time of last use) and the selected server.
    void updateRecents(const QVariant &recents, const QString &current);
    void setFavouriteServers(const QStringList &titles);
    void retranslate();
    void selectServer(bool checkedState, const QString &name);

public:
    Q_INVOKABLE void logout();
    // A server title as a desktop menu entry shows it: a lone "&" there marks a shortcut.
    Q_INVOKABLE QString menuEntryText(const QString &title) const;

private slots:
    void onShowErrorMessage(marlune::ErrorCode errorCode);
    void onSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void updateMenuIcons();

private:
    void updateReduceMotion();
    void applyDesktopAnimations(std::optional<bool> animations);
    void placeTrayIcon();
    void setTrayKind(bool statusNotifierHost);
    void updateTrayAvailable();
    QIcon menuGlyph(const QString &path) const;
    void buildTrayActions();
    void translateTrayActions();
    QIcon trayPicture();
    void showConnectionState(bool connected);
    void enableServerActions();
    void rebuildServerActions();
    void makeServerActions();
    void insertServerBlock();
    QAction *makeServerAction(const QString &name);
    QAction *makeBlockHeader(const QString &text);

    // The desktop's own answers, not a test's.
    const bool m_asksTheDesktop;
    AnimationQuery m_animationQuery;

    bool m_triggeredByConnectButton = false;
    int m_drawerDepth = 0;
    bool m_reduceMotion = false;
    QStringList m_recents;
    QString m_currentServer;
    QStringList m_favourites;
    bool m_signedIn = false;
    bool m_trayShowsConnected = false;

    QList<QAction *> m_serverActions;
    QAction *m_statusDisconnectedAction = nullptr;
    QAction *m_statusConnectedAction = nullptr;
    QAction *m_disconnectAction = nullptr;
    QAction *m_connectAction = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_checkForUpdatesAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_blockSeparator = nullptr;
    QIcon m_trayIconDisconnected;
    QIcon m_trayIconConnected;
    platform::TrayHost *m_trayHost = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    bool m_trayIconWanted = false;
    bool m_trayIsStatusNotifierHost = false;
    bool m_trayAvailable = false;
    // The current server's check mark, drawn for whoever draws the menu.
    QIcon m_checkGlyph;
    std::unique_ptr<QMenu> m_trayMenu;
};
