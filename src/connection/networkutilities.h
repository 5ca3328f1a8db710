#pragma once

#include <QObject>
#include <QString>

class NetworkUtilities : public QObject
{
    Q_OBJECT

public:
    // An address literal unchanged, else the looked-up address (IPv4 first); empty when none.
    static QString getIPAddress(const QString &host);
};
