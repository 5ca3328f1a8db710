#pragma once

#include "core/errorcodes.h"

#include <QObject>
#include <QSharedPointer>
#include <QUrl>
#include <memory>

class Analytics;
class ApiClient;
class ApplicationSettingsModel;
class ConnectionController;
class CryptoModel;
class LanguageController;
class PageController;
class QQmlApplicationEngine;
class ServerModel;
class SubscriptionInfo;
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
    };

    CoreController(const QSharedPointer<VpnConnection> &vpnConnection, QQmlApplicationEngine *engine, QObject *parent,
        const Hosts &hosts = {});
    ~CoreController() override;

    QSharedPointer<ApplicationSettingsModel> settings() const { return m_settings; }

    // Runs while the connection thread still processes queued calls.
    void prepareToQuit();

private:
    void initModels();
    void initControllers();
    void connectControllers();

    void storeFavourites(const QStringList &addresses);
    void refreshTrayFavourites();
    void collectFavourites();
    void openSettingsPage();
    void showConnectionError(marlune::ErrorCode errorCode);
    void startPreparedConnection();

    // Declaration order is construction order; destruction runs backwards.
    QQmlApplicationEngine *m_engine;
    QSharedPointer<VpnConnection> m_vpnConnection;
    std::unique_ptr<ConnectionController> m_connectionController;
    QSharedPointer<PageController> m_pageController;
    QSharedPointer<ServerModel> m_serverModel;
    QSharedPointer<CryptoModel> m_cryptoModel;
    QSharedPointer<ApiClient> m_apiClient;
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    std::unique_ptr<SubscriptionInfo> m_subscription;
    std::unique_ptr<LanguageController> m_languageController;

    const Hosts m_hosts;
};
