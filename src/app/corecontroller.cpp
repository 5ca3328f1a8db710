#include "app/corecontroller.h"

#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/subscriptioninfo.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "ui/connectioncontroller.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

CoreController::CoreController(const QSharedPointer<VpnConnection> &vpnConnection, QQmlApplicationEngine *engine,
    QObject *parent, const Hosts &hosts)
    : QObject(parent)
    , m_engine(engine)
    , m_vpnConnection(vpnConnection)
    , m_hosts(hosts)
{
    initModels();
    initControllers();
    connectControllers();

    m_analytics->updateUserProperties(m_analytics->hasUserId());
    m_analytics->recordStartup();
}

CoreController::~CoreController() = default;

void CoreController::prepareToQuit()
{
    m_connectionController->closeConnectionForQuit();
    m_analytics->flush(2000);
}

void CoreController::initModels()
{
    m_serverModel = QSharedPointer<ServerModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("ServerModel"), m_serverModel.get());

    m_cryptoModel = QSharedPointer<CryptoModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("CryptoModel"), m_cryptoModel.get());

    m_settings = QSharedPointer<ApplicationSettingsModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("ApplicationSettings"), m_settings.get());
    // Before any QML exists, so that the pages are created in the right language.
    m_languageController = std::make_unique<LanguageController>(m_settings, m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("AppLanguage"), m_languageController.get());
    m_analytics = QSharedPointer<Analytics>::create(
        m_settings, nullptr, m_hosts.eventsOrigin.isEmpty() ? Analytics::defaultEventsOrigin() : m_hosts.eventsOrigin);
    m_engine->rootContext()->setContextProperty(QStringLiteral("Analytics"), m_analytics.get());
    // The product's web site, for the pages' links; the build allows only an https origin.
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("WebOrigin"), QString::fromLatin1(marlune::build::webOrigin));
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("ChatOrigin"), QString::fromLatin1(marlune::build::chatOrigin));

    // Before the favourites are wired to the store, so that loading them does not store them back.
    m_serverModel->setFavourites(m_settings->value(QStringLiteral("favouriteservers")).toStringList());
    connect(m_serverModel.get(), &ServerModel::favouritesChanged, this, &CoreController::storeFavourites);
}

void CoreController::storeFavourites(const QStringList &addresses)
{
    m_settings->update(QStringLiteral("favouriteservers"), addresses);
    m_analytics->setUserProperties({ { QStringLiteral("favorites_count"), int(addresses.size()) } });
}

void CoreController::initControllers()
{
    const QUrl apiOrigin = m_hosts.apiOrigin.isEmpty() ? ApiClient::defaultApiOrigin() : m_hosts.apiOrigin;
    m_apiClient
        = QSharedPointer<ApiClient>::create(m_serverModel, m_cryptoModel, m_settings, m_analytics, nullptr, apiOrigin);
    m_engine->rootContext()->setContextProperty(QStringLiteral("ApiClient"), m_apiClient.get());

    m_connectionController = std::make_unique<ConnectionController>(
        m_vpnConnection, m_serverModel, m_cryptoModel, m_apiClient, m_settings, m_analytics);
    m_engine->rootContext()->setContextProperty(QStringLiteral("ConnectionController"), m_connectionController.get());

    m_pageController.reset(new PageController());
    m_engine->rootContext()->setContextProperty(QStringLiteral("PageController"), m_pageController.get());

    connect(m_serverModel.get(), &ServerModel::favouritesChanged, this, &CoreController::refreshTrayFavourites);
    connect(m_serverModel.get(), &QAbstractItemModel::modelReset, this, &CoreController::refreshTrayFavourites);
    collectFavourites();

    connect(m_languageController.get(), &LanguageController::languageChanged, m_pageController.get(),
        &PageController::retranslate);
    connect(m_pageController.get(), &PageController::settingsTriggered, m_pageController.get(),
        [this] { openSettingsPage(); });

    m_subscription = std::make_unique<SubscriptionInfo>(m_settings, nullptr, apiOrigin);
    m_engine->rootContext()->setContextProperty(QStringLiteral("Subscription"), m_subscription.get());
}

void CoreController::refreshTrayFavourites()
{
    collectFavourites();
}

void CoreController::collectFavourites()
{
    QStringList titles;
    for (int row = 0; row < m_serverModel->rowCount(); ++row) {
        const QModelIndex index = m_serverModel->index(row);
        if (index.data(ServerModel::FavouriteRole).toBool())
            titles << index.data(ServerModel::TitleRole).toString();
    }
    m_pageController->setFavouriteServers(titles);
}

void CoreController::openSettingsPage()
{
    emit m_pageController->goToPage(PageLoader::PageMenuMain, true);
}

void CoreController::connectControllers()
{
    connect(m_connectionController.get(), &ConnectionController::connectionErrorOccurred, this,
        &CoreController::showConnectionError);
    connect(m_connectionController.get(), &ConnectionController::prepareConfig, this,
        &CoreController::startPreparedConnection);
}

// Both emit on the connection object from this thread: the receivers here take the state at once,
// nested in the controller's call, while the worker keeps its own.
void CoreController::showConnectionError(marlune::ErrorCode errorCode)
{
    emit m_pageController->showErrorMessage(errorCode);
    emit m_vpnConnection->connectionStateChanged(Vpn::ConnectionState::Disconnected);
}

void CoreController::startPreparedConnection()
{
    emit m_vpnConnection->connectionStateChanged(Vpn::ConnectionState::Preparing);
    m_connectionController->openConnection();
}
