/*
 * Talks to the account API over two network managers. fetchData posts the sign-in, and onReply
 * routes each finished reply by its URL to the login, starter-server or IP handler. The login
 * handler fills the server and key models, caches the reply for offline use and may ask once for
 * starter servers. The IP poll runs on its own manager, driven by a retry timer and a deadline,
 * and tunnel state changes restart it. m_accountRequestsInFlight counts open account requests, so
 * dropping cached connections on a tunnel change waits until none of them is pending.
 */
#include "connection/apiclient.h"

#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "core/clientidentity.h"
#include "core/jsonrequest.h"
#include "core/replysizecap.h"

#include <QDebug>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QRandomGenerator64>
#include <QTimer>
#include <optional>
#include <utility>

namespace {

// Paths are joined to the checked origin by serviceUrl. onReply recognises replies by substrings
// of the last two paths and treats every other URL as a sign-in, so those substrings must stay in
// step with these paths.
constexpr QLatin1String loginPath("/login/desktop/");
constexpr QLatin1String networkPrefsPath("/networkprefs/");
constexpr QLatin1String ipDataPath("/geolocateip/v2/");

// Far above any real reply: the login reply of a large catalogue is a few hundred kilobytes, the
// others a few hundred bytes.
constexpr qint64 maximumLoginReplyBytes = qint64(8) << 20;
// The login limit, 8 << 20, is 8,388,608 bytes. This one, 1 << 20, is 1,048,576 bytes and is used
// for the starter-server and IP replies; each limit is handed to capReplySize together with its
// request.
constexpr qint64 maximumReplyBytes = qint64(1) << 20;
constexpr int networkPrefsTimeoutMs = 30000;

// Gives the lower-case language code of the current locale. The C locale's code, lowered to "c",
// and an empty code both fall back to "en", so the server receives a non-empty language.
QString localeCode()
{
    const QString code = QLocale::languageToCode(QLocale().language()).toLower();
    return code.isEmpty() || code == QLatin1String("c") ? QStringLiteral("en") : code;
}

QString credentialsText()
{
    return ApiClient::tr("Sign in with your VPN username and VPN password, or with your client area email "
                         "and password, not a mix of the two. If your subscription has ended, renew it in the "
                         "client area.");
}

QString networkText()
{
    return ApiClient::tr("Marlune could not reach the server. Check your internet connection and try again.");
}

// Gives the analytics reason for a failed sign-in: status 0 counts as no HTTP answer, 403 as
// refused credentials, 429 as rate limiting, and any other status, such as 500, as a server fault.
QString loginFailureReason(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("network");
    case 403:
        return QStringLiteral("credentials");
    case 429:
        return QStringLiteral("rate_limited");
    default:
        return QStringLiteral("server");
    }
}

// Gives an empty result for anything that is not a JSON object, including an empty body or a
// top-level array, so callers handle bad JSON and a wrong shape alike.
std::optional<QJsonObject> jsonObject(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// A body that is not an object becomes an empty object, whose missing "favoriteservers" gives no
// result. Entries that are not strings are skipped, and a missing "defaultserver" leaves the
// default empty. Example: {"favoriteservers":["a",3]} gives favourites ["a"] and no default.
std::optional<ApiClient::NetworkPrefsReply> parseNetworkPrefs(const QByteArray &body)
{
    const QJsonObject object = jsonObject(body).value_or(QJsonObject());
    const QJsonValue favourites = object.value(QLatin1String("favoriteservers"));
    if (!favourites.isArray())
        return std::nullopt;
    ApiClient::NetworkPrefsReply prefs;
    for (const QJsonValue &address : favourites.toArray()) {
        if (address.isString())
            prefs.favoriteServers << address.toString();
    }
    prefs.defaultServer = object.value(QLatin1String("defaultserver")).toString();
    return prefs;
}

} // namespace

// Both managers finish into the same onReply, which tells replies apart by URL. The retry timer is
// parented to this object and is restarted only by requestIpData and onIpReply. A sign-out
// reported by settings clears the catalogue and keys through forgetAccount.
ApiClient::ApiClient(const QSharedPointer<ServerModel> &serverModel, const QSharedPointer<CryptoModel> &cryptoModel,
    const QSharedPointer<ApplicationSettingsModel> &settings, const QSharedPointer<Analytics> &analytics,
    QObject *parent, const QUrl &apiOrigin)
    : QObject(parent)
    , m_serverModel(serverModel)
    , m_cryptoModel(cryptoModel)
    , m_settings(settings)
    , m_analytics(analytics)
    , m_ipDeadline(Qt::CoarseTimer)
    , m_origin(checkedApiOrigin(apiOrigin))
{
    // A request that carries the password must never be re-posted to another host.
    m_network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_ipNetwork.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    connect(&m_network, &QNetworkAccessManager::finished, this, &ApiClient::onReply);
    connect(&m_ipNetwork, &QNetworkAccessManager::finished, this, &ApiClient::onReply);
    m_ipRetryTimer = new QTimer(this);
    connect(m_ipRetryTimer, &QTimer::timeout, this, &ApiClient::repeatToFetchIPData);
    connect(m_settings.get(), &ApplicationSettingsModel::loggedOut, this, &ApiClient::forgetAccount);
}

QUrl ApiClient::defaultApiOrigin()
{
    return QUrl(QString::fromUtf8(marlune::build::apiOrigin));
}

QUrl ApiClient::checkedApiOrigin(const QUrl &origin)
{
    if (originIsAllowed(origin))
        return origin;
    qWarning() << "Refusing the account API origin" << origin.toDisplayString();
    return QUrl();
}

QNetworkRequest ApiClient::makeRequest(const QUrl &url) const
{
    return marlune::jsonRequest(url);
}

// Only stores the delays. A poll already running keeps its deadline until fetchIPData resets it,
// and the retry delays apply from the next start of the timer.
void ApiClient::setIpPollTimings(int deadlineMs, int retryMs, int failureRetryMs)
{
    m_ipDeadlineMs = deadlineMs;
    m_ipRetryMs = retryMs;
    m_ipFailureRetryMs = failureRetryMs;
}

// Returns the login reply's settings block for WireGuard or Awg and an empty object for any other
// protocol; the awg2 block is read through awg2Settings instead.
QJsonObject ApiClient::protocolSettings(marlune::Proto protocol) const
{
    switch (protocol) {
    case marlune::ProtocolEnumNS::WireGuard:
        return m_wgsettings;
    case marlune::ProtocolEnumNS::Awg:
        return m_awgsettings;
    default:
        return QJsonObject();
    }
}

// Stores the entered username and password in settings before posting, so a failed sign-in still
// leaves them stored. The body also carries the locale code.
void ApiClient::fetchData(const QString &username, const QString &password, bool automatic)
{
    QNetworkRequest request = makeRequest(marlune::serviceUrl(m_origin, loginPath));
    // A login that never answers ends as a network failure instead of keeping the page busy.
    request.setTransferTimeout(m_loginTimeout);
    // Read only when the reply succeeds, to label the sign-in as automatic or by password.
    m_automatic = automatic;

    m_settings->update(QStringLiteral("username"), username);
    m_settings->update(QStringLiteral("password"), password);

    const QJsonObject body {
        { QStringLiteral("username"), username },
        { QStringLiteral("password"), password },
        { QStringLiteral("locale"), localeCode() },
    };
    marlune::capReplySize(
        m_network.post(request, marlune::jsonBody(body, QJsonDocument::Indented)), maximumLoginReplyBytes);
    // Raised after the post and lowered in onReply whatever the outcome, so dropCachedConnections
    // defers clearing m_network while this sign-in is open.
    ++m_accountRequestsInFlight;
}

// Replies from both managers arrive here. IP replies, aborted ones included, go straight to
// onIpReply and leave the account counter alone. Every other reply lowers the counter, and a cache
// clear deferred by dropCachedConnections runs once the last account request has been handled.
void ApiClient::onReply(QNetworkReply *reply)
{
    qDebug() << "Reply" << reply->url();
    const QString url = reply->url().toString();
    if (url.contains(QLatin1String("geolocateip/v2/"))) {
        onIpReply(reply);
        return;
    }
    --m_accountRequestsInFlight;
    if (url.contains(QLatin1String("networkprefs/")))
        onNetworkPrefsReply(reply);
    else
        onLoginReply(reply);
    // The handler runs before this check, so a starter-server request it starts raises the count
    // again. Trace: the login reply takes the count from 1 to 0, the request makes it 1, and the
    // clear waits for that reply too.
    if (m_accountRequestsInFlight == 0 && m_accountConnectionsStale) {
        m_accountConnectionsStale = false;
        m_network.clearConnectionCache();
    }
}

// On failure, the cached login reply, if any, refills the models so the previous catalogue still
// works. On success, the reply is cached and applied, the starter servers are asked for once, and
// the account's VPN credentials replace the entered ones.
void ApiClient::onLoginReply(QNetworkReply *reply)
{
    reply->deleteLater();

    if (marlune::replyFailed(reply)) {
        const int status = marlune::replyStatus(reply);
        // Example: a 429 is tracked as "rate_limited" yet shows the credentials text, since only a
        // status of 0 picks the network text.
        const QString message = status != 0 ? credentialsText() : networkText();
        m_analytics->track(
            QStringLiteral("login_failed"), { { QStringLiteral("reason"), loginFailureReason(status) } });
        const QJsonDocument cached = m_settings->loadServerSettings();
        if (cached.isObject()) {
            // Order matters: the server list is replaced before the stored server name is looked
            // up in it, and the key lists are replaced before the key model is rebuilt from them.
            takeLoginReply(cached.object());
            selectStoredServer();
            updateCryptoModel();
        }
        emit loginFailed(message);
        return;
    }

    const QByteArray body = marlune::replyBody(reply);
    const std::optional<QJsonObject> loginReply = jsonObject(body);
    // A body that is not a JSON object is tracked as a server fault but shown with the credentials
    // text.
    if (!loginReply) {
        m_analytics->track(QStringLiteral("login_failed"), { { QStringLiteral("reason"), QStringLiteral("server") } });
        emit loginFailed(credentialsText());
        return;
    }

    // Cached before it is applied, so the failure branch above can fall back to this reply on a
    // later sign-in.
    m_settings->cacheServerSettings(*loginReply);
    takeLoginReply(*loginReply);
    qDebug() << "awgsettings keys" << m_awgsettings.keys();
    qDebug() << "awg2settings keys" << m_awg2settings.keys();
    selectStoredServer();
    updateCryptoModel();

    // Asked only while no favourites are stored; onNetworkPrefsReply stores a list even when it is
    // empty, which ends further requests. The GET has its own 30 s transfer timeout and counts as
    // an account request.
    if (!m_settings->contains(QStringLiteral("favouriteservers"))) {
        QNetworkRequest request(marlune::serviceUrl(m_origin, networkPrefsPath));
        request.setTransferTimeout(networkPrefsTimeoutMs);
        marlune::capReplySize(m_network.get(request), maximumReplyBytes);
        ++m_accountRequestsInFlight;
    }

    const QString vpnUsername = loginReply->value(QLatin1String("username")).toString();
    const QString vpnPassword = loginReply->value(QLatin1String("password")).toString();
    // Both values must be present; otherwise the entered credentials stay stored.
    if (!vpnUsername.isEmpty() && !vpnPassword.isEmpty()) {
        m_settings->update(QStringLiteral("username"), vpnUsername);
        m_settings->update(QStringLiteral("password"), vpnPassword);
    }

    // Read after the swap above, so the analytics user id is the VPN username whenever the reply
    // carried both credentials.
    m_analytics->setUserId(m_settings->value(QStringLiteral("username")).toString());
    m_analytics->updateUserProperties(true);
    m_analytics->track(QStringLiteral("login_succeeded"),
        { { QStringLiteral("method"), m_automatic ? QStringLiteral("auto") : QStringLiteral("password") } });
    emit success();
}

// Each field falls back to an empty array or object when its key is missing. An empty reply, as
// forgetAccount passes, therefore clears the catalogue and every settings block.
void ApiClient::takeLoginReply(const QJsonObject &reply)
{
    m_serverModel->setItems(reply.value(QLatin1String("servers")).toArray());
    m_obfsids = reply.value(QLatin1String("obfsids")).toArray();
    m_cryptoids = reply.value(QLatin1String("cryptoids")).toArray();
    m_awgsettings = reply.value(QLatin1String("awgsettings")).toObject();
    m_awg2settings = reply.value(QLatin1String("awg2settings")).toObject();
    m_wgsettings = reply.value(QLatin1String("wgsettings")).toObject();
}

void ApiClient::forgetAccount()
{
    // The signed-out account's servers and keys must not serve the next sign-in, failed or not.
    takeLoginReply({});
    m_cryptoModel->setItems({});
}

void ApiClient::selectStoredServer()
{
    const QModelIndex index = m_serverModel->indexOfTitle(m_settings->value(QStringLiteral("servername")).toString());
    if (index.isValid())
        m_serverModel->setCurrentIndex(index.row());
}

void ApiClient::updateCryptoModel()
{
    const bool stealth = m_settings->value(QStringLiteral("stealthconnection")).toInt() != 0;
    const QJsonArray &keys = stealth ? m_obfsids : m_cryptoids;
    m_cryptoModel->setItems(keys);

    const QString idKey = stealth ? QStringLiteral("cryptoid") : QStringLiteral("wgcryptoid");
    QModelIndex index = m_cryptoModel->indexOfId(m_settings->value(idKey).toString());
    if (!index.isValid() && !keys.isEmpty()) {
        const auto pick = qsizetype(QRandomGenerator64::global()->bounded(quint64(keys.size())));
        const QString id = keys.at(pick).toObject().value(QLatin1String("id")).toString();
        if (!id.isEmpty()) {
            m_settings->update(idKey, id);
            index = m_cryptoModel->indexOfId(id);
        }
    }
    if (index.isValid())
        m_cryptoModel->setCurrentIndex(index.row());
}

void ApiClient::setStealthConnection(bool stealth)
{
    // Saved as 1 or 0, the form updateCryptoModel reads back with toInt, before the key model is
    // rebuilt for the new list.
    m_settings->update(QStringLiteral("stealthconnection"), stealth ? 1 : 0);
    updateCryptoModel();
}

// Failures and answers without a list are only logged and nothing is stored, so the question is
// asked again after the next successful sign-in.
void ApiClient::onNetworkPrefsReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (marlune::replyFailed(reply)) {
        qWarning().noquote() << "No starter servers:" << marlune::replyFailureText(reply);
        return;
    }
    const std::optional<NetworkPrefsReply> prefs = parseNetworkPrefs(marlune::replyBody(reply));
    if (!prefs) {
        qWarning() << "No starter servers: the answer has no list";
        return;
    }

    const QList<ServerItem> servers = m_serverModel->items();
    // The server's default is applied only when no server is stored and the last tunnel state seen
    // is Disconnected. It is matched by address, the first match wins, and an address missing from
    // the catalogue changes nothing.
    if (m_settings->value(QStringLiteral("servername")).toString().isEmpty()
        && m_lastConnectionState == Vpn::Disconnected && !prefs->defaultServer.isEmpty()) {
        for (int row = 0; row < servers.size(); ++row) {
            if (servers.at(row).address == prefs->defaultServer) {
                m_settings->update(QStringLiteral("servername"), servers.at(row).title);
                m_serverModel->setCurrentIndex(row);
                qInfo() << "Starter server:" << servers.at(row).title;
                break;
            }
        }
    }

    if (!m_settings->contains(QStringLiteral("favouriteservers"))) {
        // Favourites keep catalogue order and include only addresses the catalogue has: prefs
        // ["b","x"] with a catalogue of a and b gives ["b"].
        QStringList favourites;
        for (const ServerItem &server : servers) {
            if (prefs->favoriteServers.contains(server.address))
                favourites << server.address;
        }
        // Stored even when empty, so the question is not asked again.
        m_settings->update(QStringLiteral("favouriteservers"), favourites);
        m_serverModel->setFavourites(favourites);
        m_analytics->setUserProperties({ { QStringLiteral("favorites_count"), favourites.size() } });
        qInfo() << "Starter favourites:" << favourites.size() << "servers";
    }
}

// Each call restarts the deadline, so each tunnel change that calls this gives the poll a fresh
// window. With the defaults and no answers, requests go out at about 0, 3, 6, 9 and 12 seconds.
// The attempt at about 15 seconds finds the deadline passed and reports the data unavailable.
void ApiClient::fetchIPData()
{
    m_ipFetchRequested = true;
    m_ipDeadline.setRemainingTime(m_ipDeadlineMs, Qt::CoarseTimer);
    requestIpData();
}

// The timer is stopped here and restarted by requestIpData, which also aborts the previous
// request, so at most one poll request is pending.
void ApiClient::repeatToFetchIPData()
{
    m_ipRetryTimer->stop();
    requestIpData();
}

void ApiClient::requestIpData()
{
    // abort() finishes the reply at once; it must no longer be the pending one by then.
    if (QNetworkReply *previous = std::exchange(m_pendingIpReply, nullptr))
        previous->abort();
    // Checked after the abort, so an expired poll leaves no request behind; retries stop until
    // fetchIPData is called again.
    if (m_ipDeadline.hasExpired()) {
        m_ipRetryTimer->stop();
        emit userIPDataUnavailable();
        return;
    }

    const QJsonObject body {
        { QStringLiteral("language"), localeCode() },
        { QStringLiteral("accesskey"), QString::fromLatin1(marlune::build::apiAccessKey) },
    };
    // The build's access key goes in the body. The retry timer starts with the normal delay, so an
    // unanswered request is replaced after m_ipRetryMs.
    m_pendingIpReply = m_ipNetwork.post(
        makeRequest(marlune::serviceUrl(m_origin, ipDataPath)), marlune::jsonBody(body, QJsonDocument::Indented));
    marlune::capReplySize(m_pendingIpReply, maximumReplyBytes);
    m_ipRetryTimer->start(m_ipRetryMs);
}

// Replies that are no longer pending, such as those aborted by requestIpData or stopIPDataFetch,
// are only deleted. A failed request retries sooner, after m_ipFailureRetryMs (500 ms by default).
// A success stops the timer and emits four string fields, each empty when missing.
void ApiClient::onIpReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_pendingIpReply)
        return;
    m_pendingIpReply = nullptr;

    if (marlune::replyFailed(reply)) {
        qDebug() << "IP test failed:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                 << marlune::replyFailureText(reply);
        m_ipRetryTimer->start(m_ipFailureRetryMs);
        return;
    }
    const std::optional<QJsonObject> answer = jsonObject(marlune::replyBody(reply));
    if (!answer) {
        // The retry timer started by requestIpData is left running here, so the poll tries again
        // after the normal delay.
        emit error(QStringLiteral("Invalid JSON"));
        return;
    }
    m_ipRetryTimer->stop();
    emit userIPDataFetched(answer->value(QLatin1String("ip")).toString(),
        answer->value(QLatin1String("location")).toString(), answer->value(QLatin1String("isp")).toString(),
        answer->value(QLatin1String("status")).toString());
}

// The state is stored first, since onNetworkPrefsReply reads it. Unknown and Error only drop
// connections; Disconnected and Connected also restart the IP poll if one was requested; other
// states change nothing.
void ApiClient::onConnectionStateChanged(Vpn::ConnectionState state)
{
    m_lastConnectionState = state;
    switch (state) {
    case Vpn::Unknown:
    case Vpn::Error:
        dropCachedConnections();
        break;
    case Vpn::Disconnected:
    case Vpn::Connected:
        dropCachedConnections();
        if (m_ipFetchRequested)
            fetchIPData();
        break;
    default:
        break;
    }
}

// Clearing a manager's cache aborts what it has in flight: the IP poll restarts its request anyway,
// but a sign-in or the starter servers' question must be answered, so their connections go only
// once nothing is waiting on them.
void ApiClient::dropCachedConnections()
{
    m_ipNetwork.clearConnectionCache();
    // onReply performs the deferred clear when the count returns to zero.
    if (m_accountRequestsInFlight > 0)
        m_accountConnectionsStale = true;
    else
        m_network.clearConnectionCache();
}

// Clears the request flag so later tunnel changes no longer restart the poll. The pending reply is
// detached before the abort, so onIpReply only deletes it.
void ApiClient::stopIPDataFetch()
{
    m_ipFetchRequested = false;
    m_ipRetryTimer->stop();
    if (QNetworkReply *pending = std::exchange(m_pendingIpReply, nullptr))
        pending->abort();
}
