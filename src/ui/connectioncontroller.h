/*
 * Declares the QObject that QML binds to for the tunnel's state. Five of its properties share the
 * connectionStateChanged notifier, so one emission makes a page re-read connected, first-time,
 * in-progress, state text and state together; the error text has its own notifier. Slots take
 * requests from the pages and state reports from the connection, and signals pass requests to the
 * connection and errors to the pages. The private fields fall into three groups: one attempt, one
 * session, and the cached values the getters return.
 */
#pragma once

#include "connection/protocolprops.h"
#include "connection/vpnconnection.h"
#include "core/errorcodes.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

class Analytics;
class ApiClient;
class ApplicationSettingsModel;
class CryptoModel;
class ServerModel;

// The GUI-thread face of the tunnel: turns button presses and server picks into connection
// attempts, follows the worker's state for the pages and reports attempts and sessions.
class ConnectionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isFirstTimeConnected READ isFirstTimeConnected NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isConnectionInProgress READ isConnectionInProgress NOTIFY connectionStateChanged)
    Q_PROPERTY(QString connectionStateText READ connectionStateText NOTIFY connectionStateChanged)
    Q_PROPERTY(
        Vpn::ConnectionState getCurrentConnectionState READ getCurrentConnectionState NOTIFY connectionStateChanged)
    Q_PROPERTY(QString lastErrorText READ lastErrorText NOTIFY lastErrorTextChanged)

public:
    ConnectionController(const QSharedPointer<VpnConnection> &vpnConnection,
        const QSharedPointer<ServerModel> &serverModel, const QSharedPointer<CryptoModel> &cryptoModel,
        const QSharedPointer<ApiClient> &apiClient, const QSharedPointer<ApplicationSettingsModel> &settings,
        const QSharedPointer<Analytics> &analytics, QObject *parent = nullptr);

    // Each getter returns a cached field and computes nothing, so a field has to hold its new
    // value before the matching notify signal is emitted, or a binding reads the old one.
    bool isConnected() const { return m_isConnected; }
    bool isFirstTimeConnected() const { return m_isFirstTimeConnected; }
    bool isConnectionInProgress() const { return m_isConnectionInProgress; }
    QString connectionStateText() const { return m_connectionStateText; }
    Vpn::ConnectionState getCurrentConnectionState() const { return m_connectionState; }
    QString lastErrorText() const { return m_lastErrorText; }

    // The program whose running process stands for the background service; tests name one that
    // no other test starts.
    void setServiceProgram(const QString &name) { m_serviceProgram = name; }

signals:
    void connectToVpn(marlune::Proto protocol, const QJsonObject &apiConfig);
    void disconnectFromVpn();
    void connectionStateChanged();
    void lastErrorTextChanged();
    void connectionErrorOccurred(marlune::ErrorCode errorCode);
    void connectButtonClicked();
    // No receiver in this client; the state text, getLastConnectionError, closeConnection and
    // onTranslationsUpdated likewise have no page that uses them, but stay open to QML.
    void preparingConfig();
    void prepareConfig();

public slots:
    void toggleConnection();
    void connectButtonPressed(const QString &source);
    void connectFromServerPick();
    void openConnection();
    void closeConnection();
    void closeConnectionForSignOut();
    void closeConnectionForQuit();
    // A slot that returns a value, so QML can call it and read the code, which starts as NoError.
    marlune::ErrorCode getLastConnectionError();
    void onConnectionStateChanged(Vpn::ConnectionState state);
    void onTranslationsUpdated();

private:
    void beginAttempt(const QString &source);
    void setLastError(marlune::ErrorCode code);
    QVariantMap attemptProperties() const;
    void reportConnectionFail(const QString &reason);
    void reportDisconnected(const QString &reason);
    void trackStateTransition(Vpn::ConnectionState previous, Vpn::ConnectionState state);
    void closeConnectionWithReason(const QString &reason);

    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<VpnConnection> m_vpnConnection;
    QSharedPointer<ServerModel> m_serverModel;
    QSharedPointer<CryptoModel> m_cryptoModel;
    QSharedPointer<ApiClient> m_apiClient;
    QSharedPointer<Analytics> m_analytics;

    marlune::ErrorCode m_lastErrorCode = marlune::ErrorCode::NoError;

    // The attempt's fields: a QElapsedTimer is invalid until started, so its elapsed time means
    // something only once the timer has been started for an attempt.
    bool m_attemptActive = false;
    bool m_attemptTracked = false;
    QElapsedTimer m_attemptTimer;
    QString m_attemptProtocol;
    bool m_attemptStealth = false;
    QString m_attemptServer;

    // The session's fields, kept apart from the attempt's: a timer of its own, a signed 32-bit
    // reconnect count starting at zero, and a reason text that is empty until set.
    bool m_sessionActive = false;
    QElapsedTimer m_sessionTimer;
    qint32 m_reconnects = 0;
    QString m_disconnectReason;

    bool m_isConnected = false;
    bool m_isFirstTimeConnected = true;
    bool m_isConnectionInProgress = false;
    QString m_connectionStateText;
    QString m_lastErrorText;
    // Starts as Disconnected, in line with m_isConnected and m_isConnectionInProgress both
    // starting false.
    Vpn::ConnectionState m_connectionState = Vpn::ConnectionState::Disconnected;

    // Empty until setServiceProgram is called; nothing in this header sets it otherwise.
    QString m_serviceProgram;
};
