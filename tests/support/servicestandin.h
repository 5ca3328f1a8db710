#pragma once

#include "standinprocess.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// The "Marlune-service" stand-in as a separate process, serving its sockets in the given folder (a
// folder of its own when none is given) and writing what it received to a journal file of its own.
// Stand-ins given the same folder one after another are one service restarting.
class ServiceStandIn
{
public:
    explicit ServiceStandIn(const QStringList &arguments = {}, const QString &socketDir = {});

    // The stand-in built beside the client's binaries.
    static QString executable();

    bool start();
    void stop();
    void kill();

    qint64 processId() { return m_process.process().processId(); }
    QString socketDir() const { return m_socketDir; }
    QString output() const { return m_process.output(); }

    QList<QJsonObject> journal() const;
    // The pipe messages received, each with the number of the pipe link it came on ("link").
    QList<QJsonObject> received() const;
    QStringList receivedTypes(int link = 0) const;
    QStringList ipcCalls() const;
    // Whether the stand-in holds a tunnel now, as its journal last noted.
    bool tunnelUp() const;
    // Pipe links opened and not yet closed: nothing more can come from a client once it is 0.
    int openPipeLinks() const;

private:
    QTemporaryDir m_dir;
    const QString m_socketDir;
    StandInProcess m_process;
};
