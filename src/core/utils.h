#pragma once

#include <QObject>
#include <QString>

// Small platform operations the rest of the client calls; never instantiated.
class Utils : public QObject
{
    Q_OBJECT

public:
    // The file name of a program executable, optionally inside the client's own folder.
    static QString executableName(const QString &name, bool withDirectory);
};

// Writes or removes the entry that starts the client at log-on; false when that failed.
bool setAutostart(bool enable);
