#pragma once

#include "connection/connectionstate.h"
#include "connection/protocolenum.h"
#include "core/errorcodes.h"
#include "core/platform/servicesocket.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class IpcClient;
class LocalSocketController;
class QThread;
class VpnProtocol;

// Brings tunnels up and down on the connection worker thread.
class VpnConnection : public QObject
{
    Q_OBJECT

public:
    // Talks to the background service through its sockets in serviceSocketDir.
    explicit VpnConnection(
        const QString &serviceSocketDir = platform::builtInServiceSocketDir(), QObject *parent = nullptr);
    ~VpnConnection() override;

    // Safe from any thread: a copy that the worker keeps of the current protocol's last error.
    marlune::ErrorCode lastError() const;

    // Moves the connection to the worker. When the worker finishes, the tunnel is closed and the
    // objects that live there are released on it, and the connection comes back to this thread.
    void moveToWorkerThread(QThread *worker);

signals:
    // Passes on the protocol's bytesChanged, which nothing emits (see VpnProtocol), and nothing
    // listens to it; the traffic road is trafficCounted.
    void bytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void trafficCounted(qulonglong receivedBytes, qulonglong sentBytes);
    void connectionStateChanged(Vpn::ConnectionState state);
    void vpnProtocolError(marlune::ErrorCode error);
    void serviceIsNotReady();

public slots:
    void connectToVpn(marlune::Proto protocol, QJsonObject vpnConfiguration);
    void disconnectFromVpn();
    void flushDns();
    void closeLeftoverTunnel();
    void onBytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void onConnectionStateChanged(Vpn::ConnectionState state);

private:
    // The waits for the service run nested event loops; a request arriving inside one runs after
    // the request that waits, never inside it.
    void runInTurn(std::function<void()> &&request);
    void connectNow(marlune::Proto protocol, const QJsonObject &vpnConfiguration);
    void disconnectNow();
    // Closes, through a link of its own, a tunnel the service holds though nothing in this run
    // keeps it: one left by an earlier run or by a failed switch.
    void closeLeftoverNow(const char *leftBy);
    // The current protocol gives way to a new attempt (see m_replaced).
    void setAside(std::shared_ptr<VpnProtocol> protocol);
    // The new attempt failed: the tunnel it was to replace goes down.
    void takeDownReplaced();
    void releaseProtocol();
    void tearDownOnWorker();

    const QString m_serviceSocketDir;
    std::shared_ptr<VpnProtocol> m_protocol;
    // The protocol of the tunnel that was up when a new attempt began, kept until that attempt
    // connects (then let go silently) or fails (then deactivated), so that a failed server switch
    // never leaves the service holding a tunnel the window says is down.
    std::shared_ptr<VpnProtocol> m_replaced;
    QJsonObject m_configuration;
    IpcClient *m_ipcClient = nullptr;
    QPointer<LocalSocketController> m_leftoverController;

    std::atomic<int> m_lastError { marlune::ErrorCode::InternalError };
    bool m_requestRunning = false;
    std::deque<std::function<void()>> m_waitingRequests;
};
