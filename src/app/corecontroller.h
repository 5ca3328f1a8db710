#pragma once

#include "core/errorcodes.h"

#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QUrl>
#include <functional>
#include <memory>

class Analytics;
class ApiClient;
class ApplicationSettingsModel;
class BreachScanner;
class ConnectSound;
class ConnectionController;
class CryptoModel;
class LanguageController;
class PageController;
class QQmlApplicationEngine;
class ServerModel;
class SubscriptionInfo;
class TrafficMonitor;
class Updater;
class VpnConnection;

// The client's object graph: creates every model and controller, hands each the objects it needs,
// publishes them to the QML and makes the connections between them. Controllers never look each
// other up; all they know of each other comes from here.
class CoreController : public QObject
{
    Q_OBJECT

public:
    // The remote hosts of the graph; an empty one is the build's. Tests point them at stand-ins.
    struct Hosts
    {
        QUrl apiOrigin;
        QUrl eventsOrigin;
        QUrl updateOrigin;
        QByteArray updatePublicKey;
    };

    CoreController(const QSharedPointer<VpnConnection> &vpnConnection, QQmlApplicationEngine *engine, QObject *parent,
        const Hosts &hosts = {});
    ~CoreController() override;

    QSharedPointer<ApplicationSettingsModel> settings() const { return m_settings; }

    // The account's (user name, password) for the breach scanner: the cached login reply's, read
    // once after each new reply or sign-out, else the stored settings', empty while signed out.
    static std::function<QPair<QString, QString>()> credentialsProvider(
        const QSharedPointer<ApplicationSettingsModel> &settings);
    // After the window is loaded.
    void startUpdater();
    // After the window's first frame.
    void showTray();

    // Runs while the connection thread still processes queued calls.
    void prepareToQuit();
    // The same when the event loop cannot run again (the display is gone): the tunnel closes,
    // and unsent events stay on disk for the next start instead of a last send.
    void prepareToQuitWithoutEventLoop();

private:
    void initModels();
    void initControllers();
    void connectControllers();

    void storeFavourites(const QStringList &addresses);
    void collectFavourites();
    void openSettingsPage();
    void showConnectionError(marlune::ErrorCode errorCode);
    void startPreparedConnection();
    void trackFeatureToggled(bool on);
    void quitForUpdate();
    void trackUpdatePromptShown(const QString &fromVersion, const QString &toVersion);

    // Declaration order is construction order; destruction runs backwards.
    QQmlApplicationEngine *m_engine;
    QSharedPointer<VpnConnection> m_vpnConnection;
    std::unique_ptr<ConnectionController> m_connectionController;
    QSharedPointer<PageController> m_pageController;
    QSharedPointer<ServerModel> m_serverModel;
    QSharedPointer<CryptoModel> m_cryptoModel;
    QSharedPointer<ApiClient> m_apiClient;
    std::unique_ptr<BreachScanner> m_breachScanner;
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    std::unique_ptr<Updater> m_updater;
    std::unique_ptr<TrafficMonitor> m_trafficMonitor;
    std::unique_ptr<SubscriptionInfo> m_subscription;
    std::unique_ptr<ConnectSound> m_connectSound;
    std::unique_ptr<LanguageController> m_languageController;

    const Hosts m_hosts;
};
