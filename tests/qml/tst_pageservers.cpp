/*
 * Drives the server list page of the app through a live window as a user would, clicking, typing
 * and hovering QML items found by objectName, then checking their properties, the ServerModel and
 * the recorded events. initTestCase starts one PageSession that every test shares. Before each
 * test, init resets the connection state, returns to the main page, pins two favourites, makes
 * Austria - Vienna current and opens the list through the pill. After each test, cleanup restores
 * English and fails the test on any warning gathered during it. The big catalogue test changes the
 * account scenario and signs in again, then restores the default so the tests after it see the
 * usual catalogue.
 */
#include "app/marluneapplication.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "pagesession.h"
#include "testartifacts.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QColor>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QTest>
#include <cmath>

using State = Vpn::ConnectionState;

// The server list over the main page, signed in to the account API stand-in: search, the pinned
// favourites, the hearts and the picks, as a user clicks and types them.
class TestPageServers : public QObject
{
    Q_OBJECT

public:
    // Keeps only a reference, so the application must outlive the test object, as main arranges by
    // building it first.
    explicit TestPageServers(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pillOpensTheListWithTheFocusInTheSearch();
    void searchHidesThePinnedFavourites_data();
    void searchHidesThePinnedFavourites();
    void noMatchShowsOnlyTheEmptyText();
    void clearButtonEmptiesTheSearch();
    void heartTogglesTheFavourite();
    void heartTipFollowsTheClick_data();
    void heartTipFollowsTheClick();
    void currentServerIsHighlightedOnlyInTheFoundList();
    void pickSelectsTheServerAndCloses();
    void pickOfTheCurrentServerOnlyCloses();
    void closes_data();
    void closes();
    void closeChipStandsOnTheReadingSide_data();
    void closeChipStandsOnTheReadingSide();
    void newSearchScrollsToTheTop();
    void bigCatalogueBuildsOnlyTheRowsInView();
    void flagsAreDecodedAtTheSizeDrawn();

private:
    ServerModel *servers() const;
    LanguageController *language() const;
    // The page the session shows now; during a test this is the server list opened by init.
    QQuickItem *page() const { return m_session->currentPage(); }
    // Looks the item up by objectName anywhere in the session's window.
    QQuickItem *item(const char *objectName) const { return m_session->child(QString::fromLatin1(objectName)); }
    QList<QQuickItem *> rows(const char *column) const;
    QQuickItem *foundRow(const QString &title) const;
    QStringList titles(const char *column) const;
    void search(const QString &text);
    void hover(QQuickItem *item);
    // The text of the tooltip on screen; empty while none is.
    QString shownToolTip() const;
    bool onMainPage() const { return m_session->currentPath() == m_session->pagePath(PageLoader::PageMain); }
    void signInAgain();

    MarluneApplication &m_app;
    // Built once in initTestCase and shared by every test, so each test inherits the window and
    // page stack the last one left.
    std::unique_ptr<PageSession> m_session;
};

void TestPageServers::initTestCase()
{
    // Runs on the application before the PageSession exists.
    PageSession::prepareProcess(m_app);
    m_session = std::make_unique<PageSession>();
    // If this fails, initTestCase fails and QTest runs none of the tests.
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    QTRY_VERIFY(onMainPage());
    QTRY_VERIFY(m_session->settled());
}

// Each test starts on a new server list opened from the main page, Austria selected and the
// stand-in's two catalogue favourites pinned.
void TestPageServers::init()
{
    // Drains warnings from earlier steps, so cleanup sees only those raised during this test.
    m_session->harness().takeWarnings();
    // Emitting the signal directly puts the UI in the disconnected state without any real
    // connection.
    emit m_session->harness().vpnConnection()->connectionStateChanged(State::Disconnected);
    // A test may end on the list or on the main page; go back only when needed.
    if (!onMainPage())
        emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    QTRY_VERIFY(onMainPage() && m_session->settled());
    // Favourites are set by address; the pinned column then shows Netherlands - Amsterdam and
    // Japan - Tokyo, in that order, as pillOpensTheListWithTheFocusInTheSearch checks.
    servers()->setFavourites({ QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.5") });
    // Vienna becomes the current server and so the first row of the found list.
    servers()->selectServerByName(QStringLiteral("Austria - Vienna"));
    // Opening through the pill gives every test the same route into the list as a user takes.
    m_session->click(item("serverPill"));
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageServers));
    QTRY_VERIFY(m_session->settled());
}

void TestPageServers::cleanup()
{
    // Runs after a failed test too, so a language set by closeChipStandsOnTheReadingSide never
    // leaks into the next test.
    language()->setLanguage(QStringLiteral("en"));
    const QStringList warnings = m_session->harness().takeWarnings();
    // Any warning fails the test, printed one per line.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

ServerModel *TestPageServers::servers() const
{
    // qobject_cast yields null when no object of this type is registered under that name.
    return qobject_cast<ServerModel *>(m_session->harness().contextObject(QStringLiteral("ServerModel")));
}

LanguageController *TestPageServers::language() const
{
    return qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
}

QList<QQuickItem *> TestPageServers::rows(const char *column) const
{
    QList<QQuickItem *> found;
    // The found list is a ListView and is read through its delegates; every other column is read
    // from its child items.
    if (qstrcmp(column, "foundServers") == 0) {
        // The list builds only the rows in view (and a few beyond): these, in the list's order.
        QQuickItem *list = item("serverList");
        // count is the model's full size, 10000 in the big catalogue, but itemAtIndex gives null
        // for rows not built, so only built rows are returned.
        for (int index = 0; index < list->property("count").toInt(); ++index) {
            QQuickItem *row = nullptr;
            // itemAtIndex is a QML-invokable method of the list, hence the meta-object call.
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
            if (row)
                found.append(row);
        }
        return found;
    }
    // Direct children named serverRow only, in child order.
    for (QQuickItem *child : item(column)->childItems()) {
        if (child->objectName() == QLatin1String("serverRow"))
            found.append(child);
    }
    return found;
}

QStringList TestPageServers::titles(const char *column) const
{
    QStringList found;
    for (QQuickItem *row : rows(column))
        found.append(row->property("title").toString());
    return found;
}

QQuickItem *TestPageServers::foundRow(const QString &title) const
{
    // First row with that title, or null when it matches nothing or its row is not built.
    for (QQuickItem *row : rows("foundServers")) {
        if (row->property("title").toString() == title)
            return row;
    }
    return nullptr;
}

void TestPageServers::search(const QString &text)
{
    QQuickItem *field = item("searchField");
    QTRY_VERIFY(field->hasActiveFocus());
    // The field is emptied directly rather than by key presses, so an empty text leaves it
    // cleared.
    field->setProperty("text", QString());
    for (const QChar character : text)
        QTest::keyClick(m_session->harness().window(), character.toLatin1());
    // Confirms every key click arrived as typed.
    QCOMPARE(field->property("text").toString(), text);
}

QString TestPageServers::shownToolTip() const
{
    QList<QQuickItem *> items { m_session->harness().window()->contentItem() };
    // Depth-first walk with a stack: takeLast pops the last pushed item, then its children are
    // pushed.
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeLast();
        items.append(item->childItems());
        QObject *popup = item->parent();
        // An item whose QObject parent is a visible QQuickToolTip belongs to that tooltip; the
        // first one found gives the text.
        if (item->isVisible() && popup && popup->inherits("QQuickToolTip") && popup->property("visible").toBool())
            return popup->property("text").toString();
    }
    return {};
}

void TestPageServers::hover(QQuickItem *target)
{
    // Centre of the item in scene coordinates; toPoint rounds to whole pixels for the mouse event.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseMove(m_session->harness().window(), centre.toPoint());
}

void TestPageServers::pillOpensTheListWithTheFocusInTheSearch()
{
    QTRY_VERIFY2(item("searchField")->hasActiveFocus(), "the search field must take the focus");
    // On opening nothing is filtered, so the list holds every server of the model.
    QCOMPARE(item("serverList")->property("count").toInt(), servers()->rowCount());
    QCOMPARE(titles("foundServers").first(), QStringLiteral("Austria - Vienna"));
    QVERIFY2(
        item("serverList")->property("atYBeginning").toBool(), "the list opens at its top, the pinned rows in view");
    QCOMPARE(titles("pinnedServers"), (QStringList { "Netherlands - Amsterdam", "Japan - Tokyo" }));
    QVERIFY(item("pinnedDivider")->isVisible());
    QVERIFY(!item("emptyText")->isVisible());

    // Ctrl+L from the main page's shortcuts opens the same list, never a second one.
    QTest::keyClick(m_session->harness().window(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(m_session->settled());
    // The stories, the login page that signed in, the main page and the one list.
    QCOMPARE(m_session->stack()->property("depth").toInt(), 4);
}

void TestPageServers::searchHidesThePinnedFavourites_data()
{
    // found lists the expected titles in order; an empty list means no filtering at all, not no
    // match.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<bool>("pinned");
    QTest::newRow("any letter case") << "vIE" << QStringList { "Austria - Vienna", "Austria - Vienna 2" } << false;
    QTest::newRow("a pinned favourite is found too") << "tokyo" << QStringList { "Japan - Tokyo" } << false;
    // A search of blanks leaves the whole list and the pinned rows in place.
    QTest::newRow("blanks only") << "   " << QStringList {} << true;
}

void TestPageServers::searchHidesThePinnedFavourites()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QFETCH(bool, pinned);
    search(text);
    // No titles given: the whole catalogue must still be listed.
    if (found.isEmpty())
        QCOMPARE(item("serverList")->property("count").toInt(), servers()->rowCount());
    else
        QCOMPARE(titles("foundServers"), found);
    QCOMPARE(item("pinnedServers")->isVisible(), pinned);
    QCOMPARE(item("pinnedDivider")->isVisible(), pinned);
}

void TestPageServers::noMatchShowsOnlyTheEmptyText()
{
    search(QStringLiteral("Atlantis"));
    QVERIFY(titles("foundServers").isEmpty());
    QVERIFY(!item("pinnedServers")->isVisible());
    QVERIFY(!item("pinnedDivider")->isVisible());
    QQuickItem *empty = item("emptyText");
    QTRY_VERIFY(empty->isVisible());
    QCOMPARE(empty->property("text").toString(), QStringLiteral("NO SERVERS MATCH YOUR SEARCH."));

    // Without favourites nothing is pinned, and neither is the divider.
    search(QString());
    servers()->setFavourites({});
    QVERIFY(!item("pinnedServers")->isVisible());
    QVERIFY(!item("pinnedDivider")->isVisible());
    // Waits, since the empty text hides only once rows are back.
    QTRY_VERIFY(!empty->isVisible());
}

void TestPageServers::clearButtonEmptiesTheSearch()
{
    QQuickItem *clear = item("clearButton");
    // The clear button shows only while the field holds text.
    QVERIFY(!clear->isVisible());
    search(QStringLiteral("ger"));
    QVERIFY(clear->isVisible());
    m_session->click(clear);
    QCOMPARE(item("searchField")->property("text").toString(), QString());
    // After the click the focus stays in the field, ready for typing.
    QVERIFY(item("searchField")->hasActiveFocus());
    QVERIFY(!clear->isVisible());
    QVERIFY(item("pinnedServers")->isVisible());
}

void TestPageServers::heartTogglesTheFavourite()
{
    QQuickItem *row = foundRow(QStringLiteral("Germany - Frankfurt"));
    QVERIFY(row);
    QQuickItem *heart = row->findChild<QQuickItem *>(QStringLiteral("heartButton"));
    // Frankfurt is not among the favourites set in init.
    QVERIFY2(!heart->isVisible(), "a row that is no favourite shows its heart only under the pointer");
    hover(row);
    QTRY_VERIFY(heart->isVisible());
    QCOMPARE(heart->property("tip").toString(), QStringLiteral("Add to favourites"));

    m_session->click(heart);
    // The model keeps the favourite by the row's address.
    QVERIFY(servers()->isFavourite(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY2(item("serverList")->property("atYBeginning").toBool(), "the new pinned row shows at the top");
    QCOMPARE(
        titles("pinnedServers"), (QStringList { "Germany - Frankfurt", "Netherlands - Amsterdam", "Japan - Tokyo" }));
    QVERIFY2(foundRow(QStringLiteral("Germany - Frankfurt")), "a favourite stays in the found list");
    // The page stays current: a heart click is not a pick.
    QCOMPARE(m_session->stack()->property("currentItem").value<QQuickItem *>(), page());

    // The row moved down by the new pinned row: its heart is now a favourite's, and says so.
    row = foundRow(QStringLiteral("Germany - Frankfurt"));
    heart = row->findChild<QQuickItem *>(QStringLiteral("heartButton"));
    // Puts the pointer away from the row, so the heart's visibility below does not come from
    // hovering.
    QTest::mouseMove(m_session->harness().window(), QPoint(5, 690));
    QTRY_VERIFY(!row->property("hovered").toBool());
    QVERIFY2(heart->isVisible(), "a favourite always shows its heart");
    QCOMPARE(heart->property("tip").toString(), QStringLiteral("Remove from favourites"));
    m_session->click(heart);
    QVERIFY(!servers()->isFavourite(QStringLiteral("127.0.0.2")));
    QCOMPARE(titles("pinnedServers"), (QStringList { "Netherlands - Amsterdam", "Japan - Tokyo" }));
}

void TestPageServers::heartTipFollowsTheClick_data()
{
    QTest::addColumn<bool>("atTheTop");
    // The new pinned row pushes the rows down: another row's heart comes under the pointer.
    QTest::newRow("list at its top") << true;
    // The rows stay where they are: the clicked heart stays under the pointer.
    QTest::newRow("list scrolled") << false;
}

// After a click the tip on screen never tells of a heart the pointer has not chosen: the clicked
// heart's tip says what a click does now, another row's waits until the pointer moves.
void TestPageServers::heartTipFollowsTheClick()
{
    QFETCH(bool, atTheTop);
    QQuickItem *list = item("serverList");
    // Scrolled by 300 so pinning a row does not move the rows under the pointer.
    if (!atTheTop)
        list->setProperty("contentY", list->property("contentY").toReal() + 300);
    QQuickItem *row = nullptr;
    // Picks the last built non-favourite row whose centre lies between scene y 250 and 550; QTRY
    // retries until rows exist after the scroll.
    QTRY_VERIFY([&] {
        for (QQuickItem *found : rows("foundServers")) {
            const qreal y = found->mapToScene(QPointF(0, found->height() / 2)).y();
            if (!found->property("favourite").toBool() && y > 250 && y < 550)
                row = found;
        }
        return row != nullptr;
    }());
    // Tips at once, so that a tip the hearts ask for is on screen as soon as they ask.
    for (QQuickItem *each : rows("foundServers") + rows("pinnedServers")) {
        QQuickItem *eachHeart = each->findChild<QQuickItem *>(QStringLiteral("heartButton"));
        // Writes the attached ToolTip.delay in the heart's QML context; the write returns false if
        // the property cannot be resolved.
        QVERIFY(QQmlProperty::write(eachHeart, QStringLiteral("ToolTip.delay"), 0, qmlContext(eachHeart)));
    }
    const QString address = row->property("address").toString();
    QQuickItem *heart = row->findChild<QQuickItem *>(QStringLiteral("heartButton"));
    // A non-favourite heart shows only under the pointer, so the row is hovered before its heart.
    hover(row);
    QTRY_VERIFY(heart->isVisible());
    hover(heart);
    QTRY_COMPARE(shownToolTip(), QStringLiteral("Add to favourites"));
    // Remembered before the click, because the rows may move under this point.
    const QPointF pointer = heart->mapToScene(QPointF(heart->width() / 2, heart->height() / 2));
    m_session->click(heart);
    QVERIFY(servers()->isFavourite(address));
    if (!atTheTop) {
        // Rows did not move, so the same heart is hovered and its tip now offers removal.
        QTRY_COMPARE(shownToolTip(), QStringLiteral("Remove from favourites"));
        return;
    }

    // Once the hover has caught up with the rows' move, another row's heart is under the pointer.
    QTRY_VERIFY2(
        [&] {
            for (QQuickItem *found : rows("foundServers") + rows("pinnedServers")) {
                QQuickItem *candidate = found->findChild<QQuickItem *>(QStringLiteral("heartButton"));
                // Checks the first row whose rectangle holds the remembered point: its heart must
                // be another row's, hovered, and not the clicked address.
                if (found->mapRectToScene(QRectF(0, 0, found->width(), found->height())).contains(pointer))
                    return candidate != heart && candidate->property("containsMouse").toBool()
                        && found->property("address").toString() != address;
            }
            return false;
        }(),
        "the pinned row did not push the rows down");
    // The newly hovered heart shows no tip until the pointer moves.
    QTRY_COMPARE(shownToolTip(), QString());
    // Onto the clicked heart where its row went.
    QQuickItem *moved = foundRow(row->property("title").toString());
    QVERIFY(moved);
    hover(moved->findChild<QQuickItem *>(QStringLiteral("heartButton")));
    // Longer timeout for the pointer move and tip to catch up after the rows shift.
    QTRY_COMPARE_WITH_TIMEOUT(shownToolTip(), QStringLiteral("Remove from favourites"), 10000);
}

void TestPageServers::currentServerIsHighlightedOnlyInTheFoundList()
{
    // Tokyo is both pinned and in the found list, so both kinds of row can be compared.
    servers()->selectServerByName(QStringLiteral("Japan - Tokyo"));
    // Moves the pointer away so no row is hovered while the colours are read.
    QTest::mouseMove(m_session->harness().window(), QPoint(5, 690));
    // Index 1 is Tokyo, the second pinned row set in init.
    QQuickItem *pinned = rows("pinnedServers").at(1);
    QCOMPARE(pinned->property("title").toString(), QStringLiteral("Japan - Tokyo"));
    QVERIFY2(!pinned->property("highlighted").toBool(), "a pinned row is never highlighted");
    QVERIFY(foundRow(QStringLiteral("Japan - Tokyo"))->property("highlighted").toBool());
    QVERIFY(!foundRow(QStringLiteral("Austria - Vienna"))->property("highlighted").toBool());
    QCOMPARE(foundRow(QStringLiteral("Japan - Tokyo"))->property("color").value<QColor>(), QColor("#6B9EFC"));
}

void TestPageServers::pickSelectsTheServerAndCloses()
{
    // Count taken before the pick, so exactly one new event is expected.
    const int changed = m_session->events("server_changed").size();
    search(QStringLiteral("frank"));
    m_session->click(foundRow(QStringLiteral("Germany - Frankfurt")));
    QTRY_VERIFY(onMainPage());
    QCOMPARE(servers()->getCurrentServer().value("title").toString(), QStringLiteral("Germany - Frankfurt"));
    QCOMPARE(m_session->events("server_changed").size(), changed + 1);
    // Picking a different server also records a connect press with source server_pick.
    QCOMPARE(m_session->events("connect_button_pressed").last()["source"].toString(), QStringLiteral("server_pick"));
    // The main page shows the title in upper case.
    QCOMPARE(m_session->child("serverTitle")->property("text").toString(), QStringLiteral("GERMANY - FRANKFURT"));
}

void TestPageServers::pickOfTheCurrentServerOnlyCloses()
{
    const int changed = m_session->events("server_changed").size();
    const int pressed = m_session->events("connect_button_pressed").size();
    // The first found row is the current server, Vienna.
    m_session->click(rows("foundServers").first());
    QTRY_VERIFY(onMainPage());
    QCOMPARE(servers()->getCurrentServer().value("title").toString(), QStringLiteral("Austria - Vienna"));
    QCOMPARE(m_session->events("server_changed").size(), changed);
    // Picking the current server records neither event.
    QCOMPARE(m_session->events("connect_button_pressed").size(), pressed);
}

void TestPageServers::closes_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape in the search") << true;
    QTest::newRow("close chip") << false;
}

void TestPageServers::closes()
{
    QFETCH(bool, escape);
    // Text is typed first, so closing with a search pending must still change nothing.
    search(QStringLiteral("jap"));
    if (escape)
        QTest::keyClick(m_session->harness().window(), Qt::Key_Escape);
    else
        m_session->click(item("closeButton"));
    QTRY_VERIFY(onMainPage());
    QCOMPARE(servers()->getCurrentServer().value("title").toString(), QStringLiteral("Austria - Vienna"));
}

void TestPageServers::closeChipStandsOnTheReadingSide_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("onTheLeft");
    QTest::newRow("English") << "en" << false;
    QTest::newRow("Arabic") << "ar" << true;
    QTest::newRow("Persian") << "fa" << true;
}

// The chip changes sides with the rest of the page, on the open page too, and still closes it.
void TestPageServers::closeChipStandsOnTheReadingSide()
{
    QFETCH(QString, code);
    QFETCH(bool, onTheLeft);
    // Set while the list is open, so the page must flip in place.
    language()->setLanguage(code);
    QQuickItem *chip = item("closeChip");
    const QRectF shown = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
    const QRectF pageRect = page()->mapRectToScene(QRectF(0, 0, page()->width(), page()->height()));
    // The gap is measured on the reading side: the left edge for Arabic and Persian, the right for
    // English; it must be 22 within half a pixel.
    const qreal gap = onTheLeft ? shown.left() - pageRect.left() : pageRect.right() - shown.right();
    QVERIFY2(qAbs(gap - 22) < 0.5,
        qPrintable(QStringLiteral("the chip spans %1 to %2 on a page from %3 to %4")
                       .arg(shown.left())
                       .arg(shown.right())
                       .arg(pageRect.left())
                       .arg(pageRect.right())));
    // The flipped chip still closes; cleanup then restores English.
    m_session->click(item("closeButton"));
    QTRY_VERIFY(onMainPage());
}

void TestPageServers::newSearchScrollsToTheTop()
{
    QQuickItem *list = item("serverList");
    // Scrolled 400 down so the list is off its top before searching.
    list->setProperty("contentY", list->property("contentY").toReal() + 400);
    QVERIFY(!list->property("atYBeginning").toBool());
    search(QStringLiteral("a"));
    // The failure message gives contentY against originY, since the top is where they meet.
    QTRY_VERIFY2(list->property("atYBeginning").toBool(),
        qPrintable(QStringLiteral("at %1, the top at %2")
                       .arg(list->property("contentY").toReal())
                       .arg(list->property("originY").toReal())));
}

void TestPageServers::signInAgain()
{
    // Signs out to the login page so a new sign-in reloads the catalogue.
    QVERIFY(m_session->backToLogin());
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child(QStringLiteral("loginButton")));
    // Long timeout for loading a large catalogue after sign-in.
    QTRY_VERIFY_WITH_TIMEOUT(onMainPage() && m_session->settled(), 60000);
}

void TestPageServers::bigCatalogueBuildsOnlyTheRowsInView()
{
    constexpr int catalogue = 10000;
    // The scenario makes the next sign-in deliver 10000 servers.
    QVERIFY(m_session->accountApi().setScenario({ { "server_count", catalogue } }));
    signInAgain();
    QCOMPARE(servers()->rowCount(), catalogue);
    // Title of the row at index 5000, made current so its highlight can be checked mid-list.
    const QString middle = servers()->index(catalogue / 2).data(ServerModel::TitleRole).toString();
    servers()->selectServerByName(middle);
    m_session->click(item("serverPill"));
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageServers));
    QTRY_VERIFY(m_session->settled());

    QQuickItem *list = item("serverList");
    QCOMPARE(list->property("count").toInt(), catalogue);
    // Every row the list ever made is a child of its content, in view or kept for reuse.
    const auto madeRows = [list] {
        int made = 0;
        for (QQuickItem *child : list->property("contentItem").value<QQuickItem *>()->childItems())
            made += child->objectName() == QLatin1String("serverRow");
        return made;
    };
    // The page is 700 high and a row 64 with its gap: some 10 show.
    QVERIFY2(madeRows() < 40, qPrintable(QString::number(madeRows())));
    QCOMPARE(titles("pinnedServers"), (QStringList { "Netherlands - Amsterdam", "Japan - Tokyo" }));
    // For the eye: what the list looks like with the whole catalogue, top, middle, end and searched.
    const QString shots = artifactsDir();
    const auto saveShot = [&](const char *where) {
        // For example page-servers-10000-top.png.
        const QString file = QStringLiteral("%1/page-servers-%2-%3.png").arg(shots).arg(catalogue).arg(where);
        QVERIFY2(m_session->harness().window()->grabWindow().save(file), qPrintable(file));
    };
    saveShot("top");

    // Halfway down, the current server's row shows highlighted, and still only a few rows are made.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, catalogue / 2), Q_ARG(int, 1));
    QTRY_VERIFY(foundRow(middle));
    QVERIFY(foundRow(middle)->property("highlighted").toBool());
    QVERIFY2(madeRows() < 40, qPrintable(QString::number(madeRows())));
    saveShot("middle");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    // The last row, index 9999, must be built once the view is at the end.
    QTRY_VERIFY(foundRow(servers()->index(catalogue - 1).data(ServerModel::TitleRole).toString()));
    QVERIFY2(madeRows() < 40, qPrintable(QString::number(madeRows())));
    saveShot("end");

    // The search still finds among them all.
    search(QStringLiteral("tokyo"));
    QCOMPARE(list->property("count").toInt(), 154);
    QCOMPARE(titles("foundServers").first(), QStringLiteral("Japan - Tokyo"));
    QCOMPARE(titles("foundServers").at(1), QStringLiteral("Japan - Tokyo 00070"));
    QVERIFY2(madeRows() < 40, qPrintable(QString::number(madeRows())));
    saveShot("search");

    // A null server_count restores the default scenario; signing in again gives later tests the
    // usual catalogue, checked by its count.
    QVERIFY(m_session->accountApi().setScenario({ { "server_count", QJsonValue::Null } }));
    signInAgain();
    QCOMPARE(servers()->rowCount(), 65);
}

// A flag is drawn 24 px wide: decoded at that size in the screen's pixels, it is sharp at a high
// scale (where a 24 px decode shows scaled up and soft), and holds no more at scale 1. Run again
// at scale 2 by a CTest entry of its own.
void TestPageServers::flagsAreDecodedAtTheSizeDrawn()
{
    const qreal scale = m_session->harness().window()->effectiveDevicePixelRatio();
    // The side in device pixels, rounded up: 24 at scale 1, 36 at 1.5, 48 at 2.
    const int side = int(std::ceil(24 * scale));
    const QSize decoded(side, side);
    const QList<QQuickItem *> shown = rows("pinnedServers") + rows("foundServers");
    // More than two rows, so found rows are checked as well as the two pinned ones.
    QVERIFY(shown.size() > 2);
    for (QQuickItem *row : shown) {
        QQuickItem *flag = nullptr;
        // Searches all descendants; the last one named rowFlag wins.
        for (QQuickItem *child : row->findChildren<QQuickItem *>()) {
            if (child->objectName() == QLatin1String("rowFlag"))
                flag = child;
        }
        QVERIFY2(flag, qPrintable(row->property("title").toString() + " has no flag"));
        QCOMPARE(flag->size(), QSizeF(24, 24));
        // What the scene draws the flag from: the decoded picture.
        QTRY_VERIFY(flag->textureProvider() && flag->textureProvider()->texture());
        QCOMPARE(flag->textureProvider()->texture()->textureSize(), decoded);
    }
    // For example page-servers-scale-2.png at scale 2.
    const QString file = QStringLiteral("%1/page-servers-scale-%2.png").arg(artifactsDir()).arg(scale);
    QVERIFY2(m_session->harness().window()->grabWindow().save(file), qPrintable(file));
}

int main(int argc, char **argv)
{
    // Built before the test and passed the arguments, so qExec can read the test options from
    // them.
    MarluneApplication app(argc, argv);
    TestPageServers test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pageservers.moc"
