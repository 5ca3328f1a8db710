#pragma once

#include "breach/breachreport.h"
#include "breach/breachrequests.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

// The breach scanner of the account's e-mail address as the pages see it: the report its requests
// (BreachRequests) hold, in the parts and maps the pages read, its texts, the requests the pages
// make, and a wake-up when a refused check may be asked again. GUI thread only.
class BreachScanner : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QVariantMap report READ report NOTIFY reportChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(int state READ state NOTIFY reportChanged)
    Q_PROPERTY(QString stateName READ stateName NOTIFY reportChanged)
    Q_PROPERTY(int unreviewedCount READ unreviewedCount NOTIFY reportChanged)
    // The parts of the report a page shows, each small: reading the whole report from QML copies
    // every breach, which with thousands of them holds the window at every answer.
    Q_PROPERTY(QString email READ email NOTIFY reportChanged)
    Q_PROPERTY(QVariantMap watch READ watch NOTIFY reportChanged)
    Q_PROPERTY(QVariantMap nextToReview READ nextToReview NOTIFY reportChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(int lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QString lastErrorName READ lastErrorName NOTIFY lastErrorChanged)
    Q_PROPERTY(QDateTime checkWaitsUntil READ checkWaitsUntil NOTIFY checkWaitsUntilChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY reportChanged)
    Q_PROPERTY(QString resultDotRole READ resultDotRole NOTIFY reportChanged)
    Q_PROPERTY(QString resultTextRole READ resultTextRole NOTIFY reportChanged)

public:
    using State = Breach::State;
    using Error = BreachRequests::Error;
    using CredentialsProvider = BreachRequests::CredentialsProvider;

    // An origin the client may not talk to is refused: every request then fails as a network
    // failure.
    BreachScanner(CredentialsProvider credentials, QObject *parent = nullptr, const QUrl &apiOrigin = QUrl());
    // Over requests of the caller's making (a test's, which records them).
    explicit BreachScanner(std::unique_ptr<BreachRequests> requests, QObject *parent = nullptr);
    ~BreachScanner() override;

    QVariantMap report() const;
    bool hasReport() const { return m_requests->report() != nullptr; }
    int state() const;
    QString stateName() const;
    int unreviewedCount() const;
    QString email() const;
    QVariantMap watch() const;
    // The first breach not reviewed yet, in report order; empty when every breach is reviewed.
    QVariantMap nextToReview() const;
    bool isLoading() const { return m_requests->isLoading(); }
    bool isSaving() const { return m_requests->isSaving(); }
    int lastError() const { return m_requests->lastError(); }
    QString lastErrorName() const;
    QDateTime checkWaitsUntil() const;
    QString resultText() const;
    QString resultDotRole() const;
    QString resultTextRole() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void check();
    Q_INVOKABLE void setEnabled(bool on);
    Q_INVOKABLE void setEmailAlerts(bool on);
    Q_INVOKABLE void setReviewed(const QString &name, bool reviewed);
    Q_INVOKABLE void markAllReviewed();
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantMap breach(const QString &name) const;
    // One row of the report's breaches, and how many there are: a long list reads the rows it shows
    // instead of the whole report, which QML would copy at every read.
    Q_INVOKABLE int breachCount() const;
    Q_INVOKABLE QVariantMap breachAt(int index) const;
    Q_INVOKABLE QString foundIn(int count) const;
    Q_INVOKABLE QString notReviewedCount(int count) const;
    Q_INVOKABLE QString dataClassName(const QString &name) const;
    Q_INVOKABLE QString dataClassInSentence(const QString &name) const;
    Q_INVOKABLE bool isSensitive(const QString &name) const;
    // The data classes the report left out of the list (a breach's "moreDataClasses") count among
    // the rest.
    Q_INVOKABLE QString dataLine(const QStringList &dataClasses, int moreDataClasses = 0) const;
    Q_INVOKABLE QVariantList exposed() const;
    Q_INVOKABLE QStringList tipsForBreach(const QString &name) const;
    Q_INVOKABLE QStringList tipsForAll() const;
    Q_INVOKABLE QString nextTip(const QString &name) const;
    Q_INVOKABLE QString monthText(const QString &day) const;
    Q_INVOKABLE QString longDayText(const QString &day) const;
    Q_INVOKABLE QString relativeText(const QDateTime &date) const;
    Q_INVOKABLE QString instantText(const QString &instant) const;
    Q_INVOKABLE QString timeText(const QDateTime &date) const;
    Q_INVOKABLE QString compactNumber(double value) const;
    Q_INVOKABLE QString fullNumber(double value) const;
    Q_INVOKABLE QString checkTimes() const;
    Q_INVOKABLE QString firstCheckText() const;

    // Every time comparison goes through the requests' clock, in UTC.
    QDateTime now() const { return m_requests->now(); }

signals:
    void reportChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void lastErrorChanged();
    void checkWaitsUntilChanged();
    void featureToggled(bool on);

protected:
    // A seam for tests, which cannot wait for the real time-out.
    void setTransferTimeout(int milliseconds) { m_requests->setTransferTimeout(milliseconds); }
    void onWakeUpTimeout();

private:
    void onReportChanged();
    void onTooSoonUntilChanged();
    void scheduleWakeUp();
    const BreachReport *heldReport() const { return m_requests->report(); }

    // Declared first, so that it goes last.
    const std::unique_ptr<BreachRequests> m_requests;
    // The report whose descriptions m_safeDescriptions holds (a shallow copy), and those descriptions
    // sanitised once as it arrived, in breach order.
    std::optional<BreachReport> m_described;
    QStringList m_safeDescriptions;
    // The whole report as one map, built at its first read: the pages read its parts instead.
    mutable std::optional<QVariantMap> m_reportMap;
    QTimer m_wakeUpTimer;
};
