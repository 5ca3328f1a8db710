#include "corecontroller.h"

#include <QQmlApplicationEngine>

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
}

void CoreController::initControllers()
{
}

void CoreController::connectControllers()
{
}
