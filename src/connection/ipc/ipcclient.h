#pragma once

#include <QObject>
#include <QPointer>
#include <QRemoteObjectNode>
#include <QSharedPointer>

class IpcInterfaceReplica;
class QLocalSocket;

// The client of the background service's remote object "IpcInterface".
class IpcClient : public QObject
{
    Q_OBJECT

public:
    explicit IpcClient(QObject *parent = nullptr);
    ~IpcClient() override;

    bool init();
    bool isSocketConnected() const { return m_isSocketConnected; }

    // The replica of the client whose init ran last; null before that.
    static QSharedPointer<IpcInterfaceReplica> sharedReplica();

    static QString socketName();

private:
    void onSocketConnected();

    QRemoteObjectNode m_clientNode;
    QSharedPointer<IpcInterfaceReplica> m_replica;
    QPointer<QLocalSocket> m_socket;
    bool m_isSocketConnected = false;
};
