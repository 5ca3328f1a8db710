/*
 * Tests PageController: its signal table, page paths, drawer depth, error markup, reduced-motion
 * tracking and, above all, the tray icon and its menu. The tray tests run against a
 * StatusNotifierPanel started on the test's own session bus, so the icon has a tray to appear in.
 * Helpers read the menu back as text lines, find entries by text, build recents maps with times
 * that rise in list order, and compare icon pictures pixel by pixel within a tolerance. Each
 * controller takes an animation query; animationsOn always answers true, so most tests start with
 * motion not reduced.
 */
#include "core/errorcodes.h"
#include "statusnotifierpanel.h"
#include "ui/pagecontroller.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The tray menu as the user reads it: visible entries only, "-" for a separator, "#" before a
// disabled entry (the status lines always are) and "*" after a server entry showing its check mark.
QStringList menuLines(const QMenu *menu)
{
    // Built in menu order; hidden entries leave no line at all.
    QStringList lines;
    const auto actions = menu->actions();
    for (const QAction *action : actions) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else
            lines << (action->isEnabled() || action->text().startsWith(QLatin1String("&Status")) ? QString()
                                                                                                 : QStringLiteral("#"))
                    + action->text()
                    + (action->data().toBool() && action->isIconVisibleInMenu() ? QStringLiteral(" *") : QString());
    }
    return lines;
}

// The server block: what lies between the fixed connection entries and "&Show Marlune".
QStringList menuServerBlock(const QMenu *menu)
{
    const QStringList lines = menuLines(menu);
    // The first "-" follows the fixed connection entries. When there is no server block, the
    // show-window entry sits right after it: with lines Status, Connect, "-", Show, start is 3,
    // Show is at 3, and the block is empty.
    const int start = lines.indexOf(QStringLiteral("-")) + 1;
    return lines.mid(start, lines.indexOf(QStringLiteral("&Show Marlune")) - start);
}

QAction *findAction(const QMenu *menu, const QString &text)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    // Callers either check for nullptr or use a text that the test has just put into the menu.
    return nullptr;
}

QVariantMap recentsAt(const QStringList &namesOldestFirst)
{
    QVariantMap map;
    // Only the order of the times matters: each later name is one minute newer, so the last name
    // in the list is the newest recent.
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0));
    for (int i = 0; i < namesOldestFirst.size(); ++i)
        map.insert(namesOldestFirst.at(i), base.addSecs(60 * i));
    return map;
}

QImage iconImage(const QIcon &icon)
{
    // ARGB32 makes every pixel a plain 32-bit value with alpha, whatever format the pixmap had.
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The same picture at 32 px, however it was scaled down: no channel of a pixel differs by more than
// the rounding of a scale in two steps.
bool showsPicture(const QIcon &icon, const QString &picture)
{
    const QImage shown = iconImage(icon);
    const QImage expected = iconImage(QIcon(picture));
    // A different size is never the same picture.
    if (shown.size() != expected.size())
        return false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // The shifts take blue, green, red and alpha in turn; any channel off by more than 24
            // fails.
            for (int shift : { 0, 8, 16, 24 }) {
                if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24)
                    return false;
            }
        }
    }
    return true;
}

// Every visible pixel of the image has this colour.
bool drawnIn(const QImage &image, QColor colour)
{
    bool anyVisible = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels under alpha 200 are edge or background and are not checked.
            if (pixel.alpha() < 200)
                continue;
            anyVisible = true;
            // Edges are blended; the glyph's body must match within rounding.
            if (qAbs(pixel.red() - colour.red()) > 6 || qAbs(pixel.green() - colour.green()) > 6
                || qAbs(pixel.blue() - colour.blue()) > 6)
                return false;
        }
    }
    // An image with no visible pixel fails, so a blank icon can never pass.
    return anyVisible;
}

PageController::AnimationQuery animationsOn()
{
    // The desktop is always reported to have animations on.
    return [] { return std::optional<bool>(true); };
}

} // namespace

class TestPageController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalTable();
    void pagePath_data();
    void pagePath();
    void drawerDepthStaysNonNegative();
    void errorMessageMarkup();

    void reducedMotionFollowsTheDesktop();
    void reducedMotionWithoutAnswer();

    void serverBlock_data();
    void serverBlock();
    void checkMarkFollowsTheCurrentServer();
    void trayForms_data();
    void trayForms();
    void trayMenuWaitsForTheTray();
    void fixedEntriesEmit_data();
    void fixedEntriesEmit();
    void pickingAServerEntryRebuildsTheMenuSafely();
    void ampersandInATitleShowsAsItself();
    void menuGlyphsFollowTheDesktopColours();

private:
    // The tray icon waits for a tray: a panel's tray is there from the start.
    StatusNotifierPanel m_panel;
};

void TestPageController::initTestCase()
{
    // Every tray test needs the panel; if it fails to start, its error text becomes the failure
    // message.
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    QVERIFY2(m_panel.start(), qPrintable(m_panel.error()));
}

// The pages and controllers know these signals by name and the meta-object by position.
void TestPageController::signalTable()
{
    const QStringList expected = { "goToPage(PageLoader::PageEnum,bool)", "goToPage(PageLoader::PageEnum)",
        "goToStartPage()", "goToPageHome()", "goToPageSettings()", "goToPageViewConfig()",
        "goToPageSettingsServerServices()", "goToPageSettingsBackup()", "closePage()", "closeApp()",
        "restorePageHomeState(bool)", "restorePageHomeState()", "showErrorMessage(marlune::ErrorCode)",
        "showErrorMessage(QString)", "showNotificationMessage(QString)", "showBusyIndicator(bool)",
        "disableControls(bool)", "disableTabBar(bool)", "hideMainWindow()", "raiseMainWindow()",
        "checkForUpdatesTriggered()", "settingsTriggered()", "trayAvailableChanged()", "reduceMotionChanged()",
        "showPassphraseRequestDrawer()", "passphraseRequestDrawerClosed(QString)", "escapePressed()",
        "closeTopDrawer()", "connectionChangeTriggered()", "changeServerFromTray(QString)", "userLoggedIn()" };
    const QMetaObject &meta = PageController::staticMetaObject;
    QStringList declared;
    // methodOffset skips QObject's own methods, leaving only PageController's, in declaration
    // order. A signal with a default argument appears twice, once per signature, as goToPage and
    // restorePageHomeState show.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            declared << QString::fromLatin1(meta.method(i).methodSignature());
    }
    // Compared as lists, so order counts as well as names.
    QCOMPARE(declared, expected);
}

void TestPageController::pagePath_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("path");
    const QStringList names = { "PageStart", "PageLogin", "PageMain", "PageServers", "PageMenuMain", "PageMenuAccount",
        "PageMenuParameters", "PageDataBreach", "PageUserIPInfo", "PageLanguage" };
    // Row i uses enum value i, so the names must follow the enum's order.
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << i << QStringLiteral("qrc:/ui/qml/Pages/%1.qml").arg(names.at(i));
}

void TestPageController::pagePath()
{
    QFETCH(int, page);
    QFETCH(QString, path);
    PageController controller(animationsOn());
    QCOMPARE(controller.getPagePath(PageLoader::PageEnum(page)), path);
}

void TestPageController::drawerDepthStaysNonNegative()
{
    PageController controller(animationsOn());
    // Decrementing at zero stays at zero.
    QCOMPARE(controller.decrementDrawerDepth(), 0);
    controller.setDrawerDepth(2);
    controller.setDrawerDepth(-3);
    // A negative depth is ignored, so the earlier 2 stays.
    QVERIFY2(controller.getDrawerDepth() == 2, "a negative depth must be ignored");
    QCOMPARE(controller.incrementDrawerDepth(), 3);
    QCOMPARE(controller.decrementDrawerDepth(), 2);
}

void TestPageController::errorMessageMarkup()
{
    PageController controller(animationsOn());
    // qOverload picks the QString overload, which is the one expected to carry the text.
    QSignalSpy text(&controller, qOverload<const QString &>(&PageController::showErrorMessage));

    // Emitting the code overload must lead to exactly one emission of the text overload.
    emit controller.showErrorMessage(marlune::ErrorCode::HandshakeTimeoutError);

    QCOMPARE(text.count(), 1);
    // The expected markup is compared exactly: a styled paragraph with the code's number, then
    // errorCodeText for the same code.
    const QString expected = QStringLiteral("<p style=\"color: #FBB26A;\">ErrorCode: 704</a>. ") + QLatin1Char(' ')
        + errorCodeText(marlune::ErrorCode::HandshakeTimeoutError);
    QCOMPARE(text.at(0).at(0).toString(), expected);
}

void TestPageController::reducedMotionFollowsTheDesktop()
{
    // Shared so the lambda sees later changes made by the test.
    auto animations = std::make_shared<bool>(false);
    QTest::ignoreMessage(QtInfoMsg, "Desktop animations off: backgrounds hold still");
    PageController controller([animations] { return std::optional<bool>(*animations); });
    // The desktop is asked once at construction, and animations off means reduced motion from the
    // start.
    QVERIFY2(controller.reduceMotion(), "animations off at start must hold the motion still from the start");

    QSignalSpy changed(&controller, &PageController::reduceMotionChanged);
    *animations = true;
    // Becoming inactive does not ask the desktop again.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY2(controller.reduceMotion(), "only a return to the application asks the desktop again");

    QTest::ignoreMessage(QtInfoMsg, "Desktop animations on");
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // The second Active finds nothing new, so reduceMotionChanged fires only once.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(controller.reduceMotion(), false);
    QCOMPARE(changed.count(), 1);
}

void TestPageController::reducedMotionWithoutAnswer()
{
    // An optional, so the desktop can also give no answer at all.
    auto answer = std::make_shared<std::optional<bool>>(false);
    QTest::ignoreMessage(QtInfoMsg, "Desktop animations off: backgrounds hold still");
    PageController controller([answer] { return *answer; });
    QSignalSpy changed(&controller, &PageController::reduceMotionChanged);

    // Empties the answer, standing for a desktop that does not reply.
    answer->reset();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // With no answer, the earlier value is kept and nothing is emitted.
    QVERIFY2(controller.reduceMotion() && changed.isEmpty(), "no answer from the desktop must change nothing");
}

void TestPageController::serverBlock_data()
{
    QTest::addColumn<QVariant>("recents");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("favourites");
    QTest::addColumn<QStringList>("block");

    const QStringList seven = { "Oslo", "Paris", "Rome", "Lima", "Kyiv", "Doha", "Bern" };
    // The current server comes first with its check mark, then the four newest others. Bern, Doha,
    // Kyiv and Lima are shown, while Rome and Paris drop out, so the block holds five servers at
    // most.
    QTest::newRow("seven recents, the current one the oldest")
        << QVariant(recentsAt(seven)) << "Oslo" << QStringList()
        << QStringList { "#Recent", "Oslo *", "Bern", "Doha", "Kyiv", "Lima", "-" };
    QTest::newRow("recents newest first, current in the middle")
        << QVariant(recentsAt({ "Oslo", "Paris", "Rome" })) << "Paris" << QStringList()
        << QStringList { "#Recent", "Paris *", "Rome", "Oslo", "-" };
    QTest::newRow("empty map and a current name")
        << QVariant(QVariantMap()) << "Oslo" << QStringList() << QStringList { "#Recent", "Oslo *", "-" };
    QTest::newRow("no map and a current name")
        << QVariant() << "Oslo" << QStringList() << QStringList { "#Recent", "Oslo *", "-" };
    // With no current server, recents or favourites, there is no block, not even a separator.
    QTest::newRow("nothing at all") << QVariant() << "" << QStringList() << QStringList();
    QTest::newRow("a favourite that is also recent is listed once")
        << QVariant(recentsAt({ "Oslo", "Rome" })) << "" << QStringList { "Rome", "Lima" }
        << QStringList { "#Recent", "Rome", "Oslo", "#Favourites", "Lima", "-" };
    QTest::newRow("eight favourites, none recent")
        << QVariant() << "" << QStringList { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8" }
        << QStringList { "#Favourites", "F1", "F2", "F3", "F4", "F5", "-" };
    QTest::newRow("five shown favourites come after the recent ones are left out")
        << QVariant(recentsAt({ "F1", "F2" })) << "" << QStringList { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8" }
        << QStringList { "#Recent", "F2", "F1", "#Favourites", "F3", "F4", "F5", "F6", "F7", "-" };
}

void TestPageController::serverBlock()
{
    QFETCH(QVariant, recents);
    QFETCH(QString, current);
    QFETCH(QStringList, favourites);
    QFETCH(QStringList, block);

    PageController controller(animationsOn());
    controller.setFavouriteServers(favourites);
    // Before updateRecents the controller counts as signed out, and favourites alone give no
    // block.
    QVERIFY2(menuServerBlock(controller.trayMenu()).isEmpty(), "signed out, the menu has no server block");

    // Giving recents and a current server is what trayForms uses as signing in.
    controller.updateRecents(recents, current);
    QCOMPARE(menuServerBlock(controller.trayMenu()), block);
}

void TestPageController::checkMarkFollowsTheCurrentServer()
{
    PageController controller(animationsOn());
    controller.setFavouriteServers({ "Lima" });
    const QVariantMap recents = recentsAt({ "Oslo", "Rome" });

    controller.updateRecents(recents, "Rome");
    QCOMPARE(menuServerBlock(controller.trayMenu()),
        (QStringList { "#Recent", "Rome *", "Oslo", "#Favourites", "Lima", "-" }));
    // A new current server takes the check mark and moves to the front of Recent.
    controller.updateRecents(recents, "Oslo");
    QCOMPARE(menuServerBlock(controller.trayMenu()),
        (QStringList { "#Recent", "Oslo *", "Rome", "#Favourites", "Lima", "-" }));
}

void TestPageController::trayForms_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("trayImage");

    const QString off = QStringLiteral(":/images/image-connection-status-disconnected.png");
    const QString on = QStringLiteral(":/images/image-connection-status-connected.png");
    // Signed in, the menu gains a settings entry that the signed-out tail lacks.
    const QStringList tail = { "&Show Marlune", "Settings…", "Check for &Updates...", "&Quit Marlune" };
    const QStringList signedOutTail = { "&Show Marlune", "Check for &Updates...", "&Quit Marlune" };
    const QStringList block = { "#Recent", "Oslo *", "-" };

    QTest::newRow("at start") << QStringList()
                              << QStringList { "&Status: Disconnected", "&Connect", "-" } + signedOutTail << off;
    QTest::newRow("signed in") << QStringList { "signIn" }
                               << QStringList { "&Status: Disconnected", "&Connect", "-" } + block + tail << off;
    QTest::newRow("connected") << QStringList { "signIn", "Connected" }
                               << QStringList { "&Status: Connected", "&Disconnect", "-" } + block + tail << on;
    // A Connecting report leaves the tray in its last form, and the tray icon does the same.
    QTest::newRow("connecting keeps the last form")
        << QStringList { "signIn", "Connected", "Connecting" }
        << QStringList { "&Status: Connected", "&Disconnect", "-" } + block + tail << on;
    QTest::newRow("disconnected") << QStringList { "signIn", "Connected", "Disconnected" }
                                  << QStringList { "&Status: Disconnected", "&Connect", "-" } + block + tail << off;
    // Signing out while connected shows the status as Disconnected with a disabled Connect entry,
    // but the icon still shows the connected picture.
    QTest::newRow("signed out while connected")
        << QStringList { "signIn", "Connected", "logout" }
        << QStringList { "&Status: Disconnected", "#&Connect", "-" } + signedOutTail << on;
    // A state report after sign-out enables Connect again and brings back the disconnected
    // picture.
    QTest::newRow("a state report after sign-out enables Connect")
        << QStringList { "signIn", "logout", "Preparing" }
        << QStringList { "&Status: Disconnected", "&Connect", "-" } + signedOutTail << off;
}

void TestPageController::trayForms()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, menu);
    QFETCH(QString, trayImage);

    // The icon goes into the tray after the window's first frame: here before the steps, and in the
    // late controller after them, as when a state comes before that frame. Both show the last state.
    PageController controller(animationsOn());
    controller.showTrayIcon();
    PageController late(animationsOn());
    for (const QString &step : std::as_const(steps)) {
        // Each step goes to both controllers, so they reach the same state along different orders.
        for (PageController *pages : { &controller, &late }) {
            if (step == QLatin1String("signIn")) {
                pages->updateRecents(QVariant(), "Oslo");
            } else if (step == QLatin1String("logout")) {
                pages->logout();
            } else {
                // The step text is turned into the enum value by its key name.
                const int state = QMetaEnum::fromType<Vpn::ConnectionState>().keyToValue(qPrintable(step));
                pages->onConnectionStateChanged(Vpn::ConnectionState(state));
            }
        }
    }
    // Steps alone must never show the icon; only showTrayIcon does.
    QVERIFY2(!late.trayIcon()->isVisible(), "the tray icon was shown before it was asked for");
    late.showTrayIcon();
    QVERIFY(late.trayIcon()->isVisible());
    // The menu is checked on the first controller only; the picture is checked on both.
    QCOMPARE(menuLines(controller.trayMenu()), menu);
    QVERIFY2(
        showsPicture(controller.trayIcon()->icon(), trayImage), qPrintable("the tray icon should show " + trayImage));
    QVERIFY2(showsPicture(late.trayIcon()->icon(), trayImage),
        qPrintable("the tray icon shown after the steps should show " + trayImage));
}

// The menu is the process's first widget, whose making sets up the whole widget style: nothing of it
// is made before the tray icon is asked for, after the window's first frame. A menu made then holds
// what came before it.
void TestPageController::trayMenuWaitsForTheTray()
{
    PageController controller(animationsOn());
    controller.setFavouriteServers({ "Lima" });
    controller.updateRecents(recentsAt({ "Oslo" }), "Oslo");
    controller.onConnectionStateChanged(Vpn::ConnectionState::Connected);
    // No widget may exist yet; the menu is only made once the tray is asked for.
    QVERIFY2(QApplication::allWidgets().isEmpty(), "a widget was made before the tray icon was asked for");

    controller.showTrayIcon();
    QVERIFY(controller.trayIcon()->isVisible());
    // The icon's context menu is the very menu that trayMenu returns.
    QCOMPARE(controller.trayIcon()->contextMenu(), controller.trayMenu());
    QCOMPARE(menuLines(controller.trayMenu()),
        (QStringList { "&Status: Connected", "&Disconnect", "-", "#Recent", "Oslo *", "#Favourites", "Lima", "-",
            "&Show Marlune", "Settings…", "Check for &Updates...", "&Quit Marlune" }));
}

void TestPageController::fixedEntriesEmit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("signalsEmitted");

    QTest::newRow("connect") << "&Connect" << QStringList { "connectionChangeTriggered" };
    QTest::newRow("disconnect") << "&Disconnect" << QStringList { "connectionChangeTriggered" };
    QTest::newRow("show") << "&Show Marlune" << QStringList { "raiseMainWindow" };
    // The window is raised before settingsTriggered is emitted; the list comparison holds that
    // order.
    QTest::newRow("settings") << "Settings…" << QStringList { "raiseMainWindow", "settingsTriggered" };
    QTest::newRow("updates") << "Check for &Updates..." << QStringList { "checkForUpdatesTriggered" };
    QTest::newRow("quit") << "&Quit Marlune" << QStringList { "closeApp" };
}

void TestPageController::fixedEntriesEmit()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, signalsEmitted);

    PageController controller(animationsOn());
    QStringList seen;
    connect(&controller, &PageController::connectionChangeTriggered, this,
        [&seen] { seen << "connectionChangeTriggered"; });
    connect(&controller, &PageController::raiseMainWindow, this, [&seen] { seen << "raiseMainWindow"; });
    connect(&controller, &PageController::settingsTriggered, this, [&seen] { seen << "settingsTriggered"; });
    connect(
        &controller, &PageController::checkForUpdatesTriggered, this, [&seen] { seen << "checkForUpdatesTriggered"; });
    connect(&controller, &PageController::closeApp, this, [&seen] { seen << "closeApp"; });

    // Entries are found by their exact text, shortcut marks and ellipses included.
    QAction *action = findAction(controller.trayMenu(), entry);
    QVERIFY2(action, qPrintable("no tray entry " + entry));
    action->trigger();
    QCOMPARE(seen, signalsEmitted);
}

// A pick from the tray selects the server, which updates the recents, which rebuilds the block
// while the picked entry is still inside its triggered() signal.
void TestPageController::pickingAServerEntryRebuildsTheMenuSafely()
{
    PageController controller(animationsOn());
    QVariantMap recents = recentsAt({ "Oslo", "Rome" });
    controller.updateRecents(recents, "Rome");

    // A QPointer becomes null once the action is deleted, which lets the test see when that
    // happens.
    QPointer<QAction> picked = findAction(controller.trayMenu(), "Oslo");
    QVERIFY(picked);
    bool stillAliveInsideItsSignal = false;
    QStringList changes;
    connect(&controller, &PageController::changeServerFromTray, this, [&](const QString &server) {
        changes << server;
        recents.insert(server, QDateTime::currentDateTime());
        controller.updateRecents(recents, server);
        // Read inside the slot, after the rebuild, while the triggered action is still in its
        // signal.
        stillAliveInsideItsSignal = !picked.isNull();
    });

    picked->trigger();

    QCOMPARE(changes, QStringList { "Oslo" });
    QVERIFY2(stillAliveInsideItsSignal && picked, "the triggered entry must outlive its own signal");
    // The old entry leaves the menu at once, even though it is not deleted yet.
    QVERIFY2(!controller.trayMenu()->actions().contains(picked.data()), "the old entry must leave the menu at once");
    QCOMPARE(menuServerBlock(controller.trayMenu()), (QStringList { "#Recent", "Oslo *", "Rome", "-" }));
    // The old entry's deletion is deferred, so only sending the deferred-delete events destroys
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(picked.isNull(), "the old entry is deleted once the event loop runs");
}

// A lone "&" in a menu entry marks a shortcut: the entry's text doubles it, the menu shows the title
// as it is, and a pick names the title itself.
void TestPageController::ampersandInATitleShowsAsItself()
{
    const QString recent = QStringLiteral("Bosnia & Herzegovina - Sarajevo");
    const QString favourite = QStringLiteral("Trinidad & Tobago && Co - Port of Spain");
    PageController controller(animationsOn());
    controller.setFavouriteServers({ favourite });
    controller.updateRecents(recentsAt({ recent }), recent);

    // A lone "&" is doubled and a doubled one is doubled again, so "&&" becomes "&&&&".
    QCOMPARE(menuServerBlock(controller.trayMenu()),
        (QStringList { "#Recent", "Bosnia && Herzegovina - Sarajevo *", "#Favourites",
            "Trinidad && Tobago &&&& Co - Port of Spain", "-" }));
    QStringList shown;
    QStringList picks;
    connect(&controller, &PageController::changeServerFromTray, this, [&picks](const QString &name) { picks << name; });
    for (QAction *action : controller.trayMenu()->actions()) {
        // Only entries whose data() is true are read, the same mark menuLines uses for check
        // marks.
        if (!action->data().toBool())
            continue;
        // What a menu draws of the entry's text: shortcut marks gone, a doubled "&" shown once.
        shown << action->iconText();
        action->trigger();
    }
    // The shown text and the emitted name both equal the title exactly as it was given.
    QCOMPARE(shown, (QStringList { recent, favourite }));
    QCOMPARE(picks, (QStringList { recent, favourite }));
    // menuEntryText is the doubling the menu applies to each title.
    QCOMPARE(controller.menuEntryText(QStringLiteral("A & B")), QStringLiteral("A && B"));
}

void TestPageController::menuGlyphsFollowTheDesktopColours()
{
    // Kept so the palette can be restored at the end and later tests see the original colours.
    const QPalette original = QApplication::palette();
    PageController controller(animationsOn());
    controller.updateRecents(QVariant(), "Oslo");
    QAction *status = findAction(controller.trayMenu(), "&Status: Disconnected");
    // Before showTrayIcon, even an entry's icon is null.
    QVERIFY2(status->icon().isNull(), "the glyphs are drawn only once the tray is asked for, after the first frame");
    controller.showTrayIcon();
    QVERIFY2(drawnIn(iconImage(status->icon()), QColor("#202B51")), "a light menu shows the glyph's own colour");

    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor("#202020"));
    dark.setColor(QPalette::WindowText, QColor("#F0F0F0"));
    QApplication::setPalette(dark);
    // QTRY lets the event loop run until the palette change reaches the menu and the glyphs are
    // drawn again.
    QTRY_VERIFY2(drawnIn(iconImage(status->icon()), QColor(248, 252, 255)), "a dark menu must get near-white glyphs");
    // The check mark on the current server follows the palette as well.
    QVERIFY2(drawnIn(iconImage(findAction(controller.trayMenu(), "Oslo")->icon()), QColor(248, 252, 255)),
        "the check marks are tinted as well");

    // Restoring the palette must bring back the glyphs' own colours.
    QApplication::setPalette(original);
    QTRY_VERIFY2(drawnIn(iconImage(status->icon()), QColor("#202B51")), "back in light mode, the own colours return");
}

// A full QApplication, because the tray menu and its actions are widgets.
QTEST_MAIN(TestPageController)
#include "tst_pagecontroller.moc"
