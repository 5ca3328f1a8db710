#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pipe's reading end that the test holds and never reads, as a parent that ignores a child's
// standard error or a terminal paused with Ctrl+S.
class UnreadPipe
{
public:
    explicit UnreadPipe(const QString &path)
        : m_path(path)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            m_reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~UnreadPipe()
    {
        if (m_reader >= 0)
            ::close(m_reader);
    }
    UnreadPipe(const UnreadPipe &) = delete;
    UnreadPipe &operator=(const UnreadPipe &) = delete;

    bool isValid() const { return m_reader >= 0; }
    QString path() const { return m_path; }

    // Fills what room the pipe has left, through a description of the test's own, so that the
    // writer's next line finds it full.
    bool fill() const
    {
        const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (::write(writer, block.constData(), size_t(block.size())) > 0 || errno == EINTR)
            continue;
        const bool full = errno == EAGAIN;
        ::close(writer);
        return full;
    }

private:
    const QString m_path;
    int m_reader = -1;
};

} // namespace

// The quit-signal layer in a process of its own: each signal ends the event loop, also one that
// came before the loop existed or during a slow start, and a quit that hangs after it, or an event
// loop that never reads it, is ended once the grace time is over. A standard error that nobody
// reads holds neither.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("hook");
        QTest::addColumn<bool>("stderrUnread");
        QTest::addColumn<int>("graceMs");
        QTest::addColumn<bool>("hardExit");
        QTest::addColumn<QString>("logged");
        // A quit that does not hang must never meet the grace time, however slow the machine.
        constexpr int neverMet = 60000;
        constexpr int hardExitMs = 1000;
        QTest::newRow("SIGTERM") << int(SIGTERM) << "" << false << neverMet << false << "Quitting on SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << "" << false << neverMet << false << "Quitting on SIGINT";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "" << false << neverMet << false << "Quitting on SIGHUP";
        // The child sends it itself, before its application object exists.
        QTest::newRow("a signal before the event loop exists quits it once it runs")
            << 0 << "--signal-first" << false << neverMet << false << "Quitting on SIGTERM";
        // The start takes twice the grace after the signal; the quit then has the whole grace, far
        // more than it needs.
        QTest::newRow("a signal during a slow start leaves the quit its whole grace")
            << 0 << "--slow-start" << false << 3000 << false << "Quitting on SIGTERM";
        // Six graces after the signal the start is taken for hung.
        QTest::newRow("a start that never reaches its event loop is cut short")
            << 0 << "--hung-start" << false << hardExitMs << true
            << "The quit did not finish in time, leaving without it";
        QTest::newRow("a hanging quit is cut short") << int(SIGTERM) << "--hang" << false << hardExitMs << true
                                                     << "The quit did not finish in time, leaving without it";
        // The log's own statics are gone by then; its file still takes the line.
        QTest::newRow("a quit hanging in the exit handlers is cut short and logged")
            << int(SIGTERM) << "--hang-in-exit" << false << hardExitMs << true
            << "The quit did not finish in time, leaving without it";
        // The event loop never reads the signal: the hard exit is armed by the signal itself.
        QTest::newRow("a blocked event loop is cut short")
            << int(SIGTERM) << "--block-loop" << false << hardExitMs << true
            << "The quit did not finish in time, leaving without it";
        // The pipe is full when the signal comes: a line that would wait for room is dropped from
        // standard error, and the log file keeps it.
        QTest::newRow("an unread standard error does not hold the quit")
            << int(SIGTERM) << "" << true << neverMet << false << "Quitting on SIGTERM";
        QTest::newRow("an unread standard error does not hold the hard exit of a blocked event loop")
            << int(SIGTERM) << "--block-loop" << true << hardExitMs << true
            << "The quit did not finish in time, leaving without it";
    }

    void signalEndsTheEventLoop()
    {
        QFETCH(int, signal);
        QFETCH(QString, hook);
        QFETCH(bool, stderrUnread);
        QFETCH(int, graceMs);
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
        UnreadPipe unread(data.filePath(QStringLiteral("stderr")));
        if (stderrUnread) {
            QVERIFY2(unread.isValid(), "no pipe for standard error");
            child.setStandardErrorFile(unread.path());
        }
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
            if (stderrUnread)
                QVERIFY2(unread.fill(), "the pipe did not fill");
            QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        }
        // Generous: only a process that waits far beyond its grace fails this.
        QVERIFY2(child.waitForFinished(30000), "the child did not end");
        output += child.readAllStandardOutput();
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        // Lines that come before the child's names are set go to standard error alone.
        QFile file(logFile);
        const QString log = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        const QString seen = log + errors;
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(seen));
        QVERIFY2(child.exitCode() == 0, qPrintable(seen));
        const bool loopNeverEnds = hook == QLatin1String("--block-loop") || hook == QLatin1String("--hung-start");
        QVERIFY2(output.contains("LOOP ENDED") == !loopNeverEnds, qPrintable(seen));
        QVERIFY2(log.contains(logged), qPrintable(seen));
        QVERIFY2(seen.contains("did not finish in time") == hardExit, qPrintable(seen));
        if (!stderrUnread)
            QVERIFY2(errors.contains(logged), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
