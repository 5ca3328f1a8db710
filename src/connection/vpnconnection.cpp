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
    runInTurn([this] { closeLeftoverNow(); });
}

void VpnConnection::closeLeftoverNow()
{
    auto *controller = new LocalSocketController(m_serviceSocketDir, this);
    m_leftoverController = controller;
    connect(controller, &ControllerImpl::initialized, this, [controller](bool status, bool connected) {
        if (status && connected) {
            qInfo() << "Closing a tunnel left by an earlier run";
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
        emit serviceIsNotReady();
        emit vpnProtocolError(marlune::ErrorCode::MarluneServiceConnectionFailed);
        emit connectionStateChanged(Vpn::Error);
        return;
    }

    emit connectionStateChanged(Vpn::Connecting);

    m_configuration = vpnConfiguration;
    std::shared_ptr<VpnProtocol> created(VpnProtocol::create(protocol, m_configuration, m_serviceSocketDir));

    // The protocol being replaced is let go only once the new one is under way: when the new one
    // fails at once, the old tunnel goes down with it rather than staying up behind a window that
    // says Disconnected.
    std::shared_ptr<VpnProtocol> replaced = std::move(m_protocol);
    if (replaced) {
        replaced->disconnect(this);
        if (!created)
            replaced->stop();
    }
    m_protocol = created;
    m_lastError = m_protocol ? m_protocol->lastError() : marlune::ErrorCode::InternalError;

    if (!m_protocol) {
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
        // Not detached: its destruction deactivates the tunnel the user asked to leave.
        replaced.reset();
        m_lastError = started;
        emit vpnProtocolError(started);
        emit connectionStateChanged(Vpn::Error);
        return;
    }
    if (replaced)
        replaced->detach();
}

void VpnConnection::disconnectNow()
{
    if (const auto replica = IpcClient::sharedReplica()) {
        replica->flushDns();
        replica->clearSavedRoutes().waitForFinished(1000);
    }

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
