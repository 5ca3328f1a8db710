#pragma once

#include "breach/breachreport.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkReply;

// The breach requests to the account API and what their answers leave: reads the breach report,
// asks for checks, changes the watch settings and the review of breaches, polls while the server
// checks, and keeps the report last received with the flags the pages show (loading, saving, the
// last error, the time until which checks are refused). BreachScanner gives all of it to QML. GUI
// thread only.
class BreachRequests : public QObject
{
    Q_OBJECT

public:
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
    explicit BreachRequests(CredentialsProvider credentials, const QUrl &apiOrigin = QUrl(), QObject *parent = nullptr);
    ~BreachRequests() override;

    // The report last received, or none.
    const BreachReport *report() const { return m_report ? &*m_report : nullptr; }
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }
    Error lastError() const { return m_lastError; }
    // Until when the server refused a check on request; invalid when it did not.
    QDateTime tooSoonUntil() const { return m_tooSoonUntil; }
    // Every time comparison of the scanner goes through it, in UTC.
    virtual QDateTime now() const;

    void refresh();
    void check();
    void setEnabled(bool on);
    void setEmailAlerts(bool on);
    void setReviewed(const QString &name, bool reviewed);
    void markAllReviewed();
    // Forgets everything (sign-out): answers still on their way are dropped.
    void clear();

    // A seam for tests, which cannot wait for the real time-out.
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

signals:
    // A report was set or dropped; every answer with a report sets it, the same or not.
    void reportChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void lastErrorChanged();
    void tooSoonUntilChanged();
    void featureToggled(bool on);

protected:
    // Sends one request; its reply is linked to the request id. Tests record it instead.
    virtual void post(RequestKind kind, const QJsonObject &body, int id);

    // A status of -1 means signed out, 0 no HTTP answer at all.
    void handleAnswer(int id, int status, const QByteArray &body);
    void onPollTimeout();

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
    void setTooSoonUntil(const QDateTime &time);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void setLastError(Error error);
    void sendRefresh();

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
    bool m_isLoading = false;
    bool m_isSaving = false;
    Error m_lastError = NoError;
    QDateTime m_tooSoonUntil;
    // The order of the refresh in flight, 0 when none.
    int m_refreshInFlight = 0;
    bool m_pollInFlight = false;
    QTimer m_pollTimer;
    int m_transferTimeoutMs = transferTimeoutMs;
};
