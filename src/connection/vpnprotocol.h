#pragma once

#include "connection/connectionstate.h"
#include "connection/protocolenum.h"
#include "core/errorcodes.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class QTimer;

// One attempt to bring a tunnel up through the background service, and the life of that tunnel.
class VpnProtocol : public QObject
{
    Q_OBJECT

public:
    explicit VpnProtocol(const QJsonObject &configuration, QObject *parent = nullptr);
    ~VpnProtocol() override;

    // The protocol object of a tunnel through the service whose sockets lie in serviceSocketDir.
    static VpnProtocol *create(
        marlune::Proto protocol, const QJsonObject &configuration, const QString &serviceSocketDir);

    virtual marlune::ErrorCode prepare();
    virtual bool isConnected() const;
    virtual bool isDisconnected() const;
    virtual marlune::ErrorCode start() = 0;
    virtual void stop() = 0;
    virtual void detach();

    marlune::ErrorCode lastError() const { return m_lastError; }
    void setLastError(marlune::ErrorCode code);

    void startTimeoutTimer();
    void stopTimeoutTimer();

    static QString connectionStateName(Vpn::ConnectionState state);

    // Tests do not wait thirty seconds for a handshake that never comes.
    static void setHandshakeTimeoutForTesting(int milliseconds);

signals:
    // The differences since the last totals given to setBytesChanged. Both keep their places among
    // the members, but nothing calls setBytesChanged: the traffic road is trafficCounted, the
    // service's own totals.
    void bytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void trafficCounted(qulonglong receivedBytes, qulonglong sentBytes);
    void connectionStateChanged(Vpn::ConnectionState state);
    void timeoutTimerEvent();
    void protocolError(marlune::ErrorCode e);

public slots:
    virtual void onTimeout();
    void setBytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void setConnectionState(Vpn::ConnectionState state);

protected:
    Vpn::ConnectionState m_connectionState = Vpn::Unknown;
    QJsonObject m_configuration;
    QTimer *m_timeoutTimer = nullptr;
    marlune::ErrorCode m_lastError = marlune::ErrorCode::NoError;
    quint64 m_receivedBytes = 0;
    quint64 m_sentBytes = 0;
};
