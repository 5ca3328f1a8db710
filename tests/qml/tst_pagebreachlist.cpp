#include "app/marluneapplication.h"
#include "breach/breachreport.h"
#include "breach/breachscanner.h"
#include "breachpagetest.h"
#include "logcapture.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

QRectF sceneRect(QQuickItem *item, qreal width)
{
    return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(width, item->height()));
}

// The chips a flow of data classes builds for the classes themselves, -1 without the flow.
int dataClassChips(QQuickItem *flow)
{
    if (!flow)
        return -1;
    for (QQuickItem *item : flow->childItems()) {
        if (item->inherits("QQuickRepeater"))
            return item->property("count").toInt();
    }
    return -1;
}

// The visible row of the list whose title is that text, or none.
QQuickItem *listRow(QQuickItem *page, const QString &title)
{
    auto *list = page->findChild<QQuickItem *>(QStringLiteral("breachFlickable"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return nullptr;
    for (QQuickItem *item : content->childItems()) {
        auto *rowTitle = item->findChild<QQuickItem *>(QStringLiteral("breachRowTitle"));
        if (item->isVisible() && rowTitle && rowTitle->property("text").toString() == title)
            return item;
    }
    return nullptr;
}

} // namespace

// The list of every breach and one breach's page in the real window: what a row and the page show
// of a breach, on a page that reads from either side, a hostile description, and a report of ten
// thousand breaches.
class TestPageBreachList : public BreachPageTest
{
    Q_OBJECT

public:
    using BreachPageTest::BreachPageTest;

private slots:
    void detailPageFollowsTheReview();
    void hostileDescriptionIsShownBounded();
    void rowsShowThePartsTheyHave_data();
    void rowsShowThePartsTheyHave();
    void latinTitleKeepsBesideItsTile_data();
    void latinTitleKeepsBesideItsTile();
    void manyDataClassesShowTheFirstFewDozen();
    void longTitleIsHeldToItsLines();
    void longListBuildsOnlyTheRowsInView();
    void longReportIsShownWithoutCopyingItWhole();
};

void TestPageBreachList::detailPageFollowsTheReview()
{
    openScannerPage();
    showState("found");
    openDetail("Quillfeather");
    QQuickItem *page = m_session->currentPage();
    auto find = [page](const char *name) { return page->findChild<QQuickItem *>(name); };
    QCOMPARE(find("breachDetailTitle")->property("text").toString(), QStringLiteral("Quillfeather"));
    const QString description = find("breachDescription")->property("text").toString();
    QVERIFY2(!description.contains("<img") && !description.contains("target="), qPrintable(description));
    QVERIFY(description.contains("<a href=\"https://quillfeather.example/notice\">"));
    QQuickItem *shortened = find("breachDescriptionShortened");
    QVERIFY(shortened);
    QVERIFY2(!shortened->isVisible(), "a whole description says nothing of a cut");
    QCOMPARE(find("breachReviewLabel")->property("text").toString(), QStringLiteral("New"));

    click(find("breachReviewPill"));
    QTRY_COMPARE_WITH_TIMEOUT(
        find("breachReviewLabel")->property("text").toString(), QStringLiteral("Reviewed"), waitMs);
    QCOMPARE(find("breachReviewPill")->property("text").toString(), QStringLiteral("Mark as not reviewed"));
    QCOMPARE(find("breachReviewPill")->property("filled").toBool(), false);
    QVERIFY2(find("breachReviewNote")->property("text").toString().startsWith("Reviewed "),
        qPrintable(find("breachReviewNote")->property("text").toString()));

    // A breach that is not in the report leaves only the chrome.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    openDetail("Nowhere");
    QVERIFY(!m_session->currentPage()->findChild<QQuickItem *>("breachDetailColumn")->isVisible());
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
}

void TestPageBreachList::hostileDescriptionIsShownBounded()
{
    // 1 MB of "&": sanitised, a megabyte of entities with no place to break a line, which laid out
    // whole held the window for minutes.
    openScannerPage();
    showState("hostile description");
    QElapsedTimer opening;
    opening.start();
    openDetail("Quillfeather");
    const qint64 openedMs = opening.elapsed();
    QQuickItem *description = m_session->currentPage()->findChild<QQuickItem *>("breachDescription");
    QVERIFY(description);
    QTRY_VERIFY_WITH_TIMEOUT(description->isVisible(), waitMs);
    const QString shown = description->property("text").toString();
    QVERIFY2(shown.size() <= 5 * (Breach::descriptionLimit + 1), qPrintable(QString::number(shown.size())));
    QVERIFY(shown.startsWith(QLatin1String("&amp;&amp;")));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(description->height() > 0);
    // A line under it says it was cut.
    QQuickItem *shortened = m_session->currentPage()->findChild<QQuickItem *>("breachDescriptionShortened");
    QVERIFY(shortened);
    QVERIFY(shortened->isVisible());
    QCOMPARE(shortened->property("text").toString(),
        QStringLiteral("Shortened: the whole description is too long to show here."));
    // Generous: a loaded machine is slow, a frozen window is minutes.
    QVERIFY2(openedMs < 10000, qPrintable(QString::number(openedMs)));
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    resetStandIn({});
}

// The next breach's line and the list's row show the date and the count the service sent, only
// those, and a date text of any length within its place, never over the title or the tile.
void TestPageBreachList::rowsShowThePartsTheyHave_data()
{
    QTest::addColumn<QJsonObject>("first");
    QTest::addColumn<QString>("line");
    // The demo breach's date and count as this locale writes them ("Mar 2024", "2.4M").
    const QString month = scanner()->monthText(QStringLiteral("2024-03-18"));
    const QString count = scanner()->compactNumber(2350411);
    QTest::newRow("date and count") << QJsonObject {} << QString::fromUtf8("%1 \u00B7 %2 accounts").arg(month, count);
    QTest::newRow("no date") << QJsonObject { { "breach_date", QJsonValue::Null } }
                             << QStringLiteral("%1 accounts").arg(count);
    QTest::newRow("no count") << QJsonObject { { "pwn_count", QJsonValue::Null } } << month;
    QTest::newRow("neither") << QJsonObject { { "breach_date", QJsonValue::Null }, { "pwn_count", QJsonValue::Null } }
                             << QString();
    QTest::newRow("one account") << QJsonObject { { "breach_date", QJsonValue::Null }, { "pwn_count", 1 } }
                                 << QStringLiteral("1 account");
    // %1: the date text as the scanner holds it, which may bound what the service sent.
    QTest::newRow("200-character date") << QJsonObject { { "breach_date", longDateText() } }
                                        << QString::fromUtf8("%1 \u00B7 %2 accounts").arg(QStringLiteral("%1"), count);
}

void TestPageBreachList::rowsShowThePartsTheyHave()
{
    QFETCH(QJsonObject, first);
    QFETCH(QString, line);
    openScannerPage();
    resetStandIn({ { "breach_first", first } });
    scanner()->clear();
    scanner()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(scanner()->hasReport() && !scanner()->isLoading(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(text("breachNextTitle"), QStringLiteral("Quillfeather"), waitMs);
    const QString monthText = scanner()->monthText(scanner()->nextToReview().value("breach_date").toString());
    if (line.contains(QLatin1String("%1")))
        line = line.arg(monthText);

    // The next breach's card: the line, or none, within the card.
    QQuickItem *accounts = child("breachNextAccounts");
    QTRY_COMPARE_WITH_TIMEOUT(accounts->property("text").toString(), line, waitMs);
    QCOMPARE(accounts->isVisible(), !line.isEmpty());
    if (!line.isEmpty()) {
        QQuickItem *card = child("breachNextCard");
        const QRectF shown = sceneRect(accounts, accounts->property("paintedWidth").toReal());
        const QRectF cardRect = sceneRect(card, card->width());
        QVERIFY2(shown.right() <= accounts->mapToScene(QPointF(accounts->width(), 0)).x() + 1,
            "the line is painted past its width");
        QVERIFY2(shown.right() <= cardRect.right(),
            qPrintable(QStringLiteral("the line ends at %1, the card at %2").arg(shown.right()).arg(cardRect.right())));
    }

    // The list's row: the date text stays between the title and the chevron.
    openList();
    QQuickItem *list = m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"));
    QVERIFY(list);
    auto *content = list->property("contentItem").value<QQuickItem *>();
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QQuickItem *item : content->childItems()) {
                auto *title = item->findChild<QQuickItem *>(QStringLiteral("breachRowTitle"));
                if (item->isVisible() && title && title->property("text").toString() == "Quillfeather")
                    row = item;
            }
            return row != nullptr;
        }(),
        waitMs);
    QQuickItem *month = row->findChild<QQuickItem *>(QStringLiteral("breachRowMonth"));
    QQuickItem *title = row->findChild<QQuickItem *>(QStringLiteral("breachRowTitle"));
    QVERIFY(month && title);
    QCOMPARE(month->property("text").toString(), monthText);
    const QRectF monthShown = sceneRect(month, month->property("paintedWidth").toReal());
    const QRectF titleRect = sceneRect(title, title->width());
    const QRectF rowRect = sceneRect(row, row->width());
    QVERIFY2(month->property("paintedWidth").toReal() <= month->width() + 1, "the date is painted past its width");
    QVERIFY2(monthShown.left() >= titleRect.right() && monthShown.right() <= rowRect.right(),
        qPrintable(QStringLiteral("the date spans %1 to %2, the title ends at %3, the row at %4")
                       .arg(monthShown.left())
                       .arg(monthShown.right())
                       .arg(titleRect.right())
                       .arg(rowRect.right())));
    // The title keeps its whole name beside any date.
    QCOMPARE(title->width(), title->implicitWidth());

    click(m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachBackButton")));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    resetStandIn({});
    scanner()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(!scanner()->isLoading(), waitMs);
}

void TestPageBreachList::latinTitleKeepsBesideItsTile_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("place");
    for (const char *code : { "ar", "fa" }) {
        for (const char *place : { "next", "detail", "list" })
            QTest::addRow("%s-%s", code, place) << code << place;
    }
}

// A Latin name in a page that reads from the right stands beside its tile as it does from the
// left: the texts follow the page's side, not their own.
void TestPageBreachList::latinTitleKeepsBesideItsTile()
{
    QFETCH(QString, code);
    QFETCH(QString, place);
    auto *languages
        = qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
    openScannerPage();
    showState("found");
    QTRY_COMPARE_WITH_TIMEOUT(text("breachNextTitle"), QStringLiteral("Quillfeather"), waitMs);
    if (place == QLatin1String("detail"))
        openDetail("Quillfeather");
    else if (place == QLatin1String("list"))
        openList();

    // From the tile's edge to the letters of the title, on the side the page reads from.
    const auto gap = [&](const QString &language) -> qreal {
        languages->setLanguage(language);
        if (!QTest::qWaitFor([this] { return m_session->settled(); }, waitMs))
            return -3;
        QQuickItem *title = nullptr;
        QQuickItem *tile = nullptr;
        const QString prefix = place == QLatin1String("list")
            ? QStringLiteral("breachRow")
            : QStringLiteral("breach%1").arg(place.at(0).toUpper() + place.mid(1));
        // The list's rows are children in the visual tree only.
        QList<QQuickItem *> items { m_session->currentPage() };
        while (!items.isEmpty() && !title) {
            QQuickItem *item = items.takeLast();
            items.append(item->childItems());
            if (item->objectName() == prefix + QStringLiteral("Title") && item->isVisible()
                && item->property("text").toString() == QLatin1String("Quillfeather"))
                title = item;
        }
        if (!title)
            return -1;
        for (QQuickItem *row = title->parentItem(); row && !tile; row = row->parentItem())
            tile = row->findChild<QQuickItem *>(prefix + QStringLiteral("Tile"));
        if (!tile)
            return -2;
        const qreal painted = title->property("paintedWidth").toReal();
        const int align = title->property("effectiveHorizontalAlignment").toInt();
        const qreal offset = align & Qt::AlignRight ? title->width() - painted
            : align & Qt::AlignHCenter              ? (title->width() - painted) / 2
                                                    : 0;
        const QRectF letters = title->mapRectToScene(QRectF(offset, 0, painted, title->height()));
        const QRectF square = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        return language == QLatin1String("en") ? letters.left() - square.right() : square.left() - letters.right();
    };
    const qreal fromTheLeft = gap(QStringLiteral("en"));
    QVERIFY2(fromTheLeft > 0, qPrintable(QStringLiteral("no title or tile: %1").arg(fromTheLeft)));
    // The rows take their new sides at their next layout.
    qreal fromTheRight = 0;
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs((fromTheRight = gap(code)) - fromTheLeft) < 1,
        qPrintable(
            QStringLiteral("%1 from the tile in English, %2 in %3").arg(fromTheLeft).arg(fromTheRight).arg(code)),
        waitMs);
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
}

// A breach that names two thousand data classes, which laid out as chips held the window for
// seconds: its chips on the scanner page and on its own page stop at the few dozen the report
// keeps, with one chip that counts the rest, and its row in the list counts them too.
void TestPageBreachList::manyDataClassesShowTheFirstFewDozen()
{
    constexpr int named = 2000;
    QJsonArray classes;
    for (int i = 0; i < named; ++i)
        classes.append(QStringLiteral("Class %1").arg(i));
    openScannerPage();
    resetStandIn({ { "breach_first", QJsonObject { { "data_classes", classes } } } });
    scanner()->clear();
    scanner()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(scanner()->hasReport() && !scanner()->isLoading(), waitMs);
    const int kept = int(Breach::dataClassesKept);
    const QString more = QStringLiteral("+%1 more").arg(named - kept);

    QQuickItem *nextChips = child("breachNextChips");
    QTRY_COMPARE_WITH_TIMEOUT(dataClassChips(nextChips), kept, waitMs);
    QQuickItem *nextMore = nextChips->findChild<QQuickItem *>(QStringLiteral("breachMoreDataClasses"));
    QVERIFY(nextMore);
    QVERIFY(nextMore->isVisible());
    QCOMPARE(nextMore->property("text").toString(), more);

    openDetail("Quillfeather");
    QQuickItem *detailChips = m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachDetailChips"));
    QTRY_COMPARE_WITH_TIMEOUT(dataClassChips(detailChips), kept, waitMs);
    QQuickItem *detailMore = detailChips->findChild<QQuickItem *>(QStringLiteral("breachMoreDataClasses"));
    QVERIFY(detailMore);
    QVERIFY(detailMore->isVisible());
    QCOMPARE(detailMore->property("text").toString(), more);

    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    openList();
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = listRow(m_session->currentPage(), QStringLiteral("Quillfeather"))), waitMs);
    QCOMPARE(row->findChild<QQuickItem *>(QStringLiteral("breachRowDataLine"))->property("text").toString(),
        QString::fromUtf8("Class 0, class 1 and %1\u00A0more").arg(named - 2));

    // A breach that names a few has no counting chip.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    resetStandIn({});
    scanner()->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(dataClassChips(child("breachNextChips")), 4, waitMs);
    QVERIFY(!child("breachNextChips")->findChild<QQuickItem *>(QStringLiteral("breachMoreDataClasses"))->isVisible());
}

// A title of 300 characters: the breach's page holds it to the three lines its heading has room
// for, the scanner page's card and the list's row to one, each ending in an ellipsis.
void TestPageBreachList::longTitleIsHeldToItsLines()
{
    const QString title
        = QStringLiteral("The Quillfeather Writers' Guild and Its Many Regional Chapters ").repeated(5).left(300);
    openScannerPage();
    resetStandIn({ { "breach_first", QJsonObject { { "title", title } } } });
    scanner()->clear();
    scanner()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(scanner()->nextToReview()["title"].toString().startsWith(title.left(40)), waitMs);
    const QString held = scanner()->nextToReview()["title"].toString();

    QQuickItem *next = child("breachNextTitle");
    QTRY_COMPARE_WITH_TIMEOUT(next->property("text").toString(), held, waitMs);
    QCOMPARE(next->property("lineCount").toInt(), 1);
    QVERIFY(next->property("truncated").toBool());

    openDetail("Quillfeather");
    QQuickItem *heading = m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachDetailTitle"));
    QTRY_COMPARE_WITH_TIMEOUT(heading->property("text").toString(), held, waitMs);
    QVERIFY2(heading->property("lineCount").toInt() <= 3,
        qPrintable(QStringLiteral("%1 lines").arg(heading->property("lineCount").toInt())));
    QVERIFY(heading->property("truncated").toBool());

    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    openList();
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = listRow(m_session->currentPage(), held)), waitMs);
    QQuickItem *rowTitle = row->findChild<QQuickItem *>(QStringLiteral("breachRowTitle"));
    QCOMPARE(rowTitle->property("lineCount").toInt(), 1);
    QVERIFY(rowTitle->property("truncated").toBool());

    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    resetStandIn({});
    scanner()->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(text("breachNextTitle"), QStringLiteral("Quillfeather"), waitMs);
}

// Ten thousand breaches: the list builds the rows in view and a few more, not one per breach, and
// scrolls to its true end, where the last row, the pill and the footer show as in a short list.
void TestPageBreachList::longListBuildsOnlyTheRowsInView()
{
    constexpr int count = 10000;
    QQuickItem *list = openLongList(count);
    QVERIFY2(list, "the list of 10,000 breaches did not open");
    // The rows are the content item's children (the delegate model gives them no object parent).
    auto *content = list->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    auto builtRows = [content] {
        int built = 0;
        for (QQuickItem *item : content->childItems())
            built += item->objectName().startsWith(QLatin1String("breachRow")) && item->isVisible();
        return built;
    };
    auto row = [content](int index) -> QQuickItem * {
        for (QQuickItem *item : content->childItems()) {
            if (item->objectName() == QStringLiteral("breachRow%1").arg(index) && item->isVisible())
                return item;
        }
        return nullptr;
    };
    auto title = [](QQuickItem *row) {
        return row->findChild<QQuickItem *>(QStringLiteral("breachRowTitle"))->property("text").toString();
    };
    QVERIFY2(builtRows() > 5 && builtRows() < 60,
        qPrintable(QStringLiteral("%1 rows built for a view of about twelve").arg(builtRows())));
    QVERIFY(row(0));
    QCOMPARE(title(row(0)), QStringLiteral("Service 1"));

    // The end: the view's bottom edge meets the footer's, with the last row above the pill.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_VERIFY_WITH_TIMEOUT(row(count - 1), waitMs);
    QQuickItem *last = row(count - 1);
    QCOMPARE(title(last), QStringLiteral("Service %1").arg(count));
    auto *footer = list->property("footerItem").value<QQuickItem *>();
    QVERIFY(footer);
    const qreal contentY = list->property("contentY").toReal();
    QCOMPARE(footer->y() + footer->height() - contentY, list->height());
    QCOMPARE(last->y() + last->height(), footer->y());
    QQuickItem *footnote = footer->findChild<QQuickItem *>(QStringLiteral("breachFootnote"));
    QVERIFY(footnote);
    QCOMPARE(footnote->mapToItem(list, QPointF(0, footnote->height())).y(), list->height() - 24);
    QVERIFY2(builtRows() < 60, qPrintable(QStringLiteral("%1 rows built at the end").arg(builtRows())));
    // The list cannot scroll past its end.
    list->setProperty("contentY", contentY + 500);
    QTRY_VERIFY_WITH_TIMEOUT(list->property("contentY").toReal() <= contentY + 0.5, waitMs);

    QVERIFY(footer->findChild<QQuickItem *>(QStringLiteral("breachMarkAll"))->isVisible());

    click(m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachBackButton")));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    // The demo report again; a request the scanner page sent as it came back may still bring the
    // long one.
    resetStandIn({});
    QVERIFY(QTest::qWaitFor(
        [this] {
            scanner()->refresh();
            return scanner()->report()["breaches"].toList().size() == 2;
        },
        30000));
}

// Ten thousand breaches: the scanner page, the list and a breach's page show their parts of the
// report, each answer and the refresh as the scanner page comes back included, and nothing asks
// for the whole report, which QML copies breach by breach at every answer.
void TestPageBreachList::longReportIsShownWithoutCopyingItWhole()
{
    constexpr int count = 10000;
    const QString mapped = QStringLiteral("Breach scanner report mapped whole");
    // The scanner says at debug level when something maps the whole report.
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, true);
    LogCapture log;
    QQuickItem *list = openLongList(count);
    QVERIFY2(list, "the list of 10,000 breaches did not open");

    // A breach's page from the list, and back.
    auto *content = list->property("contentItem").value<QQuickItem *>();
    QQuickItem *first = nullptr;
    for (QQuickItem *item : content->childItems()) {
        if (item->objectName() == QLatin1String("breachRow0") && item->isVisible())
            first = item;
    }
    QVERIFY(first);
    click(first);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_session->currentPage()->property("breachName").toString(), QStringLiteral("Breach00001"), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    QQuickItem *detail = m_session->currentPage();
    QCOMPARE(
        detail->findChild<QQuickItem *>("breachDetailTitle")->property("text").toString(), QStringLiteral("Service 1"));
    QCOMPARE(detail->property("email").toString(), PageSession::demoUser);
    click(detail->findChild<QQuickItem *>(QStringLiteral("breachBackButton")));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable")) == list, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);

    // Back on the scanner page, which asks for the report again as it shows.
    QSignalSpy answers(scanner(), &BreachScanner::reportChanged);
    click(m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachBackButton")));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);

    const int unreviewed = scanner()->unreviewedCount();
    QCOMPARE(unreviewed, count - count / 3);
    QCOMPARE(text("breachHeroNumber"), scanner()->fullNumber(unreviewed));
    QCOMPARE(text("breachHeroWord"), scanner()->foundIn(count));
    QCOMPARE(text("breachEmail"), PageSession::demoUser);
    QCOMPARE(child("breachNextCard")->property("title").toString(),
        QString::fromUtf8("Next to review \u00B7 1 of %1").arg(scanner()->fullNumber(unreviewed)));
    QCOMPARE(text("breachNextTitle"), QStringLiteral("Service 1"));
    QCOMPARE(child("breachAllLink")->property("value").toString(), scanner()->fullNumber(count));
    QVERIFY(child("breachAutomaticChecksSwitch")->property("checked").toBool());
    QCOMPARE(log.count(mapped), 0);

    resetStandIn({});
    QVERIFY(QTest::qWaitFor(
        [this] {
            scanner()->refresh();
            return scanner()->breachCount() == 2;
        },
        30000));
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestPageBreachList test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagebreachlist.moc"
