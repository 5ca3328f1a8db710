#include "corecontroller.h"

#include "applicationsettingsmodel.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

CoreController::CoreController(const QSharedPointer<VpnConnection> &vpnConnection, QQmlApplicationEngine *engine,
                               QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_vpnConnection(vpnConnection)
{
    initModels();
    initControllers();
    connectControllers();
}

void CoreController::prepareToQuit()
{
}

void CoreController::initModels()
{
    m_settings = QSharedPointer<ApplicationSettingsModel>::create();
    m_engine->rootContext()->setContextProperty(QStringLiteral("ApplicationSettings"), m_settings.get());
}

void CoreController::initControllers()
{
}

void CoreController::connectControllers()
{
}
