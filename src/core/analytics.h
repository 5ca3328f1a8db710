#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class ApplicationSettingsModel;
class QNetworkReply;

// Usage events in a queue that survives restarts and network failures, posted in batches to the
// events endpoint. Every queued event is written to "analytics.json" at once; a batch leaves the
// queue only when the endpoint has taken it or refused it for good.
class Analytics : public QObject
{
    Q_OBJECT

public:
    // The events origin is the build's unless a test hands in its own; an origin the client may
    // not talk to turns sending off.
    explicit Analytics(const QSharedPointer<ApplicationSettingsModel> &settings, QObject *parent = nullptr,
        const QUrl &eventsOrigin = defaultEventsOrigin());
    ~Analytics() override;

    static QUrl defaultEventsOrigin();

    Q_INVOKABLE void track(const QString &event, const QVariantMap &properties);
    Q_INVOKABLE void track(const QString &event);
    Q_INVOKABLE void setUserProperties(const QVariantMap &properties);
    Q_INVOKABLE void clearUser();

    void setUserId(const QString &userName);
    bool hasUserId() const { return !m_userId.isEmpty(); }
    void updateUserProperties(bool loggedIn);
    QVariantMap themeProperties() const;
    void recordStartup();

    // Waits at most `milliseconds` for one last batch; unsent events stay in the state file.
    void flush(int milliseconds);
    void flushIfIdle();
    void loadState();
    void saveState();
    void dropHead(int n);

    // Seams for tests: how long one second of the product's intervals lasts, and the clock.
    void setSecondLength(int milliseconds);
    void setClock(const std::function<qint64()> &msecsSinceEpoch) { m_clock = msecsSinceEpoch; }

    QJsonArray queue() const { return m_queue; }
    int inFlightCount() const { return m_inFlightCount; }
    int batchLimit() const { return m_batchLimit; }
    int backOffSeconds() const { return m_backOff; }
    bool retryPending() const { return m_retryTimer.isActive(); }
    int retryInterval() const { return m_retryTimer.interval(); }

public slots:
    void onReply(QNetworkReply *reply);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void send();

private:
    int seconds(qint64 count) const;
    qint64 now() const { return m_clock(); }

    QSharedPointer<ApplicationSettingsModel> m_settings;
    QNetworkAccessManager m_network;
    QTimer m_flushTimer;
    QTimer m_retryTimer;
    QString m_dataFolder;
    QString m_statePath;
    QJsonArray m_queue;
    QString m_lastVersion;
    bool m_firstOpenSent = false;
    QNetworkReply *m_inFlight = nullptr;
    int m_inFlightCount = 0;
    int m_batchLimit = 100;
    int m_backOff = 0;
    QString m_userId;
    QVariantMap m_pendingUserProperties;
    const QUrl m_eventsOrigin;
    const bool m_sendingEnabled;
    QDateTime m_awaySince;
    int m_secondLength = 1000;
    std::function<qint64()> m_clock;
};
