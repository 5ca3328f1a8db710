#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Sends the crash-report SDK's pending envelopes to the ingest endpoint, one at a time, on the
// SDK's upload thread with its own network manager; an envelope goes from disk once it is taken.
class EnvelopeUploader : public QObject
{
    Q_OBJECT

public:
    EnvelopeUploader(const QString &pendingFolder, const QUrl &endpoint, const QByteArray &authorization);

    // The ingest endpoint and the authorization header of a DSN, or false when it is not usable.
    static bool endpointFromDsn(const QByteArray &dsn, QUrl &endpoint, QByteArray &authorization);

    // On the upload thread.
    void uploadPending();

private:
    void onFinished(QNetworkReply *reply, const QString &path);

    const QString m_pendingFolder;
    const QUrl m_endpoint;
    const QByteArray m_authorization;
    QNetworkAccessManager *m_network = nullptr;
    bool m_busy = false;
    // Refused this run; tried again at the next start.
    QSet<QString> m_failed;
};
