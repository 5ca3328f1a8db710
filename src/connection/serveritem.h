#pragma once

#include <QString>

// One server of the catalogue.
struct ServerItem
{
    QString title;
    QString address; // host name; the key of favourites
    QString filenameFlag; // flag image file name, no path
    QString wgpubkey;
};
