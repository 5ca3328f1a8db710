/*
 * Tests the log layer's line formatter and message handler against a log file in the test-mode app
 * data folder. initTestCase runs first: it checks that a line logged before the organization and
 * application names are set creates no file in the unnamed folder, then sets the names and derives
 * m_logPath, which every later file test reads back through readLog. The format tests call
 * formatLogLine directly, the handler tests call logMessageHandler and inspect the file, and
 * loggerLines swaps in captureHandler to see what a Logger's stream hands to Qt's message handler.
 */
#include "core/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <vector>

namespace {
// Collects each message captureHandler receives; loggerLines clears it first and expects exactly
// one entry.
QStringList captured;
void captureHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured << message;
}
} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the names are set the handler must not settle on a log folder.
        QStandardPaths::setTestModeEnabled(true);
        // Taken before any name is set, so it is the folder an early line would otherwise have
        // written to.
        const QString unnamedFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        logMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("early line"));
        QVERIFY2(!QFile::exists(unnamedFolder + "/application.log"), "an early line fixed the log folder");

        QCoreApplication::setOrganizationName("MarluneOrg");
        QCoreApplication::setApplicationName("Marlune");
        // Derived only after the names are set, so the path lies in the named folder rather than
        // the unnamed one checked above.
        m_logPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/application.log";
        // The folder is made and any earlier file removed so that each test starts from no log.
        QDir().mkpath(QFileInfo(m_logPath).absolutePath());
        QFile::remove(m_logPath);
    }

    void lineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("word");
        QTest::newRow("debug") << int(QtDebugMsg) << "{Debug} ";
        QTest::newRow("info") << int(QtInfoMsg) << "{Info} ";
        QTest::newRow("warning") << int(QtWarningMsg) << "{Warning} ";
        QTest::newRow("critical") << int(QtCriticalMsg) << "{Critical} ";
        QTest::newRow("fatal") << int(QtFatalMsg) << "{Fatal} ";
    }

    void lineFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, word);
        const QString line = formatLogLine(QtMsgType(type), QMessageLogContext(), "some text");
        // The line must be a bracketed date and time to milliseconds, the level word, the text,
        // then the context suffix, which for an empty context is "(:0, )".
        const QRegularExpression shape("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] "
            + QRegularExpression::escape(word) + "some text \\(:0, \\)$");
        QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    }

    void contextSuffix()
    {
        const QMessageLogContext context("a.cpp", 7, "void f()", "default");
        QVERIFY(formatLogLine(QtInfoMsg, context, "x").endsWith("x (a.cpp:7, void f())"));
    }

    void handlerWritesFileAndKeepsLinesWhole()
    {
        QFile::remove(m_logPath);
        // Under the usual umask the file would be readable by everyone.
        const mode_t previousMask = ::umask(022);
        logMessageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("first"));
        logMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("second"));
        QStringList lines = readLog();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).contains("{Info} first (:0, )"));
        QVERIFY(lines.at(1).contains("{Warning} second (:0, )"));
        ::umask(previousMask);
        // With the user read and write bits masked off, what is left must be the owner bits alone,
        // so the file gets no group or other access even under umask 022.
        QCOMPARE(QFile::permissions(m_logPath) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The file is closed after every line, so deleting it between lines starts a fresh one.
        QVERIFY(QFile::remove(m_logPath));
        logMessageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("third"));
        QCOMPARE(readLog().size(), 1);
    }

    void concurrentLinesDoNotInterleave()
    {
        QFile::remove(m_logPath);
        std::vector<QThread *> threads;
        // Eight threads of 200 lines each, so the file must end with 1600 lines.
        for (int t = 0; t < 8; ++t) {
            threads.push_back(QThread::create([t] {
                for (int i = 0; i < 200; ++i)
                    logMessageHandler(
                        QtDebugMsg, QMessageLogContext(), QStringLiteral("thread %1 line %2").arg(t).arg(i));
            }));
            threads.back()->start();
        }
        for (QThread *thread : threads) {
            // Each thread gets up to 30 s and is deleted only after it has finished.
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        const QStringList lines = readLog();
        QCOMPARE(lines.size(), 8 * 200);
        // Lines written over one another would break this pattern or change the line count.
        const QRegularExpression whole("^\\[[^]]+\\] \\{Debug\\} thread \\d line \\d+ \\(:0, \\)$");
        for (const QString &line : lines)
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
    }

    void loggerLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("info") << 0;
        QTest::newRow("warning") << 1;
        QTest::newRow("error") << 2;
    }

    void loggerLines()
    {
        QFETCH(int, level);
        const Logger logger("LocalSocketController");
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureHandler);
        {
            // The braces end the stream's life before the old handler is restored, and its single
            // line must have reached captureHandler by then.
            LogStream stream = level == 0 ? logger.info() : level == 1 ? logger.warning() : logger.error();
            stream << "Connecting to:" << QStringLiteral("\\\\.\\pipe\\MarluneDaemon") << quint64(42)
                   << QByteArray("end ");
        }
        qInstallMessageHandler(previous);
        QCOMPARE(captured.size(), 1);
        // Every level gives the same text: the app name, the quoted logger name, then all parts
        // joined by spaces and quoted as one string, with backslashes doubled and the trailing
        // space of "end " gone.
        QCOMPARE(captured.first(),
            QStringLiteral(R"(Marlune "LocalSocketController" "Connecting to: \\\\.\\pipe\\MarluneDaemon 42 end")"));
    }

    void instanceHasEmptyName()
    {
        // The shared instance has an empty name and is the same object on every call.
        QVERIFY(Logger::instance().name().isEmpty());
        QCOMPARE(&Logger::instance(), &Logger::instance());
    }

private:
    QStringList readLog() const
    {
        QFile file(m_logPath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // An unopened file gives an empty list, and empty parts are skipped so the closing newline
        // adds no line.
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QString m_logPath;
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
