#include "connection/wireguardprotocol.h"

#include "connection/localsocketcontroller.h"
#include "connection/networkutilities.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

WireguardProtocol::WireguardProtocol(const QJsonObject &configuration, const QString &serviceSocketDir, QObject *parent)
    : VpnProtocol(configuration, parent)
    , m_controller(new LocalSocketController(serviceSocketDir, this))
    , m_statusTimer(new QTimer(this))
{
    m_statusTimer->setInterval(2000);

    connect(m_statusTimer, &QTimer::timeout, m_controller, &LocalSocketController::requestStatus);
    connect(m_controller, &ControllerImpl::statusUpdated, this,
        [this](const QString &, const QString &, uint64_t txBytes, uint64_t rxBytes) {
            emit trafficCounted(rxBytes, txBytes);
        });
    // Connected and Disconnected are emitted here directly, not through setConnectionState: the stored
    // state keeps what it had, nothing is logged for them and a second Disconnected goes out again.
    // Only Error is stored (by way of setLastError). The worker follows the signal, not the store.
    connect(m_controller, &ControllerImpl::connected, this, [this] {
        stopTimeoutTimer();
        emit connectionStateChanged(Vpn::Connected);
        m_controller->requestStatus();
        m_statusTimer->start();
    });
    connect(m_controller, &ControllerImpl::disconnected, this, [this] {
        stopTimeoutTimer();
        m_statusTimer->stop();
        emit connectionStateChanged(Vpn::Disconnected);
    });
    connect(m_controller, &ControllerImpl::initialized, this, [this](bool status) {
        if (status)
            return;
        stopTimeoutTimer();
        setLastError(marlune::ErrorCode::MarluneServiceConnectionFailed);
    });
    connect(m_controller, &ControllerImpl::activationFailed, this, [this] {
        stopTimeoutTimer();
        setLastError(marlune::ErrorCode::TunnelActivationError);
    });
    connect(m_controller, &ControllerImpl::backendFailure, this, [this] {
        stopTimeoutTimer();
        setLastError(marlune::ErrorCode::TunnelBackendError);
    });
    connect(this, &VpnProtocol::timeoutTimerEvent, this,
        [this] { setLastError(marlune::ErrorCode::HandshakeTimeoutError); });

    m_controller->initialize();
}

WireguardProtocol::~WireguardProtocol()
{
    if (!m_stopped) {
        m_controller->deactivate();
        QThread::msleep(200);
    }
    delete m_controller;
}

marlune::ErrorCode WireguardProtocol::start()
{
    qDebug() << "WireguardProtocol::start()";
    const QString host = m_configuration.value(QLatin1String("hostName")).toString();
    const QString address = NetworkUtilities::getIPAddress(host);
    if (address.isEmpty()) {
        // An activation with no endpoint would leave the service a tunnel to nowhere, which may
        // even report itself up. Nothing was activated, so there is nothing to deactivate either.
        qWarning() << "No activation: the server's host name does not resolve";
        m_stopped = true;
        return marlune::ErrorCode::ApiConfigEmptyError;
    }
    m_configuration.insert(QStringLiteral("hostName"), address);
    m_controller->activate(m_configuration);
    startTimeoutTimer();
    return marlune::ErrorCode::NoError;
}

void WireguardProtocol::stop()
{
    m_controller->deactivate();
}

void WireguardProtocol::detach()
{
    stopTimeoutTimer();
    m_statusTimer->stop();
    m_stopped = true;
}
