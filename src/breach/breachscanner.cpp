/*
 * Shows the report held by BreachRequests to QML: it forwards the requests' flag signals, works
 * out each property from the held report when it is read, and passes each page action on to the
 * requests unchanged. When the report changes, it sanitises the breach descriptions again, giving
 * safeDescriptions the report described last and its descriptions. It also drops the cached
 * whole-report map and reschedules a single-shot wake-up timer. That timer announces
 * checkWaitsUntil again once the time until which a check must wait has passed, so a page can
 * offer the check without polling the clock.
 */
#include "breach/breachscanner.h"

#include "breach/breachtexts.h"

#include <algorithm>

// Delegates to the other constructor with a BreachRequests of its own, built over the given
// credentials and origin.
BreachScanner::BreachScanner(CredentialsProvider credentials, QObject *parent, const QUrl &apiOrigin)
    : BreachScanner(std::make_unique<BreachRequests>(std::move(credentials), apiOrigin), parent)
{
}

// Every connection below needs m_requests already set. The wake-up timer is parented to the
// scanner and starts only from scheduleWakeUp.
BreachScanner::BreachScanner(std::unique_ptr<BreachRequests> requests, QObject *parent)
    : QObject(parent)
    , m_requests(std::move(requests))
{
    connect(m_requests.get(), &BreachRequests::reportChanged, this, &BreachScanner::onReportChanged);
    connect(m_requests.get(), &BreachRequests::tooSoonUntilChanged, this, &BreachScanner::onTooSoonUntilChanged);
    connect(m_requests.get(), &BreachRequests::isLoadingChanged, this, &BreachScanner::isLoadingChanged);
    connect(m_requests.get(), &BreachRequests::isSavingChanged, this, &BreachScanner::isSavingChanged);
    connect(m_requests.get(), &BreachRequests::lastErrorChanged, this, &BreachScanner::lastErrorChanged);
    connect(m_requests.get(), &BreachRequests::featureToggled, this, &BreachScanner::featureToggled);

    m_wakeUpTimer.setObjectName(QStringLiteral("wakeUpTimer"));
    m_wakeUpTimer.setParent(this);
    m_wakeUpTimer.setSingleShot(true);
    connect(&m_wakeUpTimer, &QTimer::timeout, this, &BreachScanner::onWakeUpTimeout);
}

BreachScanner::~BreachScanner()
{
    // The requests outlive the rest of the scanner: nothing they still say may reach it.
    m_requests->disconnect(this);
}

int BreachScanner::state() const
{
    // Gives -1 while no report is held, otherwise the state's enum value as an int.
    return heldReport() ? int(reportState(*heldReport())) : -1;
}

QString BreachScanner::stateName() const
{
    return heldReport() ? ::stateName(reportState(*heldReport())) : QString();
}

QVariantMap BreachScanner::report() const
{
    // The map is built only on the first read after each report change, because onReportChanged
    // resets the cache; a missing report caches an empty map and logs nothing.
    if (!m_reportMap) {
        const BreachReport *held = heldReport();
        m_reportMap = held ? reportToMap(*held, m_safeDescriptions) : QVariantMap();
        // Costly with a long report, the more so once QML copies it: the log tells who asks.
        if (held)
            qDebug().noquote()
                << QStringLiteral("Breach scanner report mapped whole, %1 breaches").arg(held->breaches.size());
    }
    return *m_reportMap;
}

int BreachScanner::unreviewedCount() const
{
    return heldReport() ? unreviewedBreaches(*heldReport()) : 0;
}

QString BreachScanner::email() const
{
    return heldReport() ? heldReport()->email : QString();
}

QVariantMap BreachScanner::watch() const
{
    return heldReport() ? watchToMap(*heldReport()) : QVariantMap();
}

QVariantMap BreachScanner::nextToReview() const
{
    const BreachReport *held = heldReport();
    const BreachRecord *next = held ? firstUnreviewedBreach(*held) : nullptr;
    if (!next)
        return QVariantMap();
    // The pointer difference is the breach's index in the report, which is also the index of its
    // sanitised description; value() gives an empty string if the list holds fewer entries.
    return breachToMap(*next, m_safeDescriptions.value(next - held->breaches.constData()));
}

QString BreachScanner::lastErrorName() const
{
    // The trailing return covers an int outside the enum's five values.
    switch (m_requests->lastError()) {
    case BreachRequests::NoError:
        return QString();
    case BreachRequests::NoConnection:
        return QStringLiteral("noConnection");
    case BreachRequests::TooSoon:
        return QStringLiteral("tooSoon");
    case BreachRequests::NotSignedIn:
        return QStringLiteral("notSignedIn");
    case BreachRequests::Unknown:
        return QStringLiteral("unknown");
    }
    return QString();
}

QDateTime BreachScanner::checkWaitsUntil() const
{
    // The report's own check time wins whenever it is valid; the server's refusal counts only
    // while it still lies ahead. For example, at 10:00 with no valid time from the report and a
    // refusal until 10:30 this gives 10:30, and at 10:31 it gives an invalid time.
    const QDateTime current = now();
    if (const BreachReport *report = heldReport()) {
        const QDateTime canCheckAt = reportCanCheckAt(*report, current);
        if (canCheckAt.isValid())
            return canCheckAt;
    }
    const QDateTime refusedUntil = m_requests->tooSoonUntil();
    if (refusedUntil.isValid() && refusedUntil > current)
        return refusedUntil;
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
    m_requests->refresh();
}

void BreachScanner::check()
{
    m_requests->check();
}

void BreachScanner::setEnabled(bool on)
{
    m_requests->setEnabled(on);
}

void BreachScanner::setEmailAlerts(bool on)
{
    m_requests->setEmailAlerts(on);
}

void BreachScanner::setReviewed(const QString &name, bool reviewed)
{
    m_requests->setReviewed(name, reviewed);
}

void BreachScanner::markAllReviewed()
{
    m_requests->markAllReviewed();
}

void BreachScanner::clear()
{
    m_requests->clear();
}

QVariantMap BreachScanner::breach(const QString &name) const
{
    const BreachReport *held = heldReport();
    const BreachRecord *found = held ? findBreach(*held, name) : nullptr;
    if (!found)
        return QVariantMap();
    return breachToMap(*found, m_safeDescriptions.value(found - held->breaches.constData()));
}

int BreachScanner::breachCount() const
{
    return heldReport() ? int(heldReport()->breaches.size()) : 0;
}

QVariantMap BreachScanner::breachAt(int index) const
{
    const BreachReport *held = heldReport();
    // An index outside the breach list gives an empty map, the same as having no report at all.
    if (!held || index < 0 || index >= held->breaches.size())
        return QVariantMap();
    return breachToMap(held->breaches.at(index), m_safeDescriptions.value(index));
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

QString BreachScanner::dataLine(const QStringList &dataClasses, int moreDataClasses) const
{
    return BreachTexts::dataLine(dataClasses, moreDataClasses);
}

QVariantList BreachScanner::exposed() const
{
    return heldReport() ? exposedDataClasses(*heldReport()) : QVariantList();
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

void BreachScanner::onReportChanged()
{
    const BreachReport *report = heldReport();
    // This must run before m_described is overwritten, because safeDescriptions is given the
    // previous report and its descriptions next to the new one.
    m_safeDescriptions
        = report ? safeDescriptions(*report, m_described ? &*m_described : nullptr, m_safeDescriptions) : QStringList();
    m_described = report ? std::optional<BreachReport>(*report) : std::nullopt;
    // The cached map belongs to the old report; the next call to report() rebuilds it.
    m_reportMap.reset();
    emit reportChanged();
    // The report's own check time feeds checkWaitsUntil, so every report change can move it.
    emit checkWaitsUntilChanged();
    scheduleWakeUp();
}

void BreachScanner::onTooSoonUntilChanged()
{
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
    // The timer wakes half a second after the wait ends, held between 0.5 s and one day. A wait
    // ending in 90 s wakes after 90,500 ms, and one ending two days ahead wakes after a day and
    // reschedules. The upper bound also keeps the value inside int.
    const qint64 ms = now().msecsTo(until) + 500;
    m_wakeUpTimer.start(int(std::clamp<qint64>(ms, 500, 86'400'000)));
}

void BreachScanner::onWakeUpTimeout()
{
    // When the wait has ended, checkWaitsUntil now gives an invalid time, so this new announcement
    // lets the page enable the check, and scheduleWakeUp stops the timer.
    emit checkWaitsUntilChanged();
    scheduleWakeUp();
}
