/*
 * Drives the menu page of the running application through the MenuPageTest fixture, which supplies
 * m_session, child() and drive(). Each slot finds items by object name, changes the connection
 * state, a setting or the server model, and then checks what the page shows, which events it logs
 * and what it stores. Slots put back what they change (scroll position, Disconnected state,
 * default locale, favourites) so that the slots after them find the page as it was. call() runs a
 * function declared on the page's root item, which lets texts() and siteAddresses() test the
 * page's text helpers directly.
 */
#include "app/marluneapplication.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "menupagetest.h"
#include "ui/connectioncontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QJsonObject>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

using State = Vpn::ConnectionState;

// The menu page's cards: what they lock while the tunnel is up, the stored values and texts they
// show, and the sign-out.
class TestPageMenu : public MenuPageTest
{
    Q_OBJECT

public:
    // Hands the application to the fixture; the class keeps no state of its own.
    explicit TestPageMenu(MarluneApplication &app)
        : MenuPageTest(app)
    {
    }

private slots:
    // Qt Test runs private slots in declaration order and runs each slot once per row of its
    // same-named _data slot.
    void tunnelSettingsLockWhileTheTunnelIsUp_data();
    void tunnelSettingsLockWhileTheTunnelIsUp();
    void switchesShowTheStoredValue_data();
    void switchesShowTheStoredValue();
    void protocolChoice();
    void texts_data();
    void texts();
    void siteAddresses_data();
    void siteAddresses();
    void runningTime();
    void footerFollowsTheUpdater();
    void favouriteTipShowsMarkupAsText();
    void favouritesBlockFollowsThePins();
    void glyphsDrawWithoutLayers();
    // Last: the session stays signed out.
    void signOutWhileConnected();

private:
    // The session's current page, which call() and the tree walks below take to be the menu page.
    QQuickItem *page() const { return m_session->currentPage(); }
    // An invalid b makes call() pass only one argument.
    QVariant call(const char *function, const QVariant &a, const QVariant &b = {});
};

QVariant TestPageMenu::call(const char *function, const QVariant &a, const QVariant &b)
{
    // If the call fails, result stays invalid and toString() gives an empty string, so the
    // comparison in texts() fails rather than the test crashing.
    QVariant result;
    // The argument count is chosen by b.isValid() because invokeMethod matches a function by its
    // full signature. shortName rows pass one argument and planTitle or planLine rows pass two.
    const bool called = b.isValid()
        ? QMetaObject::invokeMethod(
            page(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b))
        : QMetaObject::invokeMethod(page(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    // A missing function only logs a warning; the caller's comparison then fails on the empty
    // result.
    if (!called)
        qWarning("the page has no function %s", function);
    return result;
}

void TestPageMenu::tunnelSettingsLockWhileTheTunnelIsUp_data()
{
    // Only the states in which the tunnel is coming up, up or going down are listed; Disconnected
    // is where each row starts and ends.
    QTest::addColumn<State>("state");
    QTest::newRow("connecting") << State::Connecting;
    QTest::newRow("connected") << State::Connected;
    QTest::newRow("disconnecting") << State::Disconnecting;
}

void TestPageMenu::tunnelSettingsLockWhileTheTunnelIsUp()
{
    QFETCH(State, state);
    // The choice is opened first so that the check after drive() can show that an open choice
    // closes when the state changes.
    m_session->click(child(QStringLiteral("protocolRow")));
    QVERIFY2(child(QStringLiteral("protocolChoiceStealth")), "the protocol choice opens while disconnected");
    QVERIFY(!child(QStringLiteral("lockedNote"))->isVisible());

    drive(state);

    // The five rows that shape the tunnel itself must be disabled and dimmed to half opacity,
    // while the auto-connect and launch-at-login rows checked below stay usable.
    for (const char *row : { "protocolRow", "keyRow", "localConnectionsRow", "threatProtectionRow", "adBlockerRow" }) {
        QQuickItem *item = child(QString::fromLatin1(row));
        QVERIFY2(!item->isEnabled(), row);
        QCOMPARE(item->opacity(), 0.5);
    }
    QVERIFY2(!child(QStringLiteral("protocolChoiceStealth")), "an open choice closes");
    QVERIFY(child(QStringLiteral("lockedNote"))->isVisible());
    QVERIFY(child(QStringLiteral("autoConnectRow"))->isEnabled());
    QVERIFY(child(QStringLiteral("launchAtLoginRow"))->isEnabled());

    // A click on the disabled row must not reopen the choice.
    m_session->click(child(QStringLiteral("protocolRow")));
    QVERIFY2(!child(QStringLiteral("protocolChoiceStealth")), "the locked row does not open");
    // Returns to Disconnected so the next row starts with every row unlocked.
    drive(State::Disconnected);
}

void TestPageMenu::switchesShowTheStoredValue_data()
{
    // Row object name (its switch is that name plus "Switch"), the settings key the switch is
    // bound to, and the feature name logged in feature_toggled.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("feature");
    QTest::newRow("local connections") << "localConnectionsRow"
                                       << "allowlocalconnections"
                                       << "allow_lan";
    QTest::newRow("auto connect") << "autoConnectRow"
                                  << "autoconnect"
                                  << "auto_connect";
    QTest::newRow("threat protection") << "threatProtectionRow"
                                       << "blockonlinethreats"
                                       << "threat_protection";
    QTest::newRow("ad blocker") << "adBlockerRow"
                                << "adblocker"
                                << "ad_blocker";
    QTest::newRow("globe") << "globeRow"
                           << "mainscreenglobe"
                           << "globe";
}

void TestPageMenu::switchesShowTheStoredValue()
{
    QFETCH(QString, row);
    QFETCH(QString, key);
    QFETCH(QString, feature);

    // Storing 0 first gives a known off state, so one click must turn the switch on and store 1.
    m_session->settings()->update(key, 0);
    QQuickItem *toggle = child(row + QStringLiteral("Switch"));
    QVERIFY(toggle);
    QVERIFY(!toggle->property("checked").toBool());
    // Scrolls so the switch sits 200 pixels below the top of the view, clamped at 0. For example,
    // a switch at content y 650 gives contentY 450, and one at y 120 gives 0. This brings it into
    // view before the click.
    QQuickItem *flickable = child(QStringLiteral("menuFlickable"));
    const QPointF at = toggle->mapToItem(flickable->property("contentItem").value<QQuickItem *>(), QPointF());
    flickable->setProperty("contentY", std::max(0.0, at.y() - 200));

    m_session->click(toggle);

    QCOMPARE(m_session->settings()->value(key).toInt(), 1);
    QVERIFY(toggle->property("checked").toBool());
    // Events gather over the whole session, so only the last one is compared with this toggle.
    const QList<QJsonObject> toggled = m_session->events(QStringLiteral("feature_toggled"));
    QVERIFY(!toggled.isEmpty());
    QCOMPARE(toggled.last(), (QJsonObject { { "feature", feature }, { "on", true } }));

    // Still bound to the store: a value written elsewhere shows at once.
    m_session->settings()->update(key, 0);
    QVERIFY(!toggle->property("checked").toBool());
    // Scrolls back to the top for the slots that follow.
    flickable->setProperty("contentY", 0);
}

void TestPageMenu::protocolChoice()
{
    // With stealth stored as 1, the stealth choice is already current, so picking it again must
    // log no protocol_changed event. The count is taken first so that earlier events do not
    // matter.
    m_session->settings()->update(QStringLiteral("stealthconnection"), 1);
    const int before = m_session->events(QStringLiteral("protocol_changed")).size();

    m_session->click(child(QStringLiteral("protocolRow")));
    m_session->click(child(QStringLiteral("protocolChoiceStealth")));
    QVERIFY2(!child(QStringLiteral("protocolChoiceStealth")), "picking closes the choice");
    QCOMPARE(m_session->events(QStringLiteral("protocol_changed")).size(), before);

    m_session->click(child(QStringLiteral("protocolRow")));
    // Picking the plain choice must log exactly one more event, naming wireguard without stealth,
    // and store 0.
    m_session->click(child(QStringLiteral("protocolChoicePlain")));
    const QList<QJsonObject> changed = m_session->events(QStringLiteral("protocol_changed"));
    QCOMPARE(changed.size(), before + 1);
    QCOMPARE(changed.last(), (QJsonObject { { "protocol", "wireguard" }, { "stealth", false } }));
    QCOMPARE(m_session->settings()->value(QStringLiteral("stealthconnection")).toInt(), 0);
}

void TestPageMenu::texts_data()
{
    // The page function's name, its arguments (an invalid b means one argument), and the text it
    // must return.
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<QString>("text");
    // shortName keeps what follows the last " - ": "A - B - C" gives "C", "Lille" stays whole, and
    // "X - " stays unchanged because nothing follows the dash.
    QTest::newRow("city after the last dash")
        << QByteArray("shortName") << QVariant("France - Lille") << QVariant() << "Lille";
    QTest::newRow("no dash") << QByteArray("shortName") << QVariant("Lille") << QVariant() << "Lille";
    QTest::newRow("nothing after the dash") << QByteArray("shortName") << QVariant("X - ") << QVariant() << "X - ";
    QTest::newRow("two dashes") << QByteArray("shortName") << QVariant("A - B - C") << QVariant() << "C";
    // A trial is titled "Free trial" whatever its cycle, and an unlisted cycle such as weekly
    // falls back to "Paid plan".
    QTest::newRow("trial") << QByteArray("planTitle") << QVariant(true) << QVariant("annual") << "Free trial";
    QTest::newRow("monthly") << QByteArray("planTitle") << QVariant(false) << QVariant("monthly") << "Monthly plan";
    QTest::newRow("semiannual") << QByteArray("planTitle") << QVariant(false) << QVariant("semiannual")
                                << "6-month plan";
    QTest::newRow("annual") << QByteArray("planTitle") << QVariant(false) << QVariant("annual") << "Yearly plan";
    QTest::newRow("triennial") << QByteArray("planTitle") << QVariant(false) << QVariant("triennial") << "3-year plan";
    QTest::newRow("unknown cycle") << QByteArray("planTitle") << QVariant(false) << QVariant("weekly") << "Paid plan";
    QTest::newRow("trial line") << QByteArray("planLine") << QVariant(true) << QVariant("Jan 31, 2030")
                                << "Trial ends Jan 31, 2030";
    QTest::newRow("paid line") << QByteArray("planLine") << QVariant(false) << QVariant("Jan 31, 2030")
                               << "Paid until Jan 31, 2030";
    // With no end date, planLine returns an empty text rather than a sentence with a blank date.
    QTest::newRow("no end date") << QByteArray("planLine") << QVariant(false) << QVariant("") << "";
}

void TestPageMenu::texts()
{
    QFETCH(QByteArray, function);
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(QString, text);
    // The QByteArray holds the function name alive while constData() is passed to call().
    QCOMPARE(call(function.constData(), a, b).toString(), text);
}

void TestPageMenu::siteAddresses_data()
{
    // Some locales get a site prefix that is not their language code (zh gives cn, cs gives cz, uk
    // gives ua, ja gives jp). The English, Portuguese and Persian rows get the unprefixed path.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("path");
    QTest::newRow("English") << "en_US"
                             << "/download/ios/";
    QTest::newRow("German") << "de_DE"
                            << "/de/download/ios/";
    QTest::newRow("Chinese") << "zh_CN"
                             << "/cn/download/ios/";
    QTest::newRow("Czech") << "cs_CZ"
                           << "/cz/download/ios/";
    QTest::newRow("Ukrainian") << "uk_UA"
                               << "/ua/download/ios/";
    QTest::newRow("Japanese") << "ja_JP"
                              << "/jp/download/ios/";
    QTest::newRow("Portuguese") << "pt_BR"
                                << "/download/ios/";
    QTest::newRow("Persian") << "fa_IR"
                             << "/download/ios/";
}

void TestPageMenu::siteAddresses()
{
    QFETCH(QString, locale);
    QFETCH(QString, path);
    // The default locale is restored right after the call and before any QCOMPARE. A failing
    // comparison returns from the slot, so restoring afterwards could leave the next row on
    // another locale.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QUrl url(call("siteUrl", QStringLiteral("download/ios")).toString());
    QLocale::setDefault(before);
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), path);
}

void TestPageMenu::runningTime()
{
    QQuickItem *duration = child(QStringLiteral("menuDuration"));
    QVERIFY2(!duration->isVisible(), "no running time before a connection");
    drive(State::Connecting);
    drive(State::Connected);
    QVERIFY(duration->isVisible());
    // connectedSince is in milliseconds. Setting the page's now property pins the clock: 59000 ms
    // later shows "· 0:59", and 3661000 ms (1 h 1 min 1 s) shows "· 1:01:01", so hours appear only
    // from an hour up.
    const double since
        = m_session->harness().contextObject(QStringLiteral("Traffic"))->property("connectedSince").toDouble();
    page()->setProperty("now", since + 59000);
    QCOMPARE(duration->property("text").toString(), QStringLiteral("· 0:59"));
    page()->setProperty("now", since + 3661000);
    QCOMPARE(duration->property("text").toString(), QStringLiteral("· 1:01:01"));
    // Traffic shows while connected and hides as soon as disconnecting starts, before the tunnel
    // is fully down.
    QVERIFY(child(QStringLiteral("trafficBlock"))->isVisible());
    drive(State::Disconnecting);
    QVERIFY(!child(QStringLiteral("trafficBlock"))->isVisible());
    drive(State::Disconnected);
}

void TestPageMenu::footerFollowsTheUpdater()
{
    // Reads the updater's current availability instead of setting it, so the check holds either
    // way. The quit button shows in both cases.
    const bool available
        = m_session->harness().contextObject(QStringLiteral("Updater"))->property("available").toBool();
    QCOMPARE(child(QStringLiteral("checkForUpdatesButton"))->isVisible(), available);
    QVERIFY(child(QStringLiteral("quitButton"))->isVisible());
}

// Every offscreen layer holds a renderer, its pipelines and its textures for as long as the page
// is shown: the menu's many glyphs each in a multisampled layer added megabytes to the page.
void TestPageMenu::glyphsDrawWithoutLayers()
{
    // Class names of visible items whose layer group reports enabled; the error message lists
    // them.
    QStringList layered;
    int glyphs = 0;
    // A std::function lets the lambda call itself for each child item.
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        const auto *layer = item->property("layer").value<QObject *>();
        if (item->isVisible() && layer && layer->property("enabled").toBool())
            layered << QString::fromLatin1(item->metaObject()->className());
        // A type defined in QML has a class name that starts with its type name, so this counts
        // MenuGlyph instances.
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("MenuGlyph")))
            ++glyphs;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(page());
    // More than ten glyphs must be found, so that an empty layered list means something.
    QVERIFY2(glyphs > 10, qPrintable(QString::number(glyphs)));
    QVERIFY2(layered.isEmpty(), qPrintable(layered.join(QLatin1String(", "))));
}

void TestPageMenu::signOutWhileConnected()
{
    // The tunnel is up when signing out, so the sign-out must also disconnect.
    drive(State::Connecting);
    drive(State::Connected);
    auto *connection = qobject_cast<ConnectionController *>(
        m_session->harness().contextObject(QStringLiteral("ConnectionController")));
    QSignalSpy disconnecting(connection, &ConnectionController::disconnectFromVpn);
    QSignalSpy loggedOut(m_session->settings(), &ApplicationSettingsModel::loggedOut);
    QQuickItem *flickable = child(QStringLiteral("menuFlickable"));
    // Scrolls to the bottom (contentY = contentHeight − height) so the sign-out row is in view.
    flickable->setProperty("contentY", flickable->property("contentHeight").toReal() - flickable->height());

    m_session->click(child(QStringLiteral("signOutRow")));

    // Exactly one disconnect request and one loggedOut signal come from the single click.
    QCOMPARE(disconnecting.count(), 1);
    QCOMPARE(loggedOut.count(), 1);
    // The stored username is cleared and analytics no longer holds a user id.
    QVERIFY(m_session->settings()->value(QStringLiteral("username")).toString().isEmpty());
    QVERIFY(!m_session->analytics()->hasUserId());
    const QList<QJsonObject> pressed = m_session->events(QStringLiteral("sign_out_pressed"));
    QVERIFY(!pressed.isEmpty());
    // Signing out lands on the stories, from which the user opens the login form again.
    QTRY_COMPARE(m_session->currentPath(), m_session->storiesPath());
    // Depth 1 means the stories page is the only page left on the stack.
    QCOMPARE(m_session->stack()->property("depth").toInt(), 1);
    QTRY_VERIFY2(!m_session->stories()->property("paused").toBool(), "the uncovered stories play again");
}

// A favourite's title comes from the account API: its tool tip shows markup as text, so that an
// image tag in a title loads nothing.
void TestPageMenu::favouriteTipShowsMarkupAsText()
{
    auto *servers = qobject_cast<ServerModel *>(m_session->harness().contextObject(QStringLiteral("ServerModel")));
    QVERIFY(servers);
    // The catalogue is copied as JSON with the keys setItems reads, along with the current
    // favourites, so both can be put back at the end.
    const QList<ServerItem> before = servers->items();
    QJsonArray catalogue;
    QStringList favourites;
    for (const ServerItem &item : before) {
        catalogue.append(
            QJsonObject { { "title", item.title }, { "address", item.address }, { "flag", item.filenameFlag } });
        if (servers->isFavourite(item.address))
            favourites << item.address;
    }
    const QString title = QStringLiteral("<b>Chile</b> <img src=\"http://127.0.0.1:9/pixel.png\"> - Atlantis");
    QJsonArray withMarkup = catalogue;
    // The server with the marked-up title is added and made the only favourite, so the strip
    // builds a delegate for it.
    withMarkup.append(QJsonObject { { "title", title }, { "address", "198.51.100.7" }, { "flag", "Chile.png" } });
    servers->setItems(withMarkup);
    servers->setFavourites({ QStringLiteral("198.51.100.7") });

    // The tip belongs to the favourite's delegate, which the strip parents only visually.
    const std::function<QObject *(QQuickItem *)> findTip = [&findTip, &title](QQuickItem *item) -> QObject * {
        QObject *tip = item->findChild<QObject *>(QStringLiteral("favouriteTip"), Qt::FindDirectChildrenOnly);
        if (tip && tip->property("text").toString() == title)
            return tip;
        for (QQuickItem *child : item->childItems())
            if (QObject *found = findTip(child))
                return found;
        return nullptr;
    };
    QObject *tip = nullptr;
    // Retried because the strip builds its delegates after the model changes.
    QTRY_VERIFY((tip = findTip(page())));
    auto *content = tip->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QCOMPARE(content->property("text").toString(), title);
    // The shown text must be the raw title in plain text format, so its tags stay visible as
    // characters.
    QCOMPARE(content->property("textFormat").toInt(), int(Qt::PlainText));

    // Restores the catalogue and favourites for the next slots.
    servers->setItems(catalogue);
    servers->setFavourites(favourites);
}

// The block lists the pinned servers in the catalogue's order and is gone when none is pinned.
void TestPageMenu::favouritesBlockFollowsThePins()
{
    auto *servers = qobject_cast<ServerModel *>(m_session->harness().contextObject(QStringLiteral("ServerModel")));
    QVERIFY(servers);
    // The original pins are kept so they can be restored at the end.
    const QList<ServerItem> catalogue = servers->items();
    QVERIFY2(catalogue.size() >= 3, "the stand-in's catalogue has fewer than three servers");
    QStringList before;
    for (const ServerItem &item : catalogue) {
        if (servers->isFavourite(item.address))
            before << item.address;
    }
    QQuickItem *block = child(QStringLiteral("favouritesBlock"));
    QVERIFY(block);

    // The pins are set out of order (2, 0, 1) to show that the block follows the catalogue's
    // order, not the order of pinning.
    servers->setFavourites({ catalogue.at(2).address, catalogue.at(0).address, catalogue.at(1).address });
    QTRY_VERIFY2(block->isVisible(), "three favourites pinned, and no block");
    QVERIFY2(block->height() > 0, "the block takes no room in the menu");
    // The rows, from left to right; the strip makes them as it lays itself out.
    const auto shownTitles = [block] {
        // A QMap keyed by x orders its values by position, so values() lists titles from left to
        // right. Only visible items with both title and filenameFlag properties count as rows.
        QMap<qreal, QString> rows;
        const std::function<void(QQuickItem *)> collect = [&collect, &rows](QQuickItem *item) {
            if (item->property("title").isValid() && item->property("filenameFlag").isValid() && item->isVisible())
                rows.insert(item->x(), item->property("title").toString());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(block);
        return rows.values();
    };
    // Retried because the strip lays out its rows after the pins change.
    QTRY_COMPARE(shownTitles(), (QStringList { catalogue.at(0).title, catalogue.at(1).title, catalogue.at(2).title }));
    // A label wraps between words only: a name too long for its row is elided, never cut in two.
    QStringList labels;
    QStringList cut;
    // A label here is any item with lineCount, maximumLineCount 2 and non-empty text. One with no
    // space that spans more than one line was broken inside a word.
    const std::function<void(QQuickItem *)> checkLabels = [&checkLabels, &labels, &cut](QQuickItem *item) {
        const QString text = item->property("text").toString();
        if (item->property("lineCount").isValid() && item->property("maximumLineCount").toInt() == 2
            && !text.isEmpty()) {
            labels << text;
            if (!text.contains(QLatin1Char(' ')) && item->property("lineCount").toInt() != 1)
                cut << text;
        }
        for (QQuickItem *child : item->childItems())
            checkLabels(child);
    };
    checkLabels(block);
    // One label for each of the three pinned servers.
    QCOMPARE(labels.size(), 3);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ") + " broken inside a word"));

    servers->setFavourites({});
    QTRY_VERIFY2(!block->isVisible(), "no favourite pinned, and the block still shows");

    // Restores the original pins.
    servers->setFavourites(before);
}

int main(int argc, char **argv)
{
    // The application is built before the test object, which keeps a reference to it. qExec then
    // runs the slots in declaration order.
    MarluneApplication app(argc, argv);
    TestPageMenu test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagemenu.moc"
