#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalServer>
#include <QObject>
#include <optional>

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
        CloseAll, // closes every link, the oldest first, when the activation arrives
    };

    PipeStandIn(Scenario scenario, Journal &journal, int dropAfterMs, QObject *parent = nullptr);

    bool listen(const QString &path);

    // How the activations after the first are answered, as a server switch meets them; the first
    // still follows the scenario.
    void setSwitchScenario(Scenario scenario) { m_switchScenario = scenario; }

    // Bytes written as they stand, in place of the scenario's: "open" as soon as a link opens,
    // "firstStatus" for the answer to the first status request, "activate" for the answer to an
    // activation. Each is a list of chunks, a text or {"bytes": text, "after": ms}; a chunk with
    // "after" goes out that long after the one before, so the client reads it separately.
    void setScript(const QJsonObject &script) { m_script = script; }

    static bool scenarioFromName(const QString &name, Scenario &scenario);

signals:
    void tunnelChanged(bool up);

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
    void closeEveryLink();
    // The service holds one tunnel; the journal notes each time it comes up or goes down.
    void setTunnelUp(bool up);
    bool playScript(QLocalSocket *socket, const QString &moment);
    static void send(QLocalSocket *socket, const QJsonObject &message);
    static void sendRaw(QLocalSocket *socket, const QByteArray &bytes);

    Scenario m_scenario;
    std::optional<Scenario> m_switchScenario;
    int m_activations = 0;
    Journal &m_journal;
    int m_dropAfterMs;
    QLocalServer m_server;
    QHash<QLocalSocket *, Link> m_links;
    int m_linkCount = 0;
    bool m_tunnelUp = false;
    QDateTime m_tunnelSince;
    quint64 m_txBytes = 0;
    quint64 m_rxBytes = 0;
    QJsonObject m_script;
};
