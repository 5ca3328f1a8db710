/*
 * Drives the breach scanner page in the running window through QTest slots that share one session
 * from BreachPageTest. Most slots open the scanner page and set a scanner state with showState, or
 * patch the scanner's answers with resetStandIn and refresh. They then use QTRY macros, which
 * retry until waitMs runs out, to wait for QML items found by object name to show what that state
 * implies. Several slots restore the answers, the page, the language or the enabled setting before
 * returning, because later slots start from what the earlier ones leave. The data-driven
 * screenshots slot saves one window grab per row into m_artifacts, named by the row's tag.
 */
#include "app/marluneapplication.h"
#include "breach/breachscanner.h"
#include "breachpagetest.h"
#include "core/applicationsettingsmodel.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Object names of every top-level block the scanner page can show. pageStates checks each one
// against a row's shown list, so a block missing from this list goes unchecked, and a name here
// that the page lacks fails QVERIFY2.
const QStringList blocks { "breachWaiting", "breachErrorCard", "breachIneligibleCard", "breachHero", "breachNextCard",
    "breachLinksCard", "breachCleanCard", "breachSettingsCard" };

} // namespace

// The breach scanner page in the real window: every state of it and its cards, and the road a user
// takes from the main page's breach dot through a check that finds a breach to its review; and
// pictures of the scanner page, the list and one breach.
class TestPageBreach : public BreachPageTest
{
    Q_OBJECT

public:
    using BreachPageTest::BreachPageTest;

private slots:
    void opensFromTheMenu();
    // Each row below becomes one run of pageStates, with the row name as its data tag.
    void pageStates_data();
    void pageStates();
    void checkFindsABreachAndTheUserReviewsIt();
    void radarTurnsOnlyWhileSeen();
    void meshHoldsStillAtRest();
    void linksCardOpensOneSectionAtATime();
    void openSectionsFollowTheReport();
    void chipShowsMarkupLiterally();
    void offHeroSaysOffOnce();
    void screenshots_data();
    void screenshots();
};

// The whole route from the main page to the scanner page and back, driven by clicks where the code
// clicks.
void TestPageBreach::opensFromTheMenu()
{
    // An empty object leaves the default answers. With them, the asserts below expect two
    // breaches, one of them unreviewed.
    resetStandIn({});
    // Emitting the controller's signal starts on the main page whatever an earlier slot left open.
    // settled is awaited so the refresh and the click do not land mid-transition.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    // The dot is checked only after the refreshed report shows one unreviewed breach, which the
    // dot depends on here.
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
    // The hero number is the unreviewed count (1), while its word counts every breach (2).
    QCOMPARE(text("breachHeroNumber"), QStringLiteral("1"));
    QCOMPARE(text("breachHeroWord"), QStringLiteral("Found in 2 breaches"));
    QCOMPARE(text("breachEmail"), PageSession::demoUser);

    // The round close button goes back to the main page.
    click(child("breachCloseButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain), waitMs);
}

// Columns: state is the name passed to showState, and shown lists the blocks that must be visible
// while every other name in blocks must be hidden. The last four columns are checked only when
// number is non-empty.
void TestPageBreach::pageStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<bool>("pillEnabled");
    QTest::addColumn<QString>("note");

    // The hero shows an ellipsis while no count is known yet, as in the "not checked" and
    // "checking" rows.
    const QString ellipsis = QString::fromUtf8("\u2026");
    const QStringList everything { "breachHero", "breachNextCard", "breachLinksCard", "breachSettingsCard" };
    // Rows with an empty number stop after the block, error-text and radar checks, because
    // pageStates returns before the hero checks.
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
    // note is matched as a prefix, so the time that follows "Next check possible at " can be
    // anything.
    QTest::newRow("next check later") << "next check later" << everything << "2"
                                      << "Check now" << false << "Next check possible at ";
    QTest::newRow("all reviewed") << "all reviewed"
                                  << QStringList { "breachHero", "breachLinksCard", "breachSettingsCard" } << "2"
                                  << "Check now" << true << "Once an hour";
    // The tag differs from the state string "off", and the hero number is an en dash rather than a
    // count.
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

    // Visibility is retried per block because the page may still be switching from the previous
    // state. The message names the block and whether it should be shown or hidden.
    for (const QString &block : blocks) {
        QQuickItem *item = child(block);
        QVERIFY2(item, qPrintable(block));
        QTRY_VERIFY2_WITH_TIMEOUT(item->isVisible() == shown.contains(block),
            qPrintable(QStringLiteral("%1 should be %2").arg(block, shown.contains(block) ? "shown" : "hidden")),
            waitMs);
    }
    // Both error states share breachErrorCard, so only the text tells them apart.
    if (state == "error" || state == "no connection") {
        QCOMPARE(text("breachErrorText"),
            state == "error" ? QStringLiteral("The scanner did not answer. Try again in a moment.")
                             : QStringLiteral("No internet connection. The scanner shows once the device is online."));
    }
    // Compared once, not retried, because the block loop has already waited for the state to show.
    QCOMPARE(child("breachRadar")->isVisible(), state == "checking");
    if (number.isEmpty())
        return;
    QCOMPARE(text("breachHeroNumber"), number);
    QCOMPARE(text("breachActionPill"), pill);
    QCOMPARE(child("breachActionPill")->isEnabled(), pillEnabled);
    QVERIFY2(text("breachActionNote").startsWith(note), qPrintable(text("breachActionNote")));
    // In every state with a hero number the settings card stays enabled, even while a check runs.
    QCOMPARE(child("breachSettingsCard")->isEnabled(), true);
}

void TestPageBreach::checkFindsABreachAndTheUserReviewsIt()
{
    openScannerPage();
    showState("found");
    // Set after showState, so the found state shows first, and before the click, so the check that
    // the click starts runs under this setting.
    resetStandIn({ { "breach_check_seconds", 1 } });
    click(child("breachActionPill"));
    QTRY_VERIFY_WITH_TIMEOUT(child("breachRadar")->isVisible(), waitMs);
    QVERIFY(!child("breachActionPill")->isEnabled());
    // The scanner polls every five seconds while the check runs.
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroNumber"), QStringLiteral("2"), waitMs);
    QCOMPARE(text("breachNextTitle"), QStringLiteral("Lumen Bank Rewards"));
    QCOMPARE(child("breachNextCard")->property("title").toString(), QString::fromUtf8("Next to review \u00B7 1 of 2"));

    // Reviewing the next breach drops the count from 2 to 1 and moves the card on to the next
    // unreviewed breach.
    click(child("breachNextReview"));
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroNumber"), QStringLiteral("1"), waitMs);
    QCOMPARE(text("breachNextTitle"), QStringLiteral("Quillfeather"));

    // The list page reports an empty path, which is why currentPath is compared with an empty
    // QString.
    click(child("breachAllLink"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), QString(), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    QQuickItem *list = m_session->currentPage();
    // breachCount counts all three breaches, reviewed or not, while the hero counted only the
    // unreviewed ones.
    QCOMPARE(list->property("breachCount").toInt(), 3);
    QQuickItem *markAll = list->findChild<QQuickItem *>("breachMarkAll");
    QVERIFY(markAll->isVisible());
    // Marking all brings the unreviewed count to 0. The button then hides itself, and the
    // scanner's state becomes allReviewed.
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
    // The spy is made before the click so it records both changes of isSaving, as the save starts
    // and as it ends.
    QSignalSpy saving(scanner(), &BreachScanner::isSavingChanged);
    click(child("breachActionPill"));
    QTRY_COMPARE_WITH_TIMEOUT(saving.count(), 2, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(text("breachHeroNumber"), QStringLiteral("3"), waitMs);
    QVERIFY(automatic->property("checked").toBool());
    // Only the last feature_toggled event is compared, so earlier toggles in the session do not
    // matter.
    QCOMPARE(m_session->events("feature_toggled").last(), (QJsonObject { { "feature", "dbs" }, { "on", true } }));
}

void TestPageBreach::radarTurnsOnlyWhileSeen()
{
    openScannerPage();
    showState("checking");
    // The clock is an object inside the radar, found by name. Its running property says whether
    // the sweep animates.
    QObject *clock = child("breachRadar")->findChild<QObject *>(QStringLiteral("breachRadarClock"));
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->property("running").toBool(), waitMs);
    QVERIFY2(!child("breachMesh")->property("running").toBool(), "only the radar moves while a check runs");

    // Another page on top of the scanner page must stop the clock. Coming back must start it
    // again.
    openDetail("Quillfeather");
    QTRY_VERIFY2_WITH_TIMEOUT(
        !clock->property("running").toBool(), "the radar under another page must hold still", waitMs);
    click(m_session->currentPage()->findChild<QQuickItem *>("breachBackButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), m_session->pagePath(PageLoader::PageDataBreach), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(clock->property("running").toBool(), waitMs);

    // Minimising and restoring the window must stop and restart the clock in the same way.
    m_session->harness().window()->showMinimized();
    QTRY_VERIFY2_WITH_TIMEOUT(
        !clock->property("running").toBool(), "the radar of a minimised window must hold still", waitMs);
    m_session->harness().window()->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(clock->property("running").toBool(), waitMs);
    // Leaves the scanner cleared rather than in the checking state this slot set up.
    scanner()->clear();
}

void TestPageBreach::meshHoldsStillAtRest()
{
    openScannerPage();
    showState("found");
    QVERIFY2(!child("breachMesh")->property("running").toBool(), "a page at rest draws nothing");
}

// At most one block of the links card is open at once. Opening one closes the other, and clicking
// an open block's link closes it.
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

// A block of the links card that is open when a new report arrives shows the new report: what
// was exposed and what to do are read again, though the block stays open.
void TestPageBreach::openSectionsFollowTheReport()
{
    openScannerPage();
    showState("found");
    // The texts of the chips or the tips in a block, in their order: a repeater's items are the
    // block's items, not its children.
    const auto shown = [this](const QString &block, QLatin1String type) {
        // A depth-first walk of the visual tree. The class name is matched as a prefix because QML
        // types get generated suffixes on the name of their C++ meta-object class.
        QStringList texts;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (QLatin1String(item->metaObject()->className()).startsWith(type))
                texts << item->property("text").toString();
            for (QQuickItem *inside : item->childItems())
                visit(inside);
        };
        visit(child(block));
        return texts;
    };
    // The labels of the exposed data classes, in the scanner's order, which the chips must repeat.
    const auto exposedLabels = [this] {
        QStringList labels;
        for (const QVariant &dataClass : scanner()->exposed())
            labels << dataClass.toMap().value(QStringLiteral("label")).toString();
        return labels;
    };
    const QLatin1String chip("BreachChip");
    const QLatin1String tip("BreachTip");

    click(child("breachExposedLink"));
    QTRY_COMPARE_WITH_TIMEOUT(shown("breachExposedBlock", chip), exposedLabels(), waitMs);
    const QStringList exposedBefore = exposedLabels();
    // No breach with passwords any more, and a class no breach had.
    resetStandIn(
        { { "breach_first", QJsonObject { { "data_classes", QJsonArray { "Email addresses", "Dates of birth" } } } } });
    // The wait for the labels to change comes first. Otherwise the block could still match the old
    // report, and the comparison below would pass without proving anything.
    scanner()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(exposedLabels() != exposedBefore, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown("breachExposedBlock", chip), exposedLabels(), waitMs);

    click(child("breachTodoLink"));
    QTRY_COMPARE_WITH_TIMEOUT(shown("breachTodoBlock", tip), scanner()->tipsForAll(), waitMs);
    const QStringList tipsBefore = scanner()->tipsForAll();
    resetStandIn({});
    scanner()->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(scanner()->tipsForAll() != tipsBefore, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown("breachTodoBlock", tip), scanner()->tipsForAll(), waitMs);

    // Closes the block so the next slot finds the links card shut.
    click(child("breachTodoLink"));
    QTRY_VERIFY_WITH_TIMEOUT(!child("breachTodoBlock")->isVisible(), waitMs);
}

void TestPageBreach::chipShowsMarkupLiterally()
{
    QQmlComponent component(m_session->harness().engine());
    // The qrc URL places the inline component among the breach controls, so BreachChip resolves
    // the way it does for the app's own files.
    component.setData("import QtQuick\nBreachChip { text: '<b>Names</b> & more'; count: 3 }",
        QUrl(QStringLiteral("qrc:/ui/qml/Controls/Breach/chiptest.qml")));
    // The unique_ptr owns the created chip and deletes it at the end of the slot.
    std::unique_ptr<QObject> chip(component.create());
    QVERIFY2(chip, qPrintable(component.errorString()));
    QQuickItem *label = chip->findChild<QQuickItem *>();
    // Markup in the chip's text is escaped so it shows literally, while the count is wrapped in
    // the chip's own bold tags.
    QCOMPARE(label->property("text").toString(), QStringLiteral("&lt;b&gt;Names&lt;/b&gt; &amp; more <b>3</b>"));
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
    // Worked example: width 300, implicitWidth 700 and 3 lines give a last line of 700 − 2×300 =
    // 100, which just meets 300/3 = 100. The estimate counts the earlier lines as full width.
    QVERIFY2(lastLine >= note->width() / 3,
        qPrintable(QStringLiteral("%1 lines of %2 for a text of %3")
                       .arg(lines)
                       .arg(note->width())
                       .arg(note->implicitWidth())));
    // Switches checks back on so the slots that follow do not start with the scanner off.
    scanner()->setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(scanner()->stateName() != QLatin1String("off"), waitMs);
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
    // Theme 1 is named light in the tags and theme 2 dark. Both values are written to the theme
    // setting.
    for (int theme : { 1, 2 }) {
        const char *name = theme == 1 ? "light" : "dark";
        for (const char *state : { "found", "all reviewed", "checking", "off", "ineligible" })
            QTest::addRow("breach-%s-%s", name, QString::fromLatin1(state).replace(' ', '-').toLatin1().constData())
                << theme << QString::fromLatin1(state) << false << "en" << QJsonObject {};
        QTest::addRow("breach-%s-detail", name) << theme << QStringLiteral("found") << true << "en" << QJsonObject {};
        // These rows hold the same data. screenshots tells them apart only by the tag's "-list",
        // "-list-10000" and "-end".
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
            // In these rows the language comes before the theme in the tag, for example
            // "breach-ar-light-long-date-list".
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
        // A 300-character title and a breach naming two thousand data classes, in the card, the row and
        // the breach's page, from the left and from the right.
        const QJsonObject longTitle { { "title",
            QStringLiteral("The Quillfeather Writers' Guild and Its Many Regional Chapters ").repeated(5).left(300) } };
        QJsonArray classes;
        // Every seventh class from index 1 is Passwords, which gives 286 of the 2000 entries,
        // spread through the list.
        for (int i = 0; i < 2000; ++i)
            classes.append(i % 7 == 1 ? QStringLiteral("Passwords") : QStringLiteral("Names"));
        const QJsonObject manyClasses { { "data_classes", classes } };
        for (const char *language : { "en", "ar" }) {
            QTest::addRow("breach-%s-%s-long-title", language, name)
                << theme << QStringLiteral("found") << false << language << longTitle;
            QTest::addRow("breach-%s-%s-long-title-list", language, name)
                << theme << QStringLiteral("found") << false << language << longTitle;
            QTest::addRow("breach-%s-%s-long-title-detail", language, name)
                << theme << QStringLiteral("found") << true << language << longTitle;
            QTest::addRow("breach-%s-%s-many-data-classes", language, name)
                << theme << QStringLiteral("found") << false << language << manyClasses;
            QTest::addRow("breach-%s-%s-many-data-classes-detail", language, name)
                << theme << QStringLiteral("found") << true << language << manyClasses;
        }
        QTest::addRow("breach-cs-%s-off", name) << theme << QStringLiteral("off") << false << "cs" << QJsonObject {};
        // "hostile description" is a state for showState. The "-end" row scrolls to the bottom of
        // that breach's page.
        QTest::addRow("breach-%s-detail-hostile-description", name)
            << theme << QStringLiteral("hostile description") << true << "en" << QJsonObject {};
        QTest::addRow("breach-%s-detail-hostile-description-end", name)
            << theme << QStringLiteral("hostile description") << true << "en" << QJsonObject {};
    }
}

void TestPageBreach::screenshots()
{
    // Grabbing the window needs a real display, so other platforms skip each row.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    QFETCH(int, theme);
    QFETCH(QString, state);
    QFETCH(bool, detail);
    QFETCH(QString, language);
    QFETCH(QJsonObject, first);
    // Theme and language are set before the page opens, so the page builds in them.
    m_session->settings()->update(QStringLiteral("theme"), theme);
    auto *languages
        = qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
    languages->setLanguage(language);
    const QByteArray tag = QTest::currentDataTag();
    const bool longList = tag.contains("-list-10000");
    openScannerPage();
    showState(state);
    // A row with a patch replaces fields of the first breach and waits until the scanner's next
    // breach holds the patch.
    if (!first.isEmpty()) {
        resetStandIn({ { "breach_first", first } });
        scanner()->refresh();
        // The scanner may bound a long text; a breach without a date has none.
        const auto holds = [&](const char *key) {
            const QVariant held = scanner()->nextToReview()[QLatin1String(key)];
            if (first.value(key).isArray())
                return held.toStringList().value(0) == first.value(key).toArray().first().toString();
            const QString patched = first.value(key).toString().left(40);
            return patched.isEmpty() ? held.toString().isEmpty() : held.toString().startsWith(patched);
        };
        // Only the one key the row patched is awaited, with the date checked before the title and
        // the title before the data classes.
        QTRY_VERIFY_WITH_TIMEOUT(first.contains("breach_date") ? holds("breach_date")
                : first.contains("title")                      ? holds("title")
                                                               : holds("data_classes"),
            waitMs);
    }
    if (detail)
        openDetail("Quillfeather");
    // Ends with "-list" only for the short-list rows, since the long-list tags end in "-10000" or
    // "-end".
    if (tag.endsWith("-list"))
        openList();
    if (longList)
        QVERIFY2(openLongList(10000), "the list of 10,000 breaches did not open");
    // Each shot shows its page from the top, wherever the tests before left it; the long list's
    // second shot its end.
    if (QQuickItem *flickable = m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"))) {
        // A ListView scrolls with positionViewAtEnd. Any other flickable is set to originY +
        // contentHeight − height, which puts its bottom edge at the view's bottom.
        if (tag.endsWith("-end") && flickable->inherits("QQuickListView"))
            QMetaObject::invokeMethod(flickable, "positionViewAtEnd");
        else if (tag.endsWith("-end"))
            flickable->setProperty("contentY",
                flickable->property("originY").toReal() + flickable->property("contentHeight").toReal()
                    - flickable->height());
        else
            flickable->setProperty("contentY", flickable->property("originY"));
        // A breach with thousands of data classes: where its chips end.
        if (QQuickItem *more = tag.contains("many-data-classes") ? child("breachMoreDataClasses") : nullptr) {
            auto *content = flickable->property("contentItem").value<QQuickItem *>();
            flickable->setProperty("contentY", qMax<qreal>(0, more->mapToItem(content, QPointF()).y() - 450));
        }
    }
    // A pause so the scroll and the language change are painted before the grab.
    QTest::qWait(400);
    const QImage image = m_session->harness().window()->grabWindow();
    const QString file = QStringLiteral("%1/page-%2.png").arg(m_artifacts, QTest::currentDataTag());
    QVERIFY2(image.save(file), qPrintable("cannot save " + file));
    // Returns to the scanner page so the next row starts from it.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    // Rows that changed the answers, by a long list, a patch or the hostile state, restore the
    // defaults so the rows that follow start from the same report.
    if (longList || !first.isEmpty() || state == "hostile description")
        resetStandIn({});
    // English again, because the next row sets its own language only after the page from this row
    // is gone.
    languages->setLanguage(QStringLiteral("en"));
}

int main(int argc, char **argv)
{
    // The application is built before the test object, which takes it as its constructor argument.
    MarluneApplication app(argc, argv);
    TestPageBreach test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagebreach.moc"
