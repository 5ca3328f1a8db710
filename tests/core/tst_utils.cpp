#include "core/platform/autostart.h"
#include "core/platform/pipeowner.h"
#include "core/utils.h"
#include "privatesessionbus.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Paths of helper programs fixed when the test is built; the socket server's running name is the
// one processIsRunning_data's first row looks for.
const QString socketServer = QStringLiteral(MARLUNE_SOCKET_SERVER);
const QString systemdManager = QStringLiteral(MARLUNE_SYSTEMD_MANAGER);

// Serves a unix socket from a program that is not the service.
const QString pythonServer = QStringLiteral("import socket, sys\n"
                                            "s = socket.socket(socket.AF_UNIX)\n"
                                            "s.bind(sys.argv[1])\n"
                                            "s.listen()\n"
                                            "print('LISTENING 0', flush=True)\n"
                                            "held = []\n"
                                            "while True:\n"
                                            "    held.append(s.accept())\n");

// Serves socketPath from the Python server when program is empty, else from program.
std::unique_ptr<StandInProcess> servingProcess(const QString &program, const QString &socketPath)
{
    // An empty program selects the Python server, whose executable is the interpreter and so is
    // not the configured service executable.
    if (program.isEmpty())
        return std::make_unique<StandInProcess>(
            StandInProcess::python(), QStringList { "-c", pythonServer, socketPath });
    return std::make_unique<StandInProcess>(program, QStringList { socketPath });
}

QString autostartExec()
{
    QFile entry(platform::autostartEntryPath("Marlune"));
    if (!entry.open(QIODevice::ReadOnly))
        return QString();
    // Returns the text after the first line that starts with Exec=, so Exec="/opt/x" gives
    // "/opt/x" with its quotes. A missing file or no such line gives a null string, which the
    // refused row of autostartQuoting expects.
    for (const QByteArray &line : entry.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

} // namespace

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase stops the whole run, since every test needs the temporary
        // home and the private bus.
        QVERIFY(m_home.isValid());
        QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
    }

    void cleanup()
    {
        // The service path, the process-id lookup and the autostart entry are global, so each is
        // reset here to keep one row's setup from deciding the next. An empty path brings back the
        // default that defaultServiceExecutable checks.
        setServiceExecutablePath(QString());
        platform::setServiceProcessIdLookup(nullptr);
        QFile::remove(platform::autostartEntryPath("Marlune"));
    }

    void executableName_data()
    {
        QTest::addColumn<bool>("withDirectory");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file name") << false << "Marlune-service";
        // With a directory, the name is joined to the folder of the running test binary, giving
        // <that folder>/Marlune-service.
        QTest::newRow("in the client's folder") << true << QCoreApplication::applicationDirPath() + "/Marlune-service";
    }

    void executableName()
    {
        QFETCH(bool, withDirectory);
        QFETCH(QString, expected);
        QCOMPARE(Utils::executableName("Marlune-service", withDirectory), expected);
    }

    void defaultServiceExecutable()
    {
        // Runs after cleanup has set an empty path, so this checks the fallback: the service
        // executable beside the client.
        QCOMPARE(serviceExecutablePath(), Utils::executableName("Marlune-service", true));
    }

    void processIsRunning_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("running");
        QTest::newRow("its name") << "marlune_localsocketserver" << true;
        QTest::newRow("another letter case") << "MARLUNE_LocalSocketServer" << true;
        // Linux keeps a process name cut to 15 characters, and this row is exactly that prefix.
        // The check must use the full name, so the prefix alone is not taken as running. The row
        // before it shows that the match ignores letter case.
        QTest::newRow("the kernel's cut name") << "marlune_localso" << false;
        QTest::newRow("no such program") << "marlune-nope-xyz" << false;
    }

    void processIsRunning()
    {
        QFETCH(QString, name);
        QFETCH(bool, running);
        QTemporaryDir folder;
        // Each row gets a fresh server on a socket in its own folder, so the name is looked up
        // while a known process carries it.
        StandInProcess server(socketServer, { folder.filePath("s") });
        QVERIFY2(server.start(), qPrintable(server.output()));
        QCOMPARE(Utils::processIsRunning(name), running);
    }

    void pipeOwner_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("serviceManagerNamesIt");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the service's executable") << "server"
                                                  << "server" << false << true;
        QTest::newRow("the service's executable through a link") << "server"
                                                                 << "link" << false << true;
        QTest::newRow("the same file name in another folder") << "copy"
                                                              << "server" << false << false;
        QTest::newRow("another program") << "python"
                                         << "server" << false << false;
        QTest::newRow("the process the service manager names") << "python"
                                                               << "server" << true << true;
        QTest::newRow("the service's executable replaced on disk while it runs") << "replaced"
                                                                                 << "copy" << false << true;
    }

    void pipeOwner()
    {
        QFETCH(QString, served);
        QFETCH(QString, expected);
        QFETCH(bool, serviceManagerNamesIt);
        QFETCH(bool, accepted);

        QTemporaryDir folder;
        const QString socketPath = folder.filePath("service.sock");
        // The copy has the server's own file name, so a check by file name alone would accept it;
        // the permissions keep it executable.
        const QString copy = folder.filePath("marlune_localsocketserver");
        QVERIFY(QFile::copy(socketServer, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(socketServer)));
        const QString link = folder.filePath("service-link");
        QVERIFY(QFile::link(socketServer, link));

        QString program;
        // The python row leaves program empty so that servingProcess runs the interpreter. The
        // copy and replaced rows run the copy; the other rows run the real server.
        if (served != "python")
            program = served == "copy" || served == "replaced" ? copy : socketServer;
        const std::unique_ptr<StandInProcess> server = servingProcess(program, socketPath);
        QVERIFY2(server->start(), qPrintable(server->output()));
        // Read before any replacement, so the pid names the process that still holds the old file.
        const qint64 serverPid = server->process().processId();
        if (served == "replaced") {
            // An update swaps the file under the running service; the kernel then names it "... (deleted)".
            QVERIFY(QFile::remove(copy));
            QVERIFY(QFile::copy(socketServer, copy));
            QVERIFY(QFile::setPermissions(copy, QFile::permissions(socketServer)));
        }

        // Sets what the check is told the service is. The link row tests that a link resolves to
        // the real file. The copy path serves the replaced row, where the file on disk is now a
        // new one.
        if (expected == "link")
            setServiceExecutablePath(link);
        else
            setServiceExecutablePath(expected == "copy" ? copy : socketServer);
        // The lookup's pid wins over the executable: the Python row is accepted only this way.
        if (serviceManagerNamesIt)
            platform::setServiceProcessIdLookup([serverPid] { return serverPid; });

        QLocalSocket socket;
        socket.connectToServer(socketPath);
        QVERIFY2(socket.waitForConnected(5000), qPrintable(socket.errorString()));

        QString reason;
        // On rejection, the reason names the pid and the process's image as /proc/<pid>/exe reads
        // it; for the Python rows that image is the interpreter.
        QCOMPARE(pipeServerIsService(socket.socketDescriptor(), reason), accepted);
        if (accepted) {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        } else {
            const QString image = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(serverPid));
            QCOMPARE(reason,
                QStringLiteral("the pipe belongs to process %1 (%2), which is not the Marlune-service service")
                    .arg(QString::number(serverPid), image));
        }
    }

    // systemd on a bus of the test's own; an empty state means no manager on the bus.
    void serviceManager_data()
    {
        QTest::addColumn<QString>("activeState");
        QTest::addColumn<bool>("servedByService");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("active unit naming another program") << "active" << false << true;
        QTest::newRow("inactive unit naming another program") << "inactive" << false << false;
        QTest::newRow("inactive unit, the service's executable") << "inactive" << true << true;
        QTest::newRow("no manager, another program") << "" << false << false;
        QTest::newRow("no manager, the service's executable") << "" << true << true;
    }

    void serviceManager()
    {
        QFETCH(QString, activeState);
        QFETCH(bool, servedByService);
        QFETCH(bool, accepted);

        QTemporaryDir folder;
        const QString socketPath = folder.filePath("service.sock");
        const std::unique_ptr<StandInProcess> server
            = servingProcess(servedByService ? socketServer : QString(), socketPath);
        QVERIFY2(server->start(), qPrintable(server->output()));
        const qint64 serverPid = server->process().processId();

        std::unique_ptr<StandInProcess> manager;
        if (!activeState.isEmpty()) {
            manager = std::make_unique<StandInProcess>(
                systemdManager, QStringList { activeState, QString::number(serverPid) });
            QVERIFY2(manager->start(), qPrintable(manager->output()));
        }
        setServiceExecutablePath(socketServer);
        // The lookup asks the session bus on each call. Per the rows, an active unit is accepted
        // by pid alone, while an inactive or absent one leaves the decision to the executable
        // check.
        platform::setServiceProcessIdLookup(
            [] { return platform::serviceUnitMainProcessId(QDBusConnection::sessionBus()); });

        QLocalSocket socket;
        socket.connectToServer(socketPath);
        QVERIFY2(socket.waitForConnected(5000), qPrintable(socket.errorString()));
        QString reason;
        QVERIFY2(pipeServerIsService(socket.socketDescriptor(), reason) == accepted, qPrintable(reason));
        // Only the start of the reason is fixed, since the image path after it depends on the
        // interpreter.
        if (!accepted)
            QVERIFY2(reason.startsWith(QStringLiteral("the pipe belongs to process %1 ").arg(serverPid)),
                qPrintable(reason));
    }

    void serviceManagerWithoutBus()
    {
        QTemporaryDir folder;
        // Connecting to a socket path that does not exist gives an unconnected bus under its own
        // connection name.
        const QDBusConnection bus = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + folder.filePath("no-bus"), QStringLiteral("tst_utils_no_bus"));
        QVERIFY(!bus.isConnected());
        // An unusable bus makes the lookup yield 0.
        QCOMPARE(platform::serviceUnitMainProcessId(bus), 0);
        // Drops the named connection so that the name can be used again.
        QDBusConnection::disconnectFromBus(QStringLiteral("tst_utils_no_bus"));
    }

    void pipeOwnerWithoutPeer()
    {
        QString reason;
        // A descriptor of -1 is no socket at all: the check refuses and reports the error it got
        // asking for the peer.
        QVERIFY(!pipeServerIsService(-1, reason));
        QCOMPARE(reason, QString("cannot get the pipe server process, error 9"));
    }

    void autostartEntry()
    {
        // Writing twice still leaves exactly one file, Marlune.desktop, in the folder.
        QVERIFY(setAutostart(true));
        QVERIFY(setAutostart(true));
        QCOMPARE(QDir(QFileInfo(platform::autostartEntryPath("Marlune")).absolutePath()).entryList(QDir::Files),
            QStringList { "Marlune.desktop" });
        // The entry runs the test binary itself, quoted.
        QCOMPARE(autostartExec(), '"' + QCoreApplication::applicationFilePath() + '"');

        QVERIFY(setAutostart(false));
        QVERIFY2(!QFile::exists(platform::autostartEntryPath("Marlune")), "the entry stayed");
        // Turning autostart off with no entry left must still report success.
        QVERIFY2(setAutostart(false), "removing a missing entry failed");
    }

    void autostartQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // Exec values are raw strings, so each backslash in them is literal. A backslash in the
        // path becomes four, each of $, ` and " gains two before it, and % is doubled so that it
        // is not read as a field code.
        QTest::newRow("plain") << "/opt/Marlune/Marlune"
                               << R"("/opt/Marlune/Marlune")";
        QTest::newRow("blank") << "/home/a b/Marlune"
                               << R"("/home/a b/Marlune")";
        QTest::newRow("shell characters") << R"(/x/$HOME/`id`/"q"/Marlune)"
                                          << R"("/x/\\$HOME/\\`id\\`/\\"q\\"/Marlune")";
        QTest::newRow("backslash") << R"(/x/a\b/Marlune)"
                                   << R"("/x/a\\\\b/Marlune")";
        QTest::newRow("field code") << "/x/100%u/Marlune"
                                    << R"("/x/100%%u/Marlune")";
        // A line break would start a new key in the entry, so the write is refused. The null exec
        // marks that case: no file exists, and autostartExec also gives null.
        QTest::newRow("line break") << "/x/a\nExec=/bin/evil" << QString();
    }

    void autostartQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // The refused write logs a warning. Declaring it here keeps it from being printed, and the
        // test fails if it never comes.
        if (exec.isNull())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Autostart entry not written"));
        QCOMPARE(platform::writeAutostartEntry("Marlune", program), !exec.isNull());
        QCOMPARE(autostartExec(), exec);
    }

private:
    // Both members live for the whole run and are checked or started once in initTestCase.
    TemporaryHome m_home;
    PrivateSessionBus m_bus;
};

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
