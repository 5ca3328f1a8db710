#pragma once

#include "connection/connectionstate.h"
#include "connection/protocolenum.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class Analytics;
class ApplicationSettingsModel;
class CryptoModel;
class QNetworkReply;
class QTimer;
class ServerModel;

// Client of the service's account API: sign-in, the server catalogue and keys of the login reply,
// the starter servers of "/networkprefs/" and the public IP information.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    // "/networkprefs/" answer: "favoriteservers" (server addresses) and "defaultserver" (an address).
    struct NetworkPrefsReply
    {
        QStringList favoriteServers;
        QString defaultServer;
    };

    // The account API origin is the build's unless a test hands in its own; an origin the client
    // may not talk to is refused, and every request then fails as a network failure.
    ApiClient(const QSharedPointer<ServerModel> &serverModel, const QSharedPointer<CryptoModel> &cryptoModel,
        const QSharedPointer<ApplicationSettingsModel> &settings, const QSharedPointer<Analytics> &analytics,
        QObject *parent = nullptr, const QUrl &apiOrigin = defaultApiOrigin());

    static QUrl defaultApiOrigin();
    // An origin the client may not talk to is refused (an empty origin); a request to an empty
    // origin goes to the bare path, which the manager fails as a network failure.
    static QUrl checkedApiOrigin(const QUrl &origin);

    Q_INVOKABLE void fetchData(const QString &username, const QString &password, bool automatic = false);
    Q_INVOKABLE void fetchIPData();
    Q_INVOKABLE void stopIPDataFetch();
    Q_INVOKABLE void setStealthConnection(bool stealth);

    QJsonObject protocolSettings(marlune::Proto protocol) const;
    QJsonObject awg2Settings() const { return m_awg2settings; }

    // Every tunnel state the connection controller sees: the public address changes with the tunnel.
    void onConnectionStateChanged(Vpn::ConnectionState state);

    QNetworkRequest makeRequest(const QUrl &url) const;

    // Seams for tests: the login's transfer time-out and the IP poll's deadline and retry delays.
    void setLoginTimeout(int milliseconds) { m_loginTimeout = milliseconds; }
    void setIpPollTimings(int deadlineMs, int retryMs, int failureRetryMs);

signals:
    void error(QString errorMessage);
    void loginFailed(QString message);
    void success();
    void userIPDataFetched(QString ipaddress, QString geolocation, QString provider, QString status);
    // The poll reached its deadline with no answer: what the pages show can no longer be known.
    void userIPDataUnavailable();

public slots:
    void onReply(QNetworkReply *reply);
    void repeatToFetchIPData();

private:
    void onLoginReply(QNetworkReply *reply);
    void onNetworkPrefsReply(QNetworkReply *reply);
    void onIpReply(QNetworkReply *reply);
    void takeLoginReply(const QJsonObject &reply);
    void forgetAccount();
    void selectStoredServer();
    void updateCryptoModel();
    void requestIpData();
    void dropCachedConnections();

    // Sign-in and starter servers; the IP poll has a manager of its own, since a tunnel change
    // drops the poll's connections while a sign-in may still be answered.
    QNetworkAccessManager m_network;
    QNetworkAccessManager m_ipNetwork;
    int m_accountRequestsInFlight = 0;
    bool m_accountConnectionsStale = false;
    QSharedPointer<ServerModel> m_serverModel;
    QSharedPointer<CryptoModel> m_cryptoModel;
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    bool m_automatic = false;
    QJsonObject m_awgsettings;
    QJsonObject m_awg2settings;
    QJsonObject m_wgsettings;
    QJsonArray m_obfsids;
    QJsonArray m_cryptoids;
    QTimer *m_ipRetryTimer = nullptr;
    QDeadlineTimer m_ipDeadline;
    QNetworkReply *m_pendingIpReply = nullptr;
    bool m_ipFetchRequested = false;
    Vpn::ConnectionState m_lastConnectionState = Vpn::Disconnected;

    QUrl m_origin;
    int m_loginTimeout = 30000;
    int m_ipDeadlineMs = 15000;
    int m_ipRetryMs = 3000;
    int m_ipFailureRetryMs = 500;
};
