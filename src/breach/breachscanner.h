#pragma once

#include "breach/breachreport.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

class QNetworkReply;

// The breach scanner of the account's e-mail address: reads the breach report from the account
// API, asks for checks, changes the watch settings and the review of breaches, polls while the
// server checks, and gives the pages the report and its texts. GUI thread only.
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

    enum Error : int {
        NoError = 0,
        NoConnection = 1,
        TooSoon = 2,
        NotSignedIn = 3,
        Unknown = 4,
    };
    Q_ENUM(Error)

    // The four breach endpoints of the account API.
    enum RequestKind : int {
        List = 0,
        Check = 1,
        Settings = 2,
        Ack = 3,
    };

    // Why a request was sent: it decides how its answer is applied.
    enum class ScanAction : int {
        Refresh = 0,
        Poll = 1,
        Check = 2,
        SetEnabled = 3,
        SetEmailAlerts = 4,
        Ack = 5,
    };

    // (user name, password) of the account; empty texts while signed out.
    using CredentialsProvider = std::function<QPair<QString, QString>()>;

    static constexpr int pollIntervalMs = 5000;
    static constexpr int transferTimeoutMs = 30000;

    // An origin the client may not talk to is refused: every request then fails as a network
    // failure.
    BreachScanner(CredentialsProvider credentials, QObject *parent = nullptr, const QUrl &apiOrigin = QUrl());
    ~BreachScanner() override;

    QVariantMap report() const;
    bool hasReport() const { return m_report.has_value(); }
    int state() const;
    QString stateName() const;
    int unreviewedCount() const;
    QString email() const;
    QVariantMap watch() const;
    // The first breach not reviewed yet, in report order; empty when every breach is reviewed.
    QVariantMap nextToReview() const;
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }
    int lastError() const { return m_lastError; }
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
    Q_INVOKABLE QString dataLine(const QStringList &dataClasses) const;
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

signals:
    void reportChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void lastErrorChanged();
    void checkWaitsUntilChanged();
    void featureToggled(bool on);

protected:
    // Sends one request; its reply is linked to the request id. Tests record it instead.
    virtual void post(RequestKind kind, const QJsonObject &body, int id);
    // Every time comparison goes through it, in UTC.
    virtual QDateTime now() const;

    // A status of -1 means signed out, 0 no HTTP answer at all.
    void handleAnswer(int id, int status, const QByteArray &body);
    void onPollTimeout();
    void onWakeUpTimeout();
    // A seam for tests, which cannot wait for the real time-out.
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

private:
    struct PendingRequest
    {
        ScanAction action = ScanAction::Refresh;
        bool on = false;
        quint64 generation = 0;
        RequestKind kind = List;
        // Its id, in the order the requests were sent.
        int order = 0;
        // How many changes had been answered with a report when it was sent.
        quint64 changesShown = 0;
    };

    struct ScanAnswer
    {
        std::optional<BreachReport> report;
        Error error = NoError;
        QDateTime waitUntil;
    };

    int sendRequest(PendingRequest request, RequestKind kind, QJsonObject body);
    void onReplyFinished(QNetworkReply *reply);
    void applyAnswer(const PendingRequest &request, const ScanAnswer &answer);
    void applyResult(const PendingRequest &request, const ScanAnswer &answer);
    void showReport(const BreachReport &report);
    static bool isChange(ScanAction action) { return action != ScanAction::Refresh && action != ScanAction::Poll; }
    void startPollingIfPending();
    void setReport(const std::optional<BreachReport> &report);
    void setCheckWaitsUntil(const QDateTime &time);
    void scheduleWakeUp();
    void setLoading(bool loading);
    void setSaving(bool saving);
    void setLastError(Error error);
    void sendRefresh();
    const BreachReport *heldReport() const { return m_report ? &*m_report : nullptr; }

    CredentialsProvider m_credentials;
    QNetworkAccessManager m_network;
    const QUrl m_origin;
    QHash<QNetworkReply *, int> m_pendingByReply;
    QHash<int, PendingRequest> m_pendingById;
    int m_nextRequestId = 1;
    // A report read sent up to this order may have been read before the held report was made: its
    // answer is dropped.
    int m_staleReadsUpTo = 0;
    // Changes answered with a report so far: a change that sees this grow while it is in flight may
    // have been handled before the one answered.
    quint64 m_changesShown = 0;
    quint64 m_generation = 0;
    std::optional<BreachReport> m_report;
    // The report's descriptions sanitised once as it arrived, in breach order.
    QStringList m_safeDescriptions;
    // The whole report as one map, built at its first read: the pages read its parts instead.
    mutable std::optional<QVariantMap> m_reportMap;
    bool m_isLoading = false;
    bool m_isSaving = false;
    Error m_lastError = NoError;
    QDateTime m_tooSoonUntil;
    // The order of the refresh in flight, 0 when none.
    int m_refreshInFlight = 0;
    bool m_pollInFlight = false;
    QTimer m_pollTimer;
    QTimer m_wakeUpTimer;
    int m_transferTimeoutMs = transferTimeoutMs;
};
