#include "core/replysizecap.h"

#include <QDebug>
#include <QNetworkReply>
#include <QString>

namespace {

// The cap a reply was given, and the mark of one that passed it.
constexpr char sizeCapProperty[] = "marluneSizeCap";
constexpr char passedCapProperty[] = "marluneSizeCapPassed";

qint64 sizeCap(const QNetworkReply *reply)
{
    bool ok = false;
    const qint64 cap = reply->property(sizeCapProperty).toLongLong(&ok);
    return ok ? cap : -1;
}

QString shownUrl(const QNetworkReply *reply)
{
    return reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

namespace marlune {

void capReplySize(QNetworkReply *reply, qint64 maximumBytes)
{
    reply->setProperty(sizeCapProperty, maximumBytes);
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, maximumBytes](qint64 received, qint64 total) {
            if ((received <= maximumBytes && total <= maximumBytes) || reply->property(passedCapProperty).toBool())
                return;
            reply->setProperty(passedCapProperty, true);
            qWarning().noquote() << QStringLiteral("The reply from %1 is cut: it is larger than its cap of %2 bytes")
                                        .arg(shownUrl(reply))
                                        .arg(maximumBytes);
            reply->abort();
        });
}

bool replyPassedSizeCap(const QNetworkReply *reply)
{
    if (reply->property(passedCapProperty).toBool())
        return true;
    const qint64 cap = sizeCap(reply);
    return cap >= 0 && reply->isOpen() && reply->bytesAvailable() > cap;
}

bool replyFailed(const QNetworkReply *reply)
{
    return reply->error() != QNetworkReply::NoError || replyPassedSizeCap(reply);
}

int replyStatus(const QNetworkReply *reply)
{
    if (replyPassedSizeCap(reply) || reply->error() == QNetworkReply::OperationCanceledError)
        return 0;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString replyFailureText(const QNetworkReply *reply)
{
    if (replyPassedSizeCap(reply))
        return QStringLiteral("the reply is larger than its cap of %1 bytes").arg(sizeCap(reply));
    const int timeoutMs = reply->request().transferTimeout();
    if (reply->error() == QNetworkReply::OperationCanceledError && timeoutMs > 0)
        return QStringLiteral("no data came for %1 s, the transfer time-out").arg(timeoutMs / 1000.0);
    return reply->errorString();
}

} // namespace marlune
