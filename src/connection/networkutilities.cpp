#include "connection/networkutilities.h"

#include <QDebug>
#include <QHostAddress>
#include <QHostInfo>

QString NetworkUtilities::getIPAddress(const QString &host)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return host;

    const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
    if (addresses.isEmpty()) {
        qDebug().noquote() << QStringLiteral("Unable to resolve address for ") + host;
        return QString();
    }
    // The service takes the address as the server's IPv4 address; a dual-stack name may list IPv6
    // first.
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return addresses.first().toString();
}
