#include "displayserver.h"

#include <QProcess>
#include <QTest>

// The display-loss guard alone, in a small process of its own (the display-loss child), where the
// thread sanitizer can watch its signal handlers with nothing of the framework's left out. Another
// thread meets the loss while the main thread is away from its event loop and never meets it
// itself: the leave, which works with the main thread's objects, must not run beside it.
class TestDisplayLoss : public QObject
{
    Q_OBJECT

private slots:
    void displayLossStopsTheMainThreadBeforeTheLeave_data()
    {
        QTest::addColumn<DisplayServer::Kind>("kind");
        QTest::newRow("the X server ends") << DisplayServer::Kind::X;
        QTest::newRow("the Wayland compositor ends") << DisplayServer::Kind::Wayland;
    }

    void displayLossStopsTheMainThreadBeforeTheLeave()
    {
        QFETCH(DisplayServer::Kind, kind);
        DisplayServer server(kind);
        QVERIFY2(server.start(), qPrintable(server.output()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        server.addTo(environment);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(MARLUNE_DISPLAY_LOSS_CHILD), QStringList());
        QByteArray output;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         output += child.readAllStandardOutput();
                         return output.contains("READY") || child.state() == QProcess::NotRunning;
                     },
                     30000),
            "the child did not start");
        QVERIFY2(output.contains("READY"), child.readAllStandardError().constData());

        QVERIFY(server.kill());
        QVERIFY2(child.waitForFinished(30000), "the child kept running without its display");
        output += child.readAllStandardOutput();
        const QString log = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(log));
        QVERIFY2(log.contains("The display connection was lost"), qPrintable(log));
        QVERIFY2(output.contains("MAIN THREAD STOOD STILL"), output.constData());
    }
};

QTEST_GUILESS_MAIN(TestDisplayLoss)
#include "tst_displayloss.moc"
