#pragma once

#include <QJsonDocument>
#include <QNetworkRequest>

class QJsonObject;
class QString;
class QUrl;

namespace marlune {

// The URL of a path on one of the service's own origins. An empty origin (one refused when the
// client was built) leaves the bare path, which no request can reach.
QUrl serviceUrl(const QUrl &origin, const QString &path);

// A JSON request to one of the service's own hosts: the content type, the client identification
// headers, and redirects followed only within the origin, since these requests carry the password,
// its digest or the user's digest. A transfer time-out of 0 sets none.
QNetworkRequest jsonRequest(const QUrl &url, int transferTimeoutMs = 0);

QByteArray jsonBody(const QJsonObject &body, QJsonDocument::JsonFormat format);

} // namespace marlune
