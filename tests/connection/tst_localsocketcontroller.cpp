/*
 * Drives LocalSocketController against a separate service process started for each test, which
 * follows a named scenario or a scripted byte sequence and records every message it receives. Each
 * test builds a controller on the service's socket folder and calls initialize. It watches the
 * controller's signals with QSignalSpy while LogCapture collects log lines. The controller first
 * sends a status request, and the first status answer makes the link ready. activate, deactivate
 * and requestBackendLogs behave differently before and after that point, and assertions check both
 * the signals raised and the message types the service recorded.
 */
#include "connection/activationrequest.h"
#include "connection/localsocketcontroller.h"
#include "connectionfixture.h"
#include "core/utils.h"
#include "logcapture.h"
#include "servicestandin.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The pipe link against the service stand-in running as a process of its own.
class tst_LocalSocketController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { trustServiceStandIn(30000); }

    // Any warning mentioning another thread fails the current test, catching objects used from a
    // thread they do not belong to.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("another thread"))); }

    // Restores the executable path after every test, since refusesAPipeOfAnotherProcess points it
    // at a nonexistent file and later tests would otherwise be refused too.
    void cleanup() { setServiceExecutablePath(ServiceStandIn::executable()); }

    void firstStatusMakesTheLinkReady_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("tunnelUp");
        QTest::newRow("no tunnel") << QStringLiteral("connects") << false;
        // The leftover scenario answers the first status with a tunnel already up, which must come
        // with a valid date.
        QTest::newRow("tunnel left up") << QStringLiteral("leftover") << true;
    }

    void firstStatusMakesTheLinkReady()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, tunnelUp);
        auto service = startService({ QStringLiteral("--scenario"), scenario });
        QVERIFY2(service, "the service stand-in did not start");

        LocalSocketController controller(service->socketDir());
        QSignalSpy initialized(&controller, &ControllerImpl::initialized);
        controller.initialize();
        QTRY_COMPARE(initialized.size(), 1);
        // The initialized arguments are, in order, success, whether a tunnel is up, and its date.
        QCOMPARE(initialized.at(0).at(0).toBool(), true);
        QCOMPARE(initialized.at(0).at(1).toBool(), tunnelUp);
        QVERIFY2(initialized.at(0).at(2).toDateTime().isValid() == tunnelUp, "the date comes only with a tunnel");
        // Only the status request is sent during startup; nothing else goes out until a caller
        // asks.
        QCOMPARE(service->receivedTypes(), QStringList { QStringLiteral("status") });
    }

    void activationIsHeldUntilReadyAndSentOnce()
    {
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");

        QJsonObject first = fixtureConfiguration();
        QJsonObject second = first;
        second.insert(QStringLiteral("hostName"), QStringLiteral("127.0.0.2"));

        LogCapture log;
        LocalSocketController controller(service->socketDir());
        QSignalSpy connected(&controller, &ControllerImpl::connected);
        controller.initialize();
        // Both activations arrive before the link is ready; the second replaces the first, so only
        // it is sent, once, after the first status.
        controller.activate(first);
        controller.activate(second);
        QTRY_COMPARE(connected.size(), 1);
        QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("c2VydmVyLXB1YmxpYy1rZXk="));

        const QList<QJsonObject> received = service->received();
        QCOMPARE(service->receivedTypes(), (QStringList { QStringLiteral("status"), QStringLiteral("activate") }));
        QJsonObject activation = received.at(1);
        // The controller adds a link member to the request; removing it lets the rest be compared
        // with what buildActivationRequest makes from the second configuration.
        activation.remove(QStringLiteral("link"));
        QCOMPARE(activation, buildActivationRequest(second));

        // Each early activate logs the pending line, hence a count of two.
        QCOMPARE(log.count(QStringLiteral("Daemon not ready yet, activation is pending")), 2);
        QVERIFY2(log.contains(QStringLiteral("Sending the pending activation")), "no pending-activation line");
        // second is a copy of first with only hostName changed, so checking the first
        // configuration's secret values covers both requests.
        for (const char *secret : { "client_priv_key", "psk_key" }) {
            const QString value = first.value(QLatin1String(secret)).toString();
            QVERIFY2(!log.lines().join(QLatin1Char('\n')).contains(value), secret);
        }
    }

    void retriesThenGivesUp()
    {
        // An empty folder has no socket, so every connection attempt fails.
        QTemporaryDir empty;

        LogCapture log;
        LocalSocketController controller(empty.path());
        QSignalSpy initialized(&controller, &ControllerImpl::initialized);
        QSignalSpy disconnected(&controller, &ControllerImpl::disconnected);
        controller.initialize();
        controller.activate(fixtureConfiguration());
        QTRY_COMPARE(initialized.size(), 1);
        QCOMPARE(initialized.at(0).at(0).toBool(), false);
        QCOMPARE(disconnected.size(), 1);
        // Eleven connection attempts are logged before the controller gives up. It then reports
        // initialized with false and emits disconnected exactly once, even with an activation
        // waiting.
        QCOMPARE(log.count(QStringLiteral("Connecting to:")), 11);
        QVERIFY2(log.contains(QStringLiteral("ControllerError")), "no ControllerError line");
    }

    void refusesAPipeOfAnotherProcess()
    {
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");
        // Changing the expected executable path after the service has started makes the controller
        // refuse a pipe whose owner does not match.
        setServiceExecutablePath(QStringLiteral("/nonexistent/Marlune-service"));

        LogCapture log;
        LocalSocketController controller(service->socketDir());
        QSignalSpy initialized(&controller, &ControllerImpl::initialized);
        QSignalSpy disconnected(&controller, &ControllerImpl::disconnected);
        controller.initialize();
        QTRY_COMPARE(initialized.size(), 1);
        QCOMPARE(initialized.at(0).at(0).toBool(), false);
        QCOMPARE(disconnected.size(), 1);
        QVERIFY2(log.contains(QStringLiteral("Refusing the daemon pipe:")), "no refusal line");

        controller.activate(fixtureConfiguration());
        // Calls after the refusal must not write anything. The 100 ms wait gives any stray write
        // time to reach the service before its received list is checked, and disconnected must not
        // fire again.
        controller.requestStatus();
        QVERIFY2(
            log.contains(QStringLiteral("Not writing activate to a pipe that was refused")), "no refusal of the write");
        QTest::qWait(100);
        QCOMPARE(service->received().size(), 0);
        QCOMPARE(disconnected.size(), 1);
    }

    void serviceEndsTheActivation_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("activationFailed");
        QTest::addColumn<int>("backendFailure");
        QTest::addColumn<int>("connected");
        // Each scenario ends the activation a different way, and exactly one of the three counters
        // becomes 1: a refused activation, a pipe closed by the service, or a tunnel that comes up
        // and is then dropped.
        QTest::newRow("refused activation") << QStringLiteral("refuses") << 1 << 0 << 0;
        QTest::newRow("pipe dropped") << QStringLiteral("drop") << 0 << 1 << 0;
        QTest::newRow("tunnel dropped later") << QStringLiteral("disconnect") << 0 << 0 << 1;
    }

    void serviceEndsTheActivation()
    {
        QFETCH(QString, scenario);
        QFETCH(int, activationFailed);
        QFETCH(int, backendFailure);
        QFETCH(int, connected);
        auto service = startService({ QStringLiteral("--scenario"), scenario });
        QVERIFY2(service, "the service stand-in did not start");

        LocalSocketController controller(service->socketDir());
        QSignalSpy failed(&controller, &ControllerImpl::activationFailed);
        QSignalSpy lost(&controller, &ControllerImpl::backendFailure);
        QSignalSpy up(&controller, &ControllerImpl::connected);
        QSignalSpy disconnected(&controller, &ControllerImpl::disconnected);
        controller.initialize();
        controller.activate(fixtureConfiguration());
        QTRY_VERIFY2(disconnected.size() >= 1, "the link never reported the end");
        // Waits a little past the first disconnected so that a late extra signal would still be
        // counted.
        QTest::qWait(50);
        QCOMPARE(failed.size(), activationFailed);
        QCOMPARE(lost.size(), backendFailure);
        QCOMPARE(up.size(), connected);
    }

    void malformedInputIsRejected()
    {
        auto service = startService({ QStringLiteral("--scenario"), QStringLiteral("malformed") });
        QVERIFY2(service, "the service stand-in did not start");

        LogCapture log;
        LocalSocketController controller(service->socketDir());
        QSignalSpy connected(&controller, &ControllerImpl::connected);
        QSignalSpy status(&controller, &ControllerImpl::statusUpdated);
        controller.initialize();
        controller.activate(fixtureConfiguration());
        // The malformed scenario sends several bad lines before the handshake, so this step allows
        // up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
        // None of the bad lines, including the broken counters, may produce a status update.
        QCOMPARE(status.size(), 0);
        for (const char *line : { "Invalid JSON - object expected", "Invalid JSON - no type",
                 "Dropping an over-long line", "Unexpected txBytes value", "Unexpected rxBytes value",
                 "generic backend failure error (fatal or error none)", "invalid backend failure error code",
                 "Unexpected pubkey value", "Invalid command received:" }) {
            QVERIFY2(log.contains(QLatin1String(line)), line);
        }
        // Two separate lines are not objects, so that message is logged twice.
        QCOMPARE(log.count(QStringLiteral("Invalid JSON - object expected")), 2);

        // After all the rejected input the link still works: a fresh status request is answered,
        // and its third argument carries 1024 as a 64-bit count.
        controller.requestStatus();
        QTRY_COMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(2).value<uint64_t>(), uint64_t(1024));
    }

    // What the service writes, byte for byte, and how the link takes it. "ready" says whether a later
    // status request is answered as on a ready link.
    void pipeRules_data()
    {
        QTest::addColumn<QJsonObject>("script");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<int>("initialized");
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("statusUpdates");
        QTest::addColumn<QStringList>("logLines");

        const QString handshake = QStringLiteral("{\"type\":\"connected\",\"pubkey\":\"a2V5\"}\n");
        const QString counters = QStringLiteral("{\"type\":\"status\",\"serverIpv4Gateway\":\"10.8.1.1\","
                                                "\"deviceIpv4Address\":\"10.8.1.2\",\"txBytes\":1,\"rxBytes\":2}\n");
        // Builds a script whose only entry answers the controller's first status request with one
        // line.
        auto firstStatus = [](const QString &line) { return QJsonObject { { "firstStatus", QJsonArray { line } } }; };
        // Builds a script that answers the activate request with the given chunks; a chunk may
        // hold several lines.
        auto onActivation = [](const QJsonArray &chunks) { return QJsonObject { { "activate", chunks } }; };

        // A malformed first answer still makes the link ready, but reports nothing.
        QTest::newRow("first status without \"connected\"")
            << firstStatus("{\"type\":\"status\"}\n") << false << 0 << 0 << 1
            << QStringList { "Invalid JSON for status - connected expected" };
        QTest::newRow("first status, a tunnel without its date")
            << firstStatus("{\"type\":\"status\",\"connected\":true}\n") << false << 0 << 0 << 1
            << QStringList { "Invalid JSON for status - date expected" };
        QTest::newRow("first status with an unreadable date")
            << firstStatus("{\"type\":\"status\",\"connected\":true,\"date\":\"yesterday\"}\n") << false << 0 << 0 << 1
            << QStringList { "Invalid JSON for status - date is invalid" };
        // The first status arrives in two pieces, the second given as an object with bytes and
        // after members. The controller must keep the partial line until its newline comes, then
        // become ready.
        QTest::newRow("a message split over two reads") << QJsonObject { { "firstStatus",
            QJsonArray {
                "{\"type\":\"sta", QJsonObject { { "bytes", "tus\",\"connected\":false}\n" }, { "after", 150 } } } } }
                                                        << true << 1 << 1 << 1 << QStringList();
        // The counters line and the handshake come in one read and both are handled; the later
        // status request adds the second status update.
        QTest::newRow("two messages joined in one read")
            << onActivation({ counters + handshake }) << true << 1 << 1 << 2 << QStringList();
        // A connected message sent as soon as the pipe opens comes before any status answer. It is
        // logged as unexpected and ignored, and the first status still makes the link ready.
        QTest::newRow("a handshake before the link is ready")
            << QJsonObject { { "open", QJsonArray { handshake } } } << false << 1 << 0 << 1
            << QStringList { "Unexpected command" };
        // Each backend failure line is followed by the handshake, and connected still reaches 1,
        // so here a failure message is only logged and does not stop the activation.
        QTest::newRow("backend failure without a code")
            << onActivation({ "{\"type\":\"backendFailure\"}\n" + handshake }) << true << 1 << 1 << 1
            << QStringList { "generic backend failure error" };
        QTest::newRow("backend failure, fatal")
            << onActivation({ "{\"type\":\"backendFailure\",\"errorCode\":1}\n" + handshake }) << true << 1 << 1 << 1
            << QStringList { "generic backend failure error (fatal or error none)" };
        QTest::newRow("backend failure, split tunnel")
            << onActivation({ "{\"type\":\"backendFailure\",\"errorCode\":3}\n" + handshake }) << true << 1 << 1 << 1
            << QStringList { "split tunnel backend failure error" };
        QTest::newRow("backend failure, unknown code")
            << onActivation({ "{\"type\":\"backendFailure\",\"errorCode\":9}\n" + handshake }) << true << 1 << 1 << 1
            << QStringList { "invalid backend failure error code" };
        // 258 is 0x102, so its low byte is 2; the test expects it to be logged as a split tunnel
        // failure, like code 3.
        QTest::newRow("backend failure, only the low eight bits count")
            << onActivation({ "{\"type\":\"backendFailure\",\"errorCode\":258}\n" + handshake }) << true << 1 << 1 << 1
            << QStringList { "split tunnel backend failure error" };
    }

    void pipeRules()
    {
        QFETCH(QJsonObject, script);
        QFETCH(bool, activates);
        QFETCH(int, initialized);
        QFETCH(int, connected);
        QFETCH(int, statusUpdates);
        QFETCH(QStringList, logLines);

        QTemporaryDir folder;
        QFile scriptFile(folder.filePath(QStringLiteral("script.json")));
        QVERIFY(scriptFile.open(QIODevice::WriteOnly));
        // The script goes to a file so the service can read it through the --script argument.
        scriptFile.write(QJsonDocument(script).toJson());
        scriptFile.close();
        auto service = startService({ QStringLiteral("--script"), scriptFile.fileName() });
        QVERIFY2(service, "the service stand-in did not start");

        LogCapture log;
        LocalSocketController controller(service->socketDir());
        QSignalSpy ready(&controller, &ControllerImpl::initialized);
        QSignalSpy up(&controller, &ControllerImpl::connected);
        QSignalSpy status(&controller, &ControllerImpl::statusUpdated);
        controller.initialize();
        if (activates)
            controller.activate(fixtureConfiguration());
        // value(0) gives an empty string while nothing has arrived, so the wait never reads past
        // the list.
        QTRY_COMPARE(service->receivedTypes().value(0), QStringLiteral("status"));
        for (const QString &line : logLines)
            QTRY_VERIFY2(log.contains(line), qPrintable(line));
        QTRY_COMPARE(ready.size(), initialized);
        QTRY_COMPARE(up.size(), connected);

        // Only a ready link asks for the counters; the stand-in answers every later request with them.
        controller.requestStatus();
        QTRY_COMPARE(status.size(), statusUpdates);
        // The status request must not cause another initialized or connected signal.
        QCOMPARE(ready.size(), initialized);
        QCOMPARE(up.size(), connected);
        // When the link was reported ready, its first argument must also say success.
        if (initialized == 1)
            QVERIFY2(ready.at(0).at(0).toBool(), "the link did not start");
    }

    void bufferStartsEmptyOnReconnect()
    {
        auto service = startService({ QStringLiteral("--scenario"), QStringLiteral("partial") });
        QVERIFY2(service, "the service stand-in did not start");

        LocalSocketController controller(service->socketDir());
        QSignalSpy initialized(&controller, &ControllerImpl::initialized);
        controller.initialize();
        QTRY_COMPARE(initialized.size(), 1);
        // Even in the partial scenario the controller must report a successful start, and the
        // service, queried with 2, must list a single status request.
        QCOMPARE(initialized.at(0).at(0).toBool(), true);
        QCOMPARE(service->receivedTypes(2), QStringList { QStringLiteral("status") });
    }

    void deactivate_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::newRow("still connecting") << false;
        QTest::newRow("ready") << true;
    }

    void deactivate()
    {
        QFETCH(bool, ready);
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");

        LocalSocketController controller(service->socketDir());
        QSignalSpy initialized(&controller, &ControllerImpl::initialized);
        QSignalSpy disconnected(&controller, &ControllerImpl::disconnected);
        controller.initialize();
        // Without this wait, deactivate runs while the first status is still outstanding.
        if (ready)
            QTRY_COMPARE(initialized.size(), 1);
        controller.deactivate();
        // disconnected is emitted at once in both cases, without a round trip to the service.
        QCOMPARE(disconnected.size(), 1);
        // Only a ready link sends deactivate; before that the service sees just the startup status
        // request.
        const QStringList expected = ready ? QStringList { QStringLiteral("status"), QStringLiteral("deactivate") }
                                           : QStringList { QStringLiteral("status") };
        QTRY_COMPARE(service->receivedTypes(), expected);
    }

    void backendLogs()
    {
        auto service = startService({});
        QVERIFY2(service, "the service stand-in did not start");

        LocalSocketController controller(service->socketDir());
        QSignalSpy initialized(&controller, &ControllerImpl::initialized);
        controller.initialize();

        QStringList answers;
        controller.requestBackendLogs([&](const QString &logs) { answers.append(logs); });
        // Before the link is ready the callback runs at once, with an empty text.
        QCOMPARE(answers, QStringList { QString() });

        QTRY_COMPARE(initialized.size(), 1);
        controller.requestBackendLogs([&](const QString &logs) { answers.append(logs); });
        // Once the link is ready the request goes to the service and the answer comes back later,
        // so the test waits for the second call.
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers.at(1), QStringLiteral("first\nsecond"));
    }
};

QTEST_GUILESS_MAIN(tst_LocalSocketController)
#include "tst_localsocketcontroller.moc"
