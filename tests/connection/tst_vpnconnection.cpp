/*
 * Integration tests for VpnConnection. Each test runs a new VpnConnection on its own worker
 * QThread with a fresh socket folder, and starts the service process with arguments that choose
 * its behaviour. The test thread drives the connection only through queued calls. State changes
 * and protocol errors come back as queued signals to m_receiver, which appends them to m_states
 * and m_errors. The service's journal, received messages and remote-object call list show what
 * reached it. cleanup stops the worker before deleting the connection on this thread.
 */
#include "connection/activationrequest.h"
#include "connection/ipc/ipcclient.h"
#include "connection/localsocketcontroller.h"
#include "connection/vpnconnection.h"
#include "connection/vpnprotocol.h"
#include "connectionfixture.h"
#include "core/utils.h"
#include "servicestandin.h"
#include "standinprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

// The connection worker on a thread of its own, as the application runs it, against the service
// stand-in; the test thread plays the GUI thread.
class tst_VpnConnection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QThread> m_worker;
    // The service's socket folder of one test: a stand-in started again in it is the service
    // restarting.
    std::unique_ptr<QTemporaryDir> m_sockets;
    // Owned by the test: cleanup deletes it after the worker stops, or a test deletes it earlier
    // and sets it to null.
    VpnConnection *m_connection = nullptr;
    // Receives the queued signals of one test; its deletion drops what is still on the way.
    std::unique_ptr<QObject> m_receiver;
    // Only the lambdas run on the test thread through m_receiver write these lists, so the test
    // reads them without locking.
    QStringList m_states;
    QList<int> m_errors;

    void connectToVpn(
        marlune::Proto protocol = marlune::Proto::WireGuard, const QJsonObject &configuration = fixtureConfiguration())
    {
        // The lambda runs on the worker thread, where m_connection lives. It captures the
        // configuration by value, so the queued call keeps its own copy.
        QMetaObject::invokeMethod(
            m_connection,
            [connection = m_connection, protocol, configuration] { connection->connectToVpn(protocol, configuration); },
            Qt::QueuedConnection);
    }

    void disconnectFromVpn()
    {
        QMetaObject::invokeMethod(m_connection, &VpnConnection::disconnectFromVpn, Qt::QueuedConnection);
    }

    void stopWorker()
    {
        // quit ends the worker's event loop. The three-second wait fails the test instead of
        // hanging it.
        m_worker->quit();
        QVERIFY2(m_worker->wait(3000), "the worker did not stop");
    }

    // Delivers every signal the worker has emitted so far: a lost pipe reports both its error and
    // its disconnection, and the second "Disconnected" must not land in the next step's list.
    void drainWorker()
    {
        // BlockingQueuedConnection returns only after this empty call has run on the worker, after
        // everything queued before it. By then every signal emitted so far is posted here, and
        // sendPostedEvents hands those signals to m_receiver at once.
        QMetaObject::invokeMethod(
            m_connection, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents(m_receiver.get());
    }

    // A session on a fresh service after the old one died: every remote-object call reaches it.
    void connectFullyTo(const ServiceStandIn &service)
    {
        // The lists are cleared only after draining, so late signals from the previous service are
        // not counted.
        drainWorker();
        m_states.clear();
        m_errors.clear();
        connectToVpn();
        QTRY_COMPARE(m_states, (QStringList { QStringLiteral("Connecting"), QStringLiteral("Connected") }));
        QTRY_COMPARE(service.ipcCalls(), (QStringList { QStringLiteral("resetIpStack"), QStringLiteral("flushDns") }));
        disconnectFromVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Disconnected"));
        // The first two calls come from connecting; the disconnect adds flushDns and
        // clearSavedRoutes.
        QTRY_COMPARE(service.ipcCalls().mid(2),
            (QStringList { QStringLiteral("flushDns"), QStringLiteral("clearSavedRoutes") }));
        QCOMPARE(m_errors, QList<int>());
    }

    // With the service gone, a connect fails at once instead of after the pipe's retries.
    void connectFailsAtOnce()
    {
        drainWorker();
        m_states.clear();
        m_errors.clear();
        connectToVpn();
        // Only "Error" arrives, with no "Connecting" before it.
        QTRY_COMPARE(m_states, QStringList { QStringLiteral("Error") });
        QCOMPARE(m_errors, QList<int> { marlune::ErrorCode::MarluneServiceConnectionFailed });
    }

    QString lastState() const { return m_states.isEmpty() ? QString() : m_states.last(); }

    static QString stateName(Vpn::ConnectionState state)
    {
        // QMetaEnum gives the enum key, so states compare as names like "Connected".
        return QString::fromLatin1(QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(state));
    }

private slots:
    void initTestCase() { trustServiceStandIn(500); }

    void init()
    {
        // Any warning mentioning "another thread" fails the test, which catches objects used from
        // the wrong thread.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("another thread")));
        m_states.clear();
        m_errors.clear();
        m_worker = std::make_unique<QThread>();
        m_sockets = std::make_unique<QTemporaryDir>();
        QVERIFY2(m_sockets->isValid(), "no folder for the service's sockets");
        m_connection = new VpnConnection(m_sockets->path());
        m_connection->moveToWorkerThread(m_worker.get());
        m_receiver = std::make_unique<QObject>();
        // m_receiver lives on the test thread, so these lambdas run there as queued calls.
        connect(m_connection, &VpnConnection::connectionStateChanged, m_receiver.get(),
            [this](Vpn::ConnectionState state) { m_states.append(stateName(state)); });
        connect(m_connection, &VpnConnection::vpnProtocolError, m_receiver.get(),
            [this](marlune::ErrorCode error) { m_errors.append(int(error)); });
        // The worker starts only after the signal connections exist, so no early signal is lost.
        m_worker->start();
    }

    void cleanup()
    {
        // Some tests have already stopped the worker.
        if (m_worker->isRunning())
            stopWorker();
        // Deleting the receiver first drops the signals still queued for it.
        m_receiver.reset();
        // The last reference goes on this thread, after the worker stopped, as at shut-down.
        delete m_connection;
        m_connection = nullptr;
        m_worker.reset();
        m_sockets.reset();
    }

    void fullRoad()
    {
        auto service = startService({}, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        // lastError is InternalError before any connect, NoError while connected, and
        // InternalError again after the disconnect.
        QCOMPARE(m_connection->lastError(), marlune::ErrorCode::InternalError);

        QSignalSpy traffic(m_connection, &VpnConnection::trafficCounted);
        connectToVpn();
        QTRY_COMPARE(m_states, (QStringList { QStringLiteral("Connecting"), QStringLiteral("Connected") }));
        QCOMPARE(m_connection->lastError(), marlune::ErrorCode::NoError);
        QTRY_COMPARE(service->ipcCalls(), (QStringList { QStringLiteral("resetIpStack"), QStringLiteral("flushDns") }));

        // Two trafficCounted signals must show a rising received total and a rising sent total.
        QTRY_COMPARE_WITH_TIMEOUT(traffic.size(), 2, 5000);
        QVERIFY2(traffic.at(1).at(0).toULongLong() > traffic.at(0).at(0).toULongLong(), "received total did not rise");
        QVERIFY2(traffic.at(1).at(1).toULongLong() > traffic.at(0).at(1).toULongLong(), "sent total did not rise");

        disconnectFromVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Disconnected"));
        QTRY_COMPARE(service->receivedTypes().last(), QStringLiteral("deactivate"));
        QCOMPARE(service->ipcCalls().mid(2),
            (QStringList { QStringLiteral("flushDns"), QStringLiteral("clearSavedRoutes") }));
        QCOMPARE(m_connection->lastError(), marlune::ErrorCode::InternalError);

        // Link 1 carries a status message first, then an activation equal to
        // buildActivationRequest of the same configuration apart from its link field, and a
        // deactivation last.
        const QList<QJsonObject> received = service->received();
        QCOMPARE(received.at(0),
            (QJsonObject { { QStringLiteral("type"), QStringLiteral("status") }, { QStringLiteral("link"), 1 } }));
        QJsonObject activation = received.at(1);
        activation.remove(QStringLiteral("link"));
        QCOMPARE(activation, buildActivationRequest(fixtureConfiguration()));
        QCOMPARE(received.last(),
            (QJsonObject { { QStringLiteral("type"), QStringLiteral("deactivate") }, { QStringLiteral("link"), 1 } }));
        QCOMPARE(m_errors, QList<int>());
    }

    void leftoverTunnel_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("fewestMs");
        QTest::addColumn<int>("mostMs");
        // The short-lived link closes at once without a tunnel, about two seconds after the
        // deactivation; the times allow for the test seeing each step only when it next looks.
        QTest::newRow("tunnel left up") << QStringLiteral("leftover")
                                        << QStringList { QStringLiteral("status"), QStringLiteral("deactivate") }
                                        << 1000 << 4000;
        QTest::newRow("no tunnel") << QStringLiteral("connects") << QStringList { QStringLiteral("status") } << 0
                                   << 1000;
    }

    void leftoverTunnel()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, messages);
        QFETCH(int, fewestMs);
        QFETCH(int, mostMs);
        auto service = startService({ QStringLiteral("--scenario"), scenario }, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");

        // closeLeftoverTunnel changes no connection state, which the empty m_states checks at the
        // end.
        QMetaObject::invokeMethod(m_connection, &VpnConnection::closeLeftoverTunnel, Qt::QueuedConnection);
        QTRY_COMPARE(service->receivedTypes(), messages);
        // Timing starts once the messages are seen, so closedAfter measures from roughly the last
        // message to the link's close.
        QElapsedTimer sinceLastMessage;
        sinceLastMessage.start();
        QTRY_COMPARE_WITH_TIMEOUT(
            service->journal().last().value(QLatin1String("pipe")).toString(), QStringLiteral("closed"), 6000);
        const qint64 closedAfter = sinceLastMessage.elapsed();
        QVERIFY2(closedAfter >= fewestMs && closedAfter <= mostMs,
            qPrintable(QStringLiteral("the link closed %1 ms after the last message").arg(closedAfter)));
        QCOMPARE(m_states, QStringList());
    }

    void remoteObjectUnavailable()
    {
        // Without the remote-object source, a connect ends in Error and serviceIsNotReady fires
        // once, while nothing is sent over the pipe.
        auto service = startService({ QStringLiteral("--no-ipc") }, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");

        QSignalSpy notReady(m_connection, &VpnConnection::serviceIsNotReady);
        connectToVpn();
        QTRY_COMPARE(m_states, QStringList { QStringLiteral("Error") });
        QCOMPARE(notReady.size(), 1);
        QCOMPARE(m_errors, QList<int> { marlune::ErrorCode::MarluneServiceConnectionFailed });
        QCOMPARE(service->received().size(), 0);
    }

    void pipeFailures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        // Each way the pipe fails maps to its own error code.
        QTest::newRow("no pipe") << QStringList { QStringLiteral("--no-pipe") }
                                 << int(marlune::ErrorCode::MarluneServiceConnectionFailed);
        QTest::newRow("no handshake") << QStringList { QStringLiteral("--scenario"), QStringLiteral("silent") }
                                      << int(marlune::ErrorCode::HandshakeTimeoutError);
        QTest::newRow("activation refused") << QStringList { QStringLiteral("--scenario"), QStringLiteral("refuses") }
                                            << int(marlune::ErrorCode::TunnelActivationError);
        QTest::newRow("pipe dropped") << QStringList { QStringLiteral("--scenario"), QStringLiteral("drop") }
                                      << int(marlune::ErrorCode::TunnelBackendError);
    }

    void pipeFailures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        auto service = startService(arguments, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");

        connectToVpn();
        QTRY_VERIFY2(m_states.contains(QStringLiteral("Disconnected")), qPrintable(m_states.join(QLatin1Char(' '))));
        QCOMPARE(m_states.mid(0, 3),
            (QStringList { QStringLiteral("Connecting"), QStringLiteral("Error"), QStringLiteral("Disconnected") }));
        QCOMPARE(m_errors, QList<int> { code });
        QCOMPARE(int(m_connection->lastError()), code);
        // Only flushDns reaches the service; resetIpStack is never called because no tunnel came
        // up.
        QTRY_COMPARE(service->ipcCalls(), QStringList { QStringLiteral("flushDns") });
    }

    void pipeOfAnotherProcessIsRefusedAtOnce()
    {
        auto service = startService({ QStringLiteral("--no-pipe") }, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        // This process is not the service: a pipe it serves must be refused, not waited on.
        QLocalServer impostor;
        QVERIFY2(impostor.listen(LocalSocketController::pipeName(m_sockets->path())), "cannot serve the pipe");
        // At 5 s, a refusal that waited for the handshake time-out would break the 4 s bound
        // checked below.
        VpnProtocol::setHandshakeTimeoutForTesting(5000);

        QElapsedTimer elapsed;
        elapsed.start();
        connectToVpn();
        QTRY_VERIFY2(m_states.contains(QStringLiteral("Disconnected")), qPrintable(m_states.join(QLatin1Char(' '))));
        // The time-out is restored before the checks, because a failing check returns from the
        // test.
        VpnProtocol::setHandshakeTimeoutForTesting(500);
        QVERIFY2(elapsed.elapsed() < 4000, "the refusal waited for the handshake time-out");
        QCOMPARE(m_errors, QList<int> { marlune::ErrorCode::MarluneServiceConnectionFailed });

        // The client reached the pipe, sent nothing over it and closed its end.
        QLocalSocket *peer = impostor.nextPendingConnection();
        QVERIFY2(peer, "the client never reached the pipe");
        QVERIFY2(peer->waitForDisconnected(1000) || peer->state() == QLocalSocket::UnconnectedState, "not closed");
        QCOMPARE(peer->readAll(), QByteArray());
    }

    void remoteObjectOfAnotherProcessIsRefused()
    {
        auto service = startService({}, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        // Expecting a different executable makes the running service look like another program, so
        // no remote-object call may reach it.
        setServiceExecutablePath(QStringLiteral("/nonexistent/Marlune-service"));

        connectToVpn();
        QTRY_COMPARE(m_states, QStringList { QStringLiteral("Error") });
        setServiceExecutablePath(ServiceStandIn::executable());
        QCOMPARE(m_errors, QList<int> { marlune::ErrorCode::MarluneServiceConnectionFailed });
        QCOMPARE(service->ipcCalls(), QStringList());
    }

    void serviceRestarts_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("killed before a connect") << QStringLiteral("before") << QStringList();
        QTest::newRow("killed during the activation")
            << QStringLiteral("activation") << QStringList { QStringLiteral("--scenario"), QStringLiteral("silent") };
        QTest::newRow("killed during a session") << QStringLiteral("session") << QStringList();
        QTest::newRow("killed after a session") << QStringLiteral("after") << QStringList();
    }

    // Each row kills the service at a different moment. A connect must then fail at once, and a
    // fresh service in the same folder must serve a full session.
    void serviceRestarts()
    {
        QFETCH(QString, moment);
        QFETCH(QStringList, arguments);
        // Ten seconds keeps the "silent" activation from timing out before the kill.
        VpnProtocol::setHandshakeTimeoutForTesting(10000);

        // Twice: the first restart must leave nothing behind that spoils the second.
        for (int round = 0; round < 2; ++round) {
            auto dying = startService(arguments, m_sockets->path());
            QVERIFY2(dying, "the service stand-in did not start");
            drainWorker();
            m_states.clear();
            if (moment == QLatin1String("activation")) {
                connectToVpn();
                QTRY_VERIFY(dying->receivedTypes().contains(QStringLiteral("activate")));
            } else if (moment != QLatin1String("before")) {
                connectToVpn();
                QTRY_COMPARE(lastState(), QStringLiteral("Connected"));
                if (moment == QLatin1String("after")) {
                    disconnectFromVpn();
                    QTRY_COMPARE(lastState(), QStringLiteral("Disconnected"));
                }
            }
            dying->kill();
            // Killing the service mid-activation or mid-session must end the attempt in
            // Disconnected.
            if (moment == QLatin1String("activation") || moment == QLatin1String("session"))
                QTRY_COMPARE(lastState(), QStringLiteral("Disconnected"));
            dying.reset();

            connectFailsAtOnce();
            // A failure inside a helper returns only from the helper, so the loop stops here.
            if (QTest::currentTestFailed())
                break;

            auto fresh = startService({}, m_sockets->path());
            QVERIFY2(fresh, "the fresh service stand-in did not start");
            connectFullyTo(*fresh);
            if (QTest::currentTestFailed())
                break;
            fresh->kill();
        }
        VpnProtocol::setHandshakeTimeoutForTesting(500);
    }

    void impostorAfterTheServiceDiedIsRefused()
    {
        // A full session first, so the client has already trusted this folder's sockets before the
        // impostor takes them.
        auto service = startService({}, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        connectFullyTo(*service);
        service->kill();

        // Another process takes both of the service's sockets.
        StandInProcess impostor(QStringLiteral(MARLUNE_SOCKET_SERVER),
            { LocalSocketController::pipeName(m_sockets->path()), IpcClient::socketName(m_sockets->path()) });
        QVERIFY2(impostor.start(), "the impostor did not start");
        connectFailsAtOnce();

        // The client reached the remote-object socket, closed it and wrote nothing to either.
        QString events;
        // readAllStandardOutput returns only new output, so events accumulate across polls.
        QTRY_VERIFY2((events += QString::fromUtf8(impostor.process().readAllStandardOutput()))
                         .contains(QStringLiteral("CLOSED ")),
            qPrintable(events));
        QVERIFY2(
            events.contains(QStringLiteral("OPEN ") + IpcClient::socketName(m_sockets->path())), qPrintable(events));
        QVERIFY2(!events.contains(QStringLiteral("READ ")), qPrintable(events));
        // The wait gives a late write time to show up as READ.
        QTest::qWait(200);
        events += QString::fromUtf8(impostor.process().readAllStandardOutput());
        QVERIFY2(!events.contains(QStringLiteral("READ ")), qPrintable(events));
    }

    void switchingServersKeepsTheTunnel()
    {
        auto service = startService({}, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");

        connectToVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Connected"));
        // Switching protocol while connected yields Connecting and Connected again, without
        // deactivating link 1. Link 2 opens with status and activate.
        connectToVpn(marlune::Proto::Awg);
        QTRY_COMPARE(m_states.size(), 4);
        QCOMPARE(m_states.mid(2), (QStringList { QStringLiteral("Connecting"), QStringLiteral("Connected") }));
        QVERIFY2(!service->receivedTypes(1).contains(QStringLiteral("deactivate")), "the old link deactivated");
        QCOMPARE(service->receivedTypes(2).mid(0, 2),
            (QStringList { QStringLiteral("status"), QStringLiteral("activate") }));

        // The old link stayed open until the new one had its answer to the activation.
        const QJsonObject oldLinkClosed { { QStringLiteral("pipe"), QStringLiteral("closed") },
            { QStringLiteral("link"), 1 } };
        QTRY_VERIFY(service->journal().contains(oldLinkClosed));
        const QList<QJsonObject> journal = service->journal();
        qsizetype newActivation = -1;
        // Finds the first journal entry where link 2 received its activation.
        for (qsizetype i = 0; i < journal.size() && newActivation < 0; ++i) {
            if (journal[i].value(QLatin1String("link")).toInt() == 2
                && journal[i].value(QLatin1String("received"))[QLatin1String("type")] == QLatin1String("activate"))
                newActivation = i;
        }
        QVERIFY(newActivation >= 0);
        // The close of link 1 must be journaled after that entry.
        QVERIFY2(journal.indexOf(oldLinkClosed) > newActivation, "the old link closed before the new one answered");
    }

    void failedSwitchTakesTheOldTunnelDown_data()
    {
        // road is a failure the test itself causes; arguments set one the service causes only on
        // the switch.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        const auto switchTo = [](const char *scenario) {
            return QStringList { QStringLiteral("--switch-scenario"), QLatin1String(scenario) };
        };
        QTest::newRow("host does not resolve")
            << "unresolvable" << QStringList() << int(marlune::ErrorCode::ApiConfigEmptyError);
        QTest::newRow("new pipe dropped on the activation")
            << "" << switchTo("drop") << int(marlune::ErrorCode::TunnelBackendError);
        QTest::newRow("every link closed on the activation")
            << "" << switchTo("close-all") << int(marlune::ErrorCode::TunnelBackendError);
        QTest::newRow("new activation refused")
            << "" << switchTo("refuses") << int(marlune::ErrorCode::TunnelActivationError);
        QTest::newRow("no handshake") << "" << switchTo("silent") << int(marlune::ErrorCode::HandshakeTimeoutError);
        QTest::newRow("pipe moved away") << "pipe moved" << QStringList()
                                         << int(marlune::ErrorCode::MarluneServiceConnectionFailed);
        QTest::newRow("remote-object link gone") << "ipc gone" << QStringList { QStringLiteral("--ipc-leaves") }
                                                 << int(marlune::ErrorCode::MarluneServiceConnectionFailed);
    }

    // A switch to another server that fails, however it fails, ends in Error, and the window then
    // says Disconnected: the tunnel the user asked to leave goes down too, through its own link
    // where that still works, and the quit finds nothing left to close.
    void failedSwitchTakesTheOldTunnelDown()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        auto service = startService(arguments, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        connectToVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Connected"));
        QVERIFY(service->tunnelUp());
        // Draining before the clear keeps the first session's states out of the switch's list.
        drainWorker();
        m_states.clear();

        QJsonObject next = fixtureConfiguration();
        next.insert(QStringLiteral("hostName"), QStringLiteral("127.0.0.2"));
        if (road == QLatin1String("unresolvable")) {
            // ".invalid" never resolves.
            next.insert(QStringLiteral("hostName"), QStringLiteral("vpn.unresolvable.invalid"));
        } else if (road == QLatin1String("pipe moved")) {
            const QString pipe = LocalSocketController::pipeName(m_sockets->path());
            QVERIFY(QFile::rename(pipe, pipe + QStringLiteral(".moved")));
        } else if (road == QLatin1String("ipc gone")) {
            // The service first reports its remote-object side gone, so this switch fails before
            // reaching Connecting.
            QTRY_VERIFY(service->journal().contains(QJsonObject { { QStringLiteral("ipc"), QStringLiteral("gone") } }));
        }
        connectToVpn(marlune::Proto::WireGuard, next);
        // The long limit covers roads that end only after a time-out.
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(QStringLiteral("Error")), 60000);
        QCOMPARE(m_states.first(),
            road == QLatin1String("ipc gone") ? QStringLiteral("Error") : QStringLiteral("Connecting"));
        QTRY_VERIFY2_WITH_TIMEOUT(!service->tunnelUp(), "the old tunnel stayed up", 10000);
        QCOMPARE(m_errors, QList<int> { code });
        QCOMPARE(int(m_connection->lastError()), code);
        if (arguments.contains(QStringLiteral("close-all"))) {
            // The service closed the old link too: a fresh one closed the tunnel.
            QCOMPARE(service->receivedTypes(1).count(QStringLiteral("deactivate")), 0);
            QCOMPARE(service->receivedTypes().count(QStringLiteral("deactivate")), 1);
        } else {
            QCOMPARE(service->receivedTypes(1).count(QStringLiteral("deactivate")), 1);
        }
        // Recorded so the checks below can prove the disconnect and stop made no new activation.
        const qsizetype activations = service->receivedTypes().count(QStringLiteral("activate"));

        // Nothing is left to close, neither by a disconnect nor at shut-down.
        disconnectFromVpn();
        drainWorker();
        stopWorker();
        // After the disconnect and the worker stop, no pipe link may stay open.
        QTRY_COMPARE(service->openPipeLinks(), 0);
        QVERIFY(!service->tunnelUp());
        QCOMPARE(service->receivedTypes().count(QStringLiteral("activate")), activations);
    }

    void requestsRunInTurn()
    {
        // The source comes late: the first connect waits for it in a nested event loop, where the
        // requests queued meanwhile must not run.
        auto service = startService({ QStringLiteral("--ipc-delay"), QStringLiteral("700") }, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");

        connectToVpn();
        disconnectFromVpn();
        connectToVpn();
        // On a loaded machine the first tunnel may come up before the disconnect gets its turn;
        // what matters is that the three requests ran one after the other, in order.
        const QStringList inTurn { QStringLiteral("Connecting"), QStringLiteral("Disconnected"),
            QStringLiteral("Connecting"), QStringLiteral("Connected") };
        const QStringList inTurnFirstUp { QStringLiteral("Connecting"), QStringLiteral("Connected"),
            QStringLiteral("Disconnected"), QStringLiteral("Connecting"), QStringLiteral("Connected") };
        // Both orders keep the three requests in sequence; anything interleaved fails.
        QTRY_VERIFY_WITH_TIMEOUT(m_states == inTurn || m_states == inTurnFirstUp, 5000);
        QCOMPARE(m_connection->lastError(), marlune::ErrorCode::NoError);
        const QStringList settled = m_states;
        // The 300 ms wait shows that no further state change arrives after settling.
        QTest::qWait(300);
        QVERIFY2(m_states == settled, qPrintable(m_states.join(QLatin1Char(','))));
    }

    void routeClearingIsAwaitedOneSecondAtMost()
    {
        // The service answers route clearing only after 3 s, yet the disconnect must finish within
        // 2.5 s, so the wait for that answer is capped.
        auto service = startService({ QStringLiteral("--route-delay"), QStringLiteral("3000") }, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        connectToVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Connected"));

        QElapsedTimer elapsed;
        elapsed.start();
        disconnectFromVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Disconnected"));
        QVERIFY2(elapsed.elapsed() < 2500, "the disconnect waited for the route answer");
    }

    void flushDnsOnRequest()
    {
        auto service = startService({}, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        connectToVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Connected"));
        QMetaObject::invokeMethod(m_connection, &VpnConnection::flushDns, Qt::QueuedConnection);
        // The requested flush adds one call after the two made on connecting.
        QTRY_COMPARE(service->ipcCalls(),
            (QStringList { QStringLiteral("resetIpStack"), QStringLiteral("flushDns"), QStringLiteral("flushDns") }));
    }

    void shutdownWithTheTunnelUp()
    {
        auto service = startService({}, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");
        connectToVpn();
        QTRY_COMPARE(lastState(), QStringLiteral("Connected"));

        stopWorker();
        // After the worker stops, the connection must belong to the test thread, where delete
        // runs.
        QCOMPARE(m_connection->thread(), QThread::currentThread());
        // The final teardown on this thread must not touch sockets or timers of the stopped worker.
        delete m_connection;
        m_connection = nullptr;
        // Deleting the connection with the tunnel up still deactivates it and makes the flushDns
        // and clearSavedRoutes calls.
        QTRY_COMPARE(service->receivedTypes().last(), QStringLiteral("deactivate"));
        QTRY_COMPARE(service->ipcCalls().mid(2),
            (QStringList { QStringLiteral("flushDns"), QStringLiteral("clearSavedRoutes") }));
    }

    void shutdownWhileTheWorkerWaits()
    {
        // The service accepts the remote-object socket but never offers the source: the worker
        // waits up to six seconds for it.
        auto service = startService({ QStringLiteral("--ipc-silent") }, m_sockets->path());
        QVERIFY2(service, "the service stand-in did not start");

        connectToVpn();
        QTRY_VERIFY2(!service->journal().isEmpty(), "the worker never opened the remote-object socket");
        QElapsedTimer elapsed;
        elapsed.start();
        // Stopping the worker must cut short its wait of up to six seconds, finishing within 2 s.
        stopWorker();
        QVERIFY2(elapsed.elapsed() < 2000, "the worker finished its wait before stopping");
        delete m_connection;
        m_connection = nullptr;
    }
};

QTEST_GUILESS_MAIN(tst_VpnConnection)
#include "tst_vpnconnection.moc"
