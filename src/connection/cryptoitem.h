#pragma once

#include <QString>

// One client key handed out with the login reply. The private key is a secret: never log it.
struct CryptoItem
{
    QString id;
    QString privatekey;
    QString ip; // the client's tunnel address with its prefix length
};
