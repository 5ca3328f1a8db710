#include "breach/breachscanner.h"

#include "breach/breachtexts.h"
#include "core/clientidentity.h"
#include "core/jsonrequest.h"
#include "core/replysizecap.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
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
static_assert(std::size(endpoints) == BreachScanner::Ack + 1, "one endpoint for each request kind");

} // namespace

BreachScanner::BreachScanner(CredentialsProvider credentials, QObject *parent, const QUrl &apiOrigin)
    : QObject(parent)
    , m_credentials(std::move(credentials))
    , m_origin(originIsAllowed(apiOrigin) ? apiOrigin : QUrl())
{
    m_pollTimer.setObjectName(QStringLiteral("pollTimer"));
    m_pollTimer.setParent(this);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &BreachScanner::onPollTimeout);

    m_wakeUpTimer.setObjectName(QStringLiteral("wakeUpTimer"));
    m_wakeUpTimer.setParent(this);
    m_wakeUpTimer.setSingleShot(true);
    connect(&m_wakeUpTimer, &QTimer::timeout, this, &BreachScanner::onWakeUpTimeout);
}

BreachScanner::~BreachScanner()
{
    // Aborting emits finished at once: walk a copy, and let no answer reach a dying scanner.
    const QList<QNetworkReply *> replies = m_pendingByReply.keys();
    m_pendingByReply.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
    }
}

int BreachScanner::state() const
{
    return m_report ? int(reportState(*m_report)) : -1;
}

QString BreachScanner::stateName() const
{
    return m_report ? ::stateName(reportState(*m_report)) : QString();
}

QVariantMap BreachScanner::report() const
{
    if (!m_reportMap) {
        m_reportMap = m_report ? reportToMap(*m_report, m_safeDescriptions) : QVariantMap();
        // Costly with a long report, the more so once QML copies it: the log tells who asks.
        if (m_report)
            qDebug().noquote()
                << QStringLiteral("Breach scanner report mapped whole, %1 breaches").arg(m_report->breaches.size());
    }
    return *m_reportMap;
}

int BreachScanner::unreviewedCount() const
{
    return m_report ? unreviewedBreaches(*m_report) : 0;
}

QString BreachScanner::email() const
{
    return m_report ? m_report->email : QString();
}

QVariantMap BreachScanner::watch() const
{
    return m_report ? watchToMap(*m_report) : QVariantMap();
}

QVariantMap BreachScanner::nextToReview() const
{
    const BreachRecord *next = m_report ? firstUnreviewedBreach(*m_report) : nullptr;
    if (!next)
        return QVariantMap();
    return breachToMap(*next, m_safeDescriptions.value(next - m_report->breaches.constData()));
}

QString BreachScanner::lastErrorName() const
{
    switch (m_lastError) {
    case NoError:
        return QString();
    case NoConnection:
        return QStringLiteral("noConnection");
    case TooSoon:
        return QStringLiteral("tooSoon");
    case NotSignedIn:
        return QStringLiteral("notSignedIn");
    case Unknown:
        return QStringLiteral("unknown");
    }
    return QString();
}

QDateTime BreachScanner::checkWaitsUntil() const
{
    const QDateTime current = now();
    if (m_report) {
        const QDateTime canCheckAt = reportCanCheckAt(*m_report, current);
        if (canCheckAt.isValid())
            return canCheckAt;
    }
    if (m_tooSoonUntil.isValid() && m_tooSoonUntil > current)
        return m_tooSoonUntil;
    return QDateTime();
}

QString BreachScanner::resultText() const
{
    return BreachTexts::resultText(heldReport());
}

QString BreachScanner::resultDotRole() const
{
    return BreachTexts::resultDotRole(heldReport());
}

QString BreachScanner::resultTextRole() const
{
    return BreachTexts::resultTextRole(heldReport());
}

void BreachScanner::refresh()
{
    // A refresh in flight that was sent before the held report was made will be dropped: it does
    // not count.
    if (m_credentials().first.isEmpty() || m_refreshInFlight > m_staleReadsUpTo)
        return;
    sendRefresh();
}

void BreachScanner::sendRefresh()
{
    if (!m_report)
        setLoading(true);
    m_refreshInFlight = sendRequest({ ScanAction::Refresh }, List, {});
}

void BreachScanner::check()
{
    if (m_isSaving)
        return;
    setSaving(true);
    sendRequest({ ScanAction::Check }, Check, {});
}

void BreachScanner::setEnabled(bool on)
{
    setSaving(true);
    sendRequest({ ScanAction::SetEnabled, on }, Settings, { { QStringLiteral("enabled"), on } });
}

void BreachScanner::setEmailAlerts(bool on)
{
    setSaving(true);
    sendRequest({ ScanAction::SetEmailAlerts, on }, Settings, { { QStringLiteral("email_alerts"), on } });
}

void BreachScanner::setReviewed(const QString &name, bool reviewed)
{
    sendRequest({ ScanAction::Ack }, Ack, { { QStringLiteral("name"), name }, { QStringLiteral("ack"), reviewed } });
}

void BreachScanner::markAllReviewed()
{
    sendRequest({ ScanAction::Ack }, Ack, { { QStringLiteral("all"), true }, { QStringLiteral("ack"), true } });
}

void BreachScanner::clear()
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
    if (m_tooSoonUntil.isValid()) {
        m_tooSoonUntil = QDateTime();
        emit checkWaitsUntilChanged();
        scheduleWakeUp();
    }
    setLoading(false);
    setSaving(false);
}

QVariantMap BreachScanner::breach(const QString &name) const
{
    const BreachRecord *found = m_report ? findBreach(*m_report, name) : nullptr;
    if (!found)
        return QVariantMap();
    return breachToMap(*found, m_safeDescriptions.value(found - m_report->breaches.constData()));
}

int BreachScanner::breachCount() const
{
    return m_report ? int(m_report->breaches.size()) : 0;
}

QVariantMap BreachScanner::breachAt(int index) const
{
    if (!m_report || index < 0 || index >= m_report->breaches.size())
        return QVariantMap();
    return breachToMap(m_report->breaches.at(index), m_safeDescriptions.value(index));
}

QString BreachScanner::foundIn(int count) const
{
    return BreachTexts::foundIn(count);
}

QString BreachScanner::notReviewedCount(int count) const
{
    return BreachTexts::notReviewedCount(count);
}

QString BreachScanner::dataClassName(const QString &name) const
{
    return BreachTexts::dataClassName(name);
}

QString BreachScanner::dataClassInSentence(const QString &name) const
{
    return BreachTexts::dataClassInSentence(name);
}

bool BreachScanner::isSensitive(const QString &name) const
{
    return isSensitiveDataClass(name);
}

QString BreachScanner::dataLine(const QStringList &dataClasses) const
{
    return BreachTexts::dataLine(dataClasses);
}

QVariantList BreachScanner::exposed() const
{
    return m_report ? exposedDataClasses(*m_report) : QVariantList();
}

QStringList BreachScanner::tipsForBreach(const QString &name) const
{
    return BreachTexts::tipsForBreach(heldReport(), name);
}

QStringList BreachScanner::tipsForAll() const
{
    return BreachTexts::tipsForAll(heldReport());
}

QString BreachScanner::nextTip(const QString &name) const
{
    return BreachTexts::nextTip(heldReport(), name);
}

QString BreachScanner::monthText(const QString &day) const
{
    return BreachTexts::monthText(day);
}

QString BreachScanner::longDayText(const QString &day) const
{
    return BreachTexts::longDayText(day);
}

QString BreachScanner::relativeText(const QDateTime &date) const
{
    return BreachTexts::relativeText(date, now());
}

QString BreachScanner::instantText(const QString &instant) const
{
    return BreachTexts::instantText(instant);
}

QString BreachScanner::timeText(const QDateTime &date) const
{
    return BreachTexts::timeText(date);
}

QString BreachScanner::compactNumber(double value) const
{
    return BreachTexts::compactNumber(value);
}

QString BreachScanner::fullNumber(double value) const
{
    return BreachTexts::fullNumber(value);
}

QString BreachScanner::checkTimes() const
{
    return BreachTexts::checkTimes(heldReport(), now());
}

QString BreachScanner::firstCheckText() const
{
    return BreachTexts::firstCheckText(heldReport(), now());
}

void BreachScanner::post(RequestKind kind, const QJsonObject &body, int id)
{
    const QNetworkRequest request
        = marlune::jsonRequest(marlune::serviceUrl(m_origin, QLatin1String(endpoints[kind].path)), m_transferTimeoutMs);
    QNetworkReply *reply = m_network.post(request, marlune::jsonBody(body, QJsonDocument::Compact));
    marlune::capReplySize(reply, maximumReplyBytes);
    m_pendingByReply.insert(reply, id);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

QDateTime BreachScanner::now() const
{
    return QDateTime::currentDateTimeUtc();
}

int BreachScanner::sendRequest(PendingRequest request, RequestKind kind, QJsonObject body)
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

void BreachScanner::onReplyFinished(QNetworkReply *reply)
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

void BreachScanner::handleAnswer(int id, int status, const QByteArray &body)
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

void BreachScanner::applyAnswer(const PendingRequest &request, const ScanAnswer &answer)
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
        setCheckWaitsUntil(answer.waitUntil.isValid() ? answer.waitUntil : now().addSecs(3600));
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
void BreachScanner::applyResult(const PendingRequest &request, const ScanAnswer &answer)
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

void BreachScanner::showReport(const BreachReport &report)
{
    setReport(report);
    setLastError(NoError);
    startPollingIfPending();
}

void BreachScanner::startPollingIfPending()
{
    if (m_report && m_report->pending && !m_pollInFlight && !m_pollTimer.isActive())
        m_pollTimer.start();
}

void BreachScanner::onPollTimeout()
{
    m_pollInFlight = true;
    sendRequest({ ScanAction::Poll }, List, {});
}

void BreachScanner::setReport(const std::optional<BreachReport> &report)
{
    if (!report && !m_report)
        return;
    m_safeDescriptions = report ? safeDescriptions(*report, heldReport(), m_safeDescriptions) : QStringList();
    m_report = report;
    m_reportMap.reset();
    emit reportChanged();
    emit checkWaitsUntilChanged();
    scheduleWakeUp();
}

void BreachScanner::setCheckWaitsUntil(const QDateTime &time)
{
    if (time == m_tooSoonUntil)
        return;
    m_tooSoonUntil = time;
    emit checkWaitsUntilChanged();
    scheduleWakeUp();
}

void BreachScanner::scheduleWakeUp()
{
    const QDateTime until = checkWaitsUntil();
    if (!until.isValid()) {
        m_wakeUpTimer.stop();
        return;
    }
    const qint64 ms = now().msecsTo(until) + 500;
    m_wakeUpTimer.start(int(std::clamp<qint64>(ms, 500, 86'400'000)));
}

void BreachScanner::onWakeUpTimeout()
{
    emit checkWaitsUntilChanged();
    scheduleWakeUp();
}

void BreachScanner::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void BreachScanner::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    emit isSavingChanged();
}

void BreachScanner::setLastError(Error error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}
