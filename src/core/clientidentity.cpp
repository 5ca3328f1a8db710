/*
 * Tells servers which build is calling and decides which origins the client may reach. Version,
 * channel and platform are fixed strings for this build and go out as three raw headers; an origin
 * passes only if it has a host and is https, or is http to localhost or a loopback address.
 */
#include "core/clientidentity.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QUrl>

QString buildVersion()
{
    return QStringLiteral("3.3.0");
}

QString distributionChannel()
{
    return QStringLiteral("windows_direct");
}

QString platformName()
{
    return QStringLiteral("windows");
}

void setClientIdentification(QNetworkRequest &request)
{
    request.setRawHeader("X-Marlune-Platform", platformName().toLatin1());
    request.setRawHeader("X-Marlune-Channel", distributionChannel().toLatin1());
    request.setRawHeader("X-Marlune-Version", buildVersion().toLatin1());
}

bool originIsAllowed(const QUrl &origin)
{
    if (!origin.isValid() || origin.host().isEmpty())
        return false;
    if (origin.scheme() == QLatin1String("https"))
        return true;
    if (origin.scheme() != QLatin1String("http"))
        return false;
    const QString host = origin.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}
