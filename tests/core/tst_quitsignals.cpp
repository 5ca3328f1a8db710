#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The quit-signal layer in a process of its own: each signal ends the event loop, also one that
// came before the loop existed, and a quit that hangs after it, or an event loop that never reads
// it, is ended once the grace time from the signal is over.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("hook");
        QTest::addColumn<bool>("hardExit");
        QTest::addColumn<QString>("logged");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "" << false << "Quitting on SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << "" << false << "Quitting on SIGINT";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "" << false << "Quitting on SIGHUP";
        // The child sends it itself, before its application object exists.
        QTest::newRow("a signal before the event loop exists quits it once it runs")
            << 0 << "--signal-first" << false << "Quitting on SIGTERM";
        QTest::newRow("a hanging quit is cut short")
            << int(SIGTERM) << "--hang" << true << "The quit did not finish in time, leaving without it";
        // The log's own statics are gone by then; its file still takes the line.
        QTest::newRow("a quit hanging in the exit handlers is cut short and logged")
            << int(SIGTERM) << "--hang-in-exit" << true << "The quit did not finish in time, leaving without it";
        // The event loop never reads the signal: the hard exit is armed by the signal itself.
        QTest::newRow("a blocked event loop is cut short")
            << int(SIGTERM) << "--block-loop" << true << "The quit did not finish in time, leaving without it";
    }

    void signalEndsTheEventLoop()
    {
        QFETCH(int, signal);
        QFETCH(QString, hook);
        QFETCH(bool, hardExit);
        QFETCH(QString, logged);

        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString logFile = data.path() + QStringLiteral("/MarluneOrg/QuitSignalChild/application.log");
        QVERIFY(QDir().mkpath(QFileInfo(logFile).path()));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        child.setProcessEnvironment(environment);
        // A quit that does not hang must never meet the grace time, however slow the machine.
        const int graceMs = hardExit ? 1000 : 60000;
        QStringList arguments { QString::number(graceMs) };
        if (!hook.isEmpty())
            arguments << hook;
        child.start(QStringLiteral(MARLUNE_QUIT_SIGNAL_CHILD), arguments);
        QVERIFY2(child.waitForStarted(10000), "the child did not start");
        QByteArray output;
        if (signal != 0) {
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             output += child.readAllStandardOutput();
                             return output.contains("READY");
                         },
                         30000),
                "the child's event loop did not run");
            QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        }
        // Generous: only a process that waits far beyond its grace fails this.
        QVERIFY2(child.waitForFinished(30000), "the child did not end");
        output += child.readAllStandardOutput();
        const QString log = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(log));
        QVERIFY2(child.exitCode() == 0, qPrintable(log));
        QCOMPARE(output.contains("LOOP ENDED"), hook != QLatin1String("--block-loop"));
        QVERIFY2(log.contains(logged), qPrintable(log));
        QCOMPARE(log.contains("did not finish in time"), hardExit);
        if (hook == QLatin1String("--hang-in-exit")) {
            QFile file(logFile);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(logFile));
            QVERIFY2(file.readAll().contains("did not finish in time"), "the log file lost the hard exit's line");
        }
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
