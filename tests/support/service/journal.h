#pragma once

#include <QFile>
#include <QJsonObject>

// What the stand-in received, one compact JSON object per line, flushed at once so that a test
// reads it while the stand-in runs.
class Journal
{
public:
    explicit Journal(const QString &path);

    void record(const QJsonObject &entry);

private:
    QFile m_file;
};
