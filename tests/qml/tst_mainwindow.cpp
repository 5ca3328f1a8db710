/*
 * Drives the application's main QML window through QmlHarness and checks its fixed shell, the page
 * stack rules, the window buttons, the theme shortcut, the tray recents and closing. initTestCase
 * loads main.qml once and samples the confetti before the event loop has run. Every test then
 * shares that one window and stack. init drops older warnings, and cleanup fails any test that
 * raised a QML warning of its own. Qt runs the slots in declared order, so the stories and
 * start-page checks see the untouched start page, and the later stack tests clear it first and
 * push the three test pages.
 */
#include "app/marluneapplication.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "qmlharness.h"
#include "ui/pagecontroller.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each test page's objectName is expected to equal its path, which goToPagePopsBackToAStackedPage
// and pushWithoutTransition compare against.
const QString pageA = QStringLiteral("qrc:/tests/qml/pages/PageA.qml");
const QString pageB = QStringLiteral("qrc:/tests/qml/pages/PageB.qml");
// Its top counts as dark ground, which windowButtonsFollowThePageTop needs to turn the window
// buttons light.
const QString pageDarkTop = QStringLiteral("qrc:/tests/qml/pages/PageDarkTop.qml");

// The shared libraries the process has loaded so far.
QByteArray mappedFiles()
{
    // Linux only; an unreadable file yields an empty array, which callers tell apart by looking
    // for libQt6Quick.so.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

// The window and the start page, loaded offscreen with the real controllers; any QML warning fails.
class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    // Holds a reference, so the application must outlive the test, as it does in main.
    explicit TestMainWindow(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowShell();
    // Before any other test loads a page of its own.
    void theStoriesLoadNoModuleTheyDoNotShow_data();
    void theStoriesLoadNoModuleTheyDoNotShow();
    void theConfettiComesAfterTheFirstFrame();
    void startPageWithoutStoredCredentials();
    void goToPagePopsBackToAStackedPage();
    void goToLoginPopsToTheBottom();
    void pushWithoutTransition();
    void windowButtonsFollowThePageTop();
    void closeButtonHoverAndMinimise();
    void themeShortcut_data();
    void themeShortcut();
    void recentsFromTheQml();
    void closingWithoutTrayQuits();

private:
    // Looked up by objectName on every call, so it always reflects the current stack item.
    QQuickItem *stack() const { return m_harness->item(QStringLiteral("pageStack")); }
    int depth() const { return stack()->property("depth").toInt(); }
    QQuickItem *stackedPage(int index) const;
    void showPage(const QString &path, bool slide = true);
    void clearStack();

    MarluneApplication &m_app;
    // Created in initTestCase and shared by every test; null before that.
    std::unique_ptr<QmlHarness> m_harness;
    // Whether the confetti was built when the window had drawn nothing yet.
    bool m_confettiBeforeAnyFrame = true;
};

void TestMainWindow::initTestCase()
{
    // Types are registered before the harness exists so that loading main.qml can resolve them.
    m_app.registerQmlTypes();
    m_harness = std::make_unique<QmlHarness>();
    const bool loaded = m_harness->load();
    // The load's warnings are taken here so that init does not discard them before they are
    // checked below.
    const QStringList warnings = m_harness->takeWarnings();
    QVERIFY2(loaded, "main.qml yields no window");
    // The load returns before the event loop has run, so before any frame.
    m_confettiBeforeAnyFrame = m_harness->item("loginConfetti")->property("item").value<QObject *>() != nullptr;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestMainWindow::init()
{
    // Drops warnings left by initTestCase or an earlier test, so each test is judged only on its
    // own run.
    m_harness->takeWarnings();
}

void TestMainWindow::cleanup()
{
    // Runs after every test function and data row, including failed ones.
    const QStringList warnings = m_harness->takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QQuickItem *TestMainWindow::stackedPage(int index) const
{
    QQuickItem *page = nullptr;
    // The stack's get(index) is called through the meta-object; page stays nullptr if the call
    // cannot be made.
    QMetaObject::invokeMethod(stack(), "get", Q_RETURN_ARG(QQuickItem *, page), Q_ARG(int, index));
    return page;
}

// The stack rules of goToPage, run for a path of the test's own pages.
void TestMainWindow::showPage(const QString &path, bool slide)
{
    QObject *start = m_harness->item(QStringLiteral("pageStart"));
    // QML functions take untyped arguments, so both are passed as QVariant.
    QMetaObject::invokeMethod(start, "showPage", Q_ARG(QVariant, path), Q_ARG(QVariant, slide));
    // Waits for the transition to end, so the caller reads a settled depth and top.
    QTRY_VERIFY2(!stack()->property("busy").toBool(), "the stack did not settle");
}

void TestMainWindow::clearStack()
{
    // Tests that shape the stack call this first, so they start from empty whatever earlier tests
    // left.
    QMetaObject::invokeMethod(stack(), "clear");
}

void TestMainWindow::windowShell()
{
    QQuickWindow *window = m_harness->window();
    QCOMPARE(window->objectName(), QStringLiteral("mainWindow"));
    QCOMPARE(window->title(), QStringLiteral("Marlune"));
    // Size, minimum and maximum are all 400 by 700, so the window cannot be resized.
    QCOMPARE(window->size(), QSize(400, 700));
    QCOMPARE(window->minimumSize(), QSize(400, 700));
    QCOMPARE(window->maximumSize(), QSize(400, 700));
    const Qt::WindowFlags flags = window->flags();
    QVERIFY2(flags.testFlag(Qt::FramelessWindowHint), "the window has a native frame");
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint) && flags.testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(window->color(), QColor(Qt::transparent));
    QCOMPARE(window->property("cornerRadius").toInt(), 10);
    QVERIFY2(m_harness->item("pageStart") && m_harness->item("minimizeButton") && m_harness->item("closeButton"),
        "the start page or a window button is missing");
}

void TestMainWindow::startPageWithoutStoredCredentials()
{
    // Without credentials the intro stories are the only page, and no login page waits over them.
    QCOMPARE(depth(), 1);
    // Stacked pages carry their source URL as objectName.
    QCOMPARE(stackedPage(0)->objectName(), QStringLiteral("qrc:/ui/qml/Pages/PageStories.qml"));
    // They start once the window is on the screen.
    QTRY_VERIFY2(!stackedPage(0)->property("paused").toBool(), "the stories play when nothing covers them");
    QCOMPARE(m_harness->item("pageStart")->property("pathToCountryFlags").toString(),
        QStringLiteral("qrc:/images/countryFlags/"));
}

void TestMainWindow::theStoriesLoadNoModuleTheyDoNotShow_data()
{
    // The folder of the module's plugin, which its first import maps into the process.
    QTest::addColumn<QByteArray>("plugin");
    // Each row is a path fragment looked for in the process's memory map.
    QTest::newRow("the styled controls") << QByteArray("/qml/QtQuick/Controls/");
    // The page stack comes alone; the other templates register a hundred controls on import.
    QTest::newRow("the templates") << QByteArray("/qml/QtQuick/Templates/");
    // Only a busy button draws a shape.
    QTest::newRow("the shapes") << QByteArray("/qml/QtQuick/Shapes/");
}

// The first page waits for every module it imports: the modules only later pages use come with them.
void TestMainWindow::theStoriesLoadNoModuleTheyDoNotShow()
{
    QFETCH(QByteArray, plugin);
    // The stories playing shows the start page has finished loading, so its imports are all mapped
    // by now.
    QTRY_VERIFY2(!stackedPage(0)->property("paused").toBool(), "the stories do not play");
    const QByteArray maps = mappedFiles();
    // A map without the Quick library means it was not read, which would make the next check pass
    // vacuously.
    QVERIFY2(maps.contains("libQt6Quick.so"), "the process maps cannot be read");
    QVERIFY2(!maps.contains(plugin), qPrintable("the stories loaded " + plugin));
}

void TestMainWindow::theConfettiComesAfterTheFirstFrame()
{
    // Set in initTestCase, before the event loop drew anything.
    QVERIFY2(!m_confettiBeforeAnyFrame, "the confetti was built before the first frame");
    QQuickItem *confetti = m_harness->item("loginConfetti");
    QTRY_VERIFY2(confetti->property("item").value<QObject *>(), "the confetti was not built after the first frame");
    // The confetti is built but its burst property is still unset.
    QVERIFY(confetti->property("burst").isNull());
}

void TestMainWindow::goToPagePopsBackToAStackedPage()
{
    clearStack();
    showPage(pageA);
    showPage(pageB);
    QQuickItem *b = stackedPage(1);
    showPage(pageDarkTop);
    // Stack is A, B, DarkTop.
    QCOMPARE(depth(), 3);

    // Asking for B, which is already stacked, pops DarkTop off instead of pushing: depth goes from
    // 3 to 2.
    showPage(pageB);
    QCOMPARE(depth(), 2);
    QVERIFY2(stackedPage(1) == b, "the stacked page must come back, not a second instance");
    QCOMPARE(b->objectName(), pageB);

    // B is already on top, so depth stays 2 and the same item remains.
    showPage(pageB);
    QVERIFY2(depth() == 2 && stackedPage(1) == b, "asking for the page on top changes nothing");
}

void TestMainWindow::goToLoginPopsToTheBottom()
{
    clearStack();
    showPage(pageA);
    QQuickItem *bottom = stackedPage(0);
    showPage(pageB);
    showPage(pageDarkTop);

    // Emitted directly, as the controller's own code would.
    emit m_harness->pageController()->goToPage(PageLoader::PageLogin);
    QTRY_VERIFY(!stack()->property("busy").toBool());
    QCOMPARE(depth(), 1);
    QVERIFY2(stackedPage(0) == bottom, "sign-out lands on the bottom page; the login page is not pushed");
}

void TestMainWindow::pushWithoutTransition()
{
    clearStack();
    showPage(pageA);
    QObject *start = m_harness->item(QStringLiteral("pageStart"));
    // Called without the helper, because the helper waits for busy to clear and would hide an
    // animation.
    QMetaObject::invokeMethod(start, "showPage", Q_ARG(QVariant, pageB), Q_ARG(QVariant, false));
    // Read at once with no wait, so a running transition would still show busy here.
    QVERIFY2(!stack()->property("busy").toBool(), "a push without slide must not animate");
    QCOMPARE(stack()->property("currentItem").value<QQuickItem *>()->objectName(), pageB);
}

void TestMainWindow::windowButtonsFollowThePageTop()
{
    clearStack();
    QQuickItem *minimize = m_harness->item("minimizeButton");
    // The stack was just cleared, so no page top exists.
    QVERIFY2(minimize->property("onBrightGround").toBool(), "an empty stack counts as a bright top");

    showPage(pageDarkTop);
    QVERIFY2(!minimize->property("onBrightGround").toBool(), "a dark page top must turn the buttons light");
    // A dark top gives the light glyph; light page A below gives the dark one.
    QCOMPARE(minimize->property("glyphColor").value<QColor>(), QColor("#F8FCFF"));
    showPage(pageA);
    QCOMPARE(minimize->property("glyphColor").value<QColor>(), QColor("#3C4A66"));
}

void TestMainWindow::closeButtonHoverAndMinimise()
{
    QQuickWindow *window = m_harness->window();
    QQuickItem *close = m_harness->item("closeButton");
    QQuickItem *minimize = m_harness->item("minimizeButton");
    // Scene coordinates of the button's centre are window coordinates, which QTest mouse functions
    // take.
    const QPoint closeCentre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();

    QTest::mouseMove(window, closeCentre);
    QTRY_COMPARE(close->property("color").value<QColor>(), QColor("#E81123"));
    QCOMPARE(close->property("glyphColor").value<QColor>(), QColor(Qt::white));
    // The point 200,350 is the middle of the 400 by 700 window, away from both buttons, so the
    // hover ends.
    QTest::mouseMove(window, QPoint(200, 350));
    QTRY_COMPARE(close->property("color").value<QColor>(), QColor(Qt::transparent));

    QTest::mouseClick(window, Qt::LeftButton, {},
        minimize->mapToScene(QPointF(minimize->width() / 2, minimize->height() / 2)).toPoint());
    QTRY_VERIFY2(window->windowStates().testFlag(Qt::WindowMinimized), "the minimise button must minimise");
    // Raising must undo the minimise that the click caused.
    emit m_harness->pageController()->raiseMainWindow();
    QTRY_VERIFY2(!window->windowStates().testFlag(Qt::WindowMinimized), "raising must restore the window");
}

void TestMainWindow::themeShortcut_data()
{
    // Theme 1 is light and 2 is dark, as the check darkTheme() == (writtenTheme == 2) shows; 0
    // follows the desktop.
    QTest::addColumn<int>("storedTheme");
    QTest::addColumn<int>("writtenTheme");
    QTest::addColumn<QString>("themeProperty");

    QTest::newRow("light to dark") << 1 << 2 << "dark";
    QTest::newRow("dark to light") << 2 << 1 << "light";
    QTest::newRow("following the desktop") << 0 << 0 << "";
}

void TestMainWindow::themeShortcut()
{
    QFETCH(int, storedTheme);
    QFETCH(int, writtenTheme);
    QFETCH(QString, themeProperty);

    auto *settings = qobject_cast<ApplicationSettingsModel *>(m_harness->contextObject("ApplicationSettings"));
    auto *analytics = qobject_cast<Analytics *>(m_harness->contextObject("Analytics"));
    QVERIFY(settings && analytics);
    settings->update(QStringLiteral("theme"), storedTheme);
    // Following the desktop, the shortcut inverts what is shown now.
    if (writtenTheme == 0) {
        // On theme 0 a dark desktop expects 1 and "light" to be written, a light one 2 and "dark".
        writtenTheme = settings->darkTheme() ? 1 : 2;
        themeProperty = settings->darkTheme() ? "light" : "dark";
    }
    // Only feature_toggled events from the analytics queue count; other queued events are ignored.
    const auto toggles = [analytics] {
        QList<QJsonObject> events;
        const QJsonArray queue = analytics->queue();
        for (const QJsonValue &event : queue) {
            if (event[QLatin1String("event")].toString() == QLatin1String("feature_toggled"))
                events << event.toObject();
        }
        return events;
    };
    const qsizetype togglesBefore = toggles().size();
    // Stays -1 if darkThemeChanged never fires, which then fails the ordering check.
    qsizetype togglesWhenWritten = -1;
    // The handler captures locals by reference, so it is disconnected before they go out of scope.
    QMetaObject::Connection written = connect(
        settings, &ApplicationSettingsModel::darkThemeChanged, this, [&] { togglesWhenWritten = toggles().size(); });

    QQuickWindow *window = m_harness->window();
    window->requestActivate();
    // The key event reaches the shortcut only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Ctrl+Shift+D is delivered synchronously, so the handler has run by the next line.
    QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    disconnect(written);

    QCOMPARE(settings->value(QStringLiteral("theme")).toInt(), writtenTheme);
    QCOMPARE(settings->darkTheme(), writtenTheme == 2);
    // The count seen while the setting changed equals the count before, so the event was queued
    // after the write.
    QVERIFY2(togglesWhenWritten == togglesBefore, "the theme must be written before the event is sent");
    const QList<QJsonObject> after = toggles();
    QCOMPARE(after.size(), togglesBefore + 1);
    const QJsonObject event = after.constLast();
    QCOMPARE(event[QLatin1String("properties")].toObject(),
        (QJsonObject { { "feature", "dark_theme" }, { "on", writtenTheme == 2 } }));
    QCOMPARE(event[QLatin1String("user_properties")][QLatin1String("theme")].toString(), themeProperty);
}

// The main page hands the store's map and the selected server over as they are.
void TestMainWindow::recentsFromTheQml()
{
    auto *settings = qobject_cast<ApplicationSettingsModel *>(m_harness->contextObject("ApplicationSettings"));
    // Rome then Oslo, so Oslo is the selected server and Rome the earlier one.
    settings->update(QStringLiteral("servername"), QStringLiteral("Rome"));
    settings->update(QStringLiteral("servername"), QStringLiteral("Oslo"));

    // Evaluated in the root context with the window as scope, so PageController and
    // ApplicationSettings resolve as they do in the QML.
    QQmlExpression call(m_harness->engine()->rootContext(), m_harness->window(),
        "PageController.updateRecents(ApplicationSettings.recentservers, ApplicationSettings.servername)");
    call.evaluate();
    QVERIFY2(!call.hasError(), qPrintable(call.error().toString()));

    QStringList entries;
    const auto actions = m_harness->pageController()->trayMenu()->actions();
    for (const QAction *action : actions) {
        // Only actions whose data is true are taken as recent entries; a "*" marks the one showing
        // its icon.
        if (action->data().toBool())
            entries << action->text() + (action->isIconVisibleInMenu() ? "*" : "");
    }
    // The selected server comes first with its icon, then the earlier one.
    QCOMPARE(entries, (QStringList { "Oslo*", "Rome" }));
}

void TestMainWindow::closingWithoutTrayQuits()
{
    if (m_harness->pageController()->trayAvailable())
        QSKIP("this desktop has a tray: closing hides the window");
    QQuickWindow *window = m_harness->window();
    // Both signals are watched, so one close must emit each exactly once.
    QSignalSpy closeApp(m_harness->pageController(), &PageController::closeApp);
    QSignalSpy quit(m_harness->engine(), &QQmlEngine::quit);

    window->close();

    QCOMPARE(closeApp.count(), 1);
    QCOMPARE(quit.count(), 1);

    // Even after quit was signalled, raising must bring the window back.
    emit m_harness->pageController()->raiseMainWindow();
    QTRY_VERIFY2(window->isVisible(), "raising must show the window again");
}

int main(int argc, char **argv)
{
    // Constructed before the test object, which keeps a reference to it.
    MarluneApplication app(argc, argv);
    TestMainWindow test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
