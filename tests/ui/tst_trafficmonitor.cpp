#include "connection/vpnconnection.h"
#include "connectionfixture.h"
#include "ui/trafficmonitor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <cmath>
#include <csignal>
#include <limits>

using State = Vpn::ConnectionState;

// The monitor on a connection object whose signals the test emits, as the worker would, with a
// clock the test moves; and once against the service stand-in, with the real clock.
class tst_TrafficMonitor : public QObject
{
    Q_OBJECT

private:
    // The fake clock in milliseconds, read by the monitor through the lambda given in `init`; each
    // case moves it forward, or back, before a report.
    qint64 m_now = 1'700'000'000'000;
    // The running received counter that `reportEveryTwoSeconds` reports; counters are cumulative,
    // so each report carries the whole total, not the step.
    qulonglong m_total = 0;
    // Its signals are emitted only by this test; it lives as long as the test object, while a
    // fresh monitor is attached to it for each case.
    VpnConnection m_connection;
    // Holds a lambda that captures `this`, so `cleanup` destroys it before the next case builds
    // another.
    std::unique_ptr<TrafficMonitor> m_monitor;

    // The monitor and the connection both live on this thread, so the report is handled before
    // `emit` returns and the next line can check its effect.
    void report(qulonglong received, qulonglong sent) { emit m_connection.trafficCounted(received, sent); }
    void state(State state) { emit m_connection.connectionStateChanged(state); }
    // One counter report every two seconds, `count` of them, each adding to the received total what
    // the function says; a quarter of that is sent.
    void reportEveryTwoSeconds(int count, const std::function<qulonglong(int)> &received)
    {
        // With a step of 4096 per call, three calls report totals of 4096, 8192 and 12288, with
        // 1024, 2048 and 3072 sent; the sent figure is integer-divided.
        for (int i = 0; i < count; ++i) {
            m_now += 2000;
            m_total += received(i);
            report(m_total, m_total / 4);
        }
    }
    // `series` gives one flat (time, rate) pair for each interval between neighbouring samples, so
    // n samples give n − 1 pairs; e.g. 152 samples give 151 pairs, 302 entries.
    int sampleCount() const { return int(m_monitor->series(true).size() / 2) + (m_monitor->hasSession() ? 1 : 0); }

private slots:
    void init()
    {
        // Formatting cases change the default locale, and that setting outlasts the case, so every
        // case starts again from US English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_now = 1'700'000'000'000;
        m_total = 0;
        // Passing the clock lets each case decide exactly how far apart two reports are.
        m_monitor = std::make_unique<TrafficMonitor>(&m_connection, [this] { return m_now; });
    }

    void cleanup() { m_monitor.reset(); }

    void formatBytes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("text");
        // The rows show the rules: below 1000 bytes in bytes, then decimal KB, MB with one decimal
        // and GB with two; GB is the largest unit; zero and negatives are shown in KB.
        QTest::newRow("nothing") << "en_US" << 0.0 << "0 KB";
        QTest::newRow("a few bytes") << "en_US" << 999.0 << "999 bytes";
        QTest::newRow("half a byte rounds up to one") << "en_US" << 0.5 << "1 byte";
        // The unit is chosen before rounding: 999.6 is still under 1000, so it stays in bytes and
        // rounds to 1,000.
        QTest::newRow("just under a kilobyte") << "en_US" << 999.6 << "1,000 bytes";
        QTest::newRow("kilobytes round half up") << "en_US" << 1500.0 << "2 KB";
        QTest::newRow("kilobytes grouped") << "en_US" << 999'499.0 << "999 KB";
        QTest::newRow("one megabyte") << "en_US" << 1e6 << "1.0 MB";
        QTest::newRow("megabytes one decimal") << "en_US" << 12'345'678.0 << "12.3 MB";
        QTest::newRow("gigabytes two decimals") << "en_US" << 1.25e9 << "1.25 GB";
        QTest::newRow("terabytes in grouped gigabytes") << "en_US" << 1'234'567'890'123.0 << "1,234.57 GB";
        // 2^63 bytes divided by 1e9 is 9,223,372,036.854…, which rounds to .85 GB.
        QTest::newRow("63 bits") << "en_US" << 9223372036854775808.0 << "9,223,372,036.85 GB";
        QTest::newRow("small negative is no negative zero") << "en_US" << -400.0 << "0 KB";
        // −500 bytes is −0.5 KB, which rounds away from zero to −1; −400 is −0.4 and rounds to 0,
        // shown without a sign.
        QTest::newRow("negative half rounds away from zero") << "en_US" << -500.0 << "-1 KB";
        QTest::newRow("negative grouped") << "en_US" << -2'500'000.0 << "-2,500 KB";
        QTest::newRow("hugely negative") << "en_US" << -1e19 << "-10,000,000,000,000,000 KB";
        // Values that are not finite read as nothing transferred.
        QTest::newRow("not a number") << "en_US" << std::nan("") << "0 KB";
        QTest::newRow("infinity") << "en_US" << std::numeric_limits<double>::infinity() << "0 KB";
        // German swaps the decimal and grouping marks, but the unit words stay the same.
        QTest::newRow("German bytes") << "de_DE" << 999.0 << "999 bytes";
        QTest::newRow("German kilobytes grouped") << "de_DE" << 999'499.0 << "999 KB";
        QTest::newRow("German kilobytes round") << "de_DE" << 1500.0 << "2 KB";
        QTest::newRow("German one megabyte") << "de_DE" << 1e6 << "1,0 MB";
        QTest::newRow("German gigabytes") << "de_DE" << 1.25e9 << "1,25 GB";
        QTest::newRow("German grouped gigabytes") << "de_DE" << 1'234'567'890'123.0 << "1.234,57 GB";
        QTest::newRow("German negative") << "de_DE" << -2'500'000.0 << "-2.500 KB";
        QTest::newRow("German small negative") << "de_DE" << -0.4 << "0 KB";
        // Right to left, the Latin unit and its figure are one left-to-right run.
        QTest::newRow("Arabic kilobytes isolated")
            << "ar_EG" << 1500.0 << QString::fromUtf8("\u2067٢ \u2066KB\u2069\u2069");
        // Persian uses its own digits and decimal separator; 1.5e6 is 1.5 MB, with one decimal as
        // in English.
        QTest::newRow("Persian megabytes isolated")
            << "fa_IR" << 1.5e6 << QString::fromUtf8("\u2067۱٫۵ \u2066MB\u2069\u2069");
    }

    void formatBytes()
    {
        QFETCH(QString, locale);
        QFETCH(double, bytes);
        QFETCH(QString, text);
        // Only the default locale is set; the monitor is expected to follow it on each call.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(m_monitor->formatBytes(bytes), text);
    }

    // The whole rate with its unit: Latin units per second, the English plural of bytes.
    void formatRate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("bytesPerSecond");
        QTest::addColumn<QString>("text");
        // Rates follow the byte rules with "/s" appended; one byte is singular, and 2500 in
        // Russian rounds half up to 3 KB.
        QTest::newRow("idle") << "en_US" << 0.0 << "0 KB/s";
        QTest::newRow("one byte") << "en_US" << 1.0 << "1 byte/s";
        QTest::newRow("bytes") << "en_US" << 509.0 << "509 bytes/s";
        QTest::newRow("kilobytes") << "en_US" << 1500.0 << "2 KB/s";
        QTest::newRow("megabytes") << "en_US" << 12'345'678.0 << "12.3 MB/s";
        QTest::newRow("gigabytes") << "en_US" << 1.25e9 << "1.25 GB/s";
        QTest::newRow("not a number") << "en_US" << std::nan("") << "0 KB/s";
        QTest::newRow("German megabytes") << "de_DE" << 1e6 << "1,0 MB/s";
        QTest::newRow("Russian kilobytes stay Latin") << "ru_RU" << 2500.0 << "3 KB/s";
        QTest::newRow("Arabic megabytes isolated")
            << "ar_EG" << 2.5e6 << QString::fromUtf8("\u2067٢٫٥ \u2066MB/s\u2069\u2069");
        QTest::newRow("Persian kilobytes isolated")
            << "fa_IR" << 509'000.0 << QString::fromUtf8("\u2067۵۰۹ \u2066KB/s\u2069\u2069");
    }

    void formatRate()
    {
        QFETCH(QString, locale);
        QFETCH(double, bytesPerSecond);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(m_monitor->formatRate(bytesPerSecond), text);
    }

    // Under an hour it is m:ss and from an hour on h:mm:ss; seconds are truncated, so 59,999 ms is
    // 0:59; negative and NaN read 0:00.
    void formatDuration_data()
    {
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0:00";
        QTest::newRow("five seconds") << 5000.0 << "0:05";
        QTest::newRow("just under a minute") << 59'999.0 << "0:59";
        QTest::newRow("sixty-one seconds") << 61'000.0 << "1:01";
        QTest::newRow("an hour, a minute and a second") << 3'661'000.0 << "1:01:01";
        QTest::newRow("ten hours") << 36'000'000.0 << "10:00:00";
        QTest::newRow("negative") << -1.0 << "0:00";
        QTest::newRow("not a number") << std::nan("") << "0:00";
        // The expected text is exactly 1e18 ms: 1e15 s is 277,777,777,777 h with 2,800 s left
        // over, which is 46:40.
        QTest::newRow("beyond any clock") << 1e300 << "277777777777:46:40";
    }

    void formatDurationInTheLanguagesDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("Arabic, five seconds") << "ar" << 5000.0 << QString::fromUtf8("٠:٠٥");
        QTest::newRow("Arabic, an hour, a minute and a second") << "ar" << 3'661'000.0 << QString::fromUtf8("١:٠١:٠١");
        QTest::newRow("Persian, ten hours") << "fa" << 36'000'000.0 << QString::fromUtf8("۱۰:۰۰:۰۰");
        // A thousand hours would be "1.000" in German grouping; durations are never grouped.
        QTest::newRow("German, a thousand hours, never grouped") << "de" << 3'600'000'000.0 << "1000:00:00";
    }

    void formatDurationInTheLanguagesDigits()
    {
        QFETCH(QString, locale);
        QFETCH(double, milliseconds);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(m_monitor->formatDuration(milliseconds), text);
    }

    // The text must be the same in US English, set by `init`, and in German.
    void formatDuration()
    {
        QFETCH(double, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(m_monitor->formatDuration(milliseconds), text);
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(m_monitor->formatDuration(milliseconds), text);
    }

    // The first report comes before `Connected` and must be ignored; the last comes after
    // `Disconnected` and must not bring back a session.
    void reportsOnlyWhileConnected()
    {
        QSignalSpy updated(m_monitor.get(), &TrafficMonitor::updated);
        report(1000, 100);
        QVERIFY2(!m_monitor->hasSession() && updated.isEmpty(), "a report before Connected was kept");

        state(State::Connected);
        // The start time is the clock reading at the moment the state arrives.
        QCOMPARE(m_monitor->connectedSince(), double(m_now));
        report(1000, 100);
        QVERIFY(m_monitor->hasSession());
        QCOMPARE(m_monitor->sessionReceived(), 1000.0);
        QCOMPARE(m_monitor->sessionSent(), 100.0);

        state(State::Disconnected);
        m_now += 2000;
        report(5000, 500);
        QVERIFY2(!m_monitor->hasSession(), "a report after Disconnected was kept");
        QCOMPARE(m_monitor->sessionReceived(), 0.0);
        QCOMPARE(m_monitor->downloadRate(), 0.0);
    }

    void otherStatesEndTheSession_data()
    {
        QTest::addColumn<State>("state");
        QTest::newRow("disconnected") << State::Disconnected;
        QTest::newRow("error") << State::Error;
        QTest::newRow("preparing a new attempt") << State::Preparing;
        QTest::newRow("connecting to another server") << State::Connecting;
        QTest::newRow("disconnecting") << State::Disconnecting;
        QTest::newRow("reconnecting") << State::Reconnecting;
        QTest::newRow("unknown") << State::Unknown;
    }

    // With nothing connected, any state other than `Connected` must stay silent; after a real
    // session it must end it with two signals in a set order.
    void otherStatesEndTheSession()
    {
        QFETCH(State, state);
        QStringList signalOrder;
        connect(m_monitor.get(), &TrafficMonitor::connectedChanged, this, [&] { signalOrder << "connectedChanged"; });
        connect(m_monitor.get(), &TrafficMonitor::updated, this, [&] { signalOrder << "updated"; });

        this->state(state);
        QVERIFY2(signalOrder.isEmpty(), "nothing to end, yet the monitor signalled");

        this->state(State::Connected);
        report(1000, 100);
        signalOrder.clear();
        this->state(state);
        // `connectedChanged` comes first, so a listener reacting to it already sees the session
        // ended when `updated` follows.
        QCOMPARE(signalOrder, (QStringList { "connectedChanged", "updated" }));
        QVERIFY(!m_monitor->connected());
        QCOMPARE(m_monitor->connectedSince(), 0.0);
        QVERIFY(!m_monitor->hasSession());
    }

    // A second `Connected` a minute later must neither restart the clock nor drop what was
    // counted.
    void repeatedConnectedKeepsTheStart()
    {
        QSignalSpy connectedChanged(m_monitor.get(), &TrafficMonitor::connectedChanged);
        state(State::Connected);
        const double start = m_monitor->connectedSince();
        m_now += 60'000;
        report(1000, 100);
        state(State::Connected);
        QCOMPARE(m_monitor->connectedSince(), start);
        QCOMPARE(connectedChanged.size(), 1);
        QVERIFY2(m_monitor->hasSession(), "a repeated Connected dropped the samples");
    }

    // Each row: a first report at 1000/1000, then one 2 s later; the second starts a new series.
    void newSeries_data()
    {
        QTest::addColumn<qint64>("later");
        QTest::addColumn<qulonglong>("received");
        QTest::addColumn<qulonglong>("sent");
        // A counter that goes down, or a clock that goes back, cannot continue the series: the
        // second report starts a new one.
        QTest::newRow("received went down (service restart)") << qint64(2000) << 10ull << 2000ull;
        QTest::newRow("sent went down") << qint64(2000) << 2000ull << 10ull;
        QTest::newRow("clock went back") << qint64(-5000) << 2000ull << 2000ull;
    }

    void newSeries()
    {
        QFETCH(qint64, later);
        QFETCH(qulonglong, received);
        QFETCH(qulonglong, sent);
        state(State::Connected);
        report(1000, 1000);
        m_now += later;
        report(received, sent);

        // Only the new report is left as a sample, so no interval and no rate; the session total
        // follows the new counter, e.g. 10 in the first row.
        QCOMPARE(sampleCount(), 1);
        QCOMPARE(m_monitor->downloadRate(), 0.0);
        QCOMPARE(m_monitor->uploadRate(), 0.0);
        QCOMPARE(m_monitor->sessionReceived(), double(received));
        QVERIFY(m_monitor->series(true).isEmpty());

        // The new series gives rates from its own start on.
        m_now += 2000;
        report(received + 4000, sent + 1000);
        // 4000 bytes received and 1000 sent over 2 s give 2000 and 500 bytes per second.
        QCOMPARE(m_monitor->downloadRate(), 2000.0);
        QCOMPARE(m_monitor->uploadRate(), 500.0);
    }

    void impossibleCountersAreDropped_data()
    {
        QTest::addColumn<qulonglong>("received");
        QTest::addColumn<qulonglong>("sent");
        // Both values are at or above 2^63, so read as signed 64-bit numbers they are negative.
        QTest::newRow("received is a negative number") << qulonglong(-1) << 3000ull;
        QTest::newRow("sent is a negative number") << 3000ull << qulonglong(std::numeric_limits<qint64>::min());
    }

    void impossibleCountersAreDropped()
    {
        QFETCH(qulonglong, received);
        QFETCH(qulonglong, sent);
        state(State::Connected);
        report(1000, 1000);
        m_now += 2000;
        report(3000, 2000);
        QSignalSpy updated(m_monitor.get(), &TrafficMonitor::updated);
        m_now += 2000;
        report(received, sent);

        // The dropped report adds no sample and no signal; the rates stay those of the first
        // interval, (3000 − 1000) / 2 s = 1000 down and (2000 − 1000) / 2 s = 500 up.
        QCOMPARE(updated.size(), 0);
        QCOMPARE(sampleCount(), 2);
        QCOMPARE(m_monitor->downloadRate(), 1000.0);
        QCOMPARE(m_monitor->uploadRate(), 500.0);
        for (double value : { m_monitor->downloadRate(), m_monitor->uploadRate(), m_monitor->sessionReceived() })
            QVERIFY(std::isfinite(value) && value >= 0);
    }

    void ratesOverTenSecondsOrMore()
    {
        state(State::Connected);
        report(0, 0);
        // Shorter than ten seconds: over the whole history.
        m_now += 4000;
        m_total = 4'000'000;
        report(m_total, m_total / 4);
        // 4,000,000 bytes over 4 s is 1e6 per second; a quarter of that was sent, 250,000 per
        // second.
        QCOMPARE(m_monitor->downloadRate(), 1e6);
        QCOMPARE(m_monitor->uploadRate(), 250'000.0);
        QCOMPARE(m_monitor->formatBytes(m_monitor->downloadRate()), QStringLiteral("1.0 MB"));

        // Then over the last ten seconds: the newest sample at least 10 s before the last one.
        reportEveryTwoSeconds(10, [](int i) { return qulonglong(i) * 2000; });
        // The last five reports added 10, 12, 14, 16 and 18 thousand bytes over ten seconds.
        QCOMPARE(m_monitor->downloadRate(), 70'000 * 1000.0 / 10'000);
    }

    // 200 reports with steps that cycle through 0 to 6 thousand bytes, two seconds apart, after a
    // first report of zero at the start.
    void twoSecondCadenceKeepsFiveMinutes()
    {
        state(State::Connected);
        report(0, 0);
        reportEveryTwoSeconds(200, [](int i) { return qulonglong(i % 7) * 1000; });

        // 400 s of reports: the window holds the last 300 s and the one sample before them.
        QCOMPARE(sampleCount(), 152);
        const QVariantList points = m_monitor->series(true);
        QCOMPARE(points.size(), 2 * 151);
        // Sample times run from now − 302,000 to now, 152 of them; each point sits at the middle
        // of its interval, so the first is at now − 301,000 and the last at now − 1000.
        QCOMPARE(points.first().toDouble(), double(m_now - 301'000));
        QVERIFY2(points.at(2).toDouble() > double(m_now - 300'000), "a sample older than the window stayed");
        QCOMPARE(points.at(points.size() - 2).toDouble(), double(m_now - 1000));

        // Every point is the rate between two neighbours; the rate now averages the last ten seconds.
        double lastTen = 0;
        for (int i = 195; i < 200; ++i)
            lastTen += (i % 7) * 1000;
        // 199 % 7 is 3: 3000 bytes over the last 2 s is 1500 per second; the last ten seconds add
        // 6, 0, 1, 2 and 3 thousand, 12,000 over 10 s.
        QCOMPARE(points.at(points.size() - 1).toDouble(), (199 % 7) * 1000 / 2.0);
        QCOMPARE(m_monitor->downloadRate(), lastTen / 10);
        // `series(false)` is the upload series, laid out the same way: 750 bytes over 2 s.
        QCOMPARE(m_monitor->series(false).at(points.size() - 1).toDouble(), (199 % 7) * 1000 / 4 / 2.0);
    }

    // A service held up for ten seconds answers the five polls it owes at once, each counting
    // 4096 bytes more, as the stand-in does: together they are one interval of the usual rate,
    // neither a dip over the wait nor a spike over their milliseconds.
    void repliesArrivingTogetherAreOneInterval_data()
    {
        QTest::addColumn<int>("replies");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<int>("newSamples");
        // Replies less than a second apart count as one sample; a second apart, each is an
        // interval of its own.
        QTest::newRow("in the same millisecond") << 5 << 0 << 1;
        QTest::newRow("a millisecond apart") << 5 << 1 << 1;
        QTest::newRow("within a second") << 5 << 199 << 1;
        QTest::newRow("a second apart, an interval each") << 2 << 1000 << 2;
    }

    void repliesArrivingTogetherAreOneInterval()
    {
        QFETCH(int, replies);
        QFETCH(int, apartMs);
        QFETCH(int, newSamples);
        state(State::Connected);
        report(0, 0);
        // Steady reports of 4096 bytes every 2 s give points of 2048 bytes per second.
        reportEveryTwoSeconds(10, [](int) { return 4096; });
        const int steady = sampleCount();
        const double firstPoint = m_monitor->series(true).first().toDouble();

        m_now += 10'000;
        for (int i = 0; i < replies; ++i) {
            // The first reply comes after the ten-second wait, the rest `apartMs` after each
            // other.
            m_now += i > 0 ? apartMs : 0;
            m_total += 4096;
            report(m_total, m_total / 4);
        }
        QCOMPARE(sampleCount(), steady + newSamples);
        QCOMPARE(m_monitor->sessionReceived(), double(m_total));
        const QVariantList points = m_monitor->series(true);
        QCOMPARE(points.first().toDouble(), firstPoint);
        if (newSamples > 1)
            return;
        // Every point, the burst's included, must read the steady 2048; the row with two separate
        // intervals returned above.
        for (qsizetype i = 1; i < points.size(); i += 2)
            QCOMPARE(points.at(i).toDouble(), 2048.0);
        // The rate over the last ten seconds or more: the same.
        QVERIFY2(qAbs(m_monitor->downloadRate() - 2048) < 2048 * 0.2,
            qPrintable(QString::number(m_monitor->downloadRate())));
    }

    void ratesAreUnknownOnceTheCountersStop()
    {
        // No session, no rates; after `Connected` the rates count as known for up to 5000 ms
        // without counters, two and a half polls.
        QVERIFY(!m_monitor->ratesKnownAt(double(m_now)));
        state(State::Connected);
        // The first counters are still to come.
        QVERIFY(m_monitor->ratesKnownAt(double(m_now + 4999)));
        QVERIFY(!m_monitor->ratesKnownAt(double(m_now + 5000)));

        report(0, 0);
        reportEveryTwoSeconds(3, [](int) { return 4096; });
        QVERIFY(m_monitor->ratesKnownAt(double(m_now)));
        QVERIFY(m_monitor->ratesKnownAt(double(m_now + 4999)));
        // The 5000 ms are counted from the last report, not from the start.
        QVERIFY2(!m_monitor->ratesKnownAt(double(m_now + 5000)), "two polls and a half without a counter");
        // The rate itself still reads what the last counters gave.
        QCOMPARE(m_monitor->downloadRate(), 2048.0);
        reportEveryTwoSeconds(1, [](int) { return 4096; });
        QVERIFY(m_monitor->ratesKnownAt(double(m_now + 4999)));

        state(State::Disconnected);
        QVERIFY(!m_monitor->ratesKnownAt(double(m_now)));
    }

    // The service stand-in held up, as a frozen service, and let go again.
    void frozenServiceShowsNoRate()
    {
        // The worker thread runs the connection as the client would; the monitor stays on this
        // thread and receives its signals.
        trustServiceStandIn(5000);
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");
        QThread worker;
        auto *connection = new VpnConnection(service->socketDir());
        connection->moveToWorkerThread(&worker);
        worker.start();
        // Also when a check fails on the way: the worker stops before the connection goes.
        const auto stopWorker = qScopeGuard([&worker, connection] {
            worker.quit();
            worker.wait();
            delete connection;
        });
        TrafficMonitor monitor(connection);
        QSignalSpy updated(&monitor, &TrafficMonitor::updated);
        const auto now = [] { return double(QDateTime::currentMSecsSinceEpoch()); };
        // The call is queued, so it runs on the worker thread where the connection now lives.
        QMetaObject::invokeMethod(
            connection, [connection] { connection->connectToVpn(marlune::Proto::WireGuard, fixtureConfiguration()); },
            Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.connected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(updated.size() >= 3, 10000);
        QVERIFY(monitor.ratesKnownAt(now()));
        const double firstPoint = monitor.series(true).first().toDouble();

        const auto resume = qScopeGuard([&service] { ::kill(pid_t(service->processId()), SIGCONT); });
        QCOMPARE(::kill(pid_t(service->processId()), SIGSTOP), 0);
        QElapsedTimer frozen;
        frozen.start();
        // Once the service is stopped, no counters arrive, so the rates must become unknown within
        // the 5 s limit.
        QTRY_VERIFY_WITH_TIMEOUT(!monitor.ratesKnownAt(now()), 10000);
        // Long enough for five polls to wait in the pipe.
        QTest::qWait(int(qMax<qint64>(0, 10'000 - frozen.elapsed())));
        const qsizetype beforeResume = updated.size();
        ::kill(pid_t(service->processId()), SIGCONT);
        // More than four new updates: the polls owed over the wait, answered together.
        QTRY_VERIFY_WITH_TIMEOUT(monitor.ratesKnownAt(now()) && updated.size() > beforeResume + 4, 10000);
        // And one poll of the usual kind after them.
        const qsizetype afterResume = updated.size();
        QTRY_VERIFY_WITH_TIMEOUT(updated.size() > afterResume, 10000);

        const QVariantList points = monitor.series(true);
        QCOMPARE(points.first().toDouble(), firstPoint);
        // Polls two seconds apart give 2 KB/s down; a loaded machine moves them, but a whole
        // interval of a second or more stays far from the dip over the wait and the spike over
        // milliseconds that separate replies would draw.
        for (qsizetype i = 1; i < points.size(); i += 2) {
            // The bounds are a quarter and ten times the expected 2048 bytes per second.
            QVERIFY2(points.at(i).toDouble() > 512 && points.at(i).toDouble() < 20'480,
                qPrintable(QStringLiteral("a point at %1 bytes/s").arg(points.at(i).toDouble())));
        }

        // Queued for the same reason as the connect; the check waits for the state to come back to
        // this thread.
        QMetaObject::invokeMethod(connection, &VpnConnection::disconnectFromVpn, Qt::QueuedConnection);
        QTRY_VERIFY(!monitor.connected());
    }

    // The service stand-in counts 4096 bytes received and 1024 sent for every status poll.
    void ratesMatchTheServiceCounting()
    {
        trustServiceStandIn(5000);
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");
        QThread worker;
        auto *connection = new VpnConnection(service->socketDir());
        connection->moveToWorkerThread(&worker);
        worker.start();
        TrafficMonitor monitor(connection);
        QSignalSpy updated(&monitor, &TrafficMonitor::updated);

        QMetaObject::invokeMethod(
            connection, [connection] { connection->connectToVpn(marlune::Proto::WireGuard, fixtureConfiguration()); },
            Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.connected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(updated.size() >= 3, 10000);

        QVERIFY2(monitor.downloadRate() > monitor.uploadRate(), "download and upload are swapped");
        // 4096 bytes received against 1024 sent per poll gives an exact factor of four in both the
        // rates and the totals.
        QCOMPARE(monitor.downloadRate(), 4 * monitor.uploadRate());
        QCOMPARE(monitor.sessionReceived(), 4 * monitor.sessionSent());
        // Polls two seconds apart: 2 KB/s down, give or take a loaded machine.
        QVERIFY2(monitor.downloadRate() > 1000 && monitor.downloadRate() < 4100,
            qPrintable(QString::number(monitor.downloadRate())));

        QMetaObject::invokeMethod(connection, &VpnConnection::disconnectFromVpn, Qt::QueuedConnection);
        QTRY_VERIFY(!monitor.connected());
        QVERIFY(!monitor.hasSession());
        // The worker is stopped before the connection it runs is deleted.
        worker.quit();
        QVERIFY(worker.wait(3000));
        delete connection;
    }
};

// A core application is enough: nothing here opens a window.
QTEST_GUILESS_MAIN(tst_TrafficMonitor)
#include "tst_trafficmonitor.moc"
