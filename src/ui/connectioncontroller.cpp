/*
 * Drives the connect button and reports connection analytics. A press queues toggleConnection,
 * which asks for a config to be prepared or for a disconnect. openConnection checks the username,
 * the service process, the private key and the built configuration, then sends connectToVpn across
 * a queued connection. Every state from VpnConnection passes through onConnectionStateChanged: it
 * sets or clears the error text, feeds trackStateTransition, and takes the button's flags and text
 * from the buttonLooks table. Analytics follow an attempt (beginAttempt until success or fail) and
 * a session (Connected until a disconnect report). m_attemptActive and m_sessionActive let each of
 * them be reported once.
 */
#include "ui/connectioncontroller.h"

#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/vpnconfiguratorfactory.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/utils.h"

#include <QDebug>
#include <QMetaType>

using marlune::ErrorCode;

namespace {

// A tunnel needs the server's public key, its address and a port (the activation reads the port
// only as a whole JSON number); the private key is checked before the configuration is built.
bool canBeActivated(const QJsonObject &configuration)
{
    // toInteger yields 0 for a missing port or one sent as a string, so such a port fails the
    // range check; 51820 passes, while 0 and 70000 fail.
    const qint64 number = configuration.value(QLatin1String("port")).toInteger();
    return !configuration.value(QLatin1String("server_pub_key")).toString().isEmpty()
        && !configuration.value(QLatin1String("hostName")).toString().isEmpty() && number > 0 && number <= 65535;
}

// The process name openConnection looks for before it connects.
constexpr QLatin1String serviceName("Marlune-service");

// The short reason sent with connection_fail; any code not listed here is reported as "unknown".
QString analyticsReasonForError(ErrorCode code)
{
    switch (code) {
    case ErrorCode::MarluneServiceNotRunning:
    case ErrorCode::MarluneServiceConnectionFailed:
    case ErrorCode::HelperServiceConnectionFailed:
        return QStringLiteral("service_not_running");
    case ErrorCode::SshTimeoutError:
    case ErrorCode::ApiConfigTimeoutError:
        return QStringLiteral("timeout");
    case ErrorCode::OpenVpnAdaptersInUseError:
        return QStringLiteral("busy");
    case ErrorCode::HandshakeTimeoutError:
        return QStringLiteral("handshake");
    case ErrorCode::TunnelActivationError:
    case ErrorCode::ApiConfigEmptyError:
        return QStringLiteral("unavailable");
    case ErrorCode::PermissionsError:
        return QStringLiteral("permission");
    default:
        return QStringLiteral("unknown");
    }
}

// The user-facing text; setLastError appends the numeric code to it.
QString errorMessage(ErrorCode code)
{
    switch (code) {
    case ErrorCode::MarluneServiceNotRunning:
    case ErrorCode::MarluneServiceConnectionFailed:
        return errorCodeText(code);
    case ErrorCode::SshTimeoutError:
    case ErrorCode::ApiConfigTimeoutError:
        return ConnectionController::tr(
            "The connection took too long and was stopped. Please try again or choose another server.");
    case ErrorCode::HandshakeTimeoutError:
        return ConnectionController::tr("The server did not answer, so the connection was stopped. Please try another "
                                        "server or change the protocol.");
    default:
        return ConnectionController::tr("The connection could not be established. Please try again.");
    }
}

// The connect button in each state; the failed states also report their error.
struct ButtonLook
{
    Vpn::ConnectionState state;
    bool connected;
    bool inProgress;
    const char *text;
    // Set only for Unknown and Error, where onConnectionStateChanged emits
    // connectionErrorOccurred.
    bool reportsError;
};

// State, connected, in progress, the button's text, reports an error.
constexpr ButtonLook buttonLooks[] = {
    { Vpn::ConnectionState::Unknown, false, false, QT_TRANSLATE_NOOP("ConnectionController", "Connect"), true },
    { Vpn::ConnectionState::Disconnected, false, false, QT_TRANSLATE_NOOP("ConnectionController", "Connect"), false },
    { Vpn::ConnectionState::Preparing, false, true, QT_TRANSLATE_NOOP("ConnectionController", "Preparing"), false },
    { Vpn::ConnectionState::Connecting, false, true, QT_TRANSLATE_NOOP("ConnectionController", "Connecting"), false },
    { Vpn::ConnectionState::Connected, true, false, QT_TRANSLATE_NOOP("ConnectionController", "Connected"), false },
    { Vpn::ConnectionState::Disconnecting, false, true, QT_TRANSLATE_NOOP("ConnectionController", "Disconnecting"),
        false },
    { Vpn::ConnectionState::Reconnecting, false, true, QT_TRANSLATE_NOOP("ConnectionController", "Reconnecting"),
        false },
    { Vpn::ConnectionState::Error, false, false, QT_TRANSLATE_NOOP("ConnectionController", "Connect"), true },
};

// None for a value outside the enumeration: the button then stays as it was.
const ButtonLook *buttonLookOf(Vpn::ConnectionState state)
{
    for (const ButtonLook &look : buttonLooks) {
        if (look.state == state)
            return &look;
    }
    return nullptr;
}

bool stealthIsOn(const ApplicationSettingsModel &settings)
{
    // Any nonzero value means on; an unset value reads as 0, so stealth is off by default.
    return settings.value(QStringLiteral("stealthconnection")).toInt() != 0;
}

} // namespace

ConnectionController::ConnectionController(const QSharedPointer<VpnConnection> &vpnConnection,
    const QSharedPointer<ServerModel> &serverModel, const QSharedPointer<CryptoModel> &cryptoModel,
    const QSharedPointer<ApiClient> &apiClient, const QSharedPointer<ApplicationSettingsModel> &settings,
    const QSharedPointer<Analytics> &analytics, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_vpnConnection(vpnConnection)
    , m_serverModel(serverModel)
    , m_cryptoModel(cryptoModel)
    , m_apiClient(apiClient)
    , m_analytics(analytics)
    , m_connectionStateText(tr("Connect"))
    , m_serviceProgram(serviceName)
{
    // The protocol travels to the worker thread in a queued call.
    qRegisterMetaType<marlune::Proto>();

    // Each reply from VpnConnection comes back through these two slots, and every state change
    // goes through onConnectionStateChanged.
    VpnConnection *connection = m_vpnConnection.data();
    connect(connection, &VpnConnection::connectionStateChanged, this, &ConnectionController::onConnectionStateChanged);
    connect(connection, &VpnConnection::vpnProtocolError, this, &ConnectionController::setLastError);
    // Queued, so the connection runs in the receiver's thread after this call returns.
    connect(this, &ConnectionController::connectToVpn, connection, &VpnConnection::connectToVpn, Qt::QueuedConnection);
    connect(this, &ConnectionController::disconnectFromVpn, connection, &VpnConnection::disconnectFromVpn,
        Qt::QueuedConnection);
    // Queued, so toggleConnection runs only after connectButtonPressed has set up the attempt or
    // the disconnect reason.
    connect(this, &ConnectionController::connectButtonClicked, this, &ConnectionController::toggleConnection,
        Qt::QueuedConnection);
}

void ConnectionController::toggleConnection()
{
    qDebug("Marlune ConnectionController: toggleConnection");
    // Checked before the in-progress flag because Preparing counts as in progress in buttonLooks;
    // otherwise a press while preparing would disconnect.
    if (m_connectionState == Vpn::ConnectionState::Preparing)
        emit preparingConfig();
    else if (m_isConnectionInProgress || m_isConnected)
        emit disconnectFromVpn();
    else
        emit prepareConfig();
}

void ConnectionController::connectButtonPressed(const QString &source)
{
    // A press while connected or connecting is a user stop; the later Disconnected reads this
    // reason as "user", or as "cancelled" for an unfinished attempt.
    if (m_isConnected || m_isConnectionInProgress) {
        m_disconnectReason = QStringLiteral("user");
    } else {
        beginAttempt(source);
        m_analytics->track(QStringLiteral("connect_button_pressed"), { { QStringLiteral("source"), source } });
    }
    emit connectButtonClicked();
}

void ConnectionController::connectFromServerPick()
{
    const QString source = QStringLiteral("server_pick");
    // A server pick skips the toggle and opens the tunnel directly.
    beginAttempt(source);
    m_analytics->track(QStringLiteral("connect_button_pressed"), { { QStringLiteral("source"), source } });
    openConnection();
}

void ConnectionController::beginAttempt(const QString &source)
{
    m_attemptActive = true;
    // An empty source makes an untracked attempt: its outcome is still closed out but sends no
    // events.
    m_attemptTracked = !source.isEmpty();
    m_attemptTimer.start();
    m_disconnectReason.clear();
    // Taken at the start so that the reports describe this attempt even if settings change before
    // it ends.
    m_attemptStealth = stealthIsOn(*m_settings);
    m_attemptProtocol = m_attemptStealth ? QStringLiteral("amneziawg") : QStringLiteral("wireguard");
    m_attemptServer = m_serverModel->currentItem().address;
}

void ConnectionController::openConnection()
{
    if (m_settings->value(QStringLiteral("username")).toString().isEmpty()) {
        // Nothing will move the state on from here, so leave Preparing rather than wedge the button.
        if (m_connectionState == Vpn::ConnectionState::Preparing)
            onConnectionStateChanged(Vpn::ConnectionState::Disconnected);
        return;
    }
    // An attempt begun here has no source, so it stays untracked.
    if (!m_attemptActive)
        beginAttempt(QString());

    if (!Utils::processIsRunning(Utils::executableName(m_serviceProgram, false))) {
        setLastError(ErrorCode::MarluneServiceNotRunning);
        emit connectionErrorOccurred(ErrorCode::MarluneServiceNotRunning);
        onConnectionStateChanged(Vpn::ConnectionState::Error);
        return;
    }

    // Stealth selects the AmneziaWG protocol, matching the name beginAttempt records.
    const marlune::Proto protocol = stealthIsOn(*m_settings) ? marlune::Proto::Awg : marlune::Proto::WireGuard;

    if (m_cryptoModel->currentItem().privatekey.isEmpty()) {
        // The same road as a stopped service, so the pages' pop-up names this code too.
        setLastError(ErrorCode::ApiConfigEmptyError);
        emit connectionErrorOccurred(ErrorCode::ApiConfigEmptyError);
        onConnectionStateChanged(Vpn::ConnectionState::Error);
        return;
    }

    const QJsonObject configuration
        = VpnConfiguratorFactory::create(protocol, *m_serverModel, *m_cryptoModel, *m_apiClient, *m_settings);
    if (!canBeActivated(configuration)) {
        // The service would take it and the attempt might even end as connected, with no tunnel.
        qWarning() << "The tunnel configuration lacks the server's key, address or port";
        setLastError(ErrorCode::ApiConfigEmptyError);
        emit connectionErrorOccurred(ErrorCode::ApiConfigEmptyError);
        onConnectionStateChanged(Vpn::ConnectionState::Error);
        return;
    }
    // Cleared only once a configuration has actually been sent.
    m_isFirstTimeConnected = false;
    emit connectToVpn(protocol, configuration);
}

void ConnectionController::onConnectionStateChanged(Vpn::ConnectionState state)
{
    // Kept for trackStateTransition, which tells a reconnect or a replaced tunnel apart by the
    // state it came from.
    const Vpn::ConnectionState previous = m_connectionState;
    m_connectionState = state;

    if (state == Vpn::ConnectionState::Preparing || state == Vpn::ConnectionState::Connecting
        || state == Vpn::ConnectionState::Connected) {
        m_lastErrorCode = ErrorCode::NoError;
        if (!m_lastErrorText.isEmpty()) {
            m_lastErrorText.clear();
            emit lastErrorTextChanged();
        }
    } else if (state == Vpn::ConnectionState::Error && m_lastErrorText.isEmpty()) {
        setLastError(ErrorCode::InternalError);
    }

    // Runs after the error code is settled, so a fail report carries the reason for this state.
    trackStateTransition(previous, state);

    const ButtonLook *look = buttonLookOf(state);
    // A null look leaves the flags and the text as they were.
    if (look) {
        m_isConnected = look->connected;
        m_isConnectionInProgress = look->inProgress;
        // The table holds untranslated text, so translating here lets onTranslationsUpdated
        // refresh the label.
        m_connectionStateText = tr(look->text);
    }
    // CoreController answers with a nested Disconnected, which runs to its end before this call goes on.
    if (look && look->reportsError)
        emit connectionErrorOccurred(m_vpnConnection->lastError());

    // After that nested call the account client already holds the state this controller ends in;
    // handing it the Error now would leave it behind the real state.
    if (m_connectionState == state)
        m_apiClient->onConnectionStateChanged(state);
    emit connectionStateChanged();
}

void ConnectionController::setLastError(ErrorCode code)
{
    m_lastErrorCode = code;
    // NoError clears the text; any other code becomes "message (number)", and the signal fires
    // only when the text changes.
    const QString text
        = code == ErrorCode::NoError ? QString() : QStringLiteral("%1 (%2)").arg(errorMessage(code)).arg(int(code));
    if (text != m_lastErrorText) {
        m_lastErrorText = text;
        emit lastErrorTextChanged();
    }
}

void ConnectionController::trackStateTransition(Vpn::ConnectionState previous, Vpn::ConnectionState state)
{
    switch (state) {
    case Vpn::ConnectionState::Unknown:
    case Vpn::ConnectionState::Error:
        // An error during a session ends it as "error"; during an attempt it fails with the reason
        // taken from the error code.
        if (m_sessionActive)
            reportDisconnected(QStringLiteral("error"));
        else if (m_attemptActive)
            reportConnectionFail(analyticsReasonForError(m_lastErrorCode));
        break;
    case Vpn::ConnectionState::Disconnected:
        if (m_sessionActive) {
            // A drop nobody asked for counts as "system".
            reportDisconnected(m_disconnectReason.isEmpty() ? QStringLiteral("system") : m_disconnectReason);
        } else if (m_attemptActive) {
            if (m_lastErrorCode != ErrorCode::NoError)
                reportConnectionFail(analyticsReasonForError(m_lastErrorCode));
            else
                reportConnectionFail(m_disconnectReason == QLatin1String("user") ? QStringLiteral("cancelled")
                                                                                 : QStringLiteral("unknown"));
        }
        // Cleared in every Disconnected, so a stale "user" does not label the next session.
        m_disconnectReason.clear();
        break;
    case Vpn::ConnectionState::Connecting:
        // A server pick replaces a running tunnel: its session ends here.
        if (m_sessionActive && previous == Vpn::ConnectionState::Connected)
            reportDisconnected(QStringLiteral("user"));
        break;
    case Vpn::ConnectionState::Connected:
        // Connected again within a session only counts a reconnect when it comes from
        // Reconnecting; it starts no new session.
        if (m_sessionActive) {
            if (previous == Vpn::ConnectionState::Reconnecting)
                ++m_reconnects;
            break;
        }
        if (m_attemptActive && m_attemptTracked) {
            QVariantMap properties = attemptProperties();
            properties.insert(QStringLiteral("duration_ms"), m_attemptTimer.elapsed());
            m_analytics->track(QStringLiteral("connection_success"), properties);
        }
        // The attempt ends here whether or not it was tracked, and the session clock starts from
        // zero.
        m_attemptActive = false;
        m_disconnectReason.clear();
        m_sessionActive = true;
        m_sessionTimer.start();
        m_reconnects = 0;
        break;
    case Vpn::ConnectionState::Preparing:
    case Vpn::ConnectionState::Disconnecting:
    case Vpn::ConnectionState::Reconnecting:
        break;
    }
}

// The snapshot that beginAttempt took.
QVariantMap ConnectionController::attemptProperties() const
{
    return { { QStringLiteral("protocol"), m_attemptProtocol }, { QStringLiteral("stealth"), m_attemptStealth },
        { QStringLiteral("server"), m_attemptServer } };
}

void ConnectionController::reportConnectionFail(const QString &reason)
{
    // Untracked attempts are closed without an event.
    if (m_attemptTracked) {
        QVariantMap properties = attemptProperties();
        properties.insert(QStringLiteral("reason"), reason);
        properties.insert(QStringLiteral("duration_ms"), m_attemptTimer.elapsed());
        if (!m_lastErrorText.isEmpty())
            properties.insert(QStringLiteral("error_message"), m_lastErrorText);
        m_analytics->track(QStringLiteral("connection_fail"), properties);
    }
    m_attemptActive = false;
}

void ConnectionController::reportDisconnected(const QString &reason)
{
    m_sessionActive = false;
    // Whole seconds, truncated: 90500 ms reports 90.
    m_analytics->track(QStringLiteral("disconnected"),
        { { QStringLiteral("reason"), reason }, { QStringLiteral("session_seconds"), m_sessionTimer.elapsed() / 1000 },
            { QStringLiteral("reconnects"), m_reconnects } });
    m_reconnects = 0;
    m_disconnectReason.clear();
}

void ConnectionController::closeConnection()
{
    // Sets no reason, so if a session is running, the resulting Disconnected reports it as
    // "system".
    emit disconnectFromVpn();
}

void ConnectionController::closeConnectionWithReason(const QString &reason)
{
    // Reported here with the caller's reason; the later Disconnected then finds no session and no
    // attempt and sends nothing more.
    if (m_sessionActive)
        reportDisconnected(reason);
    m_attemptActive = false;
    emit disconnectFromVpn();
}

void ConnectionController::closeConnectionForSignOut()
{
    closeConnectionWithReason(QStringLiteral("sign_out"));
}

void ConnectionController::closeConnectionForQuit()
{
    closeConnectionWithReason(QStringLiteral("app_quit"));
}

ErrorCode ConnectionController::getLastConnectionError()
{
    // Read from the connection, not from m_lastErrorCode, which this controller can set on its
    // own.
    return m_vpnConnection->lastError();
}

void ConnectionController::onTranslationsUpdated()
{
    // Re-entering the current state redoes the button text with the new translations; since the
    // previous state equals the new one, the transition cases keyed on a change send nothing.
    onConnectionStateChanged(m_connectionState);
}
