/*
 * Keeps usage events in a JSON queue that is saved to the state file after each change and posted
 * in batches to the events origin. track checks an event against the catalogue, stamps it with
 * time, device, user and any pending user properties, appends it, and starts a send once enough
 * unsent events have piled up; the flush timer and flush() also start sends. send posts the head
 * of the queue and records how many events are in flight. onReply drops that batch on success or
 * on a final refusal, halves the batch on 413, and otherwise arms a retry with back-off or the
 * server's Retry-After. send's guard on m_inFlight keeps one request out at a time, and when the
 * origin is refused events are only logged and the state is never saved.
 */
#include "core/analytics.h"

#include "core/analyticsevent.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "core/clientidentity.h"
#include "core/crashreporting.h"
#include "core/jsonrequest.h"
#include "core/replysizecap.h"
#include "core/savefile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <algorithm>
#include <climits>

namespace {

// The queue never grows past this: track evicts the oldest event not in flight, and loadState
// trims from the front.
constexpr int queueCap = 500;
// m_batchLimit is reset to this after every 200, undoing any halving done by a 413.
constexpr int defaultBatchLimit = 100;
// Counted over events not yet in flight, so with 100 in flight a send is asked for only once 120
// are queued.
constexpr int sendThreshold = 20;
constexpr int flushIntervalSeconds = 30;
// Back-off without a Retry-After header doubles from here up to the longest: 60, 120, 240, 480,
// then 900 from then on.
constexpr int firstBackOffSeconds = 60;
constexpr int longestBackOffSeconds = 900;
// A server's Retry-After is honoured up to a day; beyond that it is more likely a fault than a plan.
constexpr qint64 longestRetryAfterSeconds = 86400;
// Thirty minutes: coming back to the active state after at least this long away counts as a fresh
// app_opened.
constexpr qint64 longAbsenceMs = 1800000;
constexpr int transferTimeoutMs = 20000;
// The answer lists at most the dropped events of a batch; this is far above any real one.
constexpr qint64 maximumReplyBytes = qint64(1) << 20;

// The seconds a "Retry-After" header asks for, 0 when it gives no positive number of seconds
// (absent, an HTTP date, a negative or malformed value).
qint64 retryAfterSeconds(const QByteArray &header)
{
    // Surrounding whitespace is ignored, so " 120 " gives 120.
    const QByteArray text = header.trimmed();
    // Rejecting anything but digits turns away "-5", "1.5" and HTTP dates before conversion; empty
    // text also gives 0.
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Only digits, so a failed conversion means a number beyond 64 bits: as long as we allow.
    return ok ? std::min(value, longestRetryAfterSeconds) : longestRetryAfterSeconds;
}

} // namespace

// Sending is on only when the origin is allowed, and that is fixed for the object's life. The
// state file is loaded before the flush timer starts, so no send runs on a half-loaded queue.
Analytics::Analytics(
    const QSharedPointer<ApplicationSettingsModel> &settings, QObject *parent, const QUrl &eventsOrigin)
    : QObject(parent)
    , m_settings(settings)
    , m_dataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
    , m_statePath(m_dataFolder + QStringLiteral("/analytics.json"))
    , m_eventsOrigin(eventsOrigin)
    , m_sendingEnabled(originIsAllowed(eventsOrigin))
    , m_clock(&QDateTime::currentMSecsSinceEpoch)
{
    // Goes through seconds() so setSecondLength can shrink it; at the default 1000 ms per second
    // this is 30000 ms.
    m_flushTimer.setInterval(seconds(flushIntervalSeconds));
    // Single-shot: each failed reply arms it once with its own delay, and send stops it.
    m_retryTimer.setSingleShot(true);

    if (!m_sendingEnabled) {
        // An empty origin is a build without analytics; any other refused origin is a mistake.
        if (!eventsOrigin.isEmpty())
            qWarning().noquote() << "Analytics: events origin refused:" << eventsOrigin.toString();
        qInfo() << "Analytics off in this build; events are logged, not sent";
    }

    removeLeftoverSaveFiles(m_dataFolder, { QFileInfo(m_statePath).fileName() });
    loadState();

    connect(&m_network, &QNetworkAccessManager::finished, this, &Analytics::onReply);
    connect(&m_flushTimer, &QTimer::timeout, this, &Analytics::flushIfIdle);
    // A retry goes straight to send; send itself still refuses while a request is out or the queue
    // is empty.
    connect(&m_retryTimer, &QTimer::timeout, this, &Analytics::send);
    // A process with only a core application (a service helper, a test) has no application state.
    if (auto *guiApplication = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(guiApplication, &QGuiApplication::applicationStateChanged, this, &Analytics::onApplicationStateChanged);
    // A theme change only queues the theme properties; they go out on the next tracked event.
    connect(m_settings.data(), &ApplicationSettingsModel::darkThemeChanged, this,
        [this] { setUserProperties(themeProperties()); });

    // The stored user name becomes a hashed id; an empty name leaves no user id.
    setUserId(m_settings->value(QStringLiteral("username")).toString());

    m_flushTimer.start();
}

Analytics::~Analytics()
{
    // Replies torn down with the manager must not reach a half-destroyed object.
    m_network.disconnect(this);
}

QUrl Analytics::defaultEventsOrigin()
{
    return QUrl(QString::fromUtf8(marlune::build::eventsOrigin));
}

// The catalogue check only warns: unknown events and properties are still queued. With sending
// off, the event is logged and nothing is queued or saved.
void Analytics::track(const QString &event, const QVariantMap &properties)
{
    if (!AnalyticsEvent::isKnownEvent(event)) {
        qWarning().noquote() << "Analytics: event not in the catalogue:" << event;
    } else {
        const QStringList unknown = AnalyticsEvent::unknownProperties(event, properties);
        if (!unknown.isEmpty())
            qWarning().noquote() << "Analytics: properties not in the catalogue of" << event << "-"
                                 << unknown.join(QStringLiteral(", "));
    }

    if (!m_sendingEnabled) {
        qInfo().noquote() << "Analytics (not sent):" << event << properties;
        return;
    }

    AnalyticsEvent record(event, properties);
    record.setTime(now());
    // Pending user properties ride on this one event and are cleared, so each set goes out once.
    if (!m_pendingUserProperties.isEmpty()) {
        record.setUserProperties(m_pendingUserProperties);
        m_pendingUserProperties.clear();
    }
    const QString deviceId = m_settings->value(QStringLiteral("deviceid")).toString();
    if (deviceId.isEmpty())
        qWarning() << "Analytics: no device id in the settings";
    // An empty device id is not refused; the event goes out with it as it is.
    record.setDeviceId(deviceId);
    record.setUserId(m_userId);

    m_queue.append(record.toJson());
    // The oldest event not on its way goes first, so a batch in flight stays at the front.
    while (m_queue.size() > queueCap)
        m_queue.removeAt(std::min<qsizetype>(m_inFlightCount, m_queue.size() - 1));
    // Saved at once, so an event survives a crash before any send.
    saveState();

    qDebug().noquote() << "Analytics:" << event << properties << "queued" << m_queue.size();

    // flushIfIdle still does nothing while a batch is out or a retry is waiting.
    if (m_queue.size() - m_inFlightCount >= sendThreshold)
        flushIfIdle();
}

void Analytics::track(const QString &event)
{
    track(event, {});
}

// Merges into the pending map: a later call overwrites the same keys, and the others stay until
// the next tracked event takes them.
void Analytics::setUserProperties(const QVariantMap &properties)
{
    const QStringList unknown = AnalyticsEvent::unknownUserProperties(properties);
    if (!unknown.isEmpty())
        qWarning().noquote() << "Analytics: user properties not in the catalogue:"
                             << unknown.join(QStringLiteral(", "));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        m_pendingUserProperties.insert(it.key(), it.value());
}

void Analytics::clearUser()
{
    // After the id is cleared, the theme properties are queued again so the next event still
    // carries them.
    m_userId.clear();
    setCrashReportUser(QString());
    setUserProperties(themeProperties());
}

void Analytics::setUserId(const QString &userName)
{
    // Trimmed and lower-cased before hashing, so "User " and "user" give the same id: 64 lowercase
    // hex characters of a SHA-256.
    const QString name = userName.trimmed();
    if (name.isEmpty()) {
        m_userId.clear();
        setCrashReportUser(QString());
        return;
    }
    m_userId
        = QString::fromLatin1(QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha256).toHex());
    setCrashReportUser(m_userId);
}

void Analytics::updateUserProperties(bool loggedIn)
{
    // Any nonzero stealth setting reports the protocol as amneziawg, zero as wireguard.
    const bool stealth = m_settings->value(QStringLiteral("stealthconnection")).toInt() != 0;
    QVariantMap properties {
        { QStringLiteral("logged_in"), loggedIn },
        { QStringLiteral("protocol"), stealth ? QStringLiteral("amneziawg") : QStringLiteral("wireguard") },
        { QStringLiteral("stealth"), stealth },
        { QStringLiteral("always_on"), m_settings->value(QStringLiteral("autoconnect")).toInt() != 0 },
        { QStringLiteral("favorites_count"),
            int(m_settings->value(QStringLiteral("favouriteservers")).toStringList().size()) },
        { QStringLiteral("app_version"), buildVersion() },
    };
    properties.insert(themeProperties());
    setUserProperties(properties);
}

QVariantMap Analytics::themeProperties() const
{
    QString theme;
    // 1 is light, 2 is dark, and any other stored value, 0 included, counts as system. theme_shown
    // gives the look actually in use, so "system" still shows as light or dark.
    switch (m_settings->value(QStringLiteral("theme")).toInt()) {
    case 1:
        theme = QStringLiteral("light");
        break;
    case 2:
        theme = QStringLiteral("dark");
        break;
    default:
        theme = QStringLiteral("system");
        break;
    }
    return {
        { QStringLiteral("theme"), theme },
        { QStringLiteral("theme_shown"), m_settings->darkTheme() ? QStringLiteral("dark") : QStringLiteral("light") },
    };
}

void Analytics::recordStartup()
{
    // update_installed needs a recorded earlier version that differs; the first run after a clean
    // install has none, so no event goes out.
    if (!m_lastVersion.isEmpty() && m_lastVersion != buildVersion())
        track(QStringLiteral("update_installed"),
            { { QStringLiteral("from_version"), m_lastVersion }, { QStringLiteral("to_version"), buildVersion() } });
    m_lastVersion = buildVersion();

    // A cached login reply means an account has signed in on this machine before (a reinstall).
    const bool firstOpen = !m_firstOpenSent && !QFile::exists(m_dataFolder + QStringLiteral("/ServerSettings.json"));
    m_firstOpenSent = true;
    // The event's own save keeps the version and the first open with it.
    track(QStringLiteral("app_opened"), { { QStringLiteral("first_open"), firstOpen } });
}

// Saves the queue first, cancels a pending retry and sends if idle, then runs a local event loop
// until the reply finishes or the time runs out. A reply still open is aborted; its events were in
// the state file saved above and are dropped only by an answer.
void Analytics::flush(int milliseconds)
{
    if (!m_sendingEnabled || m_queue.isEmpty())
        return;
    saveState();
    m_retryTimer.stop();
    if (!m_inFlight)
        send();
    if (!m_inFlight)
        return;

    QEventLoop loop;
    connect(m_inFlight, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    if (m_inFlight)
        m_inFlight->abort();
}

void Analytics::flushIfIdle()
{
    // Idle means no request out and no retry armed, so the 30-second timer never cuts a back-off
    // short.
    if (m_sendingEnabled && !m_inFlight && !m_queue.isEmpty() && !m_retryTimer.isActive())
        send();
}

void Analytics::loadState()
{
    QFile file(m_statePath);
    // A missing file leaves the empty queue and the defaults.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        qWarning() << "Analytics state unreadable, starting over:" << m_statePath;
        return;
    }
    const QJsonObject state = document.object();
    // Only objects are events; anything else in a damaged file would be posted as garbage.
    const QJsonArray events = state.value(QStringLiteral("events")).toArray();
    for (const QJsonValue &event : events) {
        if (event.isObject())
            m_queue.append(event);
    }
    m_lastVersion = state.value(QStringLiteral("last_version")).toString();
    m_firstOpenSent = state.value(QStringLiteral("first_open_sent")).toBool(false);
    // Trimming from the front keeps the newest 500 events of an oversized file.
    while (m_queue.size() > queueCap)
        m_queue.removeFirst();
}

void Analytics::saveState()
{
    if (!m_sendingEnabled)
        return;
    // The whole queue is rewritten each time, with the version and first-open flag; a failed save
    // is only logged and the queue in memory stays as it is.
    const QJsonObject state {
        { QStringLiteral("events"), m_queue },
        { QStringLiteral("last_version"), m_lastVersion },
        { QStringLiteral("first_open_sent"), m_firstOpenSent },
    };
    QString error;
    if (saveFileAtomically(m_statePath, QJsonDocument(state).toJson(QJsonDocument::Compact), error)
        != SaveFailure::None)
        qWarning().noquote() << "Analytics state not saved:" << error;
}

void Analytics::dropHead(int n)
{
    // Stops at an empty queue, so an n larger than the queue just empties it.
    for (int i = 0; i < n && !m_queue.isEmpty(); ++i)
        m_queue.removeFirst();
}

void Analytics::setSecondLength(int milliseconds)
{
    // Clamped to at least 1 ms. The flush interval is set again because it was computed with the
    // old length; the retry timer gets the new length at its next start.
    m_secondLength = std::max(1, milliseconds);
    m_flushTimer.setInterval(seconds(flushIntervalSeconds));
}

void Analytics::send()
{
    m_retryTimer.stop();
    if (!m_sendingEnabled || m_inFlight || m_queue.isEmpty())
        return;

    // The batch is the first n events, with n = min(batch limit, queue size); they stay queued
    // until onReply, and m_inFlightCount marks them so track's eviction passes them by.
    const int n = int(std::min<qsizetype>(m_batchLimit, m_queue.size()));
    m_inFlightCount = n;
    QJsonArray batch;
    for (int i = 0; i < n; ++i)
        batch.append(m_queue.at(i));

    const QNetworkRequest request
        = marlune::jsonRequest(marlune::serviceUrl(m_eventsOrigin, QStringLiteral("/v1/events")), transferTimeoutMs);
    const QJsonObject body { { QStringLiteral("events"), batch } };
    m_inFlight = m_network.post(request, marlune::jsonBody(body, QJsonDocument::Compact));
    // The answer only lists dropped events, so anything above 1 MiB is cut off.
    marlune::capReplySize(m_inFlight, maximumReplyBytes);
}

void Analytics::onReply(QNetworkReply *reply)
{
    reply->deleteLater();
    // Any reply other than the current one is only scheduled for deletion.
    if (reply != m_inFlight)
        return;
    m_inFlight = nullptr;
    const int n = m_inFlightCount;
    m_inFlightCount = 0;

    // A reply past its cap or its deadline counts as no answer: the events stay queued.
    const int status = marlune::replyStatus(reply);

    // Success drops the batch, resets limit and back-off, only logs what the endpoint says it
    // dropped, and sends the next batch at once if events remain.
    if (status == 200) {
        dropHead(n);
        m_batchLimit = defaultBatchLimit;
        m_backOff = 0;
        const QJsonArray dropped
            = QJsonDocument::fromJson(marlune::replyBody(reply)).object().value(QStringLiteral("dropped")).toArray();
        if (!dropped.isEmpty())
            qWarning() << "Analytics: the Worker dropped" << dropped;
        saveState();
        if (!m_queue.isEmpty())
            send();
        return;
    }

    // Halving on 413: 100, 50, 25, 12, 6, 3, 1. The smaller limit lasts until the next 200. A
    // single event still too large is dropped by itself.
    if (status == 413) {
        if (n >= 2) {
            m_batchLimit = std::max(1, n / 2);
            send();
            return;
        }
        qWarning() << "Analytics: one event over the size limit, dropped";
        dropHead(1);
        saveState();
        return;
    }

    // Any other status from 1 to 499 except 429 is a final refusal and the batch is dropped.
    // Status 0 and 500 or above fall through to the retry.
    if (status >= 1 && status <= 499 && status != 429) {
        qWarning() << "Analytics: request refused with" << status << marlune::replyBody(reply).left(200) << ", batch of"
                   << n << "dropped";
        dropHead(n);
        saveState();
        if (!m_queue.isEmpty())
            send();
        return;
    }

    // No answer, 429 or a server error: the events stay queued for a later try.
    qint64 delay = retryAfterSeconds(reply->rawHeader("Retry-After"));
    if (delay <= 0)
        delay = m_backOff > 0 ? std::min<qint64>(2 * qint64(m_backOff), longestBackOffSeconds) : firstBackOffSeconds;
    qWarning() << "Analytics: request failed with" << status << marlune::replyFailureText(reply) << ", retry in"
               << delay << "s";
    m_backOff = int(delay);
    m_retryTimer.start(seconds(delay));
}

void Analytics::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Read through now(), so a test clock can move the absence.
    const QDateTime current = QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC);
    if (state == Qt::ApplicationActive) {
        // Only a return after at least thirty minutes away counts as an opening, with first_open
        // false; the mark is cleared either way.
        if (m_awaySince.isValid() && m_awaySince.msecsTo(current) >= longAbsenceMs)
            track(QStringLiteral("app_opened"), { { QStringLiteral("first_open"), false } });
        m_awaySince = QDateTime();
        return;
    }
    // The first moment of absence counts; later changes while away do not move it.
    if (!m_awaySince.isValid())
        m_awaySince = current;
}

int Analytics::seconds(qint64 count) const
{
    // Clamped to INT_MAX for QTimer. Example: 86400 s at 1000 ms is 86,400,000 ms, well under the
    // cap.
    return int(std::min<qint64>(count * m_secondLength, INT_MAX));
}
