/*
 * Assembles the client's object graph in three phases. First come the models, settings, language
 * and analytics; then the controllers that are handed those shared objects; then the connections
 * between controllers. Each object is published by name on the QML engine's root context.
 * Favourites flow out of ServerModel two ways: as addresses to the settings store and analytics,
 * and as titles to the page controller. The two quit paths both close the tunnel and flush server
 * settings, and differ only in how analytics is kept.
 */
#include "app/corecontroller.h"

#include "breach/breachscanner.h"
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/subscriptioninfo.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "core/updater.h"
#include "ui/connectioncontroller.h"
#include "ui/connectsound.h"
#include "ui/countryflags.h"
#include "ui/glyphimageprovider.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/storygroundimageprovider.h"
#include "ui/tintedimageprovider.h"
#include "ui/trafficmonitor.h"

#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <memory>
#include <optional>

// The three init calls depend on this order. Controllers take the models that initModels creates,
// and connectControllers wires objects that initControllers creates.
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

// Defined here rather than in the header, so the unique_ptr members destroy types that are
// complete at this point.
CoreController::~CoreController() = default;

void CoreController::startUpdater()
{
    m_updater->start();
}

void CoreController::showTray()
{
    m_pageController->showTrayIcon();
}

void CoreController::prepareToQuit()
{
    m_connectionController->closeConnectionForQuit();
    m_settings->flushServerSettings();
    m_analytics->flush(2000);
}

void CoreController::prepareToQuitWithoutEventLoop()
{
    m_connectionController->closeConnectionForQuit();
    m_settings->flushServerSettings();
    m_analytics->saveState();
}

void CoreController::initModels()
{
    m_serverModel = QSharedPointer<ServerModel>::create();
    // The flags' table is read from the resources at the first server list, not before the first frame.
    m_serverModel->setFlagLookup([flags = std::make_shared<std::optional<CountryFlags>>()](const QString &fileName) {
        // The optional is filled on the first lookup only. Every copy of the lambda shares the
        // same table through the shared_ptr.
        if (!*flags)
            flags->emplace();
        return (*flags)->resourceName(fileName);
    });
    // QML reaches each object by the context-property name given here, so renaming one breaks the
    // pages that use it.
    m_engine->rootContext()->setContextProperty(QStringLiteral("ServerModel"), m_serverModel.get());

    m_cryptoModel = QSharedPointer<CryptoModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("CryptoModel"), m_cryptoModel.get());

    m_settings = QSharedPointer<ApplicationSettingsModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("ApplicationSettings"), m_settings.get());
    // Before any QML exists, so that the pages are created in the right language.
    m_languageController = std::make_unique<LanguageController>(m_settings, m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("AppLanguage"), m_languageController.get());
    // Needs m_settings, which already exists. An empty events origin falls back to the build's
    // default.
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
    // Every later favourite change is saved under the same key it was read from.
    connect(m_serverModel.get(), &ServerModel::favouritesChanged, this, &CoreController::storeFavourites);
}

// For example, three saved addresses produce favorites_count = 3.
void CoreController::storeFavourites(const QStringList &addresses)
{
    m_settings->update(QStringLiteral("favouriteservers"), addresses);
    m_analytics->setUserProperties({ { QStringLiteral("favorites_count"), int(addresses.size()) } });
}

void CoreController::initControllers()
{
    // An empty origin falls back to the default. The API client, breach scanner and subscription
    // all share this one value.
    const QUrl apiOrigin = m_hosts.apiOrigin.isEmpty() ? ApiClient::defaultApiOrigin() : m_hosts.apiOrigin;
    m_apiClient
        = QSharedPointer<ApiClient>::create(m_serverModel, m_cryptoModel, m_settings, m_analytics, nullptr, apiOrigin);
    m_engine->rootContext()->setContextProperty(QStringLiteral("ApiClient"), m_apiClient.get());

    m_breachScanner = std::make_unique<BreachScanner>(credentialsProvider(m_settings), nullptr, apiOrigin);
    m_engine->rootContext()->setContextProperty(QStringLiteral("BreachScanner"), m_breachScanner.get());
    connect(m_breachScanner.get(), &BreachScanner::featureToggled, this, &CoreController::trackFeatureToggled);
    // On sign-out the scanner clears its state. The credentials provider's cache resets on the
    // same signal.
    connect(m_settings.get(), &ApplicationSettingsModel::loggedOut, m_breachScanner.get(), &BreachScanner::clear);

    m_connectionController = std::make_unique<ConnectionController>(
        m_vpnConnection, m_serverModel, m_cryptoModel, m_apiClient, m_settings, m_analytics);
    m_engine->rootContext()->setContextProperty(QStringLiteral("ConnectionController"), m_connectionController.get());

    m_pageController.reset(new PageController());
    m_engine->rootContext()->setContextProperty(QStringLiteral("PageController"), m_pageController.get());
    // The engine takes ownership of each provider, so none is deleted here.
    m_engine->addImageProvider(QLatin1String(TintedImageProvider::name), new TintedImageProvider);
    m_engine->addImageProvider(QLatin1String(GlyphImageProvider::name), new GlyphImageProvider);
    m_engine->addImageProvider(QLatin1String(StoryGroundImageProvider::name), new StoryGroundImageProvider);

    connect(m_serverModel.get(), &ServerModel::favouritesChanged, this, &CoreController::collectFavourites);
    // A reset replaces every row, so the title list is rebuilt rather than patched.
    connect(m_serverModel.get(), &QAbstractItemModel::modelReset, this, &CoreController::collectFavourites);
    // Loading favourites (the starter ones of a first sign-in) announces itself only as changed rows.
    connect(m_serverModel.get(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            // An empty role list means every role changed, so it counts as a possible favourite
            // change too.
            if (roles.isEmpty() || roles.contains(ServerModel::FavouriteRole))
                collectFavourites();
        });
    // Favourites were loaded in initModels, before the page controller existed. This first call
    // hands their titles over.
    collectFavourites();

    connect(m_languageController.get(), &LanguageController::languageChanged, m_pageController.get(),
        &PageController::retranslate);
    connect(m_pageController.get(), &PageController::settingsTriggered, m_pageController.get(),
        [this] { openSettingsPage(); });

    // Unlike the API and events origins, the update origin and key are passed as given, with no
    // fallback applied here.
    m_updater = std::make_unique<Updater>(nullptr, m_hosts.updateOrigin, m_hosts.updatePublicKey);
    m_engine->rootContext()->setContextProperty(QStringLiteral("Updater"), m_updater.get());

    m_trafficMonitor = std::make_unique<TrafficMonitor>(m_vpnConnection.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("Traffic"), m_trafficMonitor.get());

    m_connectSound = std::make_unique<ConnectSound>();
    connect(m_vpnConnection.get(), &VpnConnection::connectionStateChanged, m_connectSound.get(),
        &ConnectSound::onConnectionStateChanged);

    m_subscription = std::make_unique<SubscriptionInfo>(m_settings, nullptr, apiOrigin);
    m_engine->rootContext()->setContextProperty(QStringLiteral("Subscription"), m_subscription.get());
}

std::function<QPair<QString, QString>()> CoreController::credentialsProvider(
    const QSharedPointer<ApplicationSettingsModel> &settings)
{
    // Decrypting and parsing the cached reply is costly for a large one, and the scanner asks at
    // every request: its pair is read once and kept, and a newly cached reply gives its own.
    const auto pairOf = [](const QJsonObject &reply) {
        return qMakePair(
            reply.value(QLatin1String("username")).toString(), reply.value(QLatin1String("password")).toString());
    };
    // Shared by the two connections below and by the returned function, so a new reply or a
    // sign-out updates the cache the scanner reads.
    auto kept = std::make_shared<std::optional<QPair<QString, QString>>>();
    QObject::connect(settings.get(), &ApplicationSettingsModel::serverSettingsChanged, settings.get(),
        [kept, pairOf](const QJsonObject &reply) { *kept = pairOf(reply); });
    QObject::connect(settings.get(), &ApplicationSettingsModel::loggedOut, settings.get(), [kept] { kept->reset(); });
    return [settings, kept, pairOf]() -> QPair<QString, QString> {
        const QString storedUser = settings->value(QStringLiteral("username")).toString();
        // Without a stored user name the result is an empty pair, even if a reply is still cached.
        if (storedUser.isEmpty())
            return {};
        // The first request after a start or sign-out decrypts the stored reply once and keeps its
        // pair.
        if (!*kept)
            *kept = pairOf(settings->loadServerSettings().object());
        const QPair<QString, QString> &replyPair = **kept;
        // If the reply lacks either field, the stored pair is used instead. For example, a reply
        // with a user name but no password yields the stored user name and stored password.
        if (replyPair.first.isEmpty() || replyPair.second.isEmpty())
            return { storedUser, settings->value(QStringLiteral("password")).toString() };
        return replyPair;
    };
}

void CoreController::trackFeatureToggled(bool on)
{
    m_analytics->track(QStringLiteral("feature_toggled"),
        { { QStringLiteral("feature"), QStringLiteral("dbs") }, { QStringLiteral("on"), on } });
}

// Scans every row on each call, and the titles come out in the model's row order.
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
    // A connection error reaches both the page and the connection state through
    // showConnectionError.
    connect(m_connectionController.get(), &ConnectionController::connectionErrorOccurred, this,
        &CoreController::showConnectionError);
    connect(m_connectionController.get(), &ConnectionController::prepareConfig, this,
        &CoreController::startPreparedConnection);
    connect(
        m_pageController.get(), &PageController::checkForUpdatesTriggered, m_updater.get(), &Updater::checkForUpdates);
    // Quitting for an update closes the tunnel before the app is asked to close.
    connect(m_updater.get(), &Updater::shutdownRequested, this, &CoreController::quitForUpdate);
    connect(m_updater.get(), &Updater::updatePromptShown, this, &CoreController::trackUpdatePromptShown);
}

void CoreController::quitForUpdate()
{
    qInfo("Quitting for an update");
    m_connectionController->closeConnectionForQuit();
    emit m_pageController->closeApp();
}

void CoreController::trackUpdatePromptShown(const QString &fromVersion, const QString &toVersion)
{
    m_analytics->track(QStringLiteral("update_prompt_shown"),
        { { QStringLiteral("from_version"), fromVersion }, { QStringLiteral("to_version"), toVersion } });
}

// Both emit on the connection object from this thread: the receivers here take the state at once,
// nested in the controller's call, while the worker keeps its own.
void CoreController::showConnectionError(marlune::ErrorCode errorCode)
{
    emit m_pageController->showErrorMessage(errorCode);
    // Receivers see the error message first, and then the tunnel reported as disconnected.
    emit m_vpnConnection->connectionStateChanged(Vpn::ConnectionState::Disconnected);
}

void CoreController::startPreparedConnection()
{
    // Preparing is announced before openConnection, so receivers never see a connection start
    // without it.
    emit m_vpnConnection->connectionStateChanged(Vpn::ConnectionState::Preparing);
    m_connectionController->openConnection();
}
