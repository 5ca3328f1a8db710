/*
 * Tests the updater against a recording update framework and a local feed server. The areas
 * covered are how the feed reader picks its newest version, the order of set-up calls that start
 * makes, refusals that leave updates off, and the rule that only one instance holds the callbacks.
 * They also cover framework callbacks reaching the GUI thread and going quiet after destruction,
 * and the versions shown in the update prompt. init resets the recorder before each test, so every
 * call list starts empty. The expected strings fix the running version at 3.3.0.
 */
#include "core/updater.h"
#include "logcapture.h"
#include "recordingupdateframework.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>
#include <thread>

namespace {

// Passed to every Updater whose start should succeed. Tests only compare it as text, in the
// recorded set_eddsa_public_key call.
const QByteArray goodKey = QByteArrayLiteral("howYlwTjAvAphWTpMik9jpbIXzvXdjIUAzPcDxzKxQc=");
// HTTPS origin: start builds the feed URL from it by adding a platform path, for example
// .../app/windows/appcast.xml in the recorded calls.
const QUrl origin(QStringLiteral("https://updates.example"));

// With declarePrefix false, the sparkle prefix used by the items is left undeclared, which makes
// the XML malformed for a namespace-aware reader.
QByteArray feed(const QByteArray &items, bool declarePrefix = true)
{
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\""
        + (declarePrefix ? QByteArray(" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"") : "")
        + "><channel>" + items + "</channel></rss>";
}

// Carries the version as a child element, while attributeItem carries it as an enclosure
// attribute; feeds mix both kinds to show that both are read.
QByteArray elementItem(const char *version)
{
    return QByteArray("<item><sparkle:version>") + version + "</sparkle:version></item>";
}

QByteArray attributeItem(const char *version)
{
    return QByteArray("<item><enclosure url=\"https://updates.example/p\" sparkle:version=\"") + version
        + "\" length=\"1\"/></item>";
}

// Joining before returning means the callback has fully run on a thread other than the test's.
// Anything it passes on to the GUI thread arrives only through the event loop, which is why
// callers wait with QTRY.
void fireFromAnotherThread(void (*callback)())
{
    std::thread thread(callback);
    thread.join();
}

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    // If the temporary home could not be set up, the whole case stops before any test function
    // runs.
    void initTestCase() { QVERIFY(m_home.isValid()); }
    // Without an argument the recorder accepts the key; refusedStartLeavesUpdatesOff resets again
    // to refuse it.
    void init() { RecordingUpdateFramework::reset(); }

    void latestVersionInFeed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        // Choice is by version, not position: 3.4.0 wins over 3.3.1 in both orders.
        QTest::newRow("element, then a newer attribute")
            << feed(elementItem("3.3.1") + attributeItem("3.4.0")) << QStringLiteral("3.4.0");
        QTest::newRow("attribute, then an older element")
            << feed(attributeItem("3.4.0") + elementItem("3.3.1")) << QStringLiteral("3.4.0");
        // Parts compare as numbers: 10 > 9, where a text comparison would pick 3.9.
        QTest::newRow("3.10 beats 3.9") << feed(elementItem("3.9") + elementItem("3.10")) << QStringLiteral("3.10");
        QTest::newRow("no version at all") << feed("<item><title>Marlune</title></item>") << QString();
        QTest::newRow("an enclosure without the attribute") << feed("<item><enclosure url=\"x\"/></item>") << QString();
        // The reading ends at the mismatched tag: the newer item after it is never seen.
        QTest::newRow("malformed after item one")
            << feed(elementItem("3.5.0") + "<item><title>Marlune</wrong>" + attributeItem("3.6.0"))
            << QStringLiteral("3.5.0");
        // The undeclared prefix is an error before any version is read, so the result is empty
        // instead of 3.4.0.
        QTest::newRow("an undeclared prefix ends the reading") << feed(elementItem("3.4.0"), false) << QString();
        // A version that does not parse gives no result rather than the raw text.
        QTest::newRow("not a version") << feed(elementItem("soon")) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void latestVersionInFeed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // The leading :: is needed because this slot's own name would otherwise hide the free
        // function.
        QCOMPARE(::latestVersionInFeed(bytes), expected);
    }

    // start runs twice, yet the expected list holds one set-up sequence, so the second start adds
    // nothing. Every configuration call precedes init, and checkForUpdates adds a single
    // check_update_with_ui.
    void startSetsUpTheFrameworkInOrder()
    {
        LogCapture log;
        {
            Updater updater(nullptr, origin, goodKey);
            updater.start();
            updater.start();
            updater.checkForUpdates();

            // 86400 is one day in seconds, the interval between automatic checks.
            const QStringList expected {
                QStringLiteral("set_appcast_url https://updates.example/app/windows/appcast.xml"),
                QStringLiteral("set_eddsa_public_key ") + QString::fromLatin1(goodKey),
                QStringLiteral("set_app_details MarluneOrg Marlune 3.3.0"),
                QStringLiteral("set_registry_path Software\\MarluneOrg\\Marlune\\Updates"),
                QStringLiteral("set_error_callback"),
                QStringLiteral("set_can_shutdown_callback"),
                QStringLiteral("set_shutdown_request_callback"),
                QStringLiteral("set_did_find_update_callback"),
                QStringLiteral("set_did_not_find_update_callback"),
                QStringLiteral("set_automatic_check_for_updates 1"),
                QStringLiteral("set_update_check_interval 86400"),
                QStringLiteral("init"),
                QStringLiteral("check_update_with_ui"),
            };
            QCOMPARE(RecordingUpdateFramework::calls(), expected);
            QVERIFY(log.contains(
                QStringLiteral("Updates: https://updates.example/app/windows/appcast.xml, version 3.3.0")));
            // Calling the registered can-shutdown callback directly must answer 1.
            QCOMPARE(RecordingUpdateFramework::callbacks().canShutdown(), 1);
        }
        // Leaving the scope above destroys the updater, whose last framework call must be cleanup.
        QCOMPARE(RecordingUpdateFramework::calls().constLast(), QStringLiteral("cleanup"));
    }

    void refusedStartLeavesUpdatesOff_data()
    {
        QTest::addColumn<bool>("acceptKey");
        QTest::addColumn<QByteArray>("publicKey");
        QTest::addColumn<QUrl>("updateOrigin");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("callsMade");

        // callsMade 2: set_appcast_url and set_eddsa_public_key are made, and the refusal after
        // the key stops start before anything else.
        QTest::newRow("key refused") << false << goodKey << origin << int(QtCriticalMsg)
                                     << QStringLiteral("WinSparkle rejected the EdDSA public key, updates are off")
                                     << 2;
        // The origin is refused before any framework call, so callsMade is 0.
        QTest::newRow("plain http away from loopback")
            << true << goodKey << QUrl(QStringLiteral("http://updates.example")) << int(QtCriticalMsg)
            << QStringLiteral("Updates: the update origin is refused, updates are off: http://updates.example") << 0;
        // A build made without a key says so once, as the configuration it is.
        QTest::newRow("a build without a key")
            << true << QByteArray() << origin << int(QtInfoMsg)
            << QStringLiteral("Updates: this build has no update key, updates are off") << 0;
    }

    void refusedStartLeavesUpdatesOff()
    {
        QFETCH(bool, acceptKey);
        QFETCH(QByteArray, publicKey);
        QFETCH(QUrl, updateOrigin);
        QFETCH(int, level);
        QFETCH(QString, line);
        QFETCH(int, callsMade);

        // Sets whether the recorder accepts the key for this row.
        RecordingUpdateFramework::reset(acceptKey);
        LogCapture log;
        {
            Updater updater(nullptr, updateOrigin, publicKey);
            // The message must match level and text exactly; QTest fails the row if it never
            // arrives.
            QTest::ignoreMessage(QtMsgType(level), qPrintable(line));
            updater.start();
            QVERIFY2(log.contains(line), qPrintable(log.lines().join('\n')));
            // The reason is logged once only, not repeated later in start.
            QCOMPARE(log.count(line), 1);
            QCOMPARE(RecordingUpdateFramework::calls().size(), callsMade);

            // After a refused start, a check only warns and makes no further framework call.
            updater.checkForUpdates();
            QVERIFY(log.contains(QStringLiteral("Update check asked for before the updater started")));
            QCOMPARE(RecordingUpdateFramework::calls().size(), callsMade);
        }
        // Destruction must not clean up a framework that init never reached.
        QVERIFY2(
            !RecordingUpdateFramework::calls().contains(QStringLiteral("cleanup")), "cleaned up what never started");
    }

    void checkBeforeStartOnlyWarns()
    {
        LogCapture log;
        Updater updater(nullptr, origin, goodKey);
        // Without start, a check logs a warning and reaches the framework not at all.
        updater.checkForUpdates();
        QVERIFY(log.contains(QStringLiteral("Update check asked for before the updater started")));
        QVERIFY(RecordingUpdateFramework::calls().isEmpty());
    }

    // The second instance warns when constructed, and its start does nothing. Destroying it must
    // not take the callbacks away from the first, which still starts and receives them afterwards.
    void secondUpdaterNeverStarts()
    {
        LogCapture log;
        Updater first(nullptr, origin, goodKey);
        {
            Updater second(nullptr, origin, goodKey);
            QVERIFY(log.contains(QStringLiteral("A second Updater was created, the first one keeps the callbacks")));
            second.start();
            QVERIFY(RecordingUpdateFramework::calls().isEmpty());
        }
        first.start();
        QVERIFY(RecordingUpdateFramework::calls().contains(QStringLiteral("init")));

        // The callbacks still reach the first one after the second has gone.
        QSignalSpy shutdown(&first, &Updater::shutdownRequested);
        fireFromAnotherThread(RecordingUpdateFramework::callbacks().shutdownRequest);
        // The signal comes through the event loop, so the count is polled rather than read once.
        QTRY_COMPARE(shutdown.count(), 1);
    }

    void callbacksArriveOnTheGuiThread()
    {
        LogCapture log;
        Updater updater(nullptr, origin, goodKey);
        updater.start();
        const auto callbacks = RecordingUpdateFramework::callbacks();

        QThread *receivedOn = nullptr;
        // DirectConnection runs the lambda on whichever thread emits, so the recorded thread shows
        // where Updater emits from.
        connect(
            &updater, &Updater::shutdownRequested, this, [&receivedOn] { receivedOn = QThread::currentThread(); },
            Qt::DirectConnection);
        fireFromAnotherThread(callbacks.shutdownRequest);
        QTRY_VERIFY(receivedOn);
        // The callback ran on a worker thread, but the signal must be emitted on the application's
        // thread.
        QCOMPARE(receivedOn, QCoreApplication::instance()->thread());

        // The error and no-update callbacks only write log lines.
        fireFromAnotherThread(callbacks.error);
        fireFromAnotherThread(callbacks.didNotFindUpdate);
        QVERIFY(log.contains(QStringLiteral("Update check failed")));
        QVERIFY(log.contains(QStringLiteral("No update available")));
    }

    // The framework's thread keeps calling while the updater goes: nothing may reach the dead
    // object, and cleanup joins that thread before the callbacks' target is cleared.
    void noCallbackAfterDestruction()
    {
        // Held on the heap so it can be destroyed while the framework thread is still firing.
        auto updater = std::make_unique<Updater>(nullptr, origin, goodKey);
        updater->start();
        int received = 0;
        connect(updater.get(), &Updater::shutdownRequested, this, [&received] { ++received; });
        // keepFiring calls the callback over and over from its own thread, and received > 0 proves
        // delivery works before destruction.
        RecordingUpdateFramework::keepFiring(RecordingUpdateFramework::callbacks().shutdownRequest);
        QTRY_VERIFY(received > 0);
        // Destroyed while firing continues; cleanup must stop those calls from reaching it.
        updater.reset();
        const int before = received;
        // Processes events for 50 ms, so a late emission aimed at the destroyed updater would show
        // as a changed count.
        QTest::qWait(50);
        QCOMPARE(received, before);

        // With nobody registered the callbacks do nothing at all.
        fireFromAnotherThread(RecordingUpdateFramework::callbacks().shutdownRequest);
        // Flushes anything the late callback might have posted.
        QCoreApplication::processEvents();
        QCOMPARE(received, before);
    }

    void promptVersionFromTheFeed_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<QString>("toVersion");

        // feedKind names a scenario of the feed server; toVersion is the prompt's second argument,
        // empty when the feed gave no version.
        QTest::newRow("update offered") << "update"
                                        << "3.4.0";
        // The feed offers only the running version, which is still read and reported as 3.3.0.
        QTest::newRow("only the running version") << "current"
                                                  << "3.3.0";
        QTest::newRow("404") << "missing" << QString();
        QTest::newRow("redirect to another origin") << "redirect" << QString();
        // The fetch has a size cap: a large feed under it is read, while the huge one is dropped.
        QTest::newRow("large, under the check's cap") << "large"
                                                      << "3.4.0";
        QTest::newRow("far too big for a feed") << "huge" << QString();
        QTest::newRow("never answered") << "hang" << QString();
    }

    void promptVersionFromTheFeed()
    {
        QFETCH(QString, feedKind);
        QFETCH(QString, toVersion);

        // A local Python feed server whose answers follow the scenario set below.
        StandInProcess server(StandInProcess::python(), { StandInProcess::supportFile("appcast_server.py") });
        QVERIFY2(server.start(), qPrintable(server.output()));
        QVERIFY(server.setScenario({ { QStringLiteral("feed"), feedKind } }));

        LogCapture log;
        // A local origin, which start accepts and turns into a feed URL on this server.
        Updater updater(nullptr, server.origin(), goodKey);
        updater.start();
        QSignalSpy prompt(&updater, &Updater::updatePromptShown);
        // Finding an update makes the updater fetch the feed and then emit
        // updatePromptShown(running version, feed version).
        fireFromAnotherThread(RecordingUpdateFramework::callbacks().didFindUpdate);
        // A feed that never comes ends in the feed fetch's time-out of 15 s.
        QTRY_COMPARE_WITH_TIMEOUT(prompt.count(), 1, 30000);
        QCOMPARE(prompt.at(0).at(0).toString(), QStringLiteral("3.3.0"));
        QCOMPARE(prompt.at(0).at(1).toString(), toVersion);
        QVERIFY(log.contains(QStringLiteral("Update available")));
        // The could-not-read line appears exactly when the prompt got no version, and the
        // "current" row reads fine.
        QCOMPARE(log.contains(QStringLiteral("Update prompt: the feed could not be read for its version")),
            toVersion.isEmpty());
    }

private:
    // Exists for the object's whole life, so every test function runs under the same temporary
    // home.
    TemporaryHome m_home;
};

// A QCoreApplication without a GUI still gives the event loop that queued delivery and QTRY need.
QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
