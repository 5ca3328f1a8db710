#include <QProcess>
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
        QTest::addColumn<bool>("hang");
        QTest::addColumn<QString>("logged");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false << "Quitting on SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << false << "Quitting on SIGINT";
        QTest::newRow("SIGHUP") << int(SIGHUP) << false << "Quitting on SIGHUP";
        QTest::newRow("a hanging quit is cut short")
            << int(SIGTERM) << true << "The quit did not finish in time, leaving without it";
    }

    void signalEndsTheEventLoop()
    {
        QFETCH(int, signal);
        QFETCH(bool, hang);
        QFETCH(QString, logged);

        // A teardown that does not hang must never meet the grace time, however slow the machine.
        QProcess child;
        QStringList arguments { QString::number(hang ? 1000 : 60000) };
        if (hang)
            arguments << QStringLiteral("--hang");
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
        QCOMPARE(log.contains("did not finish in time"), hang);
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
