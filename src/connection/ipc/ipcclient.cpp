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

IpcClient::IpcClient(QObject *parent)
    : QObject(parent)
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
}

QString IpcClient::socketName()
{
    return platform::serviceSocketPath(QStringLiteral("local:MarluneIpcInterface"));
}

QSharedPointer<IpcInterfaceReplica> IpcClient::sharedReplica()
{
    IpcClient *client = currentClient();
    return client ? client->m_replica : QSharedPointer<IpcInterfaceReplica>();
}

bool IpcClient::init()
{
    currentClient() = this;

    if (m_socket)
        m_socket->deleteLater();

    auto *socket = new QLocalSocket(this);
    m_socket = socket;
    connect(socket, &QLocalSocket::connected, &m_clientNode, [this] { onSocketConnected(); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        if (m_socket == socket)
            m_isSocketConnected = false;
    });

    socket->connectToServer(socketName(), QIODevice::ReadWrite);
    socket->waitForConnected(30000);

    IpcClient *client = currentClient();
    if (client && client->m_replica) {
        qDebug() << "IpcClient::init succeed";
        m_isSocketConnected = client->m_replica->isReplicaValid();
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

    m_clientNode.addClientSideConnection(m_socket);
    auto *replica = m_clientNode.acquire<IpcInterfaceReplica>();
    replica->waitForSource(5000);
    m_replica.reset(replica);
    replica->waitForSource(1000);
    if (!replica->isReplicaValid())
        qWarning() << "IpcClient replica is not connected!";
}
