#include "breach/breachrequests.h"

#include "core/clientidentity.h"
#include "core/jsonrequest.h"
#include "core/replysizecap.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <iterator>

namespace {

// Every breach path answers with the whole report, about 600 bytes a breach: 10,000 breaches are
// some 6 MB, and this is far above that.
constexpr qint64 maximumReplyBytes = qint64(16) << 20;

// Each request kind's path on the account API and the word its log line names it by, in the kinds'
// order.
struct Endpoint
{
    const char *path;
    const char *logWord;
};

constexpr Endpoint endpoints[] = {
    { "/dbs/breaches/", "list" },
    { "/dbs/breaches/check/", "check" },
    { "/dbs/breaches/settings/", "settings" },
    { "/dbs/breaches/ack/", "ack" },
};
static_assert(std::size(endpoints) == BreachRequests::Ack + 1, "one endpoint for each request kind");

} // namespace

BreachRequests::BreachRequests(CredentialsProvider credentials, const QUrl &apiOrigin, QObject *parent)
    : QObject(parent)
    , m_credentials(std::move(credentials))
    , m_origin(originIsAllowed(apiOrigin) ? apiOrigin : QUrl())
{
    m_pollTimer.setObjectName(QStringLiteral("pollTimer"));
    m_pollTimer.setParent(this);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &BreachRequests::onPollTimeout);
}

BreachRequests::~BreachRequests()
{
    // Aborting emits finished at once: walk a copy, and let no answer reach a dying object.
    const QList<QNetworkReply *> replies = m_pendingByReply.keys();
    m_pendingByReply.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
    }
}

QDateTime BreachRequests::now() const
{
    return QDateTime::currentDateTimeUtc();
}

void BreachRequests::refresh()
{
    // A refresh in flight that was sent before the held report was made will be dropped: it does
    // not count.
    if (m_credentials().first.isEmpty() || m_refreshInFlight > m_staleReadsUpTo)
        return;
    sendRefresh();
}

void BreachRequests::sendRefresh()
{
    if (!m_report)
        setLoading(true);
    m_refreshInFlight = sendRequest({ ScanAction::Refresh }, List, {});
}

void BreachRequests::check()
{
    if (m_isSaving)
        return;
    setSaving(true);
    sendRequest({ ScanAction::Check }, Check, {});
}

void BreachRequests::setEnabled(bool on)
{
    setSaving(true);
    sendRequest({ ScanAction::SetEnabled, on }, Settings, { { QStringLiteral("enabled"), on } });
}

void BreachRequests::setEmailAlerts(bool on)
{
    setSaving(true);
    sendRequest({ ScanAction::SetEmailAlerts, on }, Settings, { { QStringLiteral("email_alerts"), on } });
}

void BreachRequests::setReviewed(const QString &name, bool reviewed)
{
    sendRequest({ ScanAction::Ack }, Ack, { { QStringLiteral("name"), name }, { QStringLiteral("ack"), reviewed } });
}

void BreachRequests::markAllReviewed()
{
    sendRequest({ ScanAction::Ack }, Ack, { { QStringLiteral("all"), true }, { QStringLiteral("ack"), true } });
}

void BreachRequests::clear()
{
    ++m_generation;
    m_pollTimer.stop();
    m_refreshInFlight = 0;
    m_pollInFlight = false;
    // Aborting emits finished at once, which changes the hash: walk a copy. The answers are then
    // dropped for their old generation.
    const QList<QNetworkReply *> replies = m_pendingByReply.keys();
    for (QNetworkReply *reply : replies)
        reply->abort();
    setReport(std::nullopt);
    setLastError(NoError);
    setTooSoonUntil(QDateTime());
    setLoading(false);
    setSaving(false);
}

void BreachRequests::post(RequestKind kind, const QJsonObject &body, int id)
{
    const QNetworkRequest request
        = marlune::jsonRequest(marlune::serviceUrl(m_origin, QLatin1String(endpoints[kind].path)), m_transferTimeoutMs);
    QNetworkReply *reply = m_network.post(request, marlune::jsonBody(body, QJsonDocument::Compact));
    marlune::capReplySize(reply, maximumReplyBytes);
    m_pendingByReply.insert(reply, id);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

int BreachRequests::sendRequest(PendingRequest request, RequestKind kind, QJsonObject body)
{
    request.generation = m_generation;
    request.kind = kind;
    const int id = m_nextRequestId++;
    request.order = id;
    request.changesShown = m_changesShown;
    m_pendingById.insert(id, request);

    const QPair<QString, QString> credentials = m_credentials();
    if (credentials.first.isEmpty() || credentials.second.isEmpty()) {
        // Never inside the call that asked: the answer comes through the event loop like any other.
        QMetaObject::invokeMethod(
            this, [this, id] { handleAnswer(id, -1, QByteArray()); }, Qt::QueuedConnection);
        return id;
    }
    body.insert(QStringLiteral("username"), credentials.first);
    body.insert(QStringLiteral("password"), credentials.second);
    post(kind, body, id);
    return id;
}

void BreachRequests::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const auto found = m_pendingByReply.constFind(reply);
    if (found == m_pendingByReply.cend())
        return;
    const int id = found.value();
    m_pendingByReply.erase(found);
    // A reply cut by its cap, its deadline or its time-out is no answer.
    const int status = marlune::replyStatus(reply);
    handleAnswer(id, status, status != 0 ? marlune::replyBody(reply) : QByteArray());
}

void BreachRequests::handleAnswer(int id, int status, const QByteArray &body)
{
    const auto found = m_pendingById.constFind(id);
    if (found == m_pendingById.cend())
        return;
    const PendingRequest request = found.value();
    m_pendingById.erase(found);
    if (request.generation != m_generation)
        return;
    // The body holds the account's data and the request the password: only the kind and status.
    qDebug().noquote() << QStringLiteral("Breach scanner %1 answered %2")
                              .arg(QLatin1String(endpoints[request.kind].logWord))
                              .arg(status);

    ScanAnswer answer;
    if (status < 0) {
        answer.error = NotSignedIn;
    } else if (status == 0) {
        answer.error = NoConnection;
    } else if (status == 429) {
        answer.error = TooSoon;
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        answer.waitUntil = parseInstant(object.value(QLatin1String("can_check_at")).toString());
    } else if (status < 200 || status > 299) {
        answer.error = Unknown;
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        answer.report = document.isObject() ? parseReport(document.object()) : std::nullopt;
        if (!answer.report) {
            // Only the report format is relied on: ask for the report under the same action.
            if (request.kind != List) {
                sendRequest(request, List, {});
                return;
            }
            answer.error = Unknown;
        }
    }
    applyAnswer(request, answer);
}

void BreachRequests::applyAnswer(const PendingRequest &request, const ScanAnswer &answer)
{
    switch (request.action) {
    case ScanAction::Refresh:
        if (m_refreshInFlight == request.order)
            m_refreshInFlight = 0;
        applyResult(request, answer);
        setLoading(false);
        break;
    case ScanAction::Poll:
        m_pollInFlight = false;
        applyResult(request, answer);
        startPollingIfPending();
        break;
    case ScanAction::Check:
        setSaving(false);
        if (answer.error != TooSoon) {
            applyResult(request, answer);
            break;
        }
        setTooSoonUntil(answer.waitUntil.isValid() ? answer.waitUntil : now().addSecs(3600));
        refresh();
        break;
    case ScanAction::SetEnabled:
        setSaving(false);
        if (answer.report)
            emit featureToggled(request.on);
        applyResult(request, answer);
        break;
    case ScanAction::SetEmailAlerts:
        applyResult(request, answer);
        setSaving(false);
        break;
    case ScanAction::Ack:
        applyResult(request, answer);
        break;
    }
}

// The service may handle the requests in another order than they were sent, and its answers may
// come in yet another.
void BreachRequests::applyResult(const PendingRequest &request, const ScanAnswer &answer)
{
    if (isChange(request.action)) {
        if (!answer.report) {
            setLastError(answer.error);
            return;
        }
        // The account after the change, later than any report read before this answer came.
        m_staleReadsUpTo = m_nextRequestId - 1;
        // Another change answered while this one was in flight may have been handled after it, and
        // this answer then lacks it: read the account once more.
        const bool anotherChangeShown = m_changesShown != request.changesShown;
        ++m_changesShown;
        showReport(*answer.report);
        if (anotherChangeShown)
            refresh();
        return;
    }
    // A read sent before the held report was made (a refresh sent as the page opened, answered after
    // the switch the user just moved) may tell of an older account, and so may its failure; a
    // failure hides no report that comes after it.
    if (request.order <= m_staleReadsUpTo)
        return;
    if (!answer.report) {
        setLastError(answer.error);
        return;
    }
    m_staleReadsUpTo = request.order;
    showReport(*answer.report);
}

void BreachRequests::showReport(const BreachReport &report)
{
    setReport(report);
    setLastError(NoError);
    startPollingIfPending();
}

void BreachRequests::startPollingIfPending()
{
    if (m_report && m_report->pending && !m_pollInFlight && !m_pollTimer.isActive())
        m_pollTimer.start();
}

void BreachRequests::onPollTimeout()
{
    m_pollInFlight = true;
    sendRequest({ ScanAction::Poll }, List, {});
}

void BreachRequests::setReport(const std::optional<BreachReport> &report)
{
    if (!report && !m_report)
        return;
    m_report = report;
    emit reportChanged();
}

void BreachRequests::setTooSoonUntil(const QDateTime &time)
{
    if (time == m_tooSoonUntil)
        return;
    m_tooSoonUntil = time;
    emit tooSoonUntilChanged();
}

void BreachRequests::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void BreachRequests::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    emit isSavingChanged();
}

void BreachRequests::setLastError(Error error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}
