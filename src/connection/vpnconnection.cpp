#include "connection/vpnconnection.h"

#include "connection/ipc/ipcclient.h"
#include "connection/localsocketcontroller.h"
#include "connection/rep_ipc_interface_replica.h"
#include "connection/vpnprotocol.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

VpnConnection::VpnConnection(const QString &serviceSocketDir, QObject *parent)
    : QObject(parent)
    , m_serviceSocketDir(serviceSocketDir)
{
}

VpnConnection::~VpnConnection()
{
    disconnectNow();
}

marlune::ErrorCode VpnConnection::lastError() const
{
    return marlune::ErrorCode(m_lastError.load());
}

void VpnConnection::moveToWorkerThread(QThread *worker)
{
    QThread *home = thread();
    moveToThread(worker);
    connect(
        worker, &QThread::finished, this,
        [this, home] {
            tearDownOnWorker();
            moveToThread(home);
        },
        Qt::DirectConnection);
}

void VpnConnection::tearDownOnWorker()
{
    m_waitingRequests.clear();
    disconnectNow();
    delete m_leftoverController;
    delete m_ipcClient;
    m_ipcClient = nullptr;
}

void VpnConnection::runInTurn(std::function<void()> &&request)
{
    if (m_requestRunning) {
        m_waitingRequests.push_back(std::move(request));
        return;
    }
    m_requestRunning = true;
    request();
    while (!m_waitingRequests.empty()) {
        auto next = std::move(m_waitingRequests.front());
        m_waitingRequests.pop_front();
        next();
    }
    m_requestRunning = false;
}

void VpnConnection::connectToVpn(marlune::Proto protocol, QJsonObject vpnConfiguration)
{
    runInTurn([this, protocol, vpnConfiguration] { connectNow(protocol, vpnConfiguration); });
}

void VpnConnection::disconnectFromVpn()
{
    runInTurn([this] { disconnectNow(); });
}

void VpnConnection::closeLeftoverTunnel()
{
    runInTurn([this] { closeLeftoverNow("an earlier run"); });
}

void VpnConnection::closeLeftoverNow(const char *leftBy)
{
    delete m_leftoverController;
    auto *controller = new LocalSocketController(m_serviceSocketDir, this);
    m_leftoverController = controller;
    connect(controller, &ControllerImpl::initialized, this, [controller, leftBy](bool status, bool connected) {
        if (status && connected) {
            qInfo() << "Closing a tunnel left by" << leftBy;
            controller->deactivate();
            QTimer::singleShot(2000, controller, [controller] { controller->deleteLater(); });
        } else {
            controller->deleteLater();
        }
    });
    controller->initialize();
}

void VpnConnection::connectNow(marlune::Proto protocol, const QJsonObject &vpnConfiguration)
{
    // The configuration holds the private key: the line names the protocol only.
    qDebug().noquote() << QStringLiteral("Trying to connect to VPN, container is %1").arg(marlune::protoText(protocol));

    delete m_leftoverController;

    if (!m_ipcClient)
        m_ipcClient = new IpcClient(m_serviceSocketDir, this);

    if (!m_ipcClient->isSocketConnected() && !m_ipcClient->init()) {
        qWarning() << "Error occurred when init IPC client";
        // No new tunnel comes, so the one it was to replace goes down: the window's Disconnected
        // is then true of the service.
        setAside(std::move(m_protocol));
        takeDownReplaced();
        m_lastError = marlune::ErrorCode::MarluneServiceConnectionFailed;
        emit serviceIsNotReady();
        emit vpnProtocolError(marlune::ErrorCode::MarluneServiceConnectionFailed);
        emit connectionStateChanged(Vpn::Error);
        return;
    }

    emit connectionStateChanged(Vpn::Connecting);

    m_configuration = vpnConfiguration;
    std::shared_ptr<VpnProtocol> created(VpnProtocol::create(protocol, m_configuration, m_serviceSocketDir));
    setAside(std::move(m_protocol));
    m_protocol = created;
    m_lastError = m_protocol ? m_protocol->lastError() : marlune::ErrorCode::InternalError;

    if (!m_protocol) {
        // Stopped, and then destroyed undetached: the old tunnel is deactivated twice.
        if (m_replaced)
            m_replaced->stop();
        takeDownReplaced();
        emit connectionStateChanged(Vpn::Error);
        return;
    }

    m_protocol->prepare();

    connect(m_protocol.get(), &VpnProtocol::protocolError, this, [this](marlune::ErrorCode error) {
        m_lastError = error;
        emit vpnProtocolError(error);
    });
    connect(m_protocol.get(), &VpnProtocol::connectionStateChanged, this, &VpnConnection::onConnectionStateChanged);
    connect(m_protocol.get(), &VpnProtocol::bytesChanged, this, &VpnConnection::onBytesChanged);
    connect(m_protocol.get(), &VpnProtocol::trafficCounted, this, &VpnConnection::trafficCounted);

    const marlune::ErrorCode started = m_protocol->start();
    if (started != marlune::ErrorCode::NoError) {
        takeDownReplaced();
        m_lastError = started;
        emit vpnProtocolError(started);
        emit connectionStateChanged(Vpn::Error);
    }
    // Otherwise the old tunnel stays until the new one connects or fails (onConnectionStateChanged).
}

void VpnConnection::setAside(std::shared_ptr<VpnProtocol> protocol)
{
    if (!protocol)
        return;
    protocol->disconnect(this);
    if (m_replaced) {
        // An attempt that never connected gives way to the next: the tunnel to keep until one
        // takes over is still the one that was up before it.
        protocol->detach();
        return;
    }
    m_replaced = std::move(protocol);
}

void VpnConnection::takeDownReplaced()
{
    if (!m_replaced)
        return;
    // Not detached: its destruction deactivates the tunnel through its own link.
    m_replaced.reset();
    // That link may have been lost with the failed attempt (a service that closed every link): a
    // fresh one closes what the service still holds, and finds nothing when the deactivate got
    // through.
    closeLeftoverNow("a failed switch");
}

void VpnConnection::disconnectNow()
{
    if (const auto replica = IpcClient::sharedReplica()) {
        replica->flushDns();
        replica->clearSavedRoutes().waitForFinished(1000);
    }

    // A switch still under way: the tunnel it was to replace goes down too.
    m_replaced.reset();
    if (m_protocol) {
        releaseProtocol();
        return;
    }
    emit connectionStateChanged(Vpn::Disconnected);
}

void VpnConnection::releaseProtocol()
{
    // The destructor still reports its Disconnected through this connection.
    std::shared_ptr<VpnProtocol> protocol = std::move(m_protocol);
    m_lastError = marlune::ErrorCode::InternalError;
    protocol.reset();
}

void VpnConnection::flushDns()
{
    if (const auto replica = IpcClient::sharedReplica())
        replica->flushDns();
}

void VpnConnection::onConnectionStateChanged(Vpn::ConnectionState state)
{
    // The states are the current protocol's; while it replaces another, they decide the old one's fate.
    if (m_replaced && state == Vpn::Connected) {
        // The new tunnel has taken over: the old one goes without a word to the service.
        m_replaced->detach();
        m_replaced.reset();
    } else if (state == Vpn::Error || state == Vpn::Disconnected) {
        takeDownReplaced();
    }

    if (const auto replica = IpcClient::sharedReplica()) {
        if (state == Vpn::Connected) {
            replica->resetIpStack();
            replica->flushDns();
        } else if (state == Vpn::Error) {
            replica->flushDns();
        }
    }
    emit connectionStateChanged(state);
}

void VpnConnection::onBytesChanged(qulonglong receivedBytes, qulonglong sentBytes)
{
    emit bytesChanged(receivedBytes, sentBytes);
}
