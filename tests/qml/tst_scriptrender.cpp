/*
 * Drives the signed-in pages, the login form and the intro stories through chosen languages,
 * connection states, scroll positions and pushed breach pages, and saves a screenshot of each case
 * through saveShot. initTestCase starts one shared session through startForShots and records the
 * application font weight. Each slot then switches the language through the AppLanguage controller
 * and rebuilds the page state before the grab, and cleanup checks for warnings after every row.
 * QtTest runs the slots in declaration order, and the rows rely on it: signedIn needs the
 * signed-in session, login leaves it at the login form, and stories replaces it once with a
 * signed-out one.
 */
#include "app/marluneapplication.h"
#include "connection/apiclient.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "pagesession.h"
#include "shotfixture.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using State = Vpn::ConnectionState;

// The pages drawn under a real display in the right-to-left, the CJK and the longest languages
// (and the stories in Turkish, for its capitals), saved for review under the build folder: every
// glyph present, the right-to-left ones mirrored, the long words inside their boxes.
class TestScriptRender : public QObject, private ShotFixture
{
    Q_OBJECT

public:
    explicit TestScriptRender(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void mirrorsForRightToLeftLanguages_data();
    void mirrorsForRightToLeftLanguages();
    void signedIn_data();
    void signedIn();
    // Last: it leaves the session at the login form.
    void login_data();
    void login();
    // After the signed-in pages: a fresh session, signed out.
    void stories_data();
    void stories();

private:
    // Emits the connection's state signal directly, so a page can be shown connected without any
    // tunnel being brought up.
    void drive(State state) { emit m_session->harness().vpnConnection()->connectionStateChanged(state); }
    void setLanguage(const QString &code);

    MarluneApplication &m_app;
    // Weight of the application font as startForShots left it, before any language switch; the
    // mirroring test expects it back for every left-to-right language.
    int m_designedWeight = 0;
    // Set by the first stories row, so the signed-out session is built only once and the remaining
    // story rows reuse it.
    bool m_signedOut = false;
};

void TestScriptRender::initTestCase()
{
    startForShots(m_app, true);
    m_designedWeight = QGuiApplication::font().weight();
}

void TestScriptRender::cleanup()
{
    // Runs after every row, so a warning raised while a page is drawn is reported against that row
    // and not a later one.
    checkNoWarnings();
}

void TestScriptRender::setLanguage(const QString &code)
{
    // Looks the controller up through the current session on each call, so it still works after
    // stories has replaced the session.
    qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")))
        ->setLanguage(code);
}

void TestScriptRender::mirrorsForRightToLeftLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("en") << "en" << false;
    QTest::newRow("ar") << "ar" << true;
    QTest::newRow("fa") << "fa" << true;
    QTest::newRow("ja") << "ja" << false;
    // Runs after fa, so it checks that leaving a right-to-left language restores left-to-right
    // direction and the designed font weight.
    QTest::newRow("de after fa") << "de" << false;
}

void TestScriptRender::mirrorsForRightToLeftLanguages()
{
    QFETCH(QString, language);
    QFETCH(bool, mirrored);
    setLanguage(language);
    QCOMPARE(QGuiApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    // Arabic script joins only in a face that has it; the desktop has no light ones.
    QCOMPARE(QGuiApplication::font().weight(), mirrored ? int(QFont::Normal) : m_designedWeight);
    QQuickItem *page = m_session->currentPage();
    QVERIFY(page);
    // The attached property reads the item's effective mirroring, inherited from the window.
    QCOMPARE(QQmlProperty::read(page, QStringLiteral("LayoutMirroring.enabled"), qmlContext(page)).toBool(), mirrored);
}

void TestScriptRender::signedIn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<State>("state");
    // Fraction of the flickable's scroll range: 0 is the top and 1 the bottom.
    QTest::addColumn<qreal>("scroll");
    // The breach page pushed over the scanner's: "detail", "list" or none.
    QTest::addColumn<QString>("pushed");
    // Each language gets the main page disconnected and connected, the menu at three scroll
    // positions, and the breach page at its top and bottom and with the detail or the list pushed:
    // 9 rows a language, 63 for the seven.
    for (const char *language : { "ar", "de", "fa", "ja", "ru", "uk", "zh" }) {
        QTest::addRow("main-%s", language)
            << language << int(PageLoader::PageMain) << State::Disconnected << 0.0 << QString();
        QTest::addRow("main-%s-connected", language)
            << language << int(PageLoader::PageMain) << State::Connected << 0.0 << QString();
        // The tag carries the scroll as a percentage, so 0.5 gives "menu-ar-50".
        for (qreal scroll : { 0.0, 0.5, 1.0 })
            QTest::addRow("menu-%s-%d", language, int(scroll * 100))
                << language << int(PageLoader::PageMenuMain) << State::Connected << scroll << QString();
        for (qreal scroll : { 0.0, 1.0 })
            QTest::addRow("breach-%s-%d", language, int(scroll * 100))
                << language << int(PageLoader::PageDataBreach) << State::Disconnected << scroll << QString();
        for (const char *pushed : { "detail", "list" })
            QTest::addRow("breach-%s-%s", language, pushed)
                << language << int(PageLoader::PageDataBreach) << State::Disconnected << 0.0 << pushed;
    }
    for (const char *language : { "fa", "ja", "uk" }) {
        QTest::addRow("servers-%s", language)
            << language << int(PageLoader::PageServers) << State::Disconnected << 0.0 << QString();
    }
    // The other pages in the longest languages and from the right.
    for (const char *language : { "ar", "de", "ru" }) {
        QTest::addRow("servers-%s", language)
            << language << int(PageLoader::PageServers) << State::Disconnected << 0.0 << QString();
        QTest::addRow("ipinfo-%s", language)
            << language << int(PageLoader::PageUserIPInfo) << State::Disconnected << 0.0 << QString();
        QTest::addRow("language-%s", language)
            << language << int(PageLoader::PageLanguage) << State::Disconnected << 0.0 << QString();
    }
}

void TestScriptRender::signedIn()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QFETCH(State, state);
    QFETCH(qreal, scroll);
    QFETCH(QString, pushed);

    setLanguage(language);
    // Disconnected first, so a row asking for Connected always gets a fresh transition and a
    // Disconnected row never keeps the previous row's state.
    drive(State::Disconnected);
    drive(state);
    // Going to main first makes every row reach its page from the same place, even when the
    // previous row left that page showing.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    emit m_session->harness().pageController()->goToPage(PageLoader::PageEnum(page), false);
    QTRY_VERIFY(m_session->settled());
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(page));
    // Waits up to 15 s for the loginConfetti item to have no burst before anything is drawn.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->harness().item("loginConfetti")->property("burst").isNull(), 15000);
    // Fills the address and location texts from the API client's signal with fixed values, so
    // every shot shows the same ones.
    emit m_session->apiClient()->userIPDataFetched(QStringLiteral("203.0.113.7"), QStringLiteral("Vienna, Austria"),
        QStringLiteral("ExampleNet"), QStringLiteral("Unprotected"));
    if (page == PageLoader::PageMenuMain && state == State::Connected) {
        // The traffic block with rates, byte counts and a chart in the language's digits and units.
        VpnConnection *connection = m_session->harness().vpnConnection();
        // Two samples a little over a second apart; the second carries about 3.46 GB received and
        // 235 MB sent, which the block shows as rates and byte counts.
        emit connection->trafficCounted(0, 0);
        QTest::qWait(1100);
        emit connection->trafficCounted(Q_UINT64_C(3456789012), Q_UINT64_C(234567890));
    }
    if (page == PageLoader::PageDataBreach) {
        // The breach page's next-breach details must exist and be visible, up to 10 s, before
        // anything is pushed over the page.
        QTRY_VERIFY_WITH_TIMEOUT(m_session->child(QStringLiteral("breachNextDetails")), 10000);
        QTRY_VERIFY(m_session->child(QStringLiteral("breachNextDetails"))->isVisible());
        if (pushed == QLatin1String("detail")) {
            QQuickItem *breach = m_session->currentPage();
            // The breach to open is taken from the page's nextBreach map, and an empty name fails
            // the row.
            const QString name = breach->property("nextBreach").toMap().value(QStringLiteral("name")).toString();
            QVERIFY(!name.isEmpty());
            QMetaObject::invokeMethod(breach, "openBreach", Q_ARG(QVariant, name));
            QTRY_VERIFY(m_session->settled());
        } else if (pushed == QLatin1String("list")) {
            QMetaObject::invokeMethod(m_session->child(QStringLiteral("breachAllLink")), "clicked");
            QTRY_VERIFY(m_session->settled());
        }
    }
    // Scrolls whichever of the two flickables the page has: the range is contentHeight less the
    // view height, so scroll 0.5 with content 1200 high in a 600 high view sets contentY to 300,
    // and content shorter than the view stays at 0.
    const auto scrollTo = [this, scroll] {
        for (const char *name : { "menuFlickable", "breachFlickable" }) {
            if (QQuickItem *flickable = m_session->child(QString::fromLatin1(name))) {
                const qreal range = flickable->property("contentHeight").toReal() - flickable->height();
                flickable->setProperty("contentY", qMax(0.0, range * scroll));
            }
        }
    };
    scrollTo();
    // Once more after the late blocks (check times, the scanner's answer) have grown the page.
    QTest::qWait(300);
    scrollTo();
    saveShot(QStringLiteral("script"));
    // Leaves the connection disconnected, so the next row and the login rows after the last one
    // start from that state.
    drive(State::Disconnected);
}

void TestScriptRender::login_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "ar", "de", "fa", "ja", "ru", "zh" })
        QTest::addRow("login-%s", language) << language;
}

void TestScriptRender::login()
{
    QFETCH(QString, language);
    setLanguage(language);
    // Retried until backToLogin succeeds with the new language in place.
    QTRY_VERIFY(m_session->backToLogin());
    saveShot(QStringLiteral("script"));
}

void TestScriptRender::stories_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("story");
    // Five languages and six stories give 30 rows; stories are indexed from 0 but tagged from 1,
    // so story 0 of Arabic is "stories-ar-1".
    for (const char *language : { "ar", "de", "ja", "ru", "tr" }) {
        for (int story = 0; story < 6; ++story)
            QTest::addRow("stories-%s-%d", language, story + 1) << language << story;
    }
}

void TestScriptRender::stories()
{
    QFETCH(QString, language);
    QFETCH(int, story);
    if (!m_signedOut) {
        // Stored first, so that the new window starts in the language.
        m_signedOut = true;
        setLanguage(language);
        // The old session is destroyed before the new one is made, and start(false) brings the new
        // window up signed out.
        m_session.reset();
        m_session = std::make_unique<PageSession>();
        QVERIFY2(m_session->start(false), "the window or the account API stand-in did not start");
        QVERIFY(m_session->stories());
    }
    // Held still at 3 s into the story.
    m_session->stories()->setProperty("holding", true);
    // Set again on every row, since the later rows change language without restarting the session.
    setLanguage(language);
    QMetaObject::invokeMethod(m_session->stories(), "show", Q_ARG(QVariant, story));
    // Set after show, so startedAt belongs to the story just shown, and startedAt plus 3000 ms
    // holds the frame at the 3 s point.
    m_session->stories()->setProperty("pausedAt", m_session->stories()->property("startedAt").toDouble() + 3000);
    saveShot(QStringLiteral("script"));
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestScriptRender test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scriptrender.moc"
