// Serves local sockets at the paths given, as the background service serves its pipe and its
// remote object, and keeps every connection open until it is stopped. Announces itself with
// "LISTENING 0", then writes a line per event: "OPEN <path>", "READ <path> <bytes>", "CLOSED <path>",
// so a test can tell whether a client that should have refused it sent anything.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <list>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: " << arguments.value(0) << " <socket path> [<socket path> ...]\n";
        return 2;
    }
    QTextStream out(stdout);
    std::list<QLocalServer> servers;
    for (const QString &path : arguments.mid(1)) {
        QLocalServer &server = servers.emplace_back();
        QLocalServer::removeServer(path);
        if (!server.listen(path)) {
            QTextStream(stderr) << "cannot listen: " << server.errorString() << '\n';
            return 1;
        }
        QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, &out, path] {
            while (QLocalSocket *socket = server.nextPendingConnection()) {
                out << "OPEN " << path << Qt::endl;
                QObject::connect(socket, &QLocalSocket::readyRead, socket,
                    [socket, &out, path] { out << "READ " << path << ' ' << socket->readAll().size() << Qt::endl; });
                QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, &out, path] {
                    out << "CLOSED " << path << Qt::endl;
                    socket->deleteLater();
                });
            }
        });
    }
    out << "LISTENING 0" << Qt::endl;
    return app.exec();
}
