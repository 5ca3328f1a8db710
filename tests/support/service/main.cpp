// Stand-in of the background service "Marlune-service" for the tests and the local demo: the
// JSON-lines pipe and the "IpcInterface" remote object, on local sockets in the folder given.
#include "ipcstandin.h"
#include "journal.h"
#include "pipestandin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRemoteObjectHost>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Marlune-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in of the Marlune background service. Scenarios: connects, refuses (answers the "
                       "activation with \"disconnected\"), silent (never answers it), drop (closes the pipe on it), "
                       "disconnect (the tunnel drops after --drop-after ms), malformed (broken lines before the "
                       "handshake), leftover (a tunnel is up from the start), partial (the first link ends mid-line), "
                       "close-all (closes every link on it)."));
    parser.addHelpOption();
    const QCommandLineOption socketDir(QStringLiteral("socket-dir"),
        QStringLiteral("Folder of the sockets MarluneDaemon and MarluneIpcInterface."), QStringLiteral("dir"));
    const QCommandLineOption journalFile(QStringLiteral("journal"),
        QStringLiteral("File that receives one JSON line per message, call and change of the tunnel."),
        QStringLiteral("file"));
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"), QStringLiteral("How the pipe answers."),
        QStringLiteral("name"), QStringLiteral("connects"));
    const QCommandLineOption switchScenario(QStringLiteral("switch-scenario"),
        QStringLiteral("How the pipe answers every activation after the first, as a server switch meets it."),
        QStringLiteral("name"));
    const QCommandLineOption noPipe(QStringLiteral("no-pipe"), QStringLiteral("Do not serve the pipe."));
    const QCommandLineOption noIpc(QStringLiteral("no-ipc"), QStringLiteral("Do not serve the remote object."));
    const QCommandLineOption ipcSilent(
        QStringLiteral("ipc-silent"), QStringLiteral("Accept remote-object connections but never offer the source."));
    const QCommandLineOption ipcLeaves(QStringLiteral("ipc-leaves"),
        QStringLiteral(
            "Stop serving the remote object once the first tunnel is up: its socket goes, its links close."));
    const QCommandLineOption ipcDelay(QStringLiteral("ipc-delay"),
        QStringLiteral("Milliseconds before the source is offered."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption routeDelay(QStringLiteral("route-delay"),
        QStringLiteral("Milliseconds before clearSavedRoutes answers."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption dropAfter(QStringLiteral("drop-after"),
        QStringLiteral("Milliseconds from the handshake to the drop (scenario disconnect)."), QStringLiteral("ms"),
        QStringLiteral("300"));
    const QCommandLineOption script(QStringLiteral("script"),
        QStringLiteral("JSON file of bytes the pipe writes as they stand (see PipeStandIn::setScript)."),
        QStringLiteral("file"));
    parser.addOptions({ socketDir, journalFile, scenarioOption, switchScenario, noPipe, noIpc, ipcSilent, ipcLeaves,
        ipcDelay, routeDelay, dropAfter, script });
    // process() prints help or an error and ends the program on an unknown option.
    parser.process(app);

    QTextStream err(stderr);
    PipeStandIn::Scenario scenario;
    if (!PipeStandIn::scenarioFromName(parser.value(scenarioOption), scenario)) {
        err << "unknown scenario " << parser.value(scenarioOption) << Qt::endl;
        return 2;
    }
    // Without --switch-scenario, every activation follows --scenario.
    PipeStandIn::Scenario switchTo = scenario;
    if (parser.isSet(switchScenario) && !PipeStandIn::scenarioFromName(parser.value(switchScenario), switchTo)) {
        err << "unknown scenario " << parser.value(switchScenario) << Qt::endl;
        return 2;
    }
    // Checked after the scenarios, so a bad scenario name is reported first even when --socket-dir
    // is missing.
    if (!parser.isSet(socketDir)) {
        err << "--socket-dir is required" << Qt::endl;
        return 2;
    }
    const QDir dir(parser.value(socketDir));

    // Without --journal the path is empty and the journal writes nothing.
    Journal journal(parser.value(journalFile));

    // A --drop-after that is not a number reads as 0, so the disconnect scenario drops the tunnel
    // without waiting.
    PipeStandIn pipe(scenario, journal, parser.value(dropAfter).toInt());
    if (parser.isSet(switchScenario))
        pipe.setSwitchScenario(switchTo);
    if (parser.isSet(script)) {
        QFile file(parser.value(script));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot read " << file.fileName() << Qt::endl;
            return 2;
        }
        // A script file that does not hold a JSON object gives an empty script, and every answer
        // falls back to the scenario.
        pipe.setScript(QJsonDocument::fromJson(file.readAll()).object());
    }
    // With --no-pipe nothing listens on the pipe socket, and the pipe object still exists for the
    // --ipc-leaves connection below.
    if (!parser.isSet(noPipe) && !pipe.listen(dir.filePath(QStringLiteral("MarluneDaemon")))) {
        err << "cannot listen on " << dir.filePath(QStringLiteral("MarluneDaemon")) << Qt::endl;
        return 1;
    }

    // Created even with --no-ipc. The --ipc-leaves handler below is tied to ipcServer, which then
    // never listens, so that handler returns at once.
    IpcStandIn source(journal, parser.value(routeDelay).toInt());
    QRemoteObjectHost host;
    QLocalServer ipcServer;
    // A QPointer turns to null once its socket is destroyed, so the --ipc-leaves loop skips links
    // already gone.
    QList<QPointer<QLocalSocket>> ipcLinks;
    if (!parser.isSet(noIpc)) {
        // Qt Remote Objects reaches its peers through sockets handed to it, under a scheme of our own.
        host.setHostUrl(QUrl(QStringLiteral("marlune-ext:ipc")), QRemoteObjectHost::AllowExternalRegistration);
        // A delay that is not a number reads as 0, and the source is offered at once.
        const int delay = parser.value(ipcDelay).toInt();
        // --ipc-silent wins over any delay: connections are still accepted and handed to the host,
        // yet no source is ever offered.
        if (parser.isSet(ipcSilent))
            ;
        else if (delay > 0)
            QTimer::singleShot(delay, &host, [&] { host.enableRemoting(&source); });
        else
            host.enableRemoting(&source);
        const QString path = dir.filePath(QStringLiteral("MarluneIpcInterface"));
        QLocalServer::removeServer(path);
        if (!ipcServer.listen(path)) {
            err << "cannot listen on " << path << Qt::endl;
            return 1;
        }
        // Each accepted socket is journaled as an "open" ipc entry, kept for --ipc-leaves and
        // handed to the host, which speaks Qt Remote Objects over it.
        QObject::connect(&ipcServer, &QLocalServer::newConnection, &host, [&] {
            while (QLocalSocket *socket = ipcServer.nextPendingConnection()) {
                journal.record({ { QStringLiteral("ipc"), QStringLiteral("open") } });
                ipcLinks.append(socket);
                host.addHostSideConnection(socket);
            }
        });
    }
    if (parser.isSet(ipcLeaves)) {
        // Acts only on the tunnel coming up while the server still listens, so it runs once. The
        // first tunnel up closes the listening socket, aborts every link and journals "gone";
        // later tunnels find the server closed.
        QObject::connect(&pipe, &PipeStandIn::tunnelChanged, &ipcServer, [&](bool up) {
            if (!up || !ipcServer.isListening())
                return;
            ipcServer.close();
            for (const QPointer<QLocalSocket> &socket : std::as_const(ipcLinks)) {
                if (socket)
                    socket->abort();
            }
            journal.record({ { QStringLiteral("ipc"), QStringLiteral("gone") } });
        });
    }

    // Printed only after every requested socket listens, so a reader of the output can connect as
    // soon as it sees this line.
    QTextStream(stdout) << "LISTENING 0" << Qt::endl;
    return app.exec();
}
