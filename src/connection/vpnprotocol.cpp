/*
 * Base of every tunnel protocol. create picks the concrete class: WireguardProtocol for both
 * WireGuard and Awg, null otherwise. The base keeps the connection state, the last error, running
 * byte totals and a single-shot handshake timer that subclasses start and stop. setConnectionState
 * filters and emits every state change. setLastError turns any code other than NoError into
 * protocolError followed by the Error state, and a timer expiry emits timeoutTimerEvent and then
 * calls stop().
 */
#include "connection/vpnprotocol.h"

#include "connection/wireguardprotocol.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

// One value shared by all instances, 30000 ms at first; a test's change applies to every later
// start.
int &handshakeTimeout()
{
    static int timeout = 30000;
    return timeout;
}

} // namespace

VpnProtocol::VpnProtocol(const QJsonObject &configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
    , m_timeoutTimer(new QTimer(this))
{
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &VpnProtocol::onTimeout);
}

VpnProtocol::~VpnProtocol() = default;

VpnProtocol *VpnProtocol::create(
    marlune::Proto protocol, const QJsonObject &configuration, const QString &serviceSocketDir)
{
    switch (protocol) {
    case marlune::Proto::WireGuard:
    case marlune::Proto::Awg:
        return new WireguardProtocol(configuration, serviceSocketDir);
    default:
        return nullptr;
    }
}

marlune::ErrorCode VpnProtocol::prepare()
{
    return marlune::ErrorCode::NoError;
}

bool VpnProtocol::isConnected() const
{
    return m_connectionState == Vpn::Connected;
}

bool VpnProtocol::isDisconnected() const
{
    return m_connectionState == Vpn::Disconnected;
}

// The base keeps no link to let go of, so detaching does nothing here.
void VpnProtocol::detach() { }

void VpnProtocol::setLastError(marlune::ErrorCode code)
{
    m_lastError = code;
    qCritical().noquote() << "VpnProtocol error, code" << code << errorCodeString(code);
    // NoError is only stored and logged, with no signal.
    if (code != marlune::ErrorCode::NoError) {
        emit protocolError(code);
        setConnectionState(Vpn::Error);
    }
}

void VpnProtocol::startTimeoutTimer()
{
    m_timeoutTimer->start(handshakeTimeout());
}

void VpnProtocol::stopTimeoutTimer()
{
    m_timeoutTimer->stop();
}

void VpnProtocol::setHandshakeTimeoutForTesting(int milliseconds)
{
    handshakeTimeout() = milliseconds;
}

QString VpnProtocol::connectionStateName(Vpn::ConnectionState state)
{
    switch (state) {
    case Vpn::Unknown:
        return QCoreApplication::translate("VpnProtocol", "Unknown");
    case Vpn::Disconnected:
        return QCoreApplication::translate("VpnProtocol", "Disconnected");
    case Vpn::Preparing:
        return QCoreApplication::translate("VpnProtocol", "Preparing");
    case Vpn::Connecting:
        return QCoreApplication::translate("VpnProtocol", "Connecting...");
    case Vpn::Connected:
        return QCoreApplication::translate("VpnProtocol", "Connected");
    case Vpn::Disconnecting:
        return QCoreApplication::translate("VpnProtocol", "Disconnecting...");
    case Vpn::Reconnecting:
        return QCoreApplication::translate("VpnProtocol", "Reconnecting...");
    case Vpn::Error:
        return QCoreApplication::translate("VpnProtocol", "Error");
    }
    // A value outside the enum gets an empty name.
    return QString();
}

void VpnProtocol::onTimeout()
{
    qDebug() << "Timeout";
    emit timeoutTimerEvent();
    stop();
}

void VpnProtocol::setBytesChanged(qulonglong receivedBytes, qulonglong sentBytes)
{
    // Reports the growth since the last call: totals of 1000 then 1500 received emit 500.
    emit bytesChanged(receivedBytes - m_receivedBytes, sentBytes - m_sentBytes);
    m_receivedBytes = receivedBytes;
    m_sentBytes = sentBytes;
}

void VpnProtocol::setConnectionState(Vpn::ConnectionState state)
{
    qDebug() << "VpnProtocol::setConnectionState" << connectionStateName(state);
    if (state == m_connectionState)
        return;
    // A stop after the tunnel is already down reports no Disconnecting.
    if (m_connectionState == Vpn::Disconnected && state == Vpn::Disconnecting)
        return;

    m_connectionState = state;
    if (state == Vpn::Disconnected) {
        // Totals restart, so the first report after a new connection is the whole count.
        m_receivedBytes = 0;
        m_sentBytes = 0;
    }
    qDebug().noquote() << QStringLiteral("Connection state: '%1'").arg(connectionStateName(state));
    emit connectionStateChanged(state);
}
