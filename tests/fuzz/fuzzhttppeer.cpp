/*
 * Serves one fixed HTTP answer on a loopback port, for fuzz targets whose clients fetch their own
 * replies. The constructor listens and hands each accepted socket to answer, which gathers the
 * request across reads until its head and declared body are in, then writes the status and body
 * from setAnswer once per connection. Each disconnect bumps a counter that waitFor watches, so a
 * target calls setAnswer, points its client at origin, then calls waitFor to pump events until the
 * exchange ends.
 */
#include "fuzzhttppeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

namespace fuzzing {

FuzzHttpPeer::FuzzHttpPeer()
{
    // No port is given, so the system picks a free one; origin reads it back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal may stand for several.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // The socket is the context object, so both connections go away when it is deleted.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++m_closed;
                socket->deleteLater();
            });
        }
    });
}

QUrl FuzzHttpPeer::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void FuzzHttpPeer::setAnswer(int status, const QByteArray &body)
{
    m_status = status;
    m_body = body;
}

void FuzzHttpPeer::answer(QTcpSocket *socket)
{
    // The request is read as far as its head and its declared body; what it says does not matter.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    // Kept on the socket so a request split over several reads is joined; the property dies with
    // the socket.
    socket->setProperty("request", request);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    qsizetype length = 0;
    // Header names match in any case; the CR left by splitting on LF is trimmed; an unreadable
    // value gives 0 and a later line overrides an earlier one.
    for (const QByteArray &line : request.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // Example: a head ending at 100 with Content-Length 20 needs 124 bytes; the flag keeps extra
    // bytes from drawing a second reply.
    if (request.size() < headEnd + 4 + length || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Fuzz\r\nContent-Type: application/json\r\n"
        + "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
}

void FuzzHttpPeer::waitFor(const std::function<bool()> &done)
{
    // Only a close after this call ends the wait.
    const int closedBefore = m_closed;
    QDeadlineTimer deadline(2000);
    while (!done() && m_closed == closedBefore && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The client may handle the answer in the same turn as it closes the connection.
    for (int turn = 0; turn < 3 && !done(); ++turn)
        QCoreApplication::processEvents();
}

} // namespace fuzzing
