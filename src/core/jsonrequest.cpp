/*
 * Helpers for JSON requests to the service: a path resolved against an origin, a request preset
 * with headers, redirect policy and time-out, and the body serialised from an object.
 */
#include "core/jsonrequest.h"

#include "core/clientidentity.h"

#include <QJsonObject>
#include <QUrl>

namespace marlune {

QUrl serviceUrl(const QUrl &origin, const QString &path)
{
    // A path beginning with / replaces the origin's whole path; any other path resolves against
    // the origin's last folder.
    return origin.isEmpty() ? QUrl(path) : origin.resolved(QUrl(path));
}

QNetworkRequest jsonRequest(const QUrl &url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    setClientIdentification(request);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (transferTimeoutMs > 0)
        request.setTransferTimeout(transferTimeoutMs);
    return request;
}

QByteArray jsonBody(const QJsonObject &body, QJsonDocument::JsonFormat format)
{
    return QJsonDocument(body).toJson(format);
}

} // namespace marlune
