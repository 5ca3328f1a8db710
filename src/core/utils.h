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

    // Whether some process runs an executable of this file name, in any letter case.
    static bool processIsRunning(const QString &exeName);
};

// Whether the server end of the connected service socket is the background service; on false,
// reason holds a one-line explanation.
bool pipeServerIsService(qintptr socketDescriptor, QString &reason);

// The executable the service must run: the build setting, else Marlune-service in the client's
// folder. Tests point it at a stand-in; an empty path returns to the default.
QString serviceExecutablePath();
void setServiceExecutablePath(const QString &path);

// Writes the entry that starts the client at log-on, or keeps the desktop from starting one; false
// when that failed.
bool setAutostart(bool enable);
// Whether the desktop starts the client at log-on.
bool autostartEnabled();
