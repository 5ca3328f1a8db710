#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace fuzzing {

// A peer on loopback that answers every HTTP request with one status and body from the fuzzer,
// for the clients that only read replies they asked for themselves.
class FuzzHttpPeer : public QObject
{
public:
    FuzzHttpPeer();

    QUrl origin() const;
    void setAnswer(int status, const QByteArray &body);

    // Runs the event loop until done() holds, or the exchange is over (the client read the answer
    // and closed the connection), or two seconds have passed.
    void waitFor(const std::function<bool()> &done);

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    int m_closed = 0;
};

} // namespace fuzzing
