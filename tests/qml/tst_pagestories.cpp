/*
 * Drives the intro stories page in a real application window and checks its clock, its stepping,
 * its analytics events, the way to the login form and the values its drawings show. One
 * PageSession is started in initTestCase and kept for every case. While it starts, the image
 * decodes it logs and the font database changes it signals are recorded for later checks. Each
 * case drives the page through call(), mouse and key events or direct property writes, then reads
 * the page's index, elapsed and paused properties. The cases run in declaration order and build on
 * one another: the first expects the first story shown from the start, and the font case relies on
 * the first having shown every story.
 */
#include "app/marluneapplication.h"
#include "logcapture.h"
#include "pagesession.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QDate>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <utility>

namespace {

// The seven stories in the order their intro_story_viewed events must arrive; the tests use index
// 6 for the last one and 7 as the wrap-around modulus.
const QStringList storyNames = { "connect", "stealth", "locations", "threats", "breach", "devices", "since_2010" };

// The drawing a stories page shows now.
QQuickItem *sceneOf(QQuickItem *page)
{
    // Returns the QQuickItem held in the storyScene child's item property; the covered-page tests
    // expect it to be null while the drawing is not built.
    return page->findChild<QQuickItem *>(QStringLiteral("storyScene"))->property("item").value<QQuickItem *>();
}

// Items a Repeater makes are children in the visual tree only.
QQuickItem *visualChild(QQuickItem *item, const QString &objectName)
{
    // Depth-first search over childItems rather than findChild over the object tree, returning the
    // first match in pre-order, or null when no descendant has the name.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = visualChild(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

// The intro stories at the bottom of the real window: the clock, stepping by taps, swipes and keys,
// the analytics events, the way to the login form, and the numbers of the drawings.
class TestPageStories : public QObject
{
    Q_OBJECT

public:
    // Holds a reference only, so the application must outlive the test object, as it does in main.
    explicit TestPageStories(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest runs these slots in declaration order, and several rely on the window state the
    // earlier ones leave behind.
    void eachStoryIsReportedOnceInOrder();
    void theFirstStoryDecodesEachShieldOnceAtItsSize();
    void theMediumFaceComesWithTheStoriesThatUseIt();
    void nextAndPreviousAtTheEnds();
    void pointer_data();
    void pointer();
    void minimisedFreezesTheClock();
    void aRestingDrawingTicksSlowly();
    void theFirstStoryStartsTheWaveAsItConnects();
    void theLoginFormOpensOverTheStories_data();
    void theLoginFormOpensOverTheStories();
    void aCoveredStoryKeepsNoDrawing();
    void storyMath_data();
    void storyMath();
    void sinceNumbers_data();
    void sinceNumbers();
    void reducedMotionHoldsTheDrawingsButNotTheStories();
    void logoStandsOnTheReadingSide_data();
    void logoStandsOnTheReadingSide();
    void titlesBreakOnlyBetweenWords_data();
    void titlesBreakOnlyBetweenWords();

private:
    // Each of these reads the page again through the session, so they always see the current
    // stories item.
    QQuickItem *stories() const { return m_session->stories(); }
    int index() const { return stories()->property("index").toInt(); }
    double elapsed() const { return stories()->property("elapsed").toDouble(); }
    // A negative argument means the method is invoked with no argument, so negative values cannot
    // be passed through this helper.
    void call(const char *method, int argument = -1);
    QStringList reportedNames() const;
    QVariant evaluate(const QString &expression);

    MarluneApplication &m_app;
    std::unique_ptr<PageSession> m_session;
    // Qt's lines of the pictures decoded while the window started, and twice the shields' side then.
    QStringList m_startDecodes;
    int m_startShieldSide = 0;
    // Faces added to the font database while the window started.
    int m_startFontChanges = -1;
};

void TestPageStories::initTestCase()
{
    // The process is prepared before the session exists, and everything below runs against this
    // one session.
    PageSession::prepareProcess(m_app);
    m_session = std::make_unique<PageSession>();
    {
        // Collects log output only inside this block, so m_startDecodes holds nothing but the
        // lines from startup.
        LogCapture log;
        QSignalSpy fontChanges(qGuiApp, &QGuiApplication::fontDatabaseChanged);
        // Turns on Qt Quick's image debug category so each QImageReader decode logs a line with
        // its requested size; the rules are cleared again right after startup so later cases do
        // not log these lines.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.quick.image.debug=true"));
        // Short-circuits on the first failure, and waits up to 30 s for the first story's pictures
        // before the decode lines are taken.
        const bool started = m_session->start(false) && stories()
            && QTest::qWaitFor([this] { return PageSession::picturesIn(stories()); }, 30000);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(started, "the window or the account API stand-in did not start, or its pictures did not come");
        m_startDecodes = log.lines().filter(QStringLiteral("QImageReader size"));
        // The shields are 230 design units wide; scaled by the page and doubled, a sceneScale of
        // 0.5 gives 2 × 230 × 0.5 = 230 pixels.
        m_startShieldSide = qRound(2 * 230 * stories()->property("sceneScale").toDouble());
        m_startFontChanges = int(fontChanges.count());
    }
    QVERIFY2(stories(), "the stories are not at the bottom of the stack");
    QCOMPARE(m_session->currentPath(), m_session->storiesPath());
}

void TestPageStories::init()
{
    // Drops warnings from before this case, so cleanup fails only on what this case produced.
    m_session->harness().takeWarnings();
}

void TestPageStories::cleanup()
{
    // Restores the locale that sinceNumbers changes, before the check below, so a warning failure
    // cannot leave the wrong locale for the next case.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestPageStories::call(const char *method, int argument)
{
    // The argument is wrapped in a QVariant because the page's QML methods take untyped
    // parameters.
    if (argument >= 0)
        QMetaObject::invokeMethod(stories(), method, Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(stories(), method);
    // Reports are made once the change has settled.
    QCoreApplication::processEvents();
}

// Rebuilds the reported story names from the events, checking that their 1-based index fields
// count up one by one without gaps or repeats.
QStringList TestPageStories::reportedNames() const
{
    QStringList names;
    const QList<QJsonObject> events = m_session->events(QStringLiteral("intro_story_viewed"));
    for (int i = 0; i < events.size(); ++i) {
        if (events[i]["index"].toInt() != names.size() + 1)
            return { QStringLiteral("event %1 has index %2").arg(i).arg(events[i]["index"].toInt()) };
        names.append(events[i]["story"].toString());
    }
    return names;
}

// Evaluates a JavaScript expression by compiling a tiny QML object whose value property is bound
// to it; an invalid QVariant comes back when compilation fails.
QVariant TestPageStories::evaluate(const QString &expression)
{
    QQmlComponent component(m_session->harness().engine());
    // The URL places the component among the Controls QML files, so the relative import of
    // storyMath.js resolves against that directory.
    component.setData(
        QStringLiteral("import QtQuick\nimport \"storyMath.js\" as StoryMath\nQtObject { property var value: %1 }")
            .arg(expression)
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/ui/qml/Controls/expression.qml")));
    // The object is deleted on return; only the copied property value leaves this function.
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning() << component.errorString();
        return {};
    }
    return object->property("value");
}

// The first case: the window was loaded without credentials and shows the first story.
void TestPageStories::eachStoryIsReportedOnceInOrder()
{
    // Waits for the first story's event, which the window produced at startup without any
    // stepping.
    QTRY_COMPARE(reportedNames(), QStringList { storyNames.first() });
    // Two turns of the loop: each story once, in order, however often it comes up again.
    for (int step = 0; step < 2 * storyNames.size(); ++step)
        call("next");
    QTRY_COMPARE(reportedNames(), storyNames);
    // Fourteen nexts over seven stories wrap exactly twice, landing back on the first.
    QCOMPARE(index(), 0);
}

// The shields are the first story's largest pictures: each is decoded once as the window starts,
// at twice the side it is drawn at, not first at the design canvas's scale and again at the page's.
// The cut-out middle is drawn from the whole picture, decoded at its own size.
void TestPageStories::theFirstStoryDecodesEachShieldOnceAtItsSize()
{
    // Captures the shield file name and the width and height of the requested scaled size from
    // each decode line.
    const QRegularExpression decode(
        QStringLiteral(R"re(/images/(image-connection-status-\w+\.png)"\).*scSize QSize\((-?\d+), (-?\d+)\))re"));
    QStringList decoded;
    for (const QString &line : std::as_const(m_startDecodes)) {
        const QRegularExpressionMatch match = decode.match(line);
        // Lines with a negative width are decodes with no requested size, and are left out.
        if (match.hasMatch() && match.captured(2).toInt() >= 0)
            decoded << match.captured(1) + QStringLiteral(" at %1 x %2").arg(match.captured(2), match.captured(3));
    }
    // Sorting makes the check independent of decode order; exactly two entries are expected, one
    // per shield, both at the doubled side.
    decoded.sort();
    const QString atSide = QStringLiteral(" at %1 x %1").arg(m_startShieldSide);
    const QStringList once { "image-connection-status-connected.png" + atSide,
        "image-connection-status-disconnected.png" + atSide };
    // On failure, every captured decode line is printed so the extra or wrongly sized decodes can
    // be seen.
    QVERIFY2(decoded == once, qPrintable(m_startDecodes.join(u'\n')));
}

// A face added while the window starts has every text laid out anew and the glyph caches rebuilt
// before the first frame: the medium face, which the first story does not use, comes with the
// drawings that do (the first case has shown them all).
void TestPageStories::theMediumFaceComesWithTheStoriesThatUseIt()
{
    // No fontDatabaseChanged signal may have been seen while the window started, yet by now Oswald
    // must offer a Medium style.
    QCOMPARE(m_startFontChanges, 0);
    QVERIFY2(QFontDatabase::styles(QStringLiteral("Oswald")).contains(QStringLiteral("Medium")),
        qPrintable(QFontDatabase::styles(QStringLiteral("Oswald")).join(u',')));
}

void TestPageStories::nextAndPreviousAtTheEnds()
{
    // From the last story, next wraps to the first, and the first story must then actually play
    // rather than stand still.
    call("show", 6);
    call("next");
    QCOMPARE(index(), 0);
    QTRY_VERIFY2(elapsed() > 0.2, "the first story does not play after the last");
    call("previous");
    QCOMPARE(index(), 0);
    // Previous on the first story keeps index 0 but resets its clock to near zero.
    QVERIFY2(elapsed() < 0.15, "previous on the first story restarts it");
    // An index past the end is clamped to the last story, 6.
    call("show", 99);
    QCOMPARE(index(), 6);
}

void TestPageStories::pointer_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("step");
    // Horizontal swipe threshold: a 50 px move counts as a tap-free release that only unpauses,
    // while 51 px steps forward.
    QTest::newRow("swipe left of 50 px only ends the pause") << QPoint(250, 300) << QPoint(200, 300) << 0 << 0;
    QTest::newRow("swipe left of 51 px goes on") << QPoint(250, 300) << QPoint(199, 300) << 0 << 1;
    // An 80 px move right with 10 px down is mostly horizontal and steps back.
    QTest::newRow("swipe right goes back") << QPoint(150, 300) << QPoint(230, 310) << 0 << -1;
    // 60 px left but 80 px down is mostly vertical, so nothing changes.
    QTest::newRow("mostly vertical drag does nothing") << QPoint(200, 200) << QPoint(140, 280) << 0 << 0;
    // The tap zones split between x = 125 and x = 140 in this window; a 5 px wobble still counts
    // as a tap.
    QTest::newRow("tap on the right two thirds goes on") << QPoint(140, 300) << QPoint(140, 300) << 0 << 1;
    QTest::newRow("tap in the left third goes back") << QPoint(120, 300) << QPoint(125, 305) << 0 << -1;
    // A press held for 400 ms is treated as a pause, so its release steps nowhere even without
    // movement.
    QTest::newRow("press held 0.4 s only ends the pause") << QPoint(300, 300) << QPoint(300, 300) << 400 << 0;
}

void TestPageStories::pointer()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, heldMs);
    QFETCH(int, step);

    // Starting on story 3 keeps both a step back (2) and a step forward (4) inside the range.
    call("show", 3);
    QQuickWindow *window = m_session->harness().window();
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    QVERIFY2(stories()->property("paused").toBool(), "a held press pauses the story");
    // The clock must stand still for the whole press, held or not.
    const double frozen = elapsed();
    if (heldMs > 0)
        QTest::qWait(heldMs);
    QCOMPARE(elapsed(), frozen);
    QTest::mouseRelease(window, Qt::LeftButton, {}, release);
    QCOMPARE(index(), 3 + step);
    QVERIFY2(!stories()->property("paused").toBool(), "the release ends the pause");
}

// Minimising must stop both the per-frame driver and the slow tick, freeze elapsed, and keep the
// index; restoring must resume near the frozen time.
void TestPageStories::minimisedFreezesTheClock()
{
    // The stealth story moves to its end, on every frame.
    call("show", 1);
    QTRY_VERIFY(elapsed() > 0.2);
    QQuickWindow *window = m_session->harness().window();
    QObject *frames = stories()->findChild<QObject *>(QStringLiteral("storyFrames"));
    QObject *ticks = stories()->findChild<QObject *>(QStringLiteral("storyTicks"));
    QVERIFY(frames && ticks);
    QVERIFY(frames->property("running").toBool());
    window->showMinimized();
    QTRY_VERIFY2(stories()->property("paused").toBool(), "a minimised window pauses the stories");
    QVERIFY2(!frames->property("running").toBool() && !ticks->property("running").toBool(),
        "the clock runs in a minimised window");
    const double frozen = elapsed();
    QTest::qWait(300);
    QCOMPARE(elapsed(), frozen);
    QCOMPARE(index(), 1);

    window->showNormal();
    // Activating after showNormal lets the window report it is in use again, which ends the pause.
    window->requestActivate();
    QTRY_VERIFY(!stories()->property("paused").toBool());
    QVERIFY2(frames->property("running").toBool(), "the frames did not come back");
    // A restart from zero would fail this too, since elapsed was above 0.2 when frozen.
    QVERIFY2(elapsed() - frozen < 0.2, "the story did not continue where it stood");
}

void TestPageStories::aRestingDrawingTicksSlowly()
{
    QObject *frames = stories()->findChild<QObject *>(QStringLiteral("storyFrames"));
    QObject *ticks = stories()->findChild<QObject *>(QStringLiteral("storyTicks"));
    // The flags are all in after 1.3 s and only turn slowly from then on.
    call("show", 2);
    // Moving startedAt 6000 ms back puts the story six seconds in, well past the 1.3 s after which
    // its drawing rests.
    stories()->setProperty("startedAt", stories()->property("startedAt").toDouble() - 6000);
    QTRY_VERIFY(stories()->property("resting").toBool());
    // At rest only the slow tick drives the clock; the per-frame driver stops.
    QVERIFY(!frames->property("running").toBool());
    QVERIFY(ticks->property("running").toBool());
    // With an eight-second story and six already gone, the step to story 3 comes within about 2 s,
    // inside the 3 s limit.
    QTRY_COMPARE_WITH_TIMEOUT(index(), 3, 3000);
    QVERIFY2(frames->property("running").toBool(), "the next story starts on every frame again");
}

void TestPageStories::theFirstStoryStartsTheWaveAsItConnects()
{
    // The wave is a separate item whose running property the first story switches on.
    QQuickItem *wave = stories()->findChild<QQuickItem *>(QStringLiteral("storyWave"));
    QVERIFY(wave);
    call("show", 1);
    // The wave may still be running from the first story; it must stop within 4 s once another
    // story shows.
    QTRY_VERIFY_WITH_TIMEOUT(!wave->property("running").toBool(), 4000);
    // Another story passing 2.6 s starts nothing.
    stories()->setProperty("startedAt", stories()->property("startedAt").toDouble() - 2700);
    QTRY_VERIFY(elapsed() > 2.7);
    QVERIFY(!wave->property("running").toBool());

    call("show", 0);
    // 2500 ms puts the first story just before 2.6 s, so the wave must start as the clock crosses
    // that point, never earlier.
    stories()->setProperty("startedAt", stories()->property("startedAt").toDouble() - 2500);
    QTRY_VERIFY2(wave->property("running").toBool(), "the shield connected without the wave");
    QVERIFY(elapsed() >= 2.6);
}

void TestPageStories::theLoginFormOpensOverTheStories_data()
{
    QTest::addColumn<QString>("way");
    // Each row opens the login form one way: the button, the main Return key or the keypad Enter.
    QTest::newRow("existing user?") << "existingUserButton";
    QTest::newRow("Return") << "Return";
    QTest::newRow("Enter") << "Enter";
}

void TestPageStories::theLoginFormOpensOverTheStories()
{
    QFETCH(QString, way);
    // Needs the stories on top, which the earlier cases leave behind.
    QCOMPARE(m_session->currentPath(), m_session->storiesPath());
    if (way == QLatin1String("existingUserButton"))
        m_session->click(stories()->findChild<QQuickItem *>(way));
    else
        QTest::keyClick(m_session->harness().window(), way == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Enter);

    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageLogin));
    QTRY_VERIFY(m_session->settled());
    // The login page is pushed over the stories, not in place of them, so the stack holds two
    // pages.
    QCOMPARE(m_session->stack()->property("depth").toInt(), 2);
    QVERIFY2(stories()->property("paused").toBool(), "the covered stories play on");
    // The keys of the stories belong to them alone: Right on the login form does not step them.
    const int covered = index();
    QTest::keyClick(m_session->harness().window(), Qt::Key_Right);
    QCOMPARE(index(), covered);

    QTest::keyClick(m_session->harness().window(), Qt::Key_Escape);
    QTRY_COMPARE(m_session->currentPath(), m_session->storiesPath());
    QTRY_VERIFY(m_session->settled());
    QTRY_VERIFY2(!stories()->property("paused").toBool(), "the uncovered stories do not play");
    QTest::keyClick(m_session->harness().window(), Qt::Key_Right);
    // After Escape pops the form, Right steps the stories again, wrapping from 6 to 0 through the
    // modulus.
    QCOMPARE(index(), (covered + 1) % 7);
}

// The pages stacked over the stories hold no picture of them; uncovered, the drawing is built
// again where the page puts it and follows the story's clock.
void TestPageStories::aCoveredStoryKeepsNoDrawing()
{
    QCOMPARE(m_session->currentPath(), m_session->storiesPath());
    // The ground is a second drawn layer, built and dropped together with the scene.
    QQuickItem *ground = stories()->findChild<QQuickItem *>(QStringLiteral("storyGround"));
    QVERIFY(ground);
    QVERIFY(sceneOf(stories()));
    QVERIFY(ground->property("item").value<QQuickItem *>());

    // With the login form pushed over it, the page must drop both its scene and its ground at
    // once.
    QVERIFY(m_session->backToLogin());
    QCOMPARE(sceneOf(stories()), nullptr);
    QCOMPARE(ground->property("item").value<QQuickItem *>(), nullptr);

    QTest::keyClick(m_session->harness().window(), Qt::Key_Escape);
    QTRY_COMPARE(m_session->currentPath(), m_session->storiesPath());
    QTRY_VERIFY(m_session->settled());
    QQuickItem *scene = sceneOf(stories());
    QVERIFY2(scene, "the uncovered stories show no drawing");
    QVERIFY(ground->property("item").value<QQuickItem *>());
    // Pairs each scene property with the page property it must equal once rebuilt.
    const QList<std::pair<const char *, const char *>> placed
        = { { "s", "sceneScale" }, { "cx", "sceneX" }, { "cy", "sceneY" }, { "sceneWidth", "sceneWidth" } };
    for (const auto &[sceneProperty, pageProperty] : placed)
        QCOMPARE(scene->property(sceneProperty).toDouble(), stories()->property(pageProperty).toDouble());
    // Waits for the rebuilt drawing's time to move, then checks it equals the page's elapsed, so
    // the drawing reads the story's clock.
    QTRY_VERIFY(scene->property("time").toDouble() > 0);
    QCOMPARE(scene->property("time").toDouble(), stories()->property("elapsed").toDouble());
}

void TestPageStories::storyMath_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");
    // A story lasts eight seconds, the same figure the timing cases use.
    QTest::newRow("duration") << "StoryMath.duration" << QVariant(8);
    QTest::newRow("ramp before its start") << "StoryMath.ramp(0.5, 1, 2)" << QVariant(0.0);
    // ramp eases rather than running linearly: at a quarter of the way, 3x² − 2x³ with x = 0.25
    // gives 0.1875 − 0.03125 = 0.15625.
    QTest::newRow("ramp at a quarter") << "StoryMath.ramp(1.25, 1, 2)" << QVariant(0.15625);
    QTest::newRow("ramp half way") << "StoryMath.ramp(1.5, 1, 2)" << QVariant(0.5);
    QTest::newRow("ramp after its end") << "StoryMath.ramp(3, 1, 2)" << QVariant(1.0);
    // A ramp whose start equals its end acts as a step: 0 before that point, 1 from it on.
    QTest::newRow("empty ramp before its end") << "StoryMath.ramp(0.99, 1, 1)" << QVariant(0);
    QTest::newRow("empty ramp at its end") << "StoryMath.ramp(1, 1, 1)" << QVariant(1);
    // A ramp whose start lies after its end yields 1 here.
    QTest::newRow("reversed ramp") << "StoryMath.ramp(1.5, 2, 1)" << QVariant(1);
    // flash(t, hit) is already at 0.5 at the hit, peaks 0.04 s later, is back at 0.5 at 0.245 s
    // and gone by 0.45 s, and is 0 before the hit.
    QTest::newRow("flash rising at the hit") << "StoryMath.flash(2, 2)" << QVariant(0.5);
    QTest::newRow("flash at its peak") << "StoryMath.flash(2.04, 2)" << QVariant(1.0);
    QTest::newRow("flash before the hit") << "StoryMath.flash(1.9, 2)" << QVariant(0.0);
    QTest::newRow("flash fading") << "StoryMath.flash(2.245, 2)" << QVariant(0.5);
    QTest::newRow("flash gone") << "StoryMath.flash(2.45, 2)" << QVariant(0.0);
    QTest::newRow("clamp low") << "StoryMath.clamp(-3, 0, 6)" << QVariant(0);
    QTest::newRow("clamp high") << "StoryMath.clamp(9, 0, 6)" << QVariant(6);
    // The grouping separator comes from the default locale, which cleanup resets to US English,
    // hence the commas.
    QTest::newRow("number grouped") << "StoryMath.number(1000000, true)" << QVariant("1,000,000");
    // Without grouping the number is rounded to a whole, 1234567.6 giving 1234568.
    QTest::newRow("number ungrouped") << "StoryMath.number(1234567.6, false)" << QVariant("1234568");
}

void TestPageStories::storyMath()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    const QVariant value = evaluate(expression);
    // String results are compared as text; numbers are compared within 1e-9, so an integer and a
    // double result both match.
    if (expected.typeId() == QMetaType::QString)
        QCOMPARE(value.toString(), expected.toString());
    else
        QVERIFY2(qAbs(value.toDouble() - expected.toDouble()) < 1e-9,
            qPrintable(QStringLiteral("%1 gives %2").arg(expression, value.toString())));
}

void TestPageStories::sinceNumbers_data()
{
    // The expected final year is never earlier than 2010, even on a clock set before then.
    const QString thisYear = QString::number(qMax(2010, QDate::currentDate().year()));
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("count");
    QTest::newRow("the start") << "en_US" << 0.0 << "2010"
                               << "0";
    // An empty year leaves the year unchecked for this row.
    QTest::newRow("half way") << "en_US" << 2.0 << ""
                              << "250,000";
    QTest::newRow("the end") << "en_US" << 8.0 << thisYear << "1,000,000";
    // German groups with dots, while the year keeps no separator.
    QTest::newRow("German groups four digits, but not the year") << "de_DE" << 8.0 << thisYear << "1.000.000";
}

void TestPageStories::sinceNumbers()
{
    QFETCH(QString, locale);
    QFETCH(double, time);
    QFETCH(QString, year);
    QFETCH(QString, count);
    QLocale::setDefault(QLocale(locale));

    // A new drawing, in the new locale.
    call("show", 5);
    // Showing another story first forces the last story's drawing to be built again under the
    // locale just set.
    call("show", 6);
    QQuickItem *scene = sceneOf(stories());
    QVERIFY(scene);
    // The drawing is a function of its time alone.
    QQmlProperty::write(scene, QStringLiteral("time"), time);
    if (!year.isEmpty())
        QCOMPARE(scene->property("yearText").toString(), year);
    QCOMPARE(scene->property("countText").toString(), count);
    QQuickItem *plus = visualChild(scene, QStringLiteral("countPlus"));
    QVERIFY(plus);
    // The plus sign shows from 3.8 s on and is hidden before, so it is off at 0 and 2 s and on at
    // 8 s.
    QCOMPARE(plus->opacity(), time >= 3.8 ? 1.0 : 0.0);
}

void TestPageStories::reducedMotionHoldsTheDrawingsButNotTheStories()
{
    // A page of its own under a desktop without animations.
    PageController still([] { return std::optional<bool>(false); });
    QVERIFY(still.reduceMotion());
    // A child context overrides PageController for this one window only, leaving the main window's
    // page untouched.
    QQmlContext context(m_session->harness().engine()->rootContext());
    context.setContextProperty(QStringLiteral("PageController"), &still);
    QQmlComponent component(m_session->harness().engine());
    // The URL places the component among the Pages QML files so that PageStories resolves from
    // there.
    component.setData("import QtQuick\nWindow { width: 400; height: 700; visible: true\n"
                      " PageStories { objectName: 'stories'; anchors.fill: parent } }",
        QUrl(QStringLiteral("qrc:/ui/qml/Pages/reducedmotion.qml")));
    // Declared after the context and component, the window is destroyed first when the case ends.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create(&context)));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *page = window->findChild<QQuickItem *>(QStringLiteral("stories"));
    QVERIFY(page);
    QVERIFY2(!page->findChild<QObject *>(QStringLiteral("storyFrames"))->property("running").toBool(),
        "frames run under reduced motion");

    // The last story stands at its final numbers from its first moment.
    QMetaObject::invokeMethod(page, "show", Q_ARG(QVariant, 6));
    QQuickItem *scene = sceneOf(page);
    // Under reduced motion the last story's count stands at its final value from time zero.
    QCOMPARE(scene->property("countText").toString(), QStringLiteral("1,000,000"));
    // The stories still go on after their eight seconds.
    page->setProperty("startedAt", page->property("startedAt").toDouble() - 7900);
    QTRY_COMPARE_WITH_TIMEOUT(page->property("index").toInt(), 0, 2000);
    // The flags stand still and are all there at once.
    QMetaObject::invokeMethod(page, "show", Q_ARG(QVariant, 2));
    scene = sceneOf(page);
    QQuickItem *flag = visualChild(scene, QStringLiteral("flag_Norway"));
    QVERIFY(flag);
    // The band follows the new caption once it is laid out.
    QTest::qWait(100);
    // A flag's position taken now must still hold 300 ms later, and at full opacity.
    const QPointF place = flag->position();
    QCOMPARE(flag->opacity(), 1.0);
    QTest::qWait(300);
    QCOMPARE(flag->position(), place);
}

void TestPageStories::logoStandsOnTheReadingSide_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("onTheRight");
    QTest::newRow("English") << "en" << false;
    QTest::newRow("Arabic") << "ar" << true;
    QTest::newRow("Persian") << "fa" << true;
}

// The logo stands above the caption's first line: on the right where the stories read from there.
void TestPageStories::logoStandsOnTheReadingSide()
{
    QFETCH(QString, code);
    QFETCH(bool, onTheRight);
    // The language controller is the object exposed to QML as AppLanguage.
    auto *language
        = qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
    language->setLanguage(code);
    QQuickItem *logo = stories()->findChild<QQuickItem *>(QStringLiteral("storyLogo"));
    QVERIFY(logo);
    // Both rectangles are mapped to scene coordinates so their edges can be compared directly.
    const QRectF shown = logo->mapRectToScene(QRectF(0, 0, logo->width(), logo->height()));
    const QRectF page = stories()->mapRectToScene(QRectF(0, 0, stories()->width(), stories()->height()));
    // The gap is taken from the edge the text reads from: the right edge for the right-to-left
    // rows, the left edge otherwise.
    const qreal gap = onTheRight ? page.right() - shown.right() : shown.left() - page.left();
    const qreal margin = stories()->property("margin").toReal();
    // English is restored before the check so a failure does not leave the other languages' layout
    // for later cases.
    language->setLanguage(QStringLiteral("en"));
    QVERIFY2(qAbs(gap - margin) < 0.5,
        qPrintable(QStringLiteral("the logo spans %1 to %2 on a page from %3 to %4")
                       .arg(shown.left())
                       .arg(shown.right())
                       .arg(page.left())
                       .arg(page.right())));
}

void TestPageStories::titlesBreakOnlyBetweenWords_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    // Written without spaces: its catalogue marks where a title's words meet.
    QTest::newRow("Japanese") << "ja";
}

// A story title's lines end where a word does, laid out as the title lays them out.
void TestPageStories::titlesBreakOnlyBetweenWords()
{
    QFETCH(QString, code);
    auto *language
        = qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
    language->setLanguage(code);
    QQuickItem *title = stories()->findChild<QQuickItem *>(QStringLiteral("storyTitle"));
    QVERIFY(title);
    QStringList broken;
    int wrapped = 0;
    // Loops over every story the page holds, not the fixed list of seven.
    const int count = int(stories()->property("stories").toList().size());
    for (int story = 0; story < count; ++story) {
        call("show", story);
        const QString text = title->property("text").toString();
        // Lays the title text out again with the title's own font and width and word wrapping, to
        // see where each line ends.
        QTextLayout layout(text, title->property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(title->width());
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // The line count must match the title's own, so the check really reproduces the title's
        // layout.
        QCOMPARE(lines.size(), title->property("lineCount").toInt());
        // At least one title must wrap, or the break check below would prove nothing.
        wrapped += lines.size() > 1 ? 1 : 0;
        for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
            const QChar end = lines.at(line).back();
            // Every line but the last must end in whitespace or U+200B, the zero-width space that
            // marks a word boundary in scripts written without spaces.
            if (!end.isSpace() && end != QChar(0x200B)) {
                // The failing title is reported with its lines joined by slashes and the U+2060
                // word joiners removed so it reads plainly.
                broken << lines.join(QLatin1String(" / ")).remove(QChar(0x2060));
                break;
            }
        }
    }
    language->setLanguage(QStringLiteral("en"));
    QVERIFY2(wrapped > 0, "no title took two lines");
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String(", "))));
}

int main(int argc, char **argv)
{
    // The application object is created before the test object that refers to it, and outlives it.
    MarluneApplication app(argc, argv);
    TestPageStories test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagestories.moc"
