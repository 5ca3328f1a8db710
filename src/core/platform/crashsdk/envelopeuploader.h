#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Sends the crash-report SDK's pending envelopes to the ingest endpoint, one at a time, on the
// SDK's upload thread with its own network manager; an envelope goes from disk once it is taken,
// or once the endpoint refuses it for good (too large, malformed). When the endpoint asks to wait
// (429, or 503 with a Retry-After), nothing is sent until then, in this run or the next: the time
// is kept in a file of its own.
class EnvelopeUploader : public QObject
{
    Q_OBJECT

public:
    EnvelopeUploader(
        const QString &pendingFolder, const QString &waitFile, const QUrl &endpoint, const QByteArray &authorization);

    // The ingest endpoint and the authorization header of a DSN, or false when it is not usable.
    static bool endpointFromDsn(const QByteArray &dsn, QUrl &endpoint, QByteArray &authorization);

    // On the upload thread.
    void uploadPending();

private:
    void onFinished(QNetworkReply *reply, const QString &path);
    void waitUntil(const QDateTime &time);

    const QString m_pendingFolder;
    const QString m_waitFile;
    const QUrl m_endpoint;
    const QByteArray m_authorization;
    QNetworkAccessManager *m_network = nullptr;
    bool m_busy = false;
    QDateTime m_notBefore;
    QTimer *m_resumeTimer = nullptr;
    // Refused this run; tried again at the next start.
    QSet<QString> m_failed;
};
