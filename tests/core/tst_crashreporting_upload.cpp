// Crash reports on their way to the collector: the ingest endpoint a DSN names, the upload of an
// earlier run's record and of a new report, and what each answer of the collector does to them.
#include "core/platform/crashsdk/crashreportsdk.h"
#include "core/platform/crashsdk/envelopeuploader.h"
#include "core/platform/crashsdk/retryafter.h"
#include "logcapture.h"
#include "standinprocess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The next 02:30 on the last Sunday of March, as a time in GMT, at least two days ahead.
QDateTime nextBerlinGap()
{
    const QDateTime soon = QDateTime::currentDateTimeUtc().addDays(2);
    for (int year = soon.date().year();; ++year) {
        QDate sunday(year, 3, 31);
        sunday = sunday.addDays(-(sunday.dayOfWeek() % 7));
        const QDateTime gap(sunday, QTime(2, 30), Qt::UTC);
        if (gap > soon)
            return gap;
    }
}

} // namespace

class TestCrashReportingUpload : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY2(m_root->isValid(), "no temporary folder");
    }

    void cleanup() { m_root.reset(); }

    void dsnNamesTheIngestEndpoint_data()
    {
        QTest::addColumn<QByteArray>("dsn");
        QTest::addColumn<QString>("endpoint");

        QTest::newRow("https") << QByteArray("https://0123456789abcdef0123456789abcdef@ingest.example/42")
                               << "https://ingest.example/api/42/envelope/";
        QTest::newRow("loopback http with a port")
            << QByteArray("http://0123456789abcdef0123456789abcdef@127.0.0.1:9000/7")
            << "http://127.0.0.1:9000/api/7/envelope/";
        QTest::newRow("plain http away from loopback")
            << QByteArray("http://0123456789abcdef0123456789abcdef@ingest.example/42") << QString();
        QTest::newRow("no key") << QByteArray("https://ingest.example/42") << QString();
        QTest::newRow("a project that is not a number")
            << QByteArray("https://0123456789abcdef0123456789abcdef@ingest.example/../x") << QString();
        QTest::newRow("a secret key part")
            << QByteArray("https://0123456789abcdef:secret@ingest.example/42") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void dsnNamesTheIngestEndpoint()
    {
        QFETCH(QByteArray, dsn);
        QFETCH(QString, endpoint);
        QUrl url;
        QByteArray authorization;
        QCOMPARE(EnvelopeUploader::endpointFromDsn(dsn, url, authorization), !endpoint.isEmpty());
        if (!endpoint.isEmpty()) {
            QCOMPARE(url.toString(), endpoint);
            QVERIFY(authorization.contains("sentry_key=0123456789abcdef"));
        }
    }

    // A two-digit year of the RFC 850 form is the latest year with those digits that puts the time
    // no more than 50 years ahead, seen here from fixed days; the other forms are as written.
    void retryAfterReadsEveryForm_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("time");

        const QString today = QStringLiteral("2026-12-17T12:00:00Z");
        QTest::newRow("seconds") << today << QByteArray("120") << "2026-12-17T12:02:00Z";
        QTest::newRow("seconds past a day") << today << QByteArray("999999999999999999999") << "2026-12-18T12:00:00Z";
        QTest::newRow("HTTP's own date") << today << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT")
                                         << "1994-11-06T08:49:37Z";
        QTest::newRow("asctime") << today << QByteArray("Sun Nov  6 08:49:37 1994") << "1994-11-06T08:49:37Z";
        QTest::newRow("RFC 850, RFC 9110's example")
            << today << QByteArray("Sunday, 06-Nov-94 08:49:37 GMT") << "1994-11-06T08:49:37Z";
        QTest::newRow("RFC 850, 99") << today << QByteArray("Friday, 17-Dec-99 08:49:37 GMT") << "1999-12-17T08:49:37Z";
        QTest::newRow("RFC 850, this year")
            << today << QByteArray("Thursday, 17-Dec-26 14:00:00 GMT") << "2026-12-17T14:00:00Z";
        QTest::newRow("RFC 850, just under 50 years ahead")
            << today << QByteArray("Thursday, 17-Dec-76 11:59:59 GMT") << "2076-12-17T11:59:59Z";
        QTest::newRow("RFC 850, just over 50 years ahead")
            << today << QByteArray("Friday, 17-Dec-76 12:00:01 GMT") << "1976-12-17T12:00:01Z";
        QTest::newRow("RFC 850, 29 February of 2000")
            << today << QByteArray("Tuesday, 29-Feb-00 00:00:00 GMT") << "2000-02-29T00:00:00Z";
        // Late in a century the digits of the next one's early years are ahead, not a century back.
        QTest::newRow("RFC 850, seen from 2090: 39 is 2139")
            << "2090-06-01T00:00:00Z" << QByteArray("Thursday, 01-Jan-39 00:00:00 GMT") << "2139-01-01T00:00:00Z";
        QTest::newRow("RFC 850, seen from 2090: 41 is 2041")
            << "2090-06-01T00:00:00Z" << QByteArray("Tuesday, 01-Jan-41 00:00:00 GMT") << "2041-01-01T00:00:00Z";
        QTest::newRow("RFC 850 with a four-digit year")
            << today << QByteArray("Sunday, 06-Nov-1994 08:49:37 GMT") << QString();
        QTest::newRow("RFC 850 with a one-digit year")
            << today << QByteArray("Sunday, 06-Nov-4 08:49:37 GMT") << QString();
        QTest::newRow("no time") << today << QByteArray("Sunday, 06-Nov-94 GMT") << QString();
        QTest::newRow("a word") << today << QByteArray("soon") << QString();
        QTest::newRow("empty") << today << QByteArray() << QString();
    }

    void retryAfterReadsEveryForm()
    {
        QFETCH(QString, now);
        QFETCH(QByteArray, header);
        QFETCH(QString, time);
        const std::optional<QDateTime> read = retryAfterTime(header, QDateTime::fromString(now, Qt::ISODate), 86400);
        QCOMPARE(read.has_value(), !time.isEmpty());
        if (read)
            QCOMPARE(read->toUTC().toString(Qt::ISODate), time);
    }

    // In this process: an earlier run's crash record and a new report reach the collector, and go
    // from disk once it has taken them; a refusing collector leaves them for the next start.
    void reportsGoToTheCollector()
    {
        StandInProcess collector(StandInProcess::python(), { StandInProcess::supportFile("envelope_collector.py") });
        QVERIFY2(collector.start(), qPrintable(collector.output()));
        const QString database = m_root->filePath("database");
        QVERIFY(QDir().mkpath(database + "/crashes"));
        QFile record(database + "/crashes/earlier.crash");
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write("marlune-crash 1\nscope {\"release\":\"marlune-desktop@3.3.0\"}\nsignal 6\ncode -6\n"
                     "address 0x0\nframe 0x1234\nmaps\n");
        record.close();

        const QByteArray dsn
            = "http://0123456789abcdef0123456789abcdef@127.0.0.1:" + QByteArray::number(collector.port()) + "/42";
        startSdk(database, dsn);
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "uploaded"));

        QTRY_COMPARE_WITH_TIMEOUT(collector.journal().size(), 2, 10000);
        QTRY_COMPARE(QDir(database + "/pending").entryList(QDir::Files).size(), 0);
        QStringList levels;
        for (const QJsonValue &entry : collector.journal()) {
            const QJsonObject request = entry.toObject();
            QCOMPARE(request.value("path").toString(), QStringLiteral("/api/42/envelope/"));
            QVERIFY(request.value("headers")
                        .toObject()
                        .value("x-sentry-auth")
                        .toString()
                        .contains("sentry_key=0123456789abcdef0123456789abcdef"));
            const QList<QByteArray> lines = request.value("body").toString().toUtf8().split('\n');
            QCOMPARE(
                QJsonDocument::fromJson(lines.value(0)).object().value("dsn").toString(), QString::fromLatin1(dsn));
            levels << QJsonDocument::fromJson(lines.value(2)).object().value("level").toString();
        }
        levels.sort();
        QCOMPARE(levels, (QStringList { "fatal", "info" }));
        QCOMPARE(sentry_close(), 0);

        LogCapture log;
        collector.clearJournal();
        QVERIFY(collector.setScenario({ { "status", 500 } }));
        startSdk(database, dsn);
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "refused"));
        QTRY_COMPARE_WITH_TIMEOUT(collector.journal().size(), 1, 10000);
        QTRY_VERIFY(log.contains(QStringLiteral("Crash reporting: the upload of a report failed:")));
        QCOMPARE(QDir(database + "/pending").entryList(QDir::Files).size(), 1);
        QCOMPARE(sentry_close(), 0);
        QCOMPARE(sentry_close(), 1);
    }

    // What the collector answers decides what becomes of a report: kept for the next start, dropped
    // for good, or kept with every other until the time the collector asked for, in this run and
    // the next.
    void collectorAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("retryAfter");
        QTest::addColumn<QString>("refusalLine");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QString>("waitsUntil");
        // The time zone the client runs in, and the wait in seconds from now its log names (-1: not
        // checked); a date is in GMT whatever the zone.
        QTest::addColumn<QByteArray>("timeZone");
        QTest::addColumn<int>("waitSeconds");

        const QDateTime later = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 7200, Qt::UTC);
        const QString until = later.toString(Qt::ISODate);
        const QLocale c = QLocale::c();
        QTest::newRow("429, Retry-After in seconds")
            << 429 << "3600" << QString() << true << true << QString() << QByteArray() << -1;
        QTest::newRow("429, Retry-After as an HTTP date")
            << 429 << c.toString(later, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")) << QString() << true << true
            << until << QByteArray() << -1;
        QTest::newRow("429, Retry-After as an RFC 850 date")
            << 429 << c.toString(later, QStringLiteral("dddd, dd-MMM-yy HH:mm:ss 'GMT'")) << QString() << true << true
            << until << QByteArray() << -1;
        QTest::newRow("429, Retry-After as an asctime date")
            << 429 << c.toString(later, QStringLiteral("ddd MMM d HH:mm:ss yyyy")) << QString() << true << true << until
            << QByteArray() << -1;
        QTest::newRow("429 without Retry-After")
            << 429 << QString() << QString() << true << true << QString() << QByteArray() << -1;
        QTest::newRow("503, Retry-After in seconds")
            << 503 << "3600" << QString() << true << true << QString() << QByteArray() << -1;
        QTest::newRow("413") << 413 << QString()
                             << "Crash reporting: the collector refused a report as too large (413), it is dropped:"
                             << false << false << QString() << QByteArray() << -1;
        QTest::newRow("400") << 400 << QString()
                             << "Crash reporting: the collector refused a report as malformed (400), it is dropped:"
                             << false << false << QString() << QByteArray() << -1;
        QTest::newRow("500") << 500 << QString() << "Crash reporting: the upload of a report failed:" << true << false
                             << QString() << QByteArray() << -1;
        // Dates gone by wait the default minute: the two-digit-year rule is only the RFC 850 form's.
        QTest::newRow("429, Retry-After as RFC 9110's example date")
            << 429 << "Sun, 06 Nov 1994 08:49:37 GMT" << QString() << true << true << QString() << QByteArray() << 60;
        // RFC 9110's own example in the RFC 850 form, and the last year of the last century: dates
        // gone by, not 2094 and 2099.
        QTest::newRow("429, Retry-After as RFC 9110's example in the RFC 850 form")
            << 429 << "Sunday, 06-Nov-94 08:49:37 GMT" << QString() << true << true << QString() << QByteArray() << 60;
        QTest::newRow("429, Retry-After as an RFC 850 date in 1999")
            << 429 << "Friday, 17-Dec-99 08:49:37 GMT" << QString() << true << true << QString() << QByteArray() << 60;
        QTest::newRow("429, Retry-After at the epoch")
            << 429 << "Thu, 01 Jan 1970 00:00:00 GMT" << QString() << true << true << QString() << QByteArray() << 60;
        QTest::newRow("429, Retry-After as a past asctime date")
            << 429 << "Sun Nov  6 08:49:37 1994" << QString() << true << true << QString() << QByteArray() << 60;
        // 02:30 on the last Sunday of March is no time in Berlin: it is a time in GMT all the same.
        const QDateTime gapInBerlin = nextBerlinGap();
        QTest::newRow("429, Retry-After inside Berlin's daylight saving gap")
            << 429 << c.toString(gapInBerlin, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")) << QString() << true
            << true << QString() << QByteArrayLiteral("Europe/Berlin")
            << int(std::min<qint64>(QDateTime::currentDateTimeUtc().secsTo(gapInBerlin), 86400));
    }

    void collectorAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, retryAfter);
        QFETCH(QString, refusalLine);
        QFETCH(bool, kept);
        QFETCH(bool, waits);
        QFETCH(QString, waitsUntil);
        QFETCH(QByteArray, timeZone);
        QFETCH(int, waitSeconds);
        const QByteArray oldTimeZone = qgetenv("TZ");
        const bool hadTimeZone = qEnvironmentVariableIsSet("TZ");
        const auto restoreTimeZone = qScopeGuard([&] {
            if (hadTimeZone)
                qputenv("TZ", oldTimeZone);
            else
                qunsetenv("TZ");
        });
        if (!timeZone.isEmpty())
            qputenv("TZ", timeZone);
        const QDateTime rowStart = QDateTime::currentDateTimeUtc();
        const QString waitLine = QStringLiteral("Crash reporting: the collector asked to wait; reports are sent from");

        StandInProcess collector(StandInProcess::python(), { StandInProcess::supportFile("envelope_collector.py") });
        QVERIFY2(collector.start(), qPrintable(collector.output()));
        QJsonObject scenario { { "status", status } };
        if (!retryAfter.isEmpty())
            scenario.insert("retry_after", retryAfter);
        QVERIFY(collector.setScenario(scenario));
        const QString database = m_root->filePath("database");
        const QByteArray dsn
            = "http://0123456789abcdef0123456789abcdef@127.0.0.1:" + QByteArray::number(collector.port()) + "/42";
        const auto pending = [&] { return QDir(database + "/pending").entryList(QDir::Files).size(); };

        LogCapture log;
        startSdk(database, dsn);
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "refused"));
        QTRY_COMPARE_WITH_TIMEOUT(collector.journal().size(), 1, 10000);
        if (!refusalLine.isEmpty())
            QTRY_VERIFY2(log.contains(refusalLine), qPrintable(log.lines().join('\n')));
        if (waits)
            QTRY_COMPARE(log.count(waitLine), 1);
        QTRY_COMPARE(pending(), kept ? 1 : 0);
        QCOMPARE(sentry_close(), 0);

        // The next start, with the collector taking reports again.
        QVERIFY(collector.setScenario({ { "status", 200 } }));
        startSdk(database, dsn);
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "after the restart"));
        if (waits) {
            QTRY_COMPARE(log.count(waitLine), 2);
            QCOMPARE(collector.journal().size(), 1);
            QCOMPARE(pending(), 2);
            for (const QString &line : log.lines()) {
                if (line.contains(waitLine) && !waitsUntil.isEmpty())
                    QVERIFY2(line.endsWith(waitsUntil), qPrintable(line));
                if (line.contains(waitLine) && waitSeconds >= 0) {
                    const QDateTime until = QDateTime::fromString(line.section(QLatin1Char(' '), -1), Qt::ISODate);
                    // Generous: the row's own run takes some seconds.
                    QVERIFY2(std::abs(rowStart.addSecs(waitSeconds).secsTo(until)) < 120, qPrintable(line));
                }
            }
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(pending(), 0, 10000);
            QStringList sent;
            for (const QJsonValue &entry : collector.journal()) {
                const QList<QByteArray> lines = entry.toObject().value("body").toString().toUtf8().split('\n');
                sent << QJsonDocument::fromJson(lines.value(2))
                            .object()
                            .value("message")
                            .toObject()
                            .value("formatted")
                            .toString();
            }
            // The first run's try, then this run's, in either order.
            sent.sort();
            const QStringList expected = kept ? QStringList { "after the restart", "refused", "refused" }
                                              : QStringList { "after the restart", "refused" };
            QCOMPARE(sent, expected);
        }
        QCOMPARE(sentry_close(), 0);
    }

    // A report the collector asked to wait with goes once the time has come, without a restart.
    void reportsGoOnceTheWaitIsOver()
    {
        StandInProcess collector(StandInProcess::python(), { StandInProcess::supportFile("envelope_collector.py") });
        QVERIFY2(collector.start(), qPrintable(collector.output()));
        QVERIFY(collector.setScenario({ { "status", 429 }, { "retry_after", "2" } }));
        const QString database = m_root->filePath("database");
        startSdk(database,
            "http://0123456789abcdef0123456789abcdef@127.0.0.1:" + QByteArray::number(collector.port()) + "/42");
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "waited"));
        QTRY_COMPARE_WITH_TIMEOUT(collector.journal().size(), 1, 10000);
        QVERIFY(collector.setScenario({ { "status", 200 } }));
        QTRY_COMPARE_WITH_TIMEOUT(collector.journal().size(), 2, 30000);
        QTRY_COMPARE(QDir(database + "/pending").entryList(QDir::Files).size(), 0);
        QCOMPARE(sentry_close(), 0);
    }

    // A collector whose answer trickles in, a byte every two seconds, does not hold the upload for
    // the minutes it would take: fewer than 1 KiB in 15 s ends it, and the report stays for later.
    void tricklingAnswerEnds()
    {
        StandInProcess collector(StandInProcess::python(), { StandInProcess::supportFile("envelope_collector.py") });
        QVERIFY2(collector.start(), qPrintable(collector.output()));
        QVERIFY(collector.setScenario({ { "delivery_rate", 0.5 } }));
        const QString database = m_root->filePath("database");
        LogCapture log;
        startSdk(database,
            "http://0123456789abcdef0123456789abcdef@127.0.0.1:" + QByteArray::number(collector.port()) + "/42");
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "trickled"));
        // The whole answer would take about 90 s.
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("Crash reporting: the upload of a report failed:")),
            qPrintable(log.lines().join('\n')), 60000);
        QVERIFY2(log.contains(QStringLiteral("is cut: fewer than 1024 bytes came or went in 15 s")),
            qPrintable(log.lines().join('\n')));
        QCOMPARE(QDir(database + "/pending").entryList(QDir::Files).size(), 1);
        QCOMPARE(sentry_close(), 0);
    }

private:
    static void startSdk(const QString &database, const QByteArray &dsn)
    {
        sentry_options_t *options = sentry_options_new();
        sentry_options_set_dsn(options, dsn.constData());
        sentry_options_set_release(options, "marlune-desktop@3.3.0");
        sentry_options_set_database_path(options, QFile::encodeName(database).constData());
        QCOMPARE(sentry_init(options), 0);
    }

    std::unique_ptr<QTemporaryDir> m_root;
};

QTEST_GUILESS_MAIN(TestCrashReportingUpload)
#include "tst_crashreporting_upload.moc"
