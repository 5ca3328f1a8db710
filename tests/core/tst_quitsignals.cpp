#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The quit-signal layer in a process of its own: each signal ends the event loop, and a quit that
// hangs after it is ended once the grace time is over.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("hang");
        QTest::addColumn<QString>("logged");
        QTest::newRow("SIGTERM") << int(SIGTERM) << ""
                                 << "Quitting on SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << ""
                                << "Quitting on SIGINT";
        QTest::newRow("SIGHUP") << int(SIGHUP) << ""
                                << "Quitting on SIGHUP";
        QTest::newRow("a hanging quit is cut short") << int(SIGTERM) << "--hang"
                                                     << "The quit did not finish in time, leaving without it";
        // The log's own statics are gone by then; its file still takes the line.
        QTest::newRow("a quit hanging in the exit handlers is cut short and logged")
            << int(SIGTERM) << "--hang-in-exit"
            << "The quit did not finish in time, leaving without it";
    }

    void signalEndsTheEventLoop()
    {
        QFETCH(int, signal);
        QFETCH(QString, hang);
        QFETCH(QString, logged);

        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString logFile = data.path() + QStringLiteral("/MarluneOrg/QuitSignalChild/application.log");
        QVERIFY(QDir().mkpath(QFileInfo(logFile).path()));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        child.setProcessEnvironment(environment);
        // A teardown that does not hang must never meet the grace time, however slow the machine.
        QStringList arguments { QString::number(hang.isEmpty() ? 60000 : 1000) };
        if (!hang.isEmpty())
            arguments << hang;
        child.start(QStringLiteral(MARLUNE_QUIT_SIGNAL_CHILD), arguments);
        QVERIFY2(child.waitForStarted(10000), "the child did not start");
        QByteArray output;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         output += child.readAllStandardOutput();
                         return output.contains("READY");
                     },
                     30000),
            "the child's event loop did not run");

        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        QVERIFY2(child.waitForFinished(30000), "the child did not end");
        output += child.readAllStandardOutput();
        const QString log = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(log));
        QVERIFY2(child.exitCode() == 0, qPrintable(log));
        QVERIFY2(output.contains("LOOP ENDED"), "the event loop did not end");
        QVERIFY2(log.contains(logged), qPrintable(log));
        QCOMPARE(log.contains("did not finish in time"), !hang.isEmpty());
        if (hang == QLatin1String("--hang-in-exit")) {
            QFile file(logFile);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(logFile));
            QVERIFY2(file.readAll().contains("did not finish in time"), "the log file lost the hard exit's line");
        }
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
