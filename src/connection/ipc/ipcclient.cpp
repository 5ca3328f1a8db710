#include "connection/ipc/ipcclient.h"

#include "connection/rep_ipc_interface_replica.h"
#include "core/platform/servicesocket.h"
#include "core/utils.h"

#include <QDebug>
#include <QLocalSocket>
#include <QSignalBlocker>

namespace {

// Process-wide; set and read on the worker thread only.
QPointer<IpcClient> &currentClient()
{
    static QPointer<IpcClient> client;
    return client;
}

} // namespace

IpcClient::IpcClient(const QString &serviceSocketDir, QObject *parent)
    : QObject(parent)
    , m_socketName(socketName(serviceSocketDir))
{
}

IpcClient::~IpcClient()
{
    if (m_socket) {
        m_socket->disconnect(this);
        // Calls written just before the teardown still reach the service.
        m_socket->flush();
        m_socket->close();
    }
    m_replica.reset();
    m_clientNode.reset();
}

bool IpcClient::isSocketConnected()
{
    // A service that died a moment ago may not have been noticed yet; a look at the socket that
    // does not wait lets it report the loss now.
    if (m_isSocketConnected && m_socket)
        m_socket->waitForReadyRead(0);
    return m_isSocketConnected;
}

QString IpcClient::socketName(const QString &serviceSocketDir)
{
    return platform::serviceSocketPath(serviceSocketDir, QStringLiteral("local:MarluneIpcInterface"));
}

QSharedPointer<IpcInterfaceReplica> IpcClient::sharedReplica()
{
    IpcClient *client = currentClient();
    return client ? client->m_replica : QSharedPointer<IpcInterfaceReplica>();
}

void IpcClient::closeLink()
{
    // The replica goes before its node, the node before the socket it reads from.
    m_isSocketConnected = false;
    m_replica.reset();
    m_clientNode.reset();
    if (m_socket) {
        m_socket->disconnect(this);
        const QSignalBlocker blocker(m_socket.data());
        m_socket->abort();
        m_socket->deleteLater();
    }
}

bool IpcClient::init()
{
    currentClient() = this;
    closeLink();

    m_clientNode = std::make_unique<QRemoteObjectNode>();
    auto *socket = new QLocalSocket(this);
    m_socket = socket;
    connect(socket, &QLocalSocket::connected, m_clientNode.get(), [this] { onSocketConnected(); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onSocketDisconnected(socket); });

    socket->connectToServer(m_socketName, QIODevice::ReadWrite);
    socket->waitForConnected(30000);

    if (m_replica) {
        qDebug() << "IpcClient::init succeed";
        m_isSocketConnected = m_replica->isReplicaValid();
        return m_isSocketConnected;
    }
    qDebug() << "IpcClient::init failed";
    return false;
}

void IpcClient::onSocketConnected()
{
    // Qt Remote Objects authenticates nobody: the socket reaches the node only when the service
    // itself serves it.
    QString reason;
    if (!pipeServerIsService(m_socket->socketDescriptor(), reason)) {
        qCritical().noquote() << "Refusing the remote-object socket:" << reason;
        const QSignalBlocker blocker(m_socket.data());
        m_socket->abort();
        return;
    }

    m_clientNode->addClientSideConnection(m_socket);
    auto *replica = m_clientNode->acquire<IpcInterfaceReplica>();
    replica->waitForSource(5000);
    m_replica.reset(replica);
    replica->waitForSource(1000);
    if (!replica->isReplicaValid())
        qWarning() << "IpcClient replica is not connected!";
}

void IpcClient::onSocketDisconnected(QLocalSocket *socket)
{
    if (m_socket != socket)
        return;
    // Calls on a replica of a lost link would vanish without a word; without one they are skipped.
    m_isSocketConnected = false;
    m_replica.reset();
}
