/*
 * Appends each record as one compact JSON line and flushes it; an empty path opens no file, and
 * then every record is dropped.
 */
#include "journal.h"

#include <QJsonDocument>

Journal::Journal(const QString &path)
    : m_file(path)
{
    if (!path.isEmpty())
        m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void Journal::record(const QJsonObject &entry)
{
    if (!m_file.isOpen())
        return;
    m_file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    m_file.write("\n");
    m_file.flush();
}
