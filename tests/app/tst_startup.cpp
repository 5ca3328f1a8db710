/*
 * Tests the client's start-up as separate processes: the single-instance guard on a local socket,
 * the information lines at the top of the log, the log file it replaces, and the exit codes for a
 * broken main.qml and for command-line arguments. Each test gets a fresh temporary root and an
 * environment built from it by clientEnvironment. Clients are started through start or
 * startRunning and owned by m_clients, and cleanup drops them before the root folder goes.
 */
#include "clientenvironment.h"
#include "clientprocess.h"
#include "core/buildconfig.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// Matched as a substring of a log. Its absence from a second start's log shows that start quit
// before writing the information lines.
const QString startedLine = QStringLiteral("Started Marlune version");
const QString alreadyRunning = QStringLiteral("Marlune is already running");

// This is the last of the three information lines that informationLines expects, so startRunning
// treats its appearance as the end of start-up.
QString systemLine()
{
    return QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new folder for each test keeps sockets, logs and data folders from one test out of the
        // next.
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY2(m_root->isValid(), "no temporary folder");
        m_environment = clientEnvironment(m_root->path());
        QVERIFY2(!m_environment.isEmpty(), "no user folders for the client");
    }

    void cleanup()
    {
        // m_clients is emptied before the root is reset, so each ClientProcess is destroyed while
        // the folder it was started in still exists.
        m_clients.clear();
        m_root.reset();
    }

    void secondStartQuitsAndFirstKeepsRunning()
    {
        ClientProcess *first = startRunning();
        QVERIFY2(first, "the first start did not come up");
        const QString firstLog = first->log();

        QElapsedTimer clock;
        clock.start();
        ClientProcess &second = start();
        QVERIFY2(second.finish(), "the second start did not end");
        const qint64 elapsed = clock.elapsed();

        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY2(second.log().contains(alreadyRunning), qPrintable(second.log()));
        QVERIFY2(!second.log().contains(startedLine), "the second start went on past the probe");
        // The second start must wait at least one second before it quits; quitting sooner fails
        // the test.
        QVERIFY2(elapsed >= 1000, qPrintable(QStringLiteral("quit after %1 ms").arg(elapsed)));

        QCOMPARE(first->process().state(), QProcess::Running);
        // The running instance's log must be unchanged, so being probed by the second start added
        // no line to it.
        QCOMPARE(first->log(), firstLog);

        QFile firstFile(m_root->filePath("data") + "/MarluneOrg/Marlune/application.log");
        QVERIFY2(firstFile.open(QIODevice::ReadOnly), "the second start removed the running instance's log");
        QVERIFY2(firstFile.readAll().contains(startedLine.toUtf8()), "the running instance's log lost its lines");

        // The warning came before the data folder was known: it must not have started a log file.
        QDirIterator files(m_root->path(), { "application.log" }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(alreadyRunning.toUtf8()),
                qPrintable("the early warning went to " + file.fileName()));
        }
    }

    // A log-out while a second start waits to quit: the signal quits it in order, it does not end it.
    void secondStartQuitsOnASignal()
    {
        QVERIFY2(startRunning(), "the first start did not come up");

        ClientProcess &second = start();
        QVERIFY2(second.waitForLine(alreadyRunning), qPrintable(second.log()));
        // SIGTERM is sent only after the warning line shows up, so it lands while the second start
        // is waiting rather than before its probe. NormalExit with code 0 then shows the signal
        // was handled rather than fatal.
        QCOMPARE(::kill(pid_t(second.process().processId()), SIGTERM), 0);
        QVERIFY2(second.finish(), "the second start did not end");
        QVERIFY2(second.process().exitStatus() == QProcess::NormalExit, "the signal ended the second start at once");
        QCOMPARE(second.process().exitCode(), 0);
    }

    void instanceServerIsPrivateAndDropsConnections()
    {
        QVERIFY2(startRunning(), "the client did not come up");

        const QFileInfo socketFile(socketPath());
        QVERIFY2(socketFile.exists(), qPrintable(socketPath()));
        // The group and other permission bits; if any is set on the socket file, another user
        // could reach the instance.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QVERIFY2(!(socketFile.permissions() & others), "the instance socket is open to other users");

        QLocalSocket probe;
        probe.connectToServer(socketPath());
        QVERIFY2(probe.waitForConnected(5000), qPrintable(probe.errorString()));
        // The server accepts the probe and then closes it. The test waits up to 5 s for the probe
        // to fall back to unconnected.
        QTRY_COMPARE_WITH_TIMEOUT(probe.state(), QLocalSocket::UnconnectedState, 5000);
    }

    void staleSocketDoesNotBlockTheNextStart()
    {
        ClientProcess *killed = startRunning();
        QVERIFY2(killed, "the first start did not come up");
        // kill() ends the process without letting it clean up, so the socket file is expected to
        // remain as a stale file.
        killed->process().kill();
        QVERIFY(killed->finish());
        QVERIFY2(QFileInfo::exists(socketPath()), "the killed run left no socket file behind");

        ClientProcess *next = startRunning();
        QVERIFY2(next, "the stale socket blocked the next start");

        // A third start must still be turned away, which shows that the instance started over the
        // stale file really listens on that path.
        ClientProcess &third = start();
        QVERIFY(third.finish());
        QVERIFY2(third.log().contains(alreadyRunning), "the start after the stale socket does not answer probes");
        QCOMPARE(next->process().state(), QProcess::Running);
    }

    void withoutRuntimeFolderStartsUnguarded()
    {
        // A regular file where XDG_RUNTIME_DIR points, so no runtime folder can be used there.
        const QString notAFolder = m_root->filePath("runtime-file");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_environment.insert("XDG_RUNTIME_DIR", notAFolder);

        QVERIFY2(startRunning(), "the client did not start without a runtime folder");
        // Without a runtime folder, the socket name must not end up in the root folder.
        QVERIFY2(!QFileInfo::exists("/MarluneInstance"), "the instance socket went to the root folder");
    }

    void informationLines()
    {
        ClientProcess *client = startRunning();
        QVERIFY2(client, "the client did not come up");
        const QString dataFolder = m_root->filePath("data") + "/MarluneOrg/Marlune";
        const QStringList expected = {
            QStringLiteral("{Debug} \"%1\" (:0, )").arg(dataFolder),
            QStringLiteral("{Debug} Started Marlune version 3.3.0 %1 (:0, )").arg(marlune::build::buildId),
            QStringLiteral("{Debug} %1 (:0, )").arg(systemLine()),
        };

        const QStringList lines = client->log().split('\n');
        // first is the index of the line holding the data folder. The two lines after it must
        // follow directly; for example, with the folder line at index 5, the version line must be
        // at 6 and the system line at 7. endsWith is used because each line carries a timestamp
        // prefix, as in the line written below.
        qsizetype first = 0;
        while (first < lines.size() && !lines.at(first).endsWith(expected.first()))
            ++first;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QVERIFY2(first + i < lines.size() && lines.at(first + i).endsWith(expected.at(i)),
                qPrintable("missing or out of order: " + expected.at(i) + "\n" + client->log()));
        }
    }

    void previousLogFileRemovedAtStart()
    {
        const QString dataFolder = m_root->filePath("data") + "/MarluneOrg/Marlune";
        QVERIFY(QDir().mkpath(dataFolder));
        QFile previous(dataFolder + "/application.log");
        QVERIFY(previous.open(QIODevice::WriteOnly));
        // The pre-written line is in the log's own format, so only its "previous run" text can
        // tell it apart.
        previous.write("[2026-01-01 00:00:00.000] {Debug} a line of the previous run (:0, )\n");
        previous.close();

        QVERIFY2(startRunning(), "the client did not come up");

        QFile log(dataFolder + "/application.log");
        QVERIFY2(log.open(QIODevice::ReadOnly), "this run wrote no log file");
        const QString content = QString::fromUtf8(log.readAll());
        QVERIFY2(!content.contains("previous run"), "the previous run's log was kept");
        QVERIFY2(content.contains(startedLine), qPrintable(content));
    }

    void mainQmlWithoutRootObjectEndsWithMinusOne()
    {
        ClientProcess &client = start(MARLUNE_BROKEN_QML_CLIENT);
        QVERIFY2(client.finish(), "the client kept running after main.qml failed");
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 255); // -1 as the shell sees it
        QVERIFY2(client.log().contains(startedLine), "the information lines were skipped");
        QVERIFY2(!client.log().contains("did not stop"), qPrintable(client.log()));
    }

    void commandLineOptionsEndTheProcess_data()
    {
        QTest::addColumn<QString>("argument");
        // All three rows expect exit code 1 and no information lines. -h and --version are treated
        // like any unknown option.
        QTest::newRow("unknown option") << "--foo";
        QTest::newRow("help is no option") << "-h";
        QTest::newRow("version is no option") << "--version";
    }

    void commandLineOptionsEndTheProcess()
    {
        QFETCH(QString, argument);
        ClientProcess &client = start(MARLUNE_CLIENT, { argument });
        QVERIFY(client.finish());
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 1);
        QVERIFY2(!client.log().contains(startedLine), qPrintable(client.log()));
    }

private:
    // The same name the client uses under the root, which the environment gives it as its runtime
    // folder.
    QString socketPath() const { return m_root->filePath("MarluneInstance"); }

    ClientProcess &start(const QString &program = MARLUNE_CLIENT, const QStringList &arguments = {})
    {
        // Each ClientProcess sits behind a unique_ptr, so a reference returned from here stays
        // valid when the vector grows, until cleanup.
        m_clients.push_back(std::make_unique<ClientProcess>(program, m_environment, arguments));
        return *m_clients.back();
    }

    // Starts the client and waits for the last of its start-up lines; null when it never came.
    ClientProcess *startRunning()
    {
        ClientProcess &client = start();
        // Polls the log for the system line for up to 20 s. On timeout, the log so far is printed
        // as a warning and null is returned.
        if (!QTest::qWaitFor([&] { return client.log().contains(systemLine()); }, 20000)) {
            qWarning().noquote() << "the client did not start:" << client.log();
            return nullptr;
        }
        return &client;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<ClientProcess>> m_clients;
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
