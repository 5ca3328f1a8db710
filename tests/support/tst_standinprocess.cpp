#include <QFile>
#include <QProcess>
#include <QTest>

// The stand-ins end with the test that started them, however it ends.
class TestStandInProcess : public QObject
{
    Q_OBJECT

private slots:
    void standInsEndWhenTheirTestCrashes()
    {
        QProcess test;
        test.start(QStringLiteral(MARLUNE_CRASHING_PARENT), {});
        QVERIFY2(test.waitForFinished(20000), "the crashing test did not end");
        QCOMPARE(test.exitStatus(), QProcess::CrashExit);
        const QByteArray output = test.readAllStandardOutput().trimmed();
        QVERIFY2(output.startsWith("CHILD "), output.constData());
        const QString pid = QString::fromLatin1(output.mid(6));
        // Gone, or a zombie waiting for a parent that reaps it: either way it holds no socket.
        const auto alive = [&pid] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray fields = stat.readAll();
            return !fields.mid(fields.lastIndexOf(')') + 2, 1).startsWith('Z');
        };
        QTRY_VERIFY2(!alive(), qPrintable(QStringLiteral("stand-in %1 outlived its test").arg(pid)));
    }
};

QTEST_GUILESS_MAIN(TestStandInProcess)
#include "tst_standinprocess.moc"
