/*
 * Drives the application's real main window through Qt Test to check the globe, the tunnel cord
 * and the labels and menu around them on the main page. initTestCase builds one window session
 * that every test shares, copies the server catalogue once so tests that replace the server list
 * can restore it, and counts swapped frames through a direct connection to the window. Before each
 * test, init clears collected warnings and sets the connection to Disconnected, and cleanup fails
 * the test on any warning logged meanwhile. Tests that change the catalogue, selected server,
 * theme, language or animation switch set them back to fixed values at their end (catalogue copy,
 * Vienna, theme 1, "en", animations on), because later tests run on the same session. Helpers read
 * globe internals through probe(), turn places into window points and wait until the globe stops
 * moving.
 */
#include "app/marluneapplication.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "core/errorcodes.h"
#include "desktopanimationswitch.h"
#include "globe/globeview.h"
#include "globe/globeviewprobe.h"
#include "globe/tunnelcord.h"
#include "pagesession.h"
#include "testartifacts.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QAction>
#include <QApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>
#include <memory>

using State = Vpn::ConnectionState;

// The globe on the main page in the real window, signed in to the account API stand-in, with the
// desktop's animation switch read from a stand-in of its portal: when the globe shows, what its
// menu and its label do, the tour after a typed sign-in, and that nothing of it runs unseen.
class TestMainGlobe : public QObject
{
    Q_OBJECT

public:
    // Keeps only a reference, so the application must outlive the test object, as main arranges.
    explicit TestMainGlobe(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void globeFollowsTheSettingAndTheCatalogue_data();
    void globeFollowsTheSettingAndTheCatalogue();
    void cordFollowsTheConnection_data();
    void cordFollowsTheConnection();
    void clickOnAPlaceConnects();
    void placeMenuTogglesTheFavourite_data();
    void placeMenuTogglesTheFavourite();
    void hoverLabelShowsMarkupAsText_data();
    void hoverLabelShowsMarkupAsText();
    void longestErrorStaysOnTheWindow_data();
    void longestErrorStaysOnTheWindow();
    void tourAfterATypedSignIn_data();
    void tourAfterATypedSignIn();
    void nothingRunsUnseen();

private:
    // Whatever page is current, which is the main page only while no other page has been pushed
    // over it.
    QQuickItem *mainPage() const { return m_session->currentPage(); }
    GlobeView *globe() const;
    TunnelCord *cord() const;
    ServerModel *servers() const;
    // Emits the connection's state signal directly, so the page reacts as to any real state change
    // without the test going through a connect call.
    void drive(State state) { emit m_session->harness().vpnConnection()->connectionStateChanged(state); }
    void signInByTyping();
    // A place on the front of the globe, away from every other place, other than the selected one.
    int lonePlace() const;
    // Window point of a place in the globe's current view, used for clicks and hovers.
    QPoint scenePointOf(int place) const;
    // Blocks until the globe neither animates frames nor tours, so projected points stay where
    // they were measured.
    void waitForStillGlobe();
    // Resets the frame counter and spins the event loop for two seconds, returning how many frames
    // the window swapped meanwhile.
    int framesOverTwoSeconds();

    MarluneApplication &m_app;
    // Sets the desktop's animation switch; the page controller's reduceMotion follows it, as
    // initTestCase and the tour test wait for.
    DesktopAnimationSwitch m_desktop;
    // One session for the whole run, created in initTestCase; every test works on its window.
    std::unique_ptr<PageSession> m_session;
    // Copy of the starting catalogue as JSON objects with title, address and flag keys, the form
    // setItems takes back.
    QJsonArray m_catalogue;
    // Atomic because frameSwapped is delivered through a direct connection and can be emitted from
    // the scene graph's render thread.
    std::atomic<int> m_frames { 0 };
};

void TestMainGlobe::initTestCase()
{
    // Only the xcb platform gives the exposure and frame swaps the tests measure, so other
    // platforms skip the whole case.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    // Starts with animations switched on; on failure the switch's own error text becomes the
    // message.
    QVERIFY2(m_desktop.start(true), qPrintable(m_desktop.error()));
    m_session = PageSession::startDrawing(m_app, true);
    QVERIFY2(m_session, "the window did not come up on the main page");
    // Polls, since the switch may reach the page controller only after start returns; every later
    // test assumes motion is on.
    QTRY_VERIFY(!m_session->harness().pageController()->reduceMotion());
    // Captured before any test edits the model, so m_catalogue is the list each test restores.
    for (const ServerItem &item : servers()->items())
        m_catalogue.append(
            QJsonObject { { "title", item.title }, { "address", item.address }, { "flag", item.filenameFlag } });
    // Counts every swap of the window; framesOverTwoSeconds resets and reads this counter.
    connect(
        m_session->harness().window(), &QQuickWindow::frameSwapped, this, [this] { ++m_frames; }, Qt::DirectConnection);
}

void TestMainGlobe::init()
{
    // Drops warnings logged before this test (setup or the previous test's restore) so cleanup
    // judges only this test.
    m_session->harness().takeWarnings();
    // Each test starts from a disconnected connection whatever the previous one drove.
    drive(State::Disconnected);
}

void TestMainGlobe::cleanup()
{
    // Takes and clears the warnings in one call; any warning fails the test with all of them
    // joined, one per line.
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

GlobeView *TestMainGlobe::globe() const
{
    // Looked up by name on every call instead of cached, because the loader may destroy the globe;
    // yields nullptr when it is gone.
    return qobject_cast<GlobeView *>(m_session->child(QStringLiteral("globeView")));
}

TunnelCord *TestMainGlobe::cord() const
{
    return qobject_cast<TunnelCord *>(m_session->child(QStringLiteral("tunnelCord")));
}

ServerModel *TestMainGlobe::servers() const
{
    // The model exposed to QML as the context object "ServerModel".
    return qobject_cast<ServerModel *>(m_session->harness().contextObject(QStringLiteral("ServerModel")));
}

void TestMainGlobe::signInByTyping()
{
    // A failed check in this helper returns from the helper only; the calling test goes on.
    QVERIFY(m_session->backToLogin());
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child(QStringLiteral("loginButton")));
    // Waits until the main page is current and settled, so globe() and cord() find the freshly
    // loaded items.
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    QTRY_VERIFY(m_session->settled());
}

int TestMainGlobe::lonePlace() const
{
    GlobeView *view = globe();
    // Projects every place with one view snapshot, so all distances compare positions of the same
    // frame.
    const SphereView sphere = probe(view).currentView();
    const QList<GlobePlace> &places = probe(view).places();
    for (int i = 0; i < places.size(); ++i) {
        const ProjectedPoint p = sphere.project(places.at(i).point);
        // Skips the selected place and any place with depth below 0.4, keeping only places well on
        // the front.
        if (i == probe(view).selectedPlaceIndex() || p.depth < 0.4)
            continue;
        bool alone = true;
        for (int j = 0; j < places.size() && alone; ++j) {
            const ProjectedPoint q = sphere.project(places.at(j).point);
            // A neighbour counts only if it is on the front (depth above 0) and within 40 units;
            // for example a candidate 30 units from a front neighbour is rejected, one 50 units
            // away is kept.
            alone = j == i || q.depth <= 0 || std::hypot(p.x - q.x, p.y - q.y) > 40;
        }
        if (alone)
            return i;
    }
    // -1 when every front place is crowded or selected; the click test fails on that with its own
    // message.
    return -1;
}

QPoint TestMainGlobe::scenePointOf(int place) const
{
    // The projection is in the globe's own coordinates; mapToScene then moves it into the window,
    // rounded to whole pixels.
    const ProjectedPoint p = probe(globe()).currentView().project(probe(globe()).places().at(place).point);
    return globe()->mapToScene(QPointF(p.x, p.y)).toPoint();
}

void TestMainGlobe::waitForStillGlobe()
{
    // Allows up to 30 seconds, as a tour can run long before the globe holds still.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(globe()).frameTimerActive() && !globe()->touring(), 30000);
}

int TestMainGlobe::framesOverTwoSeconds()
{
    // Stored to zero first so only frames of the coming two seconds count.
    m_frames = 0;
    QTest::qWait(2000);
    return m_frames;
}

void TestMainGlobe::globeFollowsTheSettingAndTheCatalogue_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("places");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("shown");
    // The setting switches the globe on given as the number 1 or as the text "1"; the last row
    // keeps it on but empties the catalogue.
    QTest::newRow("switched on") << QVariant(1) << true << true << true;
    QTest::newRow("switched on, as text") << QVariant(QStringLiteral("1")) << true << true << true;
    QTest::newRow("switched off") << QVariant(0) << true << false << false;
    QTest::newRow("switched on, no places") << QVariant(1) << false << true << false;
}

void TestMainGlobe::globeFollowsTheSettingAndTheCatalogue()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, places);
    QFETCH(bool, exists);
    QFETCH(bool, shown);
    // Written through the settings model so the page sees the change as from the settings screen.
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), setting);
    if (!places) {
        // With no servers the page must hide the globe although the setting is on; the signal
        // makes it re-read the current server.
        servers()->setItems({});
        emit servers()->currentServerChanged();
    }

    // An inactive loader lets its items go at the next turn of the event loop.
    QTRY_COMPARE(globe() != nullptr, exists);
    QCOMPARE(cord() != nullptr, exists);
    // showsGlobe is the page's own decision, checked even when the globe item does not exist.
    QCOMPARE(mainPage()->property("showsGlobe").toBool(), shown);
    // Visibility is only asked of an existing globe; with the setting off it is gone altogether.
    if (exists)
        QCOMPARE(globe()->isVisible(), shown);
    // The layout with the globe puts the shield under it; the mesh then holds still.
    QQuickItem *shield = m_session->child(QStringLiteral("shield"));
    // The shield's position and width differ between the two layouts, and the plain shield image
    // shows only without the globe.
    QCOMPARE(shield->y(), shown ? 291.0 : 131.0);
    QCOMPARE(shield->width(), shown ? 180.0 : 200.0);
    QCOMPARE(m_session->child(QStringLiteral("shieldImage"))->isVisible(), !shown);
    // Connecting would set the mesh animating; it must stay still whenever the globe is shown.
    drive(State::Connecting);
    QCOMPARE(m_session->child(QStringLiteral("mainMesh"))->property("animating").toBool(), !shown);

    // Restores the catalogue, the Vienna selection and the setting for the following tests, then
    // checks the globe is back.
    servers()->setItems(m_catalogue);
    servers()->selectServerByName(QStringLiteral("Austria - Vienna"));
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 1);
    QVERIFY(mainPage()->property("showsGlobe").toBool());
}

void TestMainGlobe::cordFollowsTheConnection_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("cordState");
    // Disconnected, Disconnecting and Error all give cord state 0, Preparing and Reconnecting 1,
    // Connected 2.
    QTest::newRow("disconnected") << State::Disconnected << 0;
    QTest::newRow("preparing") << State::Preparing << 1;
    QTest::newRow("reconnecting") << State::Reconnecting << 1;
    QTest::newRow("connected") << State::Connected << 2;
    QTest::newRow("disconnecting") << State::Disconnecting << 0;
    QTest::newRow("error") << State::Error << 0;
}

void TestMainGlobe::cordFollowsTheConnection()
{
    QFETCH(State, state);
    QFETCH(int, cordState);
    // Waits first so homePoint is final before the cord's endpoint is compared with it.
    waitForStillGlobe();
    drive(state);
    TunnelCord *line = cord();
    QCOMPARE(line->connectionState(), cordState);
    // The cord moves and shows in every state listed, not only while connected.
    QVERIFY(line->moving());
    QVERIFY(line->cordShown());
    // From the shield's centre to the selected place's flag.
    QQuickItem *shield = m_session->child(QStringLiteral("shield"));
    // x and y are relative to the shield's parent, so this checks the cord uses the same frame as
    // the shield's own geometry.
    QCOMPARE(line->shield(), QRectF(shield->x(), shield->y(), shield->width(), shield->height()));
    QCOMPARE(line->server(), globe()->homePoint());
    QCOMPARE(line->serverShowsFlag(), globe()->homeOnFront());
    QCOMPARE(line->serverFlagSize(), 30.0);
    // The halo breathes with the cord.
    QTRY_VERIFY(!qFuzzyCompare(mainPage()->property("breath").toDouble(), 0.5));
    QCOMPARE(mainPage()->property("breath").toDouble(), line->breath());
}

void TestMainGlobe::clickOnAPlaceConnects()
{
    // Selecting Vienna first keeps that place out of lonePlace's choice, so the click is sure to
    // change the server.
    servers()->selectServerByName(QStringLiteral("Austria - Vienna"));
    waitForStillGlobe();
    const int place = lonePlace();
    QVERIFY2(place >= 0, "no place on the front of the globe stands alone");
    const QString title = probe(globe()).places().at(place).title;
    // Counted before the click so the check below asks for exactly one new event, whatever earlier
    // tests logged.
    const int pressed = m_session->events(QStringLiteral("connect_button_pressed")).size();

    QTest::mouseClick(m_session->harness().window(), Qt::LeftButton, {}, scenePointOf(place));

    // The current server becomes the clicked place, matched by title.
    QTRY_COMPARE(servers()->getCurrentServer().value("title").toString(), title);
    QCOMPARE(m_session->events(QStringLiteral("connect_button_pressed")).size(), pressed + 1);
    // The connect event records that it came from picking a server.
    QCOMPARE(m_session->events(QStringLiteral("connect_button_pressed")).last()["source"].toString(),
        QStringLiteral("server_pick"));
    // The globe turns to the new place, and the cord follows it there.
    QCOMPARE(globe()->selectedAddress(), servers()->getCurrentServer().value("address").toString());
    // The cord is compared only once the globe has finished turning to the new home.
    waitForStillGlobe();
    QCOMPARE(cord()->server(), globe()->homePoint());

    // The current server's own place changes nothing.
    const int after = m_session->events(QStringLiteral("connect_button_pressed")).size();
    QTest::mouseClick(
        m_session->harness().window(), Qt::LeftButton, {}, scenePointOf(probe(globe()).selectedPlaceIndex()));
    // Gives a click on the selected place time to have any effect before checking that none came.
    QTest::qWait(100);
    QCOMPARE(m_session->events(QStringLiteral("connect_button_pressed")).size(), after);
    QCOMPARE(servers()->getCurrentServer().value("title").toString(), title);
    // Puts Vienna back as the selection the other tests expect.
    servers()->selectServerByName(QStringLiteral("Austria - Vienna"));
}

void TestMainGlobe::placeMenuTogglesTheFavourite_data()
{
    QTest::addColumn<bool>("favourite");
    QTest::addColumn<QString>("entry");
    QTest::newRow("add") << false << "Add to favourites";
    QTest::newRow("remove") << true << "Remove from favourites";
}

void TestMainGlobe::placeMenuTogglesTheFavourite()
{
    QFETCH(bool, favourite);
    QFETCH(QString, entry);
    // The place with this address is the one the menu acts on; it must be in the catalogue.
    const QString address = QStringLiteral("127.0.0.2");
    // Brings the favourite state to the row's starting value, so each row works whatever the
    // previous row left.
    if (servers()->isFavourite(address) != favourite)
        servers()->toggleFavourite(address);
    const int place = probe(globe()).placeIndexOf(address);
    QVERIFY(place >= 0);
    QCOMPARE(probe(globe()).places().at(place).favourite, favourite);
    const QString title = probe(globe()).places().at(place).title;

    // What a right click on the place asks for; the menu is the desktop's own.
    emit globe()->menuRequested(title, address, favourite);
    QMenu *menu = nullptr;
    // The extra parentheses let the assignment serve as the condition; the poll waits until that
    // popup is the active one.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const QList<QAction *> actions = menu->actions();
    // The menu must hold exactly the disabled title, a separator and the toggle entry, in that
    // order.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), title);
    QVERIFY(!actions.at(0)->isEnabled());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), entry);
    // Triggered directly, then closed, since triggering an action does not close the popup.
    actions.at(2)->trigger();
    menu->close();

    QCOMPARE(servers()->isFavourite(address), !favourite);
    // The place gains or loses its heart.
    QCOMPARE(probe(globe()).places().at(probe(globe()).placeIndexOf(address)).favourite, !favourite);
}

void TestMainGlobe::hoverLabelShowsMarkupAsText_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("light") << 1;
    QTest::newRow("dark") << 2;
}

void TestMainGlobe::hoverLabelShowsMarkupAsText()
{
    QFETCH(int, theme);
    m_session->settings()->update(QStringLiteral("theme"), theme);
    // A title from the account API holding markup, the first server of its place.
    const QString title = QStringLiteral("<b>Chile</b> <img src=\"http://127.0.0.1:9/pixel.png\"> - &amp; Atlantis");
    // Edits a copy, so m_catalogue stays the restore point.
    QJsonArray catalogue = m_catalogue;
    catalogue.prepend(
        QJsonObject { { "title", title }, { "address", "198.51.100.7" }, { "flag", "https://cdn.invalid/Chile.png" } });
    servers()->setItems(catalogue);
    // Selecting by the full markup title must find the server, which means the title is matched as
    // given.
    QVERIFY(servers()->selectServerByName(title));
    waitForStillGlobe();
    const int place = probe(globe()).selectedPlaceIndex();
    QVERIFY(place >= 0);
    QCOMPARE(probe(globe()).places().at(place).title, title);

    // Hovering the selected place is what brings up the label.
    QTest::mouseMove(m_session->harness().window(), scenePointOf(place));
    QQuickItem *label = m_session->child(QStringLiteral("hoverLabel"));
    QTRY_VERIFY(label->isVisible());
    QQuickItem *text = m_session->child(QStringLiteral("hoverTitle"));
    // Shown in capitals, as every title of the page.
    QCOMPARE(text->property("text").toString().compare(title, Qt::CaseInsensitive), 0);
    QCOMPARE(text->property("textFormat").toInt(), 0); // Text.PlainText
    // Every character of the title takes room: none went into markup. The label stays on the page.
    QVERIFY2(text->property("implicitWidth").toDouble() > 14 * 0.3 * title.size(),
        qPrintable(QString::number(text->property("implicitWidth").toDouble())));
    // The label's whole rectangle, in scene coordinates, must fit within the page's width.
    const QRectF shown = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    QVERIFY2(shown.left() >= 0 && shown.right() <= mainPage()->width(),
        qPrintable(QStringLiteral("%1 to %2").arg(shown.left()).arg(shown.right())));
    // The server pill under the globe shows the same title as text, too.
    QQuickItem *pillTitle = m_session->child(QStringLiteral("serverTitle"));
    QCOMPARE(pillTitle->property("text").toString().compare(title, Qt::CaseInsensitive), 0);
    QCOMPARE(pillTitle->property("textFormat").toInt(), 0);
    // For review: the label over the globe.
    const QString artifacts = artifactsDir();
    QVERIFY2(!artifacts.isEmpty(), "no folder for the screenshots");
    // The label's shadow is a picture on every renderer: one screenshot each.
    const bool software
        = m_session->harness().window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // Named from the data tag, for example globe-hover-dark.png or globe-hover-dark-software.png.
    const QString file = QStringLiteral("%1/globe-hover-%2%3.png")
                             .arg(artifacts, QTest::currentDataTag(), software ? "-software" : "");
    QVERIFY2(m_session->harness().window()->grabWindow().save(file), qPrintable(file));

    // Moves the pointer away from the place so the label hides before the page changes.
    QTest::mouseMove(m_session->harness().window(), QPoint(200, 690));
    QTRY_VERIFY(!label->isVisible());

    // And so does its row in the server list.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageServers, false);
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageServers));
    QTRY_VERIFY(m_session->settled());
    // Waits for at least one row to exist before walking the tree, since the list creates rows
    // after the page settles.
    QTRY_VERIFY(m_session->child(QStringLiteral("rowTitle")));
    // The rows a list view makes are children in the visual tree only.
    QList<QQuickItem *> rows;
    // A std::function so the lambda can call itself while walking every depth of the tree.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("rowTitle")
                && child->property("text").toString().compare(title, Qt::CaseInsensitive) == 0)
                rows.append(child);
            collect(child);
        }
    };
    // Starts from the servers page, now the current page, and collects each row whose text matches
    // the title.
    collect(m_session->currentPage());
    QVERIFY2(!rows.isEmpty(), "the server list shows no row of the server");
    for (QQuickItem *row : std::as_const(rows))
        QCOMPARE(row->property("textFormat").toInt(), 0);
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    // Back on the main page, restores the catalogue, Vienna and the light theme.
    servers()->setItems(m_catalogue);
    servers()->selectServerByName(QStringLiteral("Austria - Vienna"));
    m_session->settings()->update(QStringLiteral("theme"), 1);
}

void TestMainGlobe::longestErrorStaysOnTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("theme");
    // Two languages, each in light and dark, give four rows such as de-light.
    for (const char *language : { "de", "ru" }) {
        QTest::addRow("%s-light", language) << QString::fromLatin1(language) << 1;
        QTest::addRow("%s-dark", language) << QString::fromLatin1(language) << 2;
    }
}

// The longest error text of the language over the globe: the line, the pill and the capsule all on
// the window, the line between the other two. For review: the page as the user sees it.
void TestMainGlobe::longestErrorStaysOnTheWindow()
{
    QFETCH(QString, language);
    QFETCH(int, theme);
    // The language controller is the context object "AppLanguage".
    auto *languages = qobject_cast<LanguageController *>(m_session->harness().contextObject("AppLanguage"));
    QVERIFY(languages);
    languages->setLanguage(language);
    m_session->settings()->update(QStringLiteral("theme"), theme);
    QVERIFY(mainPage()->property("showsGlobe").toBool());
    // Enumerates every key of ErrorCode so no error text is missed.
    const QMetaEnum codes = QMetaEnum::fromType<marlune::ErrorCode>();
    QQuickItem *errorLine = m_session->child(QStringLiteral("errorLine"));
    QVERIFY(errorLine);
    // Passes through Connecting and then Error so the page shows the error line for the given
    // code.
    const auto show = [this](marlune::ErrorCode code) {
        drive(State::Connecting);
        emit m_session->harness().vpnConnection()->vpnProtocolError(code);
        drive(State::Error);
    };
    auto longest = marlune::ErrorCode::NoError;
    qsizetype longestSize = 0;
    // Keeps the longest text by character count; on ties the earlier code stays.
    for (int i = 0; i < codes.keyCount(); ++i) {
        const auto code = marlune::ErrorCode(codes.value(i));
        show(code);
        const qsizetype size = errorLine->property("text").toString().size();
        if (size > longestSize) {
            longest = code;
            longestSize = size;
        }
    }
    // Shows the longest error again, since the loop ended on the last code, then waits for a still
    // globe before measuring.
    show(longest);
    waitForStillGlobe();
    QVERIFY(errorLine->isVisible());
    qInfo() << "longest error:" << errorLine->property("text").toString() << errorLine->property("lineCount").toInt()
            << "lines at" << errorLine->property("fontInfo").value<QJSValue>().property("pixelSize").toInt() << "px";
    // The longest text must wrap to at least two lines without being truncated.
    QVERIFY2(errorLine->property("lineCount").toInt() >= 2, "the longest text does not wrap");
    // The page's coordinates with the window's 400 by 700 size.
    const QRectF window(0, 0, 400, 700);
    // contentHeight gives the height of the laid-out text, not just the item's height.
    const QRectF line = errorLine->mapRectToItem(
        mainPage(), QRectF(0, 0, errorLine->width(), errorLine->property("contentHeight").toReal()));
    // The pill and the capsule are measured as 300 by 50 boxes from their origins.
    const QRectF pill
        = m_session->child(QStringLiteral("serverPill"))->mapRectToItem(mainPage(), QRectF(0, 0, 300, 50));
    const QRectF capsule
        = m_session->child(QStringLiteral("connectCapsule"))->mapRectToItem(mainPage(), QRectF(0, 0, 300, 50));
    QVERIFY(window.contains(line) && window.contains(pill) && window.contains(capsule));
    // The error line must lie below the pill and above the capsule.
    QVERIFY(line.top() >= pill.bottom() && line.bottom() <= capsule.top());
    QVERIFY(!errorLine->property("truncated").toBool());

    const QString artifacts = artifactsDir();
    QVERIFY2(!artifacts.isEmpty(), "no folder for the screenshots");
    const QString file = QStringLiteral("%1/main-error-%2.png").arg(artifacts, QTest::currentDataTag());
    QVERIFY2(m_session->harness().window()->grabWindow().save(file), qPrintable(file));

    // Leaves Error through Preparing before Disconnected, then restores English and the light
    // theme.
    drive(State::Preparing);
    drive(State::Disconnected);
    languages->setLanguage(QStringLiteral("en"));
    m_session->settings()->update(QStringLiteral("theme"), 1);
}

void TestMainGlobe::tourAfterATypedSignIn_data()
{
    QTest::addColumn<bool>("motion");
    QTest::addColumn<bool>("covered");
    // The middle row covers the page with the server list during the tour; the last turns motion
    // off, where no tour may start.
    QTest::newRow("motion") << true << false;
    QTest::newRow("the server list over the page mid-tour") << true << true;
    QTest::newRow("reduced motion") << false << false;
}

void TestMainGlobe::tourAfterATypedSignIn()
{
    QFETCH(bool, motion);
    QFETCH(bool, covered);
    QVERIFY2(m_desktop.setAnimations(motion), qPrintable(m_desktop.error()));
    // Waits until reduceMotion follows the switch before signing in, as the tour depends on it.
    QTRY_COMPARE(m_session->harness().pageController()->reduceMotion(), !motion);
    signInByTyping();
    // Only the reduced-motion branch reads the spy, to prove touring never changed.
    QSignalSpy touring(globe(), &GlobeView::touringChanged);
    if (motion) {
        // The tour starts three seconds after the sign-in, while the confetti still falls; the cord
        // hides until it ends.
        QTRY_VERIFY_WITH_TIMEOUT(globe()->touring(), 8000);
        QVERIFY(!cord()->cordShown());
        if (covered) {
            // Zoomed in on a favourite, the page goes under the server list: the tour goes on
            // unseen and ends back home, where the cord starts from when the page returns.
            QPointer<GlobeView> view = globe();
            // Waits until the tour pins a place, the zoomed-in moment the row is about.
            QTRY_VERIFY_WITH_TIMEOUT(!probe(view).tour().pinnedPlaces().isEmpty(), 15000);
            emit m_session->harness().pageController()->goToPage(PageLoader::PageServers, false);
            QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageServers));
            QTRY_VERIFY(!view->active());
            QVERIFY2(view->touring(), "the tour ended under the server list");
            // The tour must finish while unseen; up to 40 seconds are allowed.
            QTRY_VERIFY_WITH_TIMEOUT(!view->touring(), 40000);
            emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
            QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
            QTRY_VERIFY(m_session->settled());
            // Back on the page, the globe is at zoom 1 with home on the front and the cord's end
            // inside the window.
            QVERIFY(std::abs(probe(view).currentZoom() - 1) < 1e-6);
            QVERIFY(view->homeOnFront());
            QVERIFY2(QRectF(0, 0, 400, 700).contains(cord()->server()),
                qPrintable(
                    QStringLiteral("the cord ends at %1, %2").arg(cord()->server().x()).arg(cord()->server().y())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!globe()->touring(), 40000);
        QVERIFY(cord()->cordShown());
    } else {
        // Waits past the three seconds after which a tour would start, with room to spare.
        QTest::qWait(4500);
        QCOMPARE(touring.count(), 0);
    }
    // Turns animations back on and waits for reduceMotion to clear for the following tests.
    QVERIFY2(m_desktop.setAnimations(true), qPrintable(m_desktop.error()));
    QTRY_VERIFY(!m_session->harness().pageController()->reduceMotion());
}

// Hidden, covered or under reduced motion, no timer of the globe or the cord runs and the window
// draws nothing; shown with motion, the cord breathes.
void TestMainGlobe::nothingRunsUnseen()
{
    QQuickWindow *window = m_session->harness().window();
    // The page's own items: the lookups by name search the page on top.
    QPointer<GlobeView> view = globe();
    QPointer<TunnelCord> line = cord();
    QQuickItem *page = mainPage();
    drive(State::Preparing);
    // Connected gives a moving cord, which draws frames while shown.
    drive(State::Connected);
    waitForStillGlobe();
    QVERIFY(view && line);
    QVERIFY(line->moving());
    // It breathes while shown: any frame tells, however busy the machine.
    QVERIFY(framesOverTwoSeconds() > 0);

    window->hide();
    // Waits until the window is no longer exposed before checking timers.
    QTRY_VERIFY(!window->isExposed());
    QVERIFY(!line->moving());
    QVERIFY(!view->active());
    // At rest the breath returns to 0.5.
    QCOMPARE(line->breath(), 0.5);
    // Lets frames already under way finish before counting.
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(), 0);
    window->show();
    // Shown again, the cord must resume moving.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(line->moving());

    emit m_session->harness().pageController()->goToPage(PageLoader::PageServers, false);
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageServers));
    QTRY_VERIFY(m_session->settled());
    QVERIFY(!line->moving());
    QVERIFY(!view->active());
    // Under the server list both the globe's frame and idle timers must be stopped.
    QVERIFY(!probe(view).frameTimerActive() && !probe(view).idleTimerActive());
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    QTRY_VERIFY(line->moving());

    // With reduced motion the cord stops, the page's breath rests at 0.5 and the window draws
    // nothing.
    QVERIFY2(m_desktop.setAnimations(false), qPrintable(m_desktop.error()));
    QTRY_VERIFY(!line->moving());
    QCOMPARE(page->property("breath").toDouble(), 0.5);
    QTest::qWait(200);
    QCOMPARE(framesOverTwoSeconds(), 0);
    // Restores animations so the session ends with motion on.
    QVERIFY2(m_desktop.setAnimations(true), qPrintable(m_desktop.error()));
    QTRY_VERIFY(line->moving());
}

int main(int argc, char **argv)
{
    // Created before the test object, which keeps a reference to it, and alive until qExec
    // returns.
    MarluneApplication app(argc, argv);
    TestMainGlobe test(app);
    // qExec runs the private slots in declaration order, each wrapped by init and cleanup.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainglobe.moc"
