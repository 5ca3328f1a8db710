/*
 * Checks the main page inside the real window after the session has signed in by itself; the tests
 * emit the VPN connection's state and error signals themselves through drive, so no real
 * connection is made. initTestCase waits for the main page to settle, init drops warnings and
 * drives Disconnected, and cleanup fails on any warning. Page items are found by object name and
 * their properties compared; other checks read the tray menu, the server model, the settings and
 * the events the session records. The auto-connect cases build a fresh main page through
 * openMainPage, which signs in again after changing the setting.
 */
#include "app/marluneapplication.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "pagesession.h"
#include "ui/connectioncontroller.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QAction>
#include <QElapsedTimer>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using State = Vpn::ConnectionState;

// The main page in the real window, signed in to the account API stand-in; the tests play the
// connection worker by emitting its state and error signals.
class TestPageMain : public QObject
{
    Q_OBJECT

public:
    // Keeps only a reference; main owns the application.
    explicit TestPageMain(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void statesShowShieldWordAndCapsule_data();
    void statesShowShieldWordAndCapsule();
    void errorLineClearsOnTheNextAttempt();
    void errorLineNeverCoversThePill_data();
    void errorLineNeverCoversThePill();
    void windowButtonsBrightOnlyInTheLightTheme_data();
    void windowButtonsBrightOnlyInTheLightTheme();
    void serverPicks_data();
    void serverPicks();
    void pillFlagWhateverTheSeparator_data();
    void pillFlagWhateverTheSeparator();
    void connectShortcutNeedsAServer();
    void autoConnectAfterTwoSeconds();
    void autoConnectLeavesAFreshConnectionAlone();
    void noAutoConnectWhenSwitchedOff();

private:
    QQuickItem *mainPage() const { return m_session->currentPage(); }
    QString text(const QString &objectName) const;
    ConnectionController *connection() const;
    QAction *trayConnectAction() const;
    void drive(State state);
    void openMainPage(int autoconnect);

    MarluneApplication &m_app;
    std::unique_ptr<PageSession> m_session;
};

void TestPageMain::initTestCase()
{
    PageSession::prepareProcess(m_app);
    // The error line wraps as it does for the user only in the page's own fonts.
    m_app.loadFonts();
    m_session = std::make_unique<PageSession>();
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    // The session signs in by itself and lands on the main page; every case assumes that page is
    // current.
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    QTRY_VERIFY(m_session->settled());
}

void TestPageMain::init()
{
    m_session->harness().takeWarnings();
    // Each case starts from Disconnected whatever the previous one left.
    drive(State::Disconnected);
}

void TestPageMain::cleanup()
{
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QString TestPageMain::text(const QString &objectName) const
{
    QQuickItem *item = mainPage()->findChild<QQuickItem *>(objectName);
    // A missing item yields a placeholder naming it, so a failed comparison shows which item was
    // absent instead of an empty string.
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
}

ConnectionController *TestPageMain::connection() const
{
    // Looked up by name on each call; qobject_cast gives null if the object is missing or of
    // another type.
    return qobject_cast<ConnectionController *>(m_session->harness().contextObject("ConnectionController"));
}

QAction *TestPageMain::trayConnectAction() const
{
    // Matches the exact text with its & mnemonic; returns null when no action has it.
    for (QAction *action : m_session->harness().pageController()->trayMenu()->actions()) {
        if (action->text() == QStringLiteral("&Connect"))
            return action;
    }
    return nullptr;
}

void TestPageMain::drive(State state)
{
    // Emits the connection's own signal, so the page reacts as if the worker had changed state.
    emit m_session->harness().vpnConnection()->connectionStateChanged(state);
}

// A new main page, as after signing in again with the auto-connect setting given.
void TestPageMain::openMainPage(int autoconnect)
{
    // Written before signing in, so the fresh main page reads it when it is built: 1 starts its
    // auto-connect timer, 0 leaves it off.
    m_session->settings()->update(QStringLiteral("autoconnect"), autoconnect);
    QVERIFY(m_session->backToLogin());
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child("loginButton"));
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
}

void TestPageMain::statesShowShieldWordAndCapsule_data()
{
    // pageStateChanges says whether the page's QML state differs between from and to: Preparing to
    // Connecting and Disconnected to Unknown keep the same page state, every other row changes it.
    QTest::addColumn<State>("from");
    QTest::addColumn<State>("to");
    QTest::addColumn<QString>("shield");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("capsule");
    QTest::addColumn<bool>("pageStateChanges");

    const QString up = QStringLiteral("qrc:/images/image-connection-status-connected.png");
    const QString down = QStringLiteral("qrc:/images/image-connection-status-disconnected.png");
    QTest::newRow("preparing") << State::Disconnected << State::Preparing << up << "Connecting..."
                               << "Disconnect" << true;
    QTest::newRow("preparing to connecting") << State::Preparing << State::Connecting << up << "Connecting..."
                                             << "Disconnect" << false;
    QTest::newRow("reconnecting") << State::Connected << State::Reconnecting << up << "Connecting..."
                                  << "Disconnect" << true;
    QTest::newRow("connected") << State::Connecting << State::Connected << up << "Connected"
                               << "Disconnect" << true;
    QTest::newRow("disconnecting") << State::Connected << State::Disconnecting << down << "Disconnecting..."
                                   << "Disconnect" << true;
    QTest::newRow("disconnected") << State::Disconnecting << State::Disconnected << down << "Disconnected"
                                  << "Connect" << true;
    QTest::newRow("unknown after disconnected") << State::Disconnected << State::Unknown << down << "Disconnected"
                                                << "Connect" << false;
    QTest::newRow("error while connecting") << State::Connecting << State::Error << down << "Disconnected"
                                            << "Connect" << true;
}

void TestPageMain::statesShowShieldWordAndCapsule()
{
    QFETCH(State, from);
    QFETCH(State, to);
    QFETCH(QString, shield);
    QFETCH(QString, word);
    QFETCH(QString, capsule);
    QFETCH(bool, pageStateChanges);

    // Reaching the starting state before the spies exist means only the move to to is counted.
    drive(from);
    // Every call the page makes enables the tray's connect entry again; a hidden entry (while
    // connected) cannot show it, so the page's own state changes are counted too.
    QAction *trayConnect = trayConnectAction();
    QVERIFY(trayConnect);
    // Whether the action is visible in the starting state; the tray check runs only when it is.
    const bool probe = trayConnect->isVisible();
    // Disabled first, so an enable by the page emits changed and the spy counts it.
    trayConnect->setEnabled(false);
    QSignalSpy trayChanged(trayConnect, &QAction::changed);
    QSignalSpy pageState(mainPage(), &QQuickItem::stateChanged);
    drive(to);

    QCOMPARE(mainPage()->findChild<QQuickItem *>("shieldImage")->property("source").toUrl().toString(), shield);
    QCOMPARE(text("stateWord"), word);
    // Shown in capitals.
    QCOMPARE(text("capsuleLabel"), capsule.toUpper());
    // Exactly one stateChanged for a new page state, none for the same one.
    QCOMPARE(pageState.count(), pageStateChanges ? 1 : 0);
    if (probe)
        QVERIFY2((trayChanged.count() > 0) == pageStateChanges,
            pageStateChanges ? "a new page state must reach the tray" : "the same page state must not reach the tray");
}

void TestPageMain::errorLineClearsOnTheNextAttempt()
{
    QQuickItem *errorLine = mainPage()->findChild<QQuickItem *>("errorLine");
    drive(State::Connecting);
    // The code number ends up in brackets at the end of the line, so 704 gives a text ending in
    // (704).
    emit m_session->harness().vpnConnection()->vpnProtocolError(marlune::ErrorCode(704));
    drive(State::Error);

    QCOMPARE(text("stateWord"), QStringLiteral("Disconnected"));
    QVERIFY2(errorLine->isVisible(), "the error must show under the state word");
    QVERIFY2(text("errorLine").endsWith(QStringLiteral("(704)")), qPrintable(text("errorLine")));
    // The page shows the same text the controller keeps as its last error.
    QCOMPARE(text("errorLine"), connection()->lastErrorText());

    drive(State::Preparing);
    // Preparing counts as a new attempt and hides the old error.
    QVERIFY2(!errorLine->isVisible(), "the next attempt must clear the error line");
}

// Every error text in every language, the longest ones wrapping to three lines and more, stays on
// the window in full and clear of the server pill and the capsule, which stay on it too: the line
// sits above the pill without the globe, between the pill and the capsule with it.
void TestPageMain::errorLineNeverCoversThePill_data()
{
    // Two rows for each supported language, one with the globe and one without.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("globe");
    for (const QString &code : LanguageController::supportedLanguages()) {
        QTest::addRow("%s without the globe", qPrintable(code)) << code << false;
        QTest::addRow("%s with the globe", qPrintable(code)) << code << true;
    }
}

void TestPageMain::errorLineNeverCoversThePill()
{
    QFETCH(QString, language);
    QFETCH(bool, globe);
    auto *languages = qobject_cast<LanguageController *>(m_session->harness().contextObject("AppLanguage"));
    QVERIFY(languages);
    // Language and globe outlast this case; both are set back at its end.
    languages->setLanguage(language);
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), globe ? 1 : 0);
    // Waits until the page has taken the globe setting before anything is measured.
    QTRY_COMPARE(mainPage()->property("showsGlobe").toBool(), globe);
    QQuickItem *errorLine = mainPage()->findChild<QQuickItem *>("errorLine");
    QQuickItem *pill = mainPage()->findChild<QQuickItem *>("serverPill");
    QQuickItem *capsule = mainPage()->findChild<QQuickItem *>("connectCapsule");
    QVERIFY(errorLine && pill && capsule);
    const QRectF window(0, 0, 400, 700);
    // The bounds checks below assume the page is exactly 400 x 700.
    QCOMPARE(mainPage()->size(), window.size());
    const QMetaEnum codes = QMetaEnum::fromType<marlune::ErrorCode>();
    int mostLines = 0;
    // Walks every ErrorCode value from the meta-object, skips NoError, and raises each through
    // Connecting and then Error, as the connection would.
    for (int i = 0; i < codes.keyCount(); ++i) {
        const auto code = marlune::ErrorCode(codes.value(i));
        if (code == marlune::ErrorCode::NoError)
            continue;
        drive(State::Connecting);
        emit m_session->harness().vpnConnection()->vpnProtocolError(code);
        drive(State::Error);
        QVERIFY2(errorLine->isVisible(), codes.key(i));
        // What the line draws: its box, or the text where it runs longer.
        const QRectF box = errorLine->mapRectToItem(mainPage(), errorLine->boundingRect());
        const QRectF line(
            box.topLeft(), QSizeF(box.width(), std::max(box.height(), errorLine->property("contentHeight").toReal())));
        const QRectF pillRect = pill->mapRectToItem(mainPage(), pill->boundingRect());
        const QRectF capsuleRect = capsule->mapRectToItem(mainPage(), capsule->boundingRect());
        const QString where = QStringLiteral("%1 in %2: the error line spans %3 to %4, the pill %5 to %6, the "
                                             "capsule %7 to %8")
                                  .arg(QLatin1String(codes.key(i)), language)
                                  .arg(line.top())
                                  .arg(line.bottom())
                                  .arg(pillRect.top())
                                  .arg(pillRect.bottom())
                                  .arg(capsuleRect.top())
                                  .arg(capsuleRect.bottom());
        // With the globe the line must lie between the pill's bottom and the capsule's top;
        // without it the line must end above the pill and the pill above the capsule.
        const bool clear = globe ? line.top() >= pillRect.bottom() && line.bottom() <= capsuleRect.top()
                                 : line.bottom() <= pillRect.top() && pillRect.bottom() <= capsuleRect.top();
        QVERIFY2(clear, qPrintable(where));
        QVERIFY2(window.contains(line) && window.contains(pillRect) && window.contains(capsuleRect),
            qPrintable(where + QStringLiteral(": outside the window")));
        QVERIFY2(!errorLine->property("truncated").toBool(), qPrintable(where + QStringLiteral(": cut short")));
        QVERIFY2(errorLine->property("fontInfo").value<QJSValue>().property("pixelSize").toInt() >= 10,
            qPrintable(where + QStringLiteral(": too small to read")));
        // Keeps the largest line count any text needed.
        mostLines = std::max(mostLines, errorLine->property("lineCount").toInt());
    }
    QVERIFY2(mostLines >= 2, "no error text wrapped: the test shows nothing");
    drive(State::Preparing);
    // Once Preparing hides the line, the pill and capsule are back at fixed heights: 523 and 610
    // with the globe, 410 and 575 without.
    QCOMPARE(pill->y(), globe ? 523.0 : 410.0);
    QCOMPARE(capsule->y(), globe ? 610.0 : 575.0);
    // Leaves the globe on and the language English for the cases that follow.
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 1);
    languages->setLanguage(QStringLiteral("en"));
}

void TestPageMain::windowButtonsBrightOnlyInTheLightTheme_data()
{
    // The row names tie theme 1 to light and 2 to dark.
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("bright");
    QTest::newRow("light") << 1 << true;
    QTest::newRow("dark") << 2 << false;
}

void TestPageMain::windowButtonsBrightOnlyInTheLightTheme()
{
    QFETCH(int, theme);
    QFETCH(bool, bright);
    // Saved and written back at the end, so later cases keep the theme they started with.
    const QVariant before = m_session->settings()->value(QStringLiteral("theme"));
    m_session->settings()->update(QStringLiteral("theme"), theme);
    // Both buttons are looked up in the window rather than in the page.
    for (const char *name : { "minimizeButton", "closeButton" }) {
        QQuickItem *button = m_session->harness().item(QLatin1String(name));
        QVERIFY(button);
        QVERIFY2(button->property("onBrightGround").toBool() == bright, name);
    }
    m_session->settings()->update(QStringLiteral("theme"), before);
}

void TestPageMain::serverPicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picked");
    // An empty name stands for the current server, filled in by the case; picking it or an unknown
    // name must record no event.
    QTest::newRow("the current server") << QString() << false;
    QTest::newRow("no such server") << "Atlantis - Nowhere" << false;
    QTest::newRow("another server") << "Japan - Tokyo" << true;
}

void TestPageMain::serverPicks()
{
    QFETCH(QString, name);
    QFETCH(bool, picked);
    auto *servers = qobject_cast<ServerModel *>(m_session->harness().contextObject("ServerModel"));
    // Vienna is made current first, so picking Tokyo is always a change.
    servers->selectServerByName(QStringLiteral("Austria - Vienna"));
    if (name.isEmpty())
        name = servers->getCurrentServer().value("title").toString();
    // Counts taken before the pick, so only the events it records are compared.
    const int changed = m_session->events("server_changed").size();
    const int pressed = m_session->events("connect_button_pressed").size();

    m_session->harness().pageController()->selectServer(true, name);

    QCOMPARE(m_session->events("server_changed").size(), changed + (picked ? 1 : 0));
    QCOMPARE(m_session->events("connect_button_pressed").size(), pressed + (picked ? 1 : 0));
    if (!picked)
        return;
    const QString address = servers->getCurrentServer().value("address").toString();
    QCOMPARE(servers->getCurrentServer().value("title").toString(), name);
    // The event carries the new server's address and its favourite flag.
    QCOMPARE(m_session->events("server_changed").last(),
        (QJsonObject { { "server", address }, { "favorite", servers->isFavourite(address) } }));
    QCOMPARE(m_session->events("connect_button_pressed").last()["source"].toString(), QStringLiteral("server_pick"));
    QCOMPARE(m_session->settings()->value("servername").toString(), name);
    // The title is shown in capitals.
    QCOMPARE(text("serverTitle"), name.toUpper());
}

void TestPageMain::pillFlagWhateverTheSeparator_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("source");
    // The %20 in the address is a space, and the bundled flag file has an underscore in its place;
    // Atlantis has no bundled file, so the source must stay empty.
    QTest::newRow("spaces for underscores") << "https://cdn.example/flags/United%20States.png"
                                            << "qrc:/images/countryFlags/United_States.png";
    QTest::newRow("no such flag") << "https://cdn.example/flags/Atlantis.png"
                                  << "";
}

// The flag of the current server shows whichever separator the account API wrote in its name; a
// name with no file shows nothing, and no warning (the cleanup fails on one).
void TestPageMain::pillFlagWhateverTheSeparator()
{
    QFETCH(QString, flag);
    QFETCH(QString, source);
    auto *servers = qobject_cast<ServerModel *>(m_session->harness().contextObject("ServerModel"));
    QJsonArray catalogue;
    // The current rows are copied as JSON so the same list can be written back at the end.
    for (const ServerItem &item : servers->items())
        catalogue.append(QJsonObject { { "title", item.title }, { "address", item.address },
            { "flag", item.filenameFlag }, { "wgpubkey", item.wgpubkey } });
    const QString current = servers->currentItem().title;
    QJsonArray withFlag = catalogue;
    // The extra server added for this row, carrying the flag under test.
    withFlag.append(QJsonObject { { "title", "Somewhere - Far" }, { "address", "198.51.100.8" }, { "flag", flag } });
    servers->setItems(withFlag);
    QVERIFY(servers->selectServerByName(QStringLiteral("Somewhere - Far")));

    auto *image = mainPage()->findChild<QQuickItem *>(QStringLiteral("serverFlag"));
    QVERIFY(image);
    QCOMPARE(image->property("source").toUrl().toString(), source);
    if (!source.isEmpty())
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready

    // The old rows and the server that was current before are written back.
    servers->setItems(catalogue);
    QVERIFY(servers->selectServerByName(current));
}

void TestPageMain::connectShortcutNeedsAServer()
{
    auto *servers = qobject_cast<ServerModel *>(m_session->harness().contextObject("ServerModel"));
    // Captured before the model is emptied, so the same rows can be put back.
    const QJsonArray catalogue = [servers] {
        QJsonArray rows;
        for (const ServerItem &item : servers->items())
            rows.append(
                QJsonObject { { "title", item.title }, { "address", item.address }, { "flag", item.filenameFlag } });
        return rows;
    }();
    QSignalSpy pressed(connection(), &ConnectionController::connectButtonClicked);

    servers->setItems({});
    // The model resets its current row without saying so; the pages learn it from this signal.
    emit servers->currentServerChanged();
    // With no server, Ctrl+K must not emit connectButtonClicked.
    QTest::keyClick(m_session->harness().window(), Qt::Key_K, Qt::ControlModifier);
    // Gives a queued emission time to arrive before the count of zero is taken.
    QTest::qWait(50);
    QCOMPARE(pressed.count(), 0);

    servers->setItems(catalogue);
    servers->selectServerByName(QStringLiteral("Austria - Vienna"));
    const int before = m_session->events("connect_button_pressed").size();
    QTest::keyClick(m_session->harness().window(), Qt::Key_K, Qt::ControlModifier);
    // A keyboard connect is recorded once, with source "button".
    QCOMPARE(m_session->events("connect_button_pressed").size(), before + 1);
    QCOMPARE(m_session->events("connect_button_pressed").last()["source"].toString(), QStringLiteral("button"));
}

void TestPageMain::autoConnectAfterTwoSeconds()
{
    QSignalSpy clicked(connection(), &ConnectionController::connectButtonClicked);
    const int pressed = m_session->events("connect_button_pressed").size();
    // Started only after the main page is current, so elapsed is shorter than the real delay since
    // the page was built; 1500 keeps margin below two seconds.
    QElapsedTimer made;
    openMainPage(1);
    made.start();
    // Nothing fires at once: the page waits before connecting.
    QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 4000);
    QVERIFY2(made.elapsed() >= 1500, qPrintable(QStringLiteral("auto-connect came after %1 ms").arg(made.elapsed())));
    // The automatic connect emits connectButtonClicked but records no connect_button_pressed
    // event.
    QCOMPARE(m_session->events("connect_button_pressed").size(), pressed);
    // No worker answers the click, so the state stays Disconnected.
    QTRY_COMPARE(connection()->getCurrentConnectionState(), State::Disconnected);
}

void TestPageMain::autoConnectLeavesAFreshConnectionAlone()
{
    QSignalSpy clicked(connection(), &ConnectionController::connectButtonClicked);
    openMainPage(1);
    QObject *timer = mainPage()->findChild<QObject *>("autoConnectTimer");
    // With autoconnect 1 the timer is running as soon as the page is current.
    QVERIFY(timer->property("running").toBool());
    // The user connected before the timer fired.
    drive(State::Preparing);
    drive(State::Connecting);
    // Once a connection is under way the timer must stop without firing; 4000 covers its two
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->property("running").toBool(), 4000);
    QCOMPARE(clicked.count(), 0);
    // The state stays where drive left it, untouched by the timer.
    QCOMPARE(connection()->getCurrentConnectionState(), State::Connecting);
}

void TestPageMain::noAutoConnectWhenSwitchedOff()
{
    openMainPage(0);
    // With autoconnect 0 the timer is not running from the start.
    QVERIFY(!mainPage()->findChild<QObject *>("autoConnectTimer")->property("running").toBool());
}

int main(int argc, char **argv)
{
    // Built before the test object, which holds a reference to it for the whole of qExec.
    MarluneApplication app(argc, argv);
    TestPageMain test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagemain.moc"
