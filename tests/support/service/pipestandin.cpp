/*
 * Answers the service's JSON-lines pipe. Each accepted socket gets a Link holding its number, a
 * byte buffer cut at newlines and a first-status flag; each complete line is journaled and
 * dispatched on its "type". Answers follow the scenario, the switch scenario for later
 * activations, or a script that replaces them at three moments. One tunnel state and one pair of
 * byte counters are shared by all links; setTunnelUp journals each change and emits tunnelChanged.
 */
#include "pipestandin.h"

#include "journal.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>

namespace {

QJsonObject typed(const char *type)
{
    return QJsonObject { { QStringLiteral("type"), QLatin1String(type) } };
}

} // namespace

PipeStandIn::PipeStandIn(Scenario scenario, Journal &journal, int dropAfterMs, QObject *parent)
    : QObject(parent)
    , m_scenario(scenario)
    , m_journal(journal)
    , m_dropAfterMs(dropAfterMs)
{
    // Leftover raises the tunnel before any link exists and dates it 60 s back, so a first status
    // reports a tunnel a minute old.
    if (scenario == Scenario::Leftover) {
        setTunnelUp(true);
        m_tunnelSince = QDateTime::currentDateTime().addSecs(-60);
    }
    connect(&m_server, &QLocalServer::newConnection, this, &PipeStandIn::onNewConnection);
}

bool PipeStandIn::scenarioFromName(const QString &name, Scenario &scenario)
{
    static const QHash<QString, Scenario> names = {
        { QStringLiteral("connects"), Scenario::Connects },
        { QStringLiteral("refuses"), Scenario::Refuses },
        { QStringLiteral("silent"), Scenario::Silent },
        { QStringLiteral("drop"), Scenario::Drop },
        { QStringLiteral("disconnect"), Scenario::Disconnect },
        { QStringLiteral("malformed"), Scenario::Malformed },
        { QStringLiteral("leftover"), Scenario::Leftover },
        { QStringLiteral("partial"), Scenario::Partial },
        { QStringLiteral("close-all"), Scenario::CloseAll },
    };
    const auto found = names.constFind(name);
    if (found == names.constEnd())
        return false;
    scenario = *found;
    return true;
}

bool PipeStandIn::listen(const QString &path)
{
    QLocalServer::removeServer(path);
    return m_server.listen(path);
}

void PipeStandIn::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // operator[] inserts a fresh Link. Numbers come from a counter that never goes back, so
        // the first link is 1 and a reconnect gets the next number.
        Link &link = m_links[socket];
        link.id = ++m_linkCount;
        m_journal.record({ { QStringLiteral("pipe"), QStringLiteral("open") }, { QStringLiteral("link"), link.id } });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        playScript(socket, QStringLiteral("open"));
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_journal.record({ { QStringLiteral("pipe"), QStringLiteral("closed") },
                { QStringLiteral("link"), m_links.value(socket).id } });
            m_links.remove(socket);
            socket->deleteLater();
        });
    }
}

void PipeStandIn::onReadyRead(QLocalSocket *socket)
{
    auto found = m_links.find(socket);
    if (found == m_links.end())
        return;
    found->buffer.append(socket->readAll());
    qsizetype newline;
    // The link is looked up again on each pass because handling a line can close the socket, and
    // its disconnected handler removes the link from the hash. With "a\nb\nc" buffered, "a" and
    // "b" are handled and "c" waits for its newline.
    while (m_links.contains(socket) && (newline = m_links[socket].buffer.indexOf('\n')) >= 0) {
        Link &link = m_links[socket];
        const QByteArray line = link.buffer.left(newline);
        link.buffer.remove(0, newline + 1);
        handle(socket, link, line);
    }
}

void PipeStandIn::handle(QLocalSocket *socket, Link &link, const QByteArray &line)
{
    // A line that is not JSON, or is an array, is journaled as "raw" text; its type then reads
    // empty and nothing is answered.
    const QJsonDocument document = QJsonDocument::fromJson(line);
    const QJsonObject message = document.object();
    QJsonObject entry { { QStringLiteral("link"), link.id } };
    if (document.isObject())
        entry.insert(QStringLiteral("received"), message);
    else
        entry.insert(QStringLiteral("raw"), QString::fromUtf8(line));
    m_journal.record(entry);

    const QString type = message.value(QLatin1String("type")).toString();
    // Unknown types are journaled and left unanswered; deactivate lowers the tunnel without a
    // reply.
    if (type == QLatin1String("status")) {
        answerStatus(socket, link);
    } else if (type == QLatin1String("activate")) {
        answerActivation(socket);
    } else if (type == QLatin1String("deactivate")) {
        setTunnelUp(false);
    } else if (type == QLatin1String("logs")) {
        send(socket,
            { { QStringLiteral("type"), QStringLiteral("logs") },
                { QStringLiteral("logs"), QStringLiteral("first|second") } });
    }
}

void PipeStandIn::answerStatus(QLocalSocket *socket, Link &link)
{
    // Only a link's first status gets the connection answer: the script, the cut line of Partial,
    // or "connected" with the tunnel's start date in Qt::TextDate form.
    if (!link.answeredFirstStatus) {
        link.answeredFirstStatus = true;
        if (playScript(socket, QStringLiteral("firstStatus")))
            return;
        // Partial affects link 1 only: it gets half a status line, flushed before the close so the
        // bytes arrive. Later links are answered normally.
        if (m_scenario == Scenario::Partial && link.id == 1) {
            sendRaw(socket, R"({"type":"status","connec)");
            socket->flush();
            socket->disconnectFromServer();
            return;
        }
        QJsonObject answer = typed("status");
        answer.insert(QStringLiteral("connected"), m_tunnelUp);
        if (m_tunnelUp)
            answer.insert(QStringLiteral("date"), m_tunnelSince.toString(Qt::TextDate));
        send(socket, answer);
        return;
    }
    // Later statuses carry counters shared by all links that grow by 1024 and 4096 per request
    // while the tunnel is up: three such requests give txBytes 3072 and rxBytes 12288.
    if (m_tunnelUp) {
        m_txBytes += 1024;
        m_rxBytes += 4096;
    }
    QJsonObject answer = typed("status");
    answer.insert(QStringLiteral("serverIpv4Gateway"), QStringLiteral("10.8.1.1"));
    answer.insert(QStringLiteral("deviceIpv4Address"), QStringLiteral("10.8.1.2"));
    answer.insert(QStringLiteral("txBytes"), qint64(m_txBytes));
    answer.insert(QStringLiteral("rxBytes"), qint64(m_rxBytes));
    send(socket, answer);
}

void PipeStandIn::answerActivation(QLocalSocket *socket)
{
    // A scripted activation replaces the whole answer: the tunnel stays as it was and the
    // activation is not counted.
    if (playScript(socket, QStringLiteral("activate")))
        return;
    const QJsonObject handshake { { QStringLiteral("type"), QStringLiteral("connected") },
        { QStringLiteral("pubkey"), QStringLiteral("c2VydmVyLXB1YmxpYy1rZXk=") } };
    // The counter counts every unscripted activation on any link. With scenario connects and
    // switch refuses, the first activation connects and the second is refused.
    const Scenario scenario = m_activations++ > 0 && m_switchScenario ? *m_switchScenario : m_scenario;
    switch (scenario) {
    case Scenario::Refuses:
        send(socket, typed("disconnected"));
        return;
    case Scenario::Silent:
        return;
    case Scenario::Drop:
        socket->disconnectFromServer();
        return;
    case Scenario::CloseAll:
        closeEveryLink();
        return;
    // Sends a run of bad lines: not JSON, an array, a numeric type, a 2 MiB line, out-of-range
    // numbers, a numeric pubkey and an unknown type. It then goes on to the handshake.
    case Scenario::Malformed:
        sendRaw(socket, "this is not json\n");
        sendRaw(socket, "[1,2,3]\n");
        sendRaw(socket,
            R"({"type":42})"
            "\n");
        sendRaw(socket, QByteArray(2 * 1024 * 1024, 'x') + "\n");
        sendRaw(socket,
            R"({"type":"status","serverIpv4Gateway":"10.8.1.1","deviceIpv4Address":"10.8.1.2","txBytes":-5,"rxBytes":10})"
            "\n");
        sendRaw(socket,
            R"({"type":"status","serverIpv4Gateway":"10.8.1.1","deviceIpv4Address":"10.8.1.2","txBytes":5,"rxBytes":1e300})"
            "\n");
        sendRaw(socket,
            R"({"type":"backendFailure","errorCode":1e300})"
            "\n");
        sendRaw(socket,
            R"({"type":"backendFailure","errorCode":-1})"
            "\n");
        sendRaw(socket,
            R"({"type":"connected","pubkey":7})"
            "\n");
        sendRaw(socket,
            R"({"type":"surprise"})"
            "\n");
        break;
    default:
        break;
    }
    // Every scenario that did not return ends here: the tunnel is up, and its start time is reset
    // even when Leftover had it up already.
    setTunnelUp(true);
    m_tunnelSince = QDateTime::currentDateTime();
    send(socket, handshake);

    if (scenario == Scenario::Disconnect) {
        // The timer hangs on the socket, so if the link closes before the delay the drop never
        // happens and the tunnel stays up.
        QTimer::singleShot(m_dropAfterMs, socket, [this, socket] {
            setTunnelUp(false);
            send(socket, typed("disconnected"));
        });
    }
}

void PipeStandIn::closeEveryLink()
{
    // The oldest first: a client that sees the newest one close has every other close waiting.
    QList<QLocalSocket *> sockets = m_links.keys();
    std::sort(sockets.begin(), sockets.end(),
        [this](QLocalSocket *a, QLocalSocket *b) { return m_links.value(a).id < m_links.value(b).id; });
    for (QLocalSocket *socket : sockets)
        socket->disconnectFromServer();
}

void PipeStandIn::setTunnelUp(bool up)
{
    if (up == m_tunnelUp)
        return;
    m_tunnelUp = up;
    m_journal.record({ { QStringLiteral("tunnel"), up } });
    emit tunnelChanged(up);
}

void PipeStandIn::send(QLocalSocket *socket, const QJsonObject &message)
{
    sendRaw(socket, QJsonDocument(message).toJson(QJsonDocument::Compact) + "\n");
}

bool PipeStandIn::playScript(QLocalSocket *socket, const QString &moment)
{
    // A moment without a list returns false and the scenario answers; an empty list returns true
    // and sends nothing.
    const QJsonValue chunks = m_script.value(moment);
    if (!chunks.isArray())
        return false;
    int delay = 0;
    for (const QJsonValue &chunk : chunks.toArray()) {
        const QByteArray bytes
            = (chunk.isString() ? chunk.toString() : chunk[QLatin1String("bytes")].toString()).toUtf8();
        // Delays add up: chunks with after 0, 50 and 20 go out at 0, 50 and 70 ms. Only chunks
        // before the first delay are written at once, and timers tied to the socket die with it.
        delay += chunk[QLatin1String("after")].toInt();
        if (delay == 0)
            sendRaw(socket, bytes);
        else
            QTimer::singleShot(delay, socket, [socket, bytes] { sendRaw(socket, bytes); });
    }
    return true;
}

void PipeStandIn::sendRaw(QLocalSocket *socket, const QByteArray &bytes)
{
    socket->write(bytes);
    socket->flush();
}
