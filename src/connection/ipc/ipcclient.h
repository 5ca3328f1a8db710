#pragma once

#include <QObject>
#include <QPointer>
#include <QRemoteObjectNode>
#include <QSharedPointer>
#include <memory>

class IpcInterfaceReplica;
class QLocalSocket;

// The client of the background service's remote object "IpcInterface". Each link (one init) has a
// node, a socket and a replica of its own: a node keeps every connection it was ever given, so one
// that outlived a service restart would keep talking to the dead service.
class IpcClient : public QObject
{
    Q_OBJECT

public:
    // The service's sockets lie in serviceSocketDir.
    explicit IpcClient(const QString &serviceSocketDir, QObject *parent = nullptr);
    ~IpcClient() override;

    // Opens a new link; true only when a replica made on this link is valid.
    bool init();
    bool isSocketConnected();

    // The replica of the client whose init ran last; null before that and once its link is lost.
    static QSharedPointer<IpcInterfaceReplica> sharedReplica();

    static QString socketName(const QString &serviceSocketDir);

private:
    void onSocketConnected();
    void onSocketDisconnected(QLocalSocket *socket);
    void closeLink();

    const QString m_socketName;
    std::unique_ptr<QRemoteObjectNode> m_clientNode;
    QSharedPointer<IpcInterfaceReplica> m_replica;
    QPointer<QLocalSocket> m_socket;
    bool m_isSocketConnected = false;
};
