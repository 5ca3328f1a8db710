#include "core/platform/crashsdk/envelopeuploader.h"

#include "core/clientidentity.h"
#include "core/platform/crashsdk/retryafter.h"
#include "core/replysizecap.h"
#include "core/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace {
// An envelope of ours is a few hundred kilobytes at most; a bigger file is not one.
constexpr qint64 maximumEnvelopeBytes = 4 << 20;
constexpr int transferTimeoutMs = 30000;
// The collector answers with an id; nothing of its answer is read.
constexpr qint64 maximumAnswerBytes = 64 * 1024;
// A wait asked for without a usable time; a longer one than a day is more likely a fault than a plan.
constexpr qint64 defaultWaitSeconds = 60;
constexpr qint64 longestWaitSeconds = 86400;
} // namespace

EnvelopeUploader::EnvelopeUploader(
    const QString &pendingFolder, const QString &waitFile, const QUrl &endpoint, const QByteArray &authorization)
    : m_pendingFolder(pendingFolder)
    , m_waitFile(waitFile)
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
    if (!url.isValid() || !projectMatch.hasMatch() || !key.match(url.userName()).hasMatch() || !url.password().isEmpty()
        || !url.query().isEmpty() || !url.fragment().isEmpty())
        return false;

    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(url.port());
    if (!originIsAllowed(origin))
        return false;
    endpoint = origin;
    endpoint.setPath(QStringLiteral("/api/%1/envelope/").arg(projectMatch.captured(1)));
    authorization
        = "Sentry sentry_version=7, sentry_client=marlune-crashreport/1.0, sentry_key=" + url.userName().toLatin1();
    return true;
}

void EnvelopeUploader::uploadPending()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        m_resumeTimer = new QTimer(this);
        m_resumeTimer->setSingleShot(true);
        connect(m_resumeTimer, &QTimer::timeout, this, &EnvelopeUploader::uploadPending);
        // A wait an earlier run was asked for.
        QFile file(m_waitFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QDateTime time = QDateTime::fromString(QString::fromLatin1(file.read(64)).trimmed(), Qt::ISODate);
            if (time.isValid() && time > QDateTime::currentDateTimeUtc())
                waitUntil(time);
        }
    }
    // The one in flight picks up the rest when it is done; the end of a wait does too.
    if (m_busy || m_resumeTimer->isActive())
        return;

    const QStringList names
        = QDir(m_pendingFolder).entryList({ QStringLiteral("*.envelope") }, QDir::Files, QDir::Time);
    for (const QString &name : names) {
        const QString path = m_pendingFolder + QLatin1Char('/') + name;
        if (m_failed.contains(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > maximumEnvelopeBytes) {
            m_failed.insert(path);
            continue;
        }
        QNetworkRequest request(m_endpoint);
        request.setTransferTimeout(transferTimeoutMs);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
        request.setRawHeader("X-Sentry-Auth", m_authorization);
        QNetworkReply *reply = m_network->post(request, file.readAll());
        marlune::capReplySize(reply, maximumAnswerBytes);
        m_busy = true;
        connect(reply, &QNetworkReply::finished, this, [this, reply, path] { onFinished(reply, path); });
        return;
    }
}

void EnvelopeUploader::onFinished(QNetworkReply *reply, const QString &path)
{
    reply->deleteLater();
    m_busy = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        QFile::remove(path);
    } else if (status == 413 || status == 400) {
        // Sent again it would be refused again, at every start.
        qWarning().noquote() << "Crash reporting: the collector refused a report"
                             << (status == 413 ? "as too large" : "as malformed")
                             << QStringLiteral("(%1), it is dropped:").arg(status) << QFileInfo(path).fileName();
        QFile::remove(path);
    } else if (status == 429 || (status == 503 && reply->hasRawHeader("Retry-After"))) {
        // The report stays; it and every other wait for the time asked, across restarts.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime latest = now.addSecs(longestWaitSeconds);
        QDateTime time = retryAfterTime(reply->rawHeader("Retry-After"), now, longestWaitSeconds).value_or(QDateTime());
        // "Now" or a time gone by, from a collector that is still refusing, would be a busy loop.
        if (!time.isValid() || time <= now)
            time = now.addSecs(defaultWaitSeconds);
        time = std::min(time, latest);
        QString error;
        if (saveFileAtomically(m_waitFile, time.toString(Qt::ISODate).toLatin1(), error) != SaveFailure::None)
            qWarning().noquote() << "Crash reporting: the time to wait could not be kept:" << error;
        waitUntil(time);
        return;
    } else {
        qWarning().noquote() << "Crash reporting: the upload of a report failed:" << reply->errorString();
        m_failed.insert(path);
    }
    uploadPending();
}

void EnvelopeUploader::waitUntil(const QDateTime &time)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A clock put back since the wait was asked for must not make it longer than the longest.
    const qint64 milliseconds = std::clamp<qint64>(now.msecsTo(time), 0, longestWaitSeconds * 1000);
    qInfo().noquote() << "Crash reporting: the collector asked to wait; reports are sent from"
                      << now.addMSecs(milliseconds).toString(Qt::ISODate);
    m_resumeTimer->start(int(milliseconds));
}
