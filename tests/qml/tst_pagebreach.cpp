#include "app/marluneapplication.h"
#include "breach/breachreport.h"
#include "breach/breachscanner.h"
#include "core/applicationsettingsmodel.h"
#include "logcapture.h"
#include "pagesession.h"
#include "testartifacts.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace {

// Every wait is generous: a shared machine under load (many builds at once) answers late, and the
// checks count what happened, not how fast.
constexpr int waitMs = 30000;

const QStringList blocks { "breachWaiting", "breachErrorCard", "breachIneligibleCard", "breachHero", "breachNextCard",
    "breachLinksCard", "breachCleanCard", "breachSettingsCard" };

} // namespace

// The breach pages in the real window, signed in to the account API stand-in with the demo
// account: every state of the scanner page, the list, one breach, and the road a user takes from
// the main page's breach dot through a check that finds a breach to its review.
class TestPageBreach : public QObject
{
    Q_OBJECT

public:
    explicit TestPageBreach(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheMenu();
    void pageStates_data();
    void pageStates();
    void checkFindsABreachAndTheUserReviewsIt();
    void radarTurnsOnlyWhileSeen();
    void meshHoldsStillAtRest();
    void linksCardOpensOneSectionAtATime();
    void detailPageFollowsTheReview();
    void chipShowsMarkupLiterally();
    void rowsShowThePartsTheyHave_data();
    void rowsShowThePartsTheyHave();
    void latinTitleKeepsBesideItsTile_data();
    void latinTitleKeepsBesideItsTile();
    void offHeroSaysOffOnce();
    void hostileDescriptionIsShownBounded();
    void longListBuildsOnlyTheRowsInView();
    void longReportIsShownWithoutCopyingItWhole();
    void screenshots_data();
    void screenshots();

private:
    BreachScanner *scanner() const;
    QQuickItem *child(const QString &objectName) const { return m_session->child(objectName); }
    QString text(const QString &objectName) const;
    // Scrolls the page so that the item shows, then clicks it.
    void click(QQuickItem *item);
    void resetStandIn(const QJsonObject &scenario);
    void showState(const QString &state);
    void openScannerPage();
    void openDetail(const QString &name);
    void openList();
    // The list of every breach over the scanner page, with a report of that many made-up breaches.
    QQuickItem *openLongList(int count);

    MarluneApplication &m_app;
    std::unique_ptr<PageSession> m_session;
    QString m_artifacts;
};

void TestPageBreach::initTestCase()
{
    m_session = PageSession::startDrawing(m_app, true);
    QVERIFY2(m_session, "the window did not come up on the main page");
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestPageBreach::init()
{
    m_session->harness().takeWarnings();
    m_session->settings()->update(QStringLiteral("theme"), 1);
}

void TestPageBreach::cleanup()
{
    qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")))
        ->setLanguage(QStringLiteral("en"));
    QStringList warnings = m_session->harness().takeWarnings();
    // No events endpoint answers in this test: the analytics batch fails and waits for its retry.
    warnings.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Analytics: request failed")); });
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

BreachScanner *TestPageBreach::scanner() const
{
    return qobject_cast<BreachScanner *>(m_session->harness().contextObject(QStringLiteral("BreachScanner")));
}

QString TestPageBreach::text(const QString &objectName) const
{
    QQuickItem *item = child(objectName);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
}

namespace {

// Scrolls the flickable towards the item; true once the item's centre shows in it. Positions are
// read afresh at each call: a page still lays out a report that just arrived until its next polish.
bool scrollIntoView(QQuickItem *flickable, QQuickItem *item)
{
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal origin = flickable->property("originY").toReal();
    const qreal most = qMax<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", qBound<qreal>(origin, top - 100, origin + most));
    const qreal centre = item->mapToItem(flickable, QPointF(0, item->height() / 2)).y();
    return item->isVisible() && centre >= 0 && centre <= flickable->height();
}

} // namespace

void TestPageBreach::click(QQuickItem *item)
{
    QVERIFY(item);
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (flickable)
        QTRY_VERIFY2_WITH_TIMEOUT(scrollIntoView(flickable, item), qPrintable(item->objectName()), waitMs);
    m_session->click(item);
}

void TestPageBreach::resetStandIn(const QJsonObject &scenario)
{
    QJsonObject full { { "breaches", QJsonValue::Null }, { "breaches_status", QJsonValue::Null },
        { "breach_status", QJsonValue::Null }, { "breach_empty", QJsonValue::Null },
        { "breach_eligible", QJsonValue::Null }, { "breach_check_seconds", QJsonValue::Null },
        { "breach_count", QJsonValue::Null }, { "breach_description_fill", QJsonValue::Null },
        { "breach_first", QJsonValue::Null } };
    for (auto it = scenario.begin(); it != scenario.end(); ++it)
        full.insert(it.key(), it.value());
    QVERIFY(m_session->accountApi().setScenario(full));
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(
        QNetworkRequest(m_session->accountApi().origin().resolved(QUrl("/__breaches/reset"))), QByteArray()));
    // A loaded machine answers late; the reply must end before its manager does.
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
}

// The scanner's report as the stand-in makes it for that state, read afresh.
void TestPageBreach::showState(const QString &state)
{
    QJsonObject scenario;
    if (state == "waiting")
        scenario = { { "breaches", "hang" } };
    else if (state == "error")
        scenario = { { "breaches", "status" }, { "breaches_status", 503 } };
    else if (state == "no connection")
        scenario = { { "breaches", "close" } };
    else if (state == "ineligible")
        scenario = { { "breach_eligible", false } };
    else if (state == "not checked")
        scenario = { { "breach_status", "new" } };
    else if (state == "failed")
        scenario = { { "breach_status", "error" } };
    else if (state == "clean")
        scenario = { { "breach_empty", true } };
    else if (state == "checking")
        scenario = { { "breach_check_seconds", 600 } };
    else if (state == "next check later")
        scenario = { { "breach_check_seconds", 0.01 } };
    else if (state == "hostile description")
        scenario = { { "breach_description_fill", "&" } };
    resetStandIn(scenario);

    scanner()->clear();
    scanner()->refresh();
    if (state == "waiting") {
        QVERIFY(scanner()->isLoading());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!scanner()->isLoading(), waitMs);
    if (state == "checking" || state == "next check later") {
        scanner()->check();
        QTRY_VERIFY_WITH_TIMEOUT(!scanner()->isSaving(), waitMs);
        if (state == "next check later") {
            QTest::qWait(50);
            scanner()->refresh();
            QTRY_COMPARE_WITH_TIMEOUT(scanner()->stateName(), QStringLiteral("found"), waitMs);
        }
    } else if (state == "all reviewed") {
        scanner()->markAllReviewed();
        QTRY_COMPARE_WITH_TIMEOUT(scanner()->stateName(), QStringLiteral("allReviewed"), waitMs);
    } else if (state == "off") {
        scanner()->setEnabled(false);
        QTRY_COMPARE_WITH_TIMEOUT(scanner()->stateName(), QStringLiteral("off"), waitMs);
    }
}

void TestPageBreach::openScannerPage()
{
    const QString path = m_session->pagePath(PageLoader::PageDataBreach);
    if (m_session->currentPath() != path)
        emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), path, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
}

void TestPageBreach::openDetail(const QString &name)
{
    openScannerPage();
    QMetaObject::invokeMethod(m_session->currentPage(), "openBreach", Q_ARG(QVariant, name));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPage()->property("breachName").toString(), name, waitMs);
}

void TestPageBreach::openList()
{
    openScannerPage();
    QTRY_VERIFY_WITH_TIMEOUT(child("breachAllLink")->isVisible(), waitMs);
    click(child("breachAllLink"));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->currentPath().isEmpty() && m_session->settled(), waitMs);
}

void TestPageBreach::opensFromTheMenu()
{
    resetStandIn({});
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    scanner()->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(scanner()->unreviewedCount(), 1, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(child("breachDot")->isVisible(), waitMs);

    // The menu glyph with its dot opens the menu, whose scanner row opens the scanner.
    QTest::mouseClick(m_session->harness().window(), Qt::LeftButton, {}, QPoint(37, 60));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageMenuMain), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    click(child("breachRow"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    QCOMPARE(text("breachHeroNumber"), QStringLiteral("1"));
    QCOMPARE(text("breachHeroWord"), QStringLiteral("Found in 2 breaches"));
    QCOMPARE(text("breachEmail"), PageSession::demoUser);

    // The round close button goes back to the main page.
    click(child("breachCloseButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain), waitMs);
}

void TestPageBreach::pageStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<bool>("pillEnabled");
    QTest::addColumn<QString>("note");

    const QString ellipsis = QString::fromUtf8("\u2026");
    const QStringList everything { "breachHero", "breachNextCard", "breachLinksCard", "breachSettingsCard" };
    QTest::newRow("waiting") << "waiting" << QStringList { "breachWaiting" } << ""
                             << "" << false << "";
    QTest::newRow("error") << "error" << QStringList { "breachErrorCard" } << ""
                           << "" << false << "";
    QTest::newRow("no connection") << "no connection" << QStringList { "breachErrorCard" } << ""
                                   << "" << false << "";
    QTest::newRow("ineligible") << "ineligible" << QStringList { "breachIneligibleCard" } << ""
                                << "" << false << "";
    QTest::newRow("not checked") << "not checked" << everything << ellipsis << "Check now" << true << "Once an hour";
    QTest::newRow("checking") << "checking" << everything << ellipsis << "Check now" << false
                              << "Checking your address";
    QTest::newRow("failed") << "failed" << everything << "1"
                            << "Check now" << true << "Once an hour";
    QTest::newRow("clean") << "clean" << QStringList { "breachHero", "breachCleanCard", "breachSettingsCard" } << "0"
                           << "Check now" << true << "Once an hour";
    QTest::newRow("found") << "found" << everything << "1"
                           << "Check now" << true << "Once an hour";
    QTest::newRow("next check later") << "next check later" << everything << "2"
                                      << "Check now" << false << "Next check possible at ";
    QTest::newRow("all reviewed") << "all reviewed"
                                  << QStringList { "breachHero", "breachLinksCard", "breachSettingsCard" } << "2"
                                  << "Check now" << true << "Once an hour";
    QTest::newRow("off with breaches") << "off" << QStringList { "breachHero", "breachSettingsCard" } << "\u2013"
                                       << "Switch on" << true << "The same setting applies";
}

void TestPageBreach::pageStates()
{
    QFETCH(QString, state);
    QFETCH(QStringList, shown);
    QFETCH(QString, number);
    QFETCH(QString, pill);
    QFETCH(bool, pillEnabled);
    QFETCH(QString, note);
    openScannerPage();
    showState(state);

    for (const QString &block : blocks) {
        QQuickItem *item = child(block);
        QVERIFY2(item, qPrintable(block));
        QTRY_VERIFY2_WITH_TIMEOUT(item->isVisible() == shown.contains(block),
            qPrintable(QStringLiteral("%1 should be %2").arg(block, shown.contains(block) ? "shown" : "hidden")),
            waitMs);
    }
    if (state == "error" || state == "no connection") {
        QCOMPARE(text("breachErrorText"),
            state == "error" ? QStringLiteral("The scanner did not answer. Try again in a moment.")
                             : QStringLiteral("No internet connection. The scanner shows once the device is online."));
    }
    QCOMPARE(child("breachRadar")->isVisible(), state == "checking");
    if (number.isEmpty())
        return;
    QCOMPARE(text("breachHeroNumber"), number);
    QCOMPARE(text("breachActionPill"), pill);
    QCOMPARE(child("breachActionPill")->isEnabled(), pillEnabled);
    QVERIFY2(text("breachActionNote").startsWith(note), qPrintable(text("breachActionNote")));
    QCOMPARE(child("breachSettingsCard")->isEnabled(), true);
}

void TestPageBreach::checkFindsABreachAndTheUserReviewsIt()
{
    openScannerPage();
    showState("found");
    resetStandIn({ { "breach_check_seconds", 1 } });
    click(child("breachActionPill"));
    QTRY_VERIFY_WITH_TIMEOUT(child("breachRadar")->isVisible(), waitMs);
    QVERIFY(!child("breachActionPill")->isEnabled());
    // The scanner polls every five seconds while the check runs.
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroNumber"), QStringLiteral("2"), waitMs);
    QCOMPARE(text("breachNextTitle"), QStringLiteral("Lumen Bank Rewards"));
    QCOMPARE(child("breachNextCard")->property("title").toString(), QString::fromUtf8("Next to review \u00B7 1 of 2"));

    click(child("breachNextReview"));
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroNumber"), QStringLiteral("1"), waitMs);
    QCOMPARE(text("breachNextTitle"), QStringLiteral("Quillfeather"));

    click(child("breachAllLink"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), QString(), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    QQuickItem *list = m_session->currentPage();
    QCOMPARE(list->property("breachCount").toInt(), 3);
    QQuickItem *markAll = list->findChild<QQuickItem *>("breachMarkAll");
    QVERIFY(markAll->isVisible());
    click(markAll);
    QTRY_COMPARE_WITH_TIMEOUT(scanner()->unreviewedCount(), 0, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!markAll->isVisible(), waitMs);
    QCOMPARE(scanner()->stateName(), QStringLiteral("allReviewed"));
    click(list->findChild<QQuickItem *>("breachBackButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);

    // The switch only asks; it moves with the answer.
    QQuickItem *automatic = child("breachAutomaticChecksSwitch");
    click(automatic);
    QTRY_COMPARE_WITH_TIMEOUT(text("breachActionPill"), QStringLiteral("Switch on"), waitMs);
    QVERIFY(!automatic->property("checked").toBool());
    QVERIFY(!child("breachEmailAlerts")->isEnabled());
    QSignalSpy saving(scanner(), &BreachScanner::isSavingChanged);
    click(child("breachActionPill"));
    QTRY_COMPARE_WITH_TIMEOUT(saving.count(), 2, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroNumber"), QStringLiteral("3"), waitMs);
    QVERIFY(automatic->property("checked").toBool());
    QCOMPARE(m_session->events("feature_toggled").last(), (QJsonObject { { "feature", "dbs" }, { "on", true } }));
}

void TestPageBreach::radarTurnsOnlyWhileSeen()
{
    openScannerPage();
    showState("checking");
    QObject *clock = child("breachRadar")->findChild<QObject *>(QStringLiteral("breachRadarClock"));
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->property("running").toBool(), waitMs);
    QVERIFY2(!child("breachMesh")->property("running").toBool(), "only the radar moves while a check runs");

    openDetail("Quillfeather");
    QTRY_VERIFY2_WITH_TIMEOUT(
        !clock->property("running").toBool(), "the radar under another page must hold still", waitMs);
    click(m_session->currentPage()->findChild<QQuickItem *>("breachBackButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(clock->property("running").toBool(), waitMs);

    m_session->harness().window()->showMinimized();
    QTRY_VERIFY2_WITH_TIMEOUT(
        !clock->property("running").toBool(), "the radar of a minimised window must hold still", waitMs);
    m_session->harness().window()->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(clock->property("running").toBool(), waitMs);
    scanner()->clear();
}

void TestPageBreach::meshHoldsStillAtRest()
{
    openScannerPage();
    showState("found");
    QVERIFY2(!child("breachMesh")->property("running").toBool(), "a page at rest draws nothing");
}

void TestPageBreach::linksCardOpensOneSectionAtATime()
{
    openScannerPage();
    showState("found");
    QQuickItem *exposed = child("breachExposedBlock");
    QQuickItem *todo = child("breachTodoBlock");
    click(child("breachExposedLink"));
    QTRY_VERIFY_WITH_TIMEOUT(exposed->isVisible(), waitMs);
    QVERIFY(!todo->isVisible());
    click(child("breachTodoLink"));
    QTRY_VERIFY_WITH_TIMEOUT(todo->isVisible(), waitMs);
    QVERIFY(!exposed->isVisible());
    click(child("breachTodoLink"));
    QTRY_VERIFY_WITH_TIMEOUT(!todo->isVisible(), waitMs);
    QVERIFY(!exposed->isVisible());
}

void TestPageBreach::detailPageFollowsTheReview()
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

void TestPageBreach::hostileDescriptionIsShownBounded()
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
    // Generous: a loaded machine is slow, a frozen window is minutes.
    QVERIFY2(openedMs < 10000, qPrintable(QString::number(openedMs)));
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    resetStandIn({});
}

void TestPageBreach::chipShowsMarkupLiterally()
{
    QQmlComponent component(m_session->harness().engine());
    component.setData("import QtQuick\nBreachChip { text: '<b>Names</b> & more'; count: 3 }",
        QUrl(QStringLiteral("qrc:/ui/qml/Controls/Breach/chiptest.qml")));
    std::unique_ptr<QObject> chip(component.create());
    QVERIFY2(chip, qPrintable(component.errorString()));
    QQuickItem *label = chip->findChild<QQuickItem *>();
    QCOMPARE(label->property("text").toString(), QStringLiteral("&lt;b&gt;Names&lt;/b&gt; &amp; more <b>3</b>"));
}

namespace {

// A date text as long as the service may send one, which is no date the scanner can read.
QString longDateText()
{
    return QStringLiteral("sometime between the spring and the autumn, as the company first said ")
        .repeated(3)
        .left(200);
}

QRectF sceneRect(QQuickItem *item, qreal width)
{
    return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(width, item->height()));
}

} // namespace

// The next breach's line and the list's row show the date and the count the service sent, only
// those, and a date text of any length within its place, never over the title or the tile.
void TestPageBreach::rowsShowThePartsTheyHave_data()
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

void TestPageBreach::rowsShowThePartsTheyHave()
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

void TestPageBreach::latinTitleKeepsBesideItsTile_data()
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
void TestPageBreach::latinTitleKeepsBesideItsTile()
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

// Checks that are off say so once, in the word under the ring, and the note under the pill breaks
// into lines of even length, with no word alone on its last line.
void TestPageBreach::offHeroSaysOffOnce()
{
    openScannerPage();
    showState("off");
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroWord"), QStringLiteral("Off"), waitMs);
    QVERIFY(text("breachHeroNumber") != QLatin1String("Off"));
    QQuickItem *note = child("breachActionNote");
    QTRY_VERIFY_WITH_TIMEOUT(note->property("lineCount").toInt() > 1, waitMs);
    // The last line holds what the lines before it leave of the text's whole length.
    const int lines = note->property("lineCount").toInt();
    const qreal lastLine = note->implicitWidth() - (lines - 1) * note->width();
    QVERIFY2(lastLine >= note->width() / 3,
        qPrintable(QStringLiteral("%1 lines of %2 for a text of %3")
                       .arg(lines)
                       .arg(note->width())
                       .arg(note->implicitWidth())));
    scanner()->setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(scanner()->stateName() != QLatin1String("off"), waitMs);
}

QQuickItem *TestPageBreach::openLongList(int count)
{
    openScannerPage();
    resetStandIn({ { "breach_count", count } });
    // A refresh asked while the page's own read is on its way is that read, which may bring the
    // report from before the stand-in changed: asked again until the new report is in.
    const auto holdsTheLongReport = [&] {
        if (scanner()->breachCount() == count)
            return true;
        scanner()->refresh();
        return false;
    };
    if (!QTest::qWaitFor(holdsTheLongReport, 30000)) {
        qWarning() << "the scanner holds" << scanner()->breachCount() << "breaches, not" << count;
        return nullptr;
    }
    QQuickItem *link = child("breachAllLink");
    // A click while the page still slides in, while another answer is on its way or while the
    // page has yet to lay out the report (its polish waits for the next frame) can land beside
    // the link: it must stand still between two looks, with nothing left to come.
    QPointF lastPlace(-1, -1);
    const auto standsStill = [&] {
        const QPointF place = link->mapToScene(QPointF(0, 0));
        const bool still = link->isVisible() && m_session->settled() && !scanner()->isLoading()
            && !QQuickTest::qIsPolishScheduled(m_session->harness().window()) && place == lastPlace;
        lastPlace = place;
        return still;
    };
    if (!link || !QTest::qWaitFor(standsStill, 30000)) {
        qWarning() << "the all-breaches link did not come to rest";
        return nullptr;
    }
    click(link);
    if (!QTest::qWaitFor([&] { return m_session->currentPath().isEmpty() && m_session->settled(); }, 30000)) {
        qWarning() << "the list did not open; the window shows" << m_session->currentPath();
        return nullptr;
    }
    return m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"));
}

// Ten thousand breaches: the list builds the rows in view and a few more, not one per breach, and
// scrolls to its true end, where the last row, the pill and the footer show as in a short list.
void TestPageBreach::longListBuildsOnlyTheRowsInView()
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
void TestPageBreach::longReportIsShownWithoutCopyingItWhole()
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

void TestPageBreach::screenshots_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QJsonObject>("first");
    const QJsonObject longDate { { "breach_date", longDateText() } };
    const QJsonObject noDate { { "breach_date", QJsonValue::Null } };
    for (int theme : { 1, 2 }) {
        const char *name = theme == 1 ? "light" : "dark";
        for (const char *state : { "found", "all reviewed", "checking", "off", "ineligible" })
            QTest::addRow("breach-%s-%s", name, QString::fromLatin1(state).replace(' ', '-').toLatin1().constData())
                << theme << QString::fromLatin1(state) << false << "en" << QJsonObject {};
        QTest::addRow("breach-%s-detail", name) << theme << QStringLiteral("found") << true << "en" << QJsonObject {};
        QTest::addRow("breach-%s-list", name) << theme << QStringLiteral("found") << false << "en" << QJsonObject {};
        QTest::addRow("breach-%s-list-10000", name)
            << theme << QStringLiteral("found") << false << "en" << QJsonObject {};
        QTest::addRow("breach-%s-list-10000-end", name)
            << theme << QStringLiteral("found") << false << "en" << QJsonObject {};
        // A breach with a long date text and one without a date, on the scanner page and in the
        // list, from the left and from the right; in the light theme in other scripts too.
        const QList<const char *> languages = theme == 1 ? QList<const char *> { "en", "ar", "fa", "ja", "ru", "uk" }
                                                         : QList<const char *> { "en", "ar" };
        for (const char *language : languages) {
            QTest::addRow("breach-%s-%s-long-date", language, name)
                << theme << QStringLiteral("found") << false << language << longDate;
            QTest::addRow("breach-%s-%s-long-date-list", language, name)
                << theme << QStringLiteral("found") << false << language << longDate;
            QTest::addRow("breach-%s-%s-long-date-detail", language, name)
                << theme << QStringLiteral("found") << true << language << longDate;
            QTest::addRow("breach-%s-%s-no-date", language, name)
                << theme << QStringLiteral("found") << false << language << noDate;
            QTest::addRow("breach-%s-%s-no-date-list", language, name)
                << theme << QStringLiteral("found") << false << language << noDate;
        }
        QTest::addRow("breach-cs-%s-off", name) << theme << QStringLiteral("off") << false << "cs" << QJsonObject {};
        QTest::addRow("breach-%s-detail-hostile-description", name)
            << theme << QStringLiteral("hostile description") << true << "en" << QJsonObject {};
    }
}

void TestPageBreach::screenshots()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    QFETCH(int, theme);
    QFETCH(QString, state);
    QFETCH(bool, detail);
    QFETCH(QString, language);
    QFETCH(QJsonObject, first);
    m_session->settings()->update(QStringLiteral("theme"), theme);
    auto *languages
        = qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
    languages->setLanguage(language);
    const QByteArray tag = QTest::currentDataTag();
    const bool longList = tag.contains("-list-10000");
    openScannerPage();
    showState(state);
    if (!first.isEmpty()) {
        resetStandIn({ { "breach_first", first } });
        scanner()->refresh();
        // The scanner may bound a long date; a breach without one has none.
        const QString date = first.value("breach_date").toString().left(40);
        QTRY_VERIFY_WITH_TIMEOUT(date.isEmpty() ? scanner()->nextToReview()["breach_date"].toString().isEmpty()
                                                : scanner()->nextToReview()["breach_date"].toString().startsWith(date),
            waitMs);
    }
    if (detail)
        openDetail("Quillfeather");
    if (tag.endsWith("-list"))
        openList();
    if (longList)
        QVERIFY2(openLongList(10000), "the list of 10,000 breaches did not open");
    // Each shot shows its page from the top, wherever the tests before left it; the long list's
    // second shot its end.
    if (QQuickItem *flickable = m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"))) {
        if (tag.endsWith("-end"))
            QMetaObject::invokeMethod(flickable, "positionViewAtEnd");
        else
            flickable->setProperty("contentY", flickable->property("originY"));
    }
    QTest::qWait(400);
    const QImage image = m_session->harness().window()->grabWindow();
    const QString file = QStringLiteral("%1/page-%2.png").arg(m_artifacts, QTest::currentDataTag());
    QVERIFY2(image.save(file), qPrintable("cannot save " + file));
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    if (longList || !first.isEmpty() || state == "hostile description")
        resetStandIn({});
    languages->setLanguage(QStringLiteral("en"));
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestPageBreach test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagebreach.moc"
