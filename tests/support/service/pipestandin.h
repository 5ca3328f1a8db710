#pragma once

#include <QDateTime>
#include <QHash>
#include <QLocalServer>
#include <QObject>

class Journal;
class QLocalSocket;

// The service's JSON-lines pipe, answering as the scenario says.
class PipeStandIn : public QObject
{
    Q_OBJECT

public:
    enum class Scenario {
        Connects, // handshake completes, counters rise with every status request
        Refuses, // answers the activation with "disconnected"
        Silent, // never answers the activation
        Drop, // closes the pipe when the activation arrives
        Disconnect, // handshake completes, then the tunnel drops ("disconnected")
        Malformed, // sends broken lines before the handshake
        Leftover, // a tunnel is up from the start
        Partial, // the first link ends in the middle of a line
    };

    PipeStandIn(Scenario scenario, Journal &journal, int dropAfterMs, QObject *parent = nullptr);

    bool listen(const QString &path);

    static bool scenarioFromName(const QString &name, Scenario &scenario);

private:
    struct Link
    {
        int id = 0;
        QByteArray buffer;
        bool answeredFirstStatus = false;
    };

    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void handle(QLocalSocket *socket, Link &link, const QByteArray &line);
    void answerStatus(QLocalSocket *socket, Link &link);
    void answerActivation(QLocalSocket *socket);
    static void send(QLocalSocket *socket, const QJsonObject &message);
    static void sendRaw(QLocalSocket *socket, const QByteArray &bytes);

    Scenario m_scenario;
    Journal &m_journal;
    int m_dropAfterMs;
    QLocalServer m_server;
    QHash<QLocalSocket *, Link> m_links;
    int m_linkCount = 0;
    bool m_tunnelUp = false;
    QDateTime m_tunnelSince;
    quint64 m_txBytes = 0;
    quint64 m_rxBytes = 0;
};
