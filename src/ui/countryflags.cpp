/*
 * Indexes the bundled flag PNGs by a folded name once, at construction, and answers every lookup
 * from that index.
 */
#include "ui/countryflags.h"

#include <QDirIterator>
#include <QFileInfo>

CountryFlags::CountryFlags()
{
    QDirIterator files(QStringLiteral(":/images/countryFlags"), { QStringLiteral("*.png") }, QDir::Files);
    while (files.hasNext()) {
        const QString name = QFileInfo(files.next()).fileName();
        // Files whose names fold alike overwrite each other, and the last one iterated wins.
        m_files.insert(key(name), name);
    }
}

QString CountryFlags::resourceName(const QString &fileName) const
{
    return m_files.value(key(fileName));
}

QString CountryFlags::key(const QString &fileName)
{
    QString folded = fileName.toLower();
    for (QChar &c : folded) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return folded;
}
