/*
 * Uploads crash-report envelope files from a pending folder to one endpoint, one request at a
 * time. uploadPending posts the first eligible file and sets m_busy. onFinished deletes the file
 * on a 2xx answer or records it in m_failed, then calls uploadPending again, so one call drains
 * the folder. endpointFromDsn turns a DSN into the endpoint and authorization header that the
 * constructor takes.
 */
#include "core/platform/envelopeuploader.h"

#include "core/clientidentity.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {
// An envelope of ours is a few hundred kilobytes at most; a bigger file is not one.
constexpr qint64 maximumEnvelopeBytes = 4 << 20;
// Passed to setTransferTimeout: a transfer with no data moving for 30 s is aborted, and onFinished
// then counts it as failed.
constexpr int transferTimeoutMs = 30000;
} // namespace

EnvelopeUploader::EnvelopeUploader(const QString &pendingFolder, const QUrl &endpoint, const QByteArray &authorization)
    : m_pendingFolder(pendingFolder)
    , m_endpoint(endpoint)
    , m_authorization(authorization)
{
}

bool EnvelopeUploader::endpointFromDsn(const QByteArray &dsn, QUrl &endpoint, QByteArray &authorization)
{
    const QUrl url(QString::fromUtf8(dsn), QUrl::StrictMode);
    static const QRegularExpression project(QStringLiteral("^/([0-9]+)$"));
    static const QRegularExpression key(QStringLiteral("^[0-9a-fA-F]{8,64}$"));
    const QRegularExpressionMatch projectMatch = project.match(url.path());
    // Needs a path of only digits, a user name of 8 to 64 hex digits, and no password, query or
    // fragment.
    if (!url.isValid() || !projectMatch.hasMatch() || !key.match(url.userName()).hasMatch() || !url.password().isEmpty()
        || !url.query().isEmpty() || !url.fragment().isEmpty())
        return false;

    // Keeps only the scheme, host and port, so the user name stays out of the URL and only this
    // origin has to pass originIsAllowed.
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(url.port());
    if (!originIsAllowed(origin))
        return false;
    endpoint = origin;
    // For example, a DSN path of "/42" gives the endpoint path "/api/42/envelope/".
    endpoint.setPath(QStringLiteral("/api/%1/envelope/").arg(projectMatch.captured(1)));
    authorization
        = "Sentry sentry_version=7, sentry_client=marlune-crashreport/1.0, sentry_key=" + url.userName().toLatin1();
    return true;
}

void EnvelopeUploader::uploadPending()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // Redirects may keep only the same scheme, host and port, so the report and its header
        // cannot be sent elsewhere.
        m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    // The one in flight picks up the rest when it is done.
    if (m_busy)
        return;

    const QStringList names
        = QDir(m_pendingFolder).entryList({ QStringLiteral("*.envelope") }, QDir::Files, QDir::Time);
    for (const QString &name : names) {
        const QString path = m_pendingFolder + QLatin1Char('/') + name;
        // Files that were refused or unreadable are skipped, so each file gets at most one attempt
        // per run and the chain from onFinished ends.
        if (m_failed.contains(path))
            continue;
        QFile file(path);
        // A file over 4 << 20 = 4194304 bytes is marked failed without being sent.
        if (!file.open(QIODevice::ReadOnly) || file.size() > maximumEnvelopeBytes) {
            m_failed.insert(path);
            continue;
        }
        QNetworkRequest request(m_endpoint);
        request.setTransferTimeout(transferTimeoutMs);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
        request.setRawHeader("X-Sentry-Auth", m_authorization);
        // The whole body is read before the QFile closes at return.
        QNetworkReply *reply = m_network->post(request, file.readAll());
        m_busy = true;
        connect(reply, &QNetworkReply::finished, this, [this, reply, path] { onFinished(reply, path); });
        return;
    }
}

void EnvelopeUploader::onFinished(QNetworkReply *reply, const QString &path)
{
    // Deleted later because this runs inside the reply's own finished signal.
    reply->deleteLater();
    m_busy = false;
    // Without an HTTP answer the status reads as 0 and takes the failure branch.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        QFile::remove(path);
    } else {
        qWarning().noquote() << "Crash reporting: the upload of a report failed:" << reply->errorString();
        m_failed.insert(path);
    }
    uploadPending();
}
