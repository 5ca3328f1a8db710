/*
 * Grabs each intro story at 1, 3 and 8 seconds in the light and dark themes, saves the frame under
 * the artifacts folder, and checks that the story's picture really changes the band between logo
 * and caption. initTestCase starts one signed-out session through startForShots and holds the
 * stories still. Each row sets the theme, shows a story and pins its clock through pausedAt. It
 * then grabs the window a second time with storyScene hidden, and changedShare measures how much
 * of the band differs between the two grabs.
 */
#include "app/marluneapplication.h"
#include "core/applicationsettingsmodel.h"
#include "pagesession.h"
#include "shotfixture.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Used for the row tags; its seven entries also set how many stories each theme covers.
const QStringList storyNames = { "connect", "stealth", "locations", "threats", "breach", "devices", "since_2010" };

// Pixels of the band between the logo and the caption that differ between two frames.
double changedShare(const QImage &a, const QImage &b, const QRect &band)
{
    int changed = 0;
    // Samples every second pixel in both directions, so the divisor below is the sample count: a
    // band 352 by 200 gives 176 × 100 = 17,600 samples.
    for (int y = band.top(); y <= band.bottom(); y += 2) {
        for (int x = band.left(); x <= band.right(); x += 2) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // A sample counts as changed only when its red, green and blue differences sum to more
            // than 24.
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 24)
                ++changed;
        }
    }
    return changed / (band.width() / 2.0 * band.height() / 2.0);
}

} // namespace

// Screenshots of every story at 1, 3 and 8 s in both themes, under Xvfb, saved for review under
// the build folder; each must draw its picture into the band.
class TestStoriesRender : public QObject, private ShotFixture
{
    Q_OBJECT

public:
    explicit TestStoriesRender(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenshots_data();
    void screenshots();

private:
    QQuickItem *stories() const { return m_session->stories(); }
    QImage frame() { return m_session->harness().window()->grabWindow(); }

    MarluneApplication &m_app;
};

void TestStoriesRender::initTestCase()
{
    startForShots(m_app, false);
    // Returns early when startForShots left no session or has already failed the test, instead of
    // going on to use the session.
    if (!m_session || QTest::currentTestFailed())
        return;
    QVERIFY2(stories(), "the stories are not at the bottom of the stack");
    // Held still: each screenshot sets the story's time itself.
    stories()->setProperty("holding", true);
}

void TestStoriesRender::init()
{
    // Warnings from before the row are dropped, so cleanup sees only the ones this row raised.
    m_session->harness().takeWarnings();
}

void TestStoriesRender::cleanup()
{
    checkNoWarnings();
}

void TestStoriesRender::screenshots_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("story");
    QTest::addColumn<double>("time");
    // Theme 1 is light and 2 dark; 2 themes × 7 stories × 3 times give 42 rows.
    for (int theme : { 1, 2 }) {
        for (int story = 0; story < storyNames.size(); ++story) {
            for (double time : { 1.0, 3.0, 8.0 }) {
                // Gives tags such as "dark-5-breach-t3".
                const QString tag = QStringLiteral("%1-%2-%3-t%4")
                                        .arg(theme == 2 ? "dark" : "light")
                                        .arg(story + 1)
                                        .arg(storyNames[story])
                                        .arg(time);
                QTest::newRow(qPrintable(tag)) << theme << story << time;
            }
        }
    }
}

void TestStoriesRender::screenshots()
{
    QFETCH(int, theme);
    QFETCH(int, story);
    QFETCH(double, time);

    m_session->settings()->update(QStringLiteral("theme"), theme);
    QMetaObject::invokeMethod(stories(), "show", Q_ARG(QVariant, story));
    QVERIFY2(stories()->property("paused").toBool(), "the stories were meant to be held");
    // pausedAt lies 1000 ms per second of time after startedAt, and elapsed must read the same
    // seconds back, 8 for startedAt + 8000.
    stories()->setProperty("pausedAt", stories()->property("startedAt").toDouble() + 1000 * time);
    QCOMPARE(stories()->property("elapsed").toDouble(), time);
    // Let the caption settle the band and the theme reach every picture.
    QTest::qWait(150);
    QTRY_VERIFY2_WITH_TIMEOUT(PageSession::picturesIn(stories()), "the story's pictures did not come", 30000);

    const QImage image = frame();
    const QString file = QStringLiteral("%1/stories-%2.png").arg(m_artifacts, QTest::currentDataTag());
    QVERIFY2(image.save(file), qPrintable("cannot save " + file));

    // Hiding the scene and grabbing again gives the frame without the picture; the scene is shown
    // again at once so the following rows are unaffected.
    auto *scene = stories()->findChild<QQuickItem *>(QStringLiteral("storyScene"));
    scene->setVisible(false);
    const QImage bare = frame();
    scene->setVisible(true);
    // The band starts at x 24 and y 103, is 352 wide and runs down to the stories' bandBottom, so
    // a bandBottom of 303 gives a band 200 high.
    const QRect band(24, 103, 352, int(stories()->property("bandBottom").toDouble()) - 103);
    const double share = changedShare(image, bare, band);
    // At least 2 % of the samples must differ, or the picture counts as missing.
    QVERIFY2(share > 0.02, qPrintable(QStringLiteral("the drawing covers only %1 of its band").arg(share)));
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestStoriesRender test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storiesrender.moc"
