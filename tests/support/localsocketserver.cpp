// Serves a local socket at the path given as the only argument, as the background service serves its
// pipe, and keeps every connection open until it is stopped. Announces itself with "LISTENING 0".
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: " << arguments.value(0) << " <socket path>\n";
        return 2;
    }
    QLocalServer server;
    QLocalServer::removeServer(arguments.at(1));
    if (!server.listen(arguments.at(1))) {
        QTextStream(stderr) << "cannot listen: " << server.errorString() << '\n';
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket *socket = server.nextPendingConnection())
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    });
    QTextStream(stdout) << "LISTENING 0" << Qt::endl;
    return app.exec();
}
