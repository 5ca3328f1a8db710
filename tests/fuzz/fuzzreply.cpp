/*
 * Builds a reply that is already finished and whose content is a fixed body, so a client's reply
 * handler runs without a network; readData serves the body from m_offset until it is used up.
 */
#include "fuzzreply.h"

#include <QNetworkRequest>
#include <cstring>

namespace fuzzing {

FuzzReply::FuzzReply(const QUrl &url, int status, const QByteArray &body)
    : m_body(body)
{
    setUrl(url);
    setRequest(QNetworkRequest(url));
    setOperation(QNetworkAccessManager::PostOperation);
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    // Any status outside 200 to 299, such as 404, also reports an error.
    if (status < 200 || status > 299)
        setError(QNetworkReply::ProtocolInvalidOperationError, QStringLiteral("HTTP %1").arg(status));
    open(QIODevice::ReadOnly);
    setFinished(true);
}

qint64 FuzzReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_body.size() - m_offset);
    // -1 marks the end of the body.
    if (count <= 0)
        return -1;
    std::memcpy(data, m_body.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}

} // namespace fuzzing
