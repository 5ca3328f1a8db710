#pragma once

#include <QHash>
#include <QString>

// The flag images of the resources, found by the file name a server's flag has in the catalogue.
// The account API writes some names with spaces ("United States.png") where the files have
// underscores ("United_States.png"), so words may be separated by a space, "_" or "-".
class CountryFlags
{
public:
    CountryFlags();

    // The name of the file under ":/images/countryFlags/", or an empty text when there is none:
    // an image with an empty source shows nothing and warns of nothing.
    QString resourceName(const QString &fileName) const;

private:
    static QString key(const QString &fileName);

    // Keyed by the name with its separators and case folded.
    QHash<QString, QString> m_files;
};
