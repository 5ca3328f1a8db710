/*
 * Builds the shared models at start-up and publishes them to the QML engine as the context
 * properties ServerModel, CryptoModel and ApplicationSettings. The QML receives raw pointers while
 * this object's shared pointers own the models, so the models must stay alive as long as the QML
 * can reach them.
 */
#include "corecontroller.h"

#include "applicationsettingsmodel.h"
#include "cryptomodel.h"
#include "servermodel.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

CoreController::CoreController(const QSharedPointer<VpnConnection> &vpnConnection, QQmlApplicationEngine *engine,
                               QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_vpnConnection(vpnConnection)
{
    // Models first, then controllers, then the wiring between them, so that each step finds what
    // the previous one created.
    initModels();
    initControllers();
    connectControllers();
}

void CoreController::prepareToQuit()
{
}

void CoreController::initModels()
{
    m_serverModel = QSharedPointer<ServerModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("ServerModel"), m_serverModel.get());

    m_cryptoModel = QSharedPointer<CryptoModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("CryptoModel"), m_cryptoModel.get());

    // Created before the favourites are read below, because they come from its stored settings.
    m_settings = QSharedPointer<ApplicationSettingsModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("ApplicationSettings"), m_settings.get());

    // Before the favourites are wired to the store, so that loading them does not store them back.
    m_serverModel->setFavourites(m_settings->value(QStringLiteral("favouriteservers")).toStringList());
}

void CoreController::initControllers()
{
}

void CoreController::connectControllers()
{
}
