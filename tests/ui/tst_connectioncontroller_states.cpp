/*
 * Brings an attempt or a session to some state by pressing and by emitting worker states through
 * the fixture's drive, then checks what the controller derived from them. That covers the button
 * text and progress flags, the error line with its code, and the analytics events
 * connect_button_pressed, connection_success, connection_fail and disconnected, read back through
 * events. The fixture builds its objects per test through makeController and releases them through
 * releaseController.
 */
#include "connectioncontrollerfixture.h"
#include "core/errorcodes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using marlune::ErrorCode;
using State = Vpn::ConnectionState;

// What the controller makes of the worker's states as they arrive: the button, the error line and
// the analytics of attempts and sessions, their successes, failures and ends.
class TestConnectionControllerStates : public QObject, private ConnectionControllerFixture
{
    Q_OBJECT

private slots:
    // initTestCase and cleanupTestCase bracket the whole case once; init and cleanup bracket every
    // test function and data row.
    void initTestCase() { startService(); }
    void init() { makeController(); }
    void cleanup() { releaseController(); }
    void cleanupTestCase() { stopService(); }

    void errorsAndReasons_data();
    void errorsAndReasons();
    void errorWithoutCodeIsInternal();
    void errorLineOutlivesDisconnected();

    void normalSession();
    void sessionEnds_data();
    void sessionEnds();
    void cancelDuringConnecting();
    void pressWhilePreparingGoesOn();
    void serverPickWhileConnected();
    void autoConnectIsUntracked();
};

// Rows pair an error code with the message the error line must show and the reason connection_fail
// must carry; the line is the message then the code in parentheses, e.g. the too-long text then
// (1103) for the configuration time-out row.
void TestConnectionControllerStates::errorsAndReasons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");

    const QString generic = QStringLiteral("The connection could not be established. Please try again.");
    const QString tooLong
        = QStringLiteral("The connection took too long and was stopped. Please try again or choose another server.");
    const QString noAnswer = QStringLiteral(
        "The server did not answer, so the connection was stopped. Please try another server or change the protocol.");

    QTest::newRow("service not running") << 103 << errorCodeText(ErrorCode::MarluneServiceNotRunning)
                                         << "service_not_running";
    QTest::newRow("service link failed") << 105 << errorCodeText(ErrorCode::MarluneServiceConnectionFailed)
                                         << "service_not_running";
    QTest::newRow("helper service") << 603 << generic << "service_not_running";
    QTest::newRow("remote time-out") << 305 << tooLong << "timeout";
    QTest::newRow("configuration time-out") << 1103 << tooLong << "timeout";
    QTest::newRow("adapters in use") << 700 << generic << "busy";
    QTest::newRow("no handshake") << 704 << noAnswer << "handshake";
    QTest::newRow("activation refused") << 705 << generic << "unavailable";
    QTest::newRow("empty configuration") << 1102 << generic << "unavailable";
    QTest::newRow("permissions") << 1202 << generic << "permission";
    QTest::newRow("tunnel backend") << 706 << generic << "unknown";
    QTest::newRow("internal") << 101 << generic << "unknown";
}

void TestConnectionControllerStates::errorsAndReasons()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, reason);

    signIn();
    press();
    drive({ State::Preparing, State::Connecting });
    // The code comes from vpnProtocolError while Connecting; the Error state after it turns the
    // attempt into one failure.
    emit m_vpnConnection->vpnProtocolError(ErrorCode(code));
    drive({ State::Error });

    const QString line = QStringLiteral("%1 (%2)").arg(message).arg(code);
    QCOMPARE(m_controller->lastErrorText(), line);
    const QList<QJsonObject> fails = events(QStringLiteral("connection_fail"));
    QCOMPARE(fails.size(), 1);
    QCOMPARE(fails[0][QStringLiteral("reason")].toString(), reason);
    QCOMPARE(fails[0][QStringLiteral("error_message")].toString(), line);
    // Stealth is not set here, and a fresh settings model with the fixture reply gives amneziawg
    // and true; the server is the first in the list.
    QCOMPARE(fails[0][QStringLiteral("protocol")].toString(), QStringLiteral("amneziawg"));
    QCOMPARE(fails[0][QStringLiteral("stealth")].toBool(), true);
    QCOMPARE(fails[0][QStringLiteral("server")].toString(), QStringLiteral("vienna.marlune.test"));
    // Only presence is checked, the duration varying with timing.
    QVERIFY2(fails[0].contains(QStringLiteral("duration_ms")), "connection_fail carries no duration");
}

void TestConnectionControllerStates::errorWithoutCodeIsInternal()
{
    signIn();
    press();
    QSignalSpy errors(m_controller.get(), &ConnectionController::connectionErrorOccurred);
    // Error arrives with no protocol error first, so the failure has no code of its own.
    drive({ State::Preparing, State::Connecting, State::Error });

    QCOMPARE(m_controller->lastErrorText(),
        QStringLiteral("The connection could not be established. Please try again. (101)"));
    QCOMPARE(events(QStringLiteral("connection_fail")).value(0)[QStringLiteral("reason")].toString(),
        QStringLiteral("unknown"));
    // No protocol object on the worker: its last error is the internal one.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors[0][0].value<ErrorCode>(), ErrorCode::InternalError);
    QCOMPARE(m_controller->getCurrentConnectionState(), State::Error);
    // In Error the button offers Connect again.
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connect"));
}

void TestConnectionControllerStates::errorLineOutlivesDisconnected()
{
    signIn();
    // An error outside any pressed attempt still fills the line.
    emit m_vpnConnection->vpnProtocolError(ErrorCode::HandshakeTimeoutError);
    drive({ State::Error, State::Disconnected });
    // Disconnected after Error leaves the line in place.
    QVERIFY2(m_controller->lastErrorText().endsWith(QStringLiteral("(704)")), "Disconnected cleared the error line");

    QSignalSpy changes(m_controller.get(), &ConnectionController::lastErrorTextChanged);
    drive({ State::Preparing, State::Connecting });
    QCOMPARE(m_controller->lastErrorText(), QString());
    // One change signal: the line is cleared once for the new attempt, not once per state.
    QCOMPARE(changes.size(), 1);
}

void TestConnectionControllerStates::normalSession()
{
    signIn();
    QSignalSpy stateChanges(m_controller.get(), &ConnectionController::connectionStateChanged);
    press();
    // The press event carries only its source, and the exact list proves there is one.
    QCOMPARE(events(QStringLiteral("connect_button_pressed")),
        (QList<QJsonObject> { QJsonObject { { "source", "button" } } }));

    drive({ State::Preparing });
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Preparing"));
    QVERIFY(m_controller->isConnectionInProgress());
    drive({ State::Connecting });
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connecting"));
    drive({ State::Connected });
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connected"));
    QVERIFY(m_controller->isConnected());
    QVERIFY(!m_controller->isConnectionInProgress());
    // Three changes for three driven states; the press adds none.
    QCOMPARE(stateChanges.size(), 3);

    const QList<QJsonObject> successes = events(QStringLiteral("connection_success"));
    QCOMPARE(successes.size(), 1);
    QCOMPARE(successes[0][QStringLiteral("protocol")].toString(), QStringLiteral("amneziawg"));
    QCOMPARE(successes[0][QStringLiteral("stealth")].toBool(), true);
    QCOMPARE(successes[0][QStringLiteral("server")].toString(), QStringLiteral("vienna.marlune.test"));
    QVERIFY2(successes[0][QStringLiteral("duration_ms")].isDouble(), "connection_success carries no duration");

    // The second press disconnects and is no new attempt.
    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    press();
    QCOMPARE(disconnects.size(), 1);
    QCOMPARE(events(QStringLiteral("connect_button_pressed")).size(), 1);
    drive({ State::Disconnected });

    // Exact properties: a user end, zero whole seconds for a session under a second, no
    // reconnects.
    QCOMPARE(events(QStringLiteral("disconnected")),
        (QList<QJsonObject> { QJsonObject { { "reason", "user" }, { "session_seconds", 0 }, { "reconnects", 0 } } }));
    QCOMPARE(events(QStringLiteral("connection_fail")).size(), 0);
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connect"));
}

// Each way a session ends, with the reason its disconnected event carries: worker Disconnected
// alone is system, Error before it is error, and closeConnectionForQuit and
// closeConnectionForSignOut give app_quit and sign_out.
void TestConnectionControllerStates::sessionEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");

    QTest::newRow("tunnel dropped") << "dropped"
                                    << "system";
    QTest::newRow("tunnel failed") << "error"
                                   << "error";
    QTest::newRow("quit") << "quit"
                          << "app_quit";
    QTest::newRow("sign-out") << "signout"
                              << "sign_out";
}

void TestConnectionControllerStates::sessionEnds()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);

    connectSession();
    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    if (how == QLatin1String("dropped")) {
        drive({ State::Disconnected });
    } else if (how == QLatin1String("error")) {
        drive({ State::Error, State::Disconnected });
    } else {
        if (how == QLatin1String("quit"))
            m_controller->closeConnectionForQuit();
        else
            m_controller->closeConnectionForSignOut();
        // Each close call emits one disconnectFromVpn; the reason is reported when the driven
        // Disconnected arrives.
        QCOMPARE(disconnects.size(), 1);
        drive({ State::Disconnected });
    }

    const QList<QJsonObject> ends = events(QStringLiteral("disconnected"));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends[0][QStringLiteral("reason")].toString(), reason);
    // A session that was up yields no connection_fail, even when it ends in Error.
    QCOMPARE(events(QStringLiteral("connection_fail")).size(), 0);
}

void TestConnectionControllerStates::cancelDuringConnecting()
{
    signIn();
    press();
    drive({ State::Preparing, State::Connecting });

    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    // Pressing while Connecting cancels through disconnectFromVpn.
    press();
    QCOMPARE(disconnects.size(), 1);
    drive({ State::Disconnected });

    const QList<QJsonObject> fails = events(QStringLiteral("connection_fail"));
    QCOMPARE(fails.size(), 1);
    // A Disconnected before Connected ends the attempt as cancelled, without error text, and with
    // no session there is no disconnected event.
    QCOMPARE(fails[0][QStringLiteral("reason")].toString(), QStringLiteral("cancelled"));
    QVERIFY2(!fails[0].contains(QStringLiteral("error_message")), "a cancel carries an error text");
    QCOMPARE(events(QStringLiteral("connect_button_pressed")).size(), 1);
    QCOMPARE(events(QStringLiteral("disconnected")).size(), 0);
}

void TestConnectionControllerStates::pressWhilePreparingGoesOn()
{
    signIn();
    press();
    drive({ State::Preparing });

    QSignalSpy preparing(m_controller.get(), &ConnectionController::preparingConfig);
    QSignalSpy disconnects(m_controller.get(), &ConnectionController::disconnectFromVpn);
    // A press while Preparing re-emits preparingConfig and neither cancels nor restarts, so one
    // success follows.
    press();
    QCOMPARE(preparing.size(), 1);
    QCOMPARE(disconnects.size(), 0);

    drive({ State::Connecting, State::Connected });
    QCOMPARE(events(QStringLiteral("connection_success")).size(), 1);
}

void TestConnectionControllerStates::serverPickWhileConnected()
{
    connectSession();
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    m_serverModel->setCurrentIndex(1);
    // Picking Tokyo while Connected sends its configuration right away.
    m_controller->connectFromServerPick();

    QCOMPARE(events(QStringLiteral("connect_button_pressed")).last(), (QJsonObject { { "source", "server_pick" } }));
    QCOMPARE(connects.size(), 1);
    QCOMPARE(
        connects[0][1].toJsonObject()[QStringLiteral("hostName")].toString(), QStringLiteral("tokyo.marlune.test"));
    QCOMPARE(events(QStringLiteral("disconnected")).size(), 0);

    // Connecting of the new attempt is what ends the old session, as a user end.
    drive({ State::Connecting });
    const QList<QJsonObject> ends = events(QStringLiteral("disconnected"));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends[0][QStringLiteral("reason")].toString(), QStringLiteral("user"));

    drive({ State::Connected });
    const QList<QJsonObject> successes = events(QStringLiteral("connection_success"));
    // Two successes: the first from connectSession, the second for Tokyo.
    QCOMPARE(successes.size(), 2);
    QCOMPARE(successes[1][QStringLiteral("server")].toString(), QStringLiteral("tokyo.marlune.test"));
}

void TestConnectionControllerStates::autoConnectIsUntracked()
{
    signIn();
    QSignalSpy prepare(m_controller.get(), &ConnectionController::prepareConfig);
    QSignalSpy connects(m_controller.get(), &ConnectionController::connectToVpn);
    // An emitted connectButtonClicked starts an attempt that is not a press; QTRY_COMPARE runs the
    // event loop until prepareConfig is seen, up to its default five seconds.
    emit m_controller->connectButtonClicked();
    QTRY_COMPARE(prepare.size(), 1);

    // What CoreController does on prepareConfig.
    drive({ State::Preparing });
    m_controller->openConnection();
    QCOMPARE(connects.size(), 1);
    drive({ State::Connecting, State::Connected, State::Disconnected });

    // Without a press nothing of the attempt is recorded, only the session's end, with reason
    // system.
    QCOMPARE(events(QStringLiteral("connect_button_pressed")).size(), 0);
    QCOMPARE(events(QStringLiteral("connection_success")).size(), 0);
    QCOMPARE(
        events(QStringLiteral("disconnected")).value(0)[QStringLiteral("reason")].toString(), QStringLiteral("system"));

    // A failing auto-connect reports no failure either.
    drive({ State::Preparing });
    m_controller->openConnection();
    drive({ State::Connecting, State::Error });
    QCOMPARE(events(QStringLiteral("connection_fail")).size(), 0);
}

// QTEST_MAIN provides main, and the moc include the meta-object code for the class above.
QTEST_MAIN(TestConnectionControllerStates)
#include "tst_connectioncontroller_states.moc"
