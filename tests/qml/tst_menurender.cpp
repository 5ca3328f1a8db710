#include "app/marluneapplication.h"
#include "connection/apiclient.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "pagesession.h"
#include "shotfixture.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"
#include "ui/trafficmonitor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using State = Vpn::ConnectionState;

// The menu, language and IP-information pages drawn under a real display, in both themes and in
// the two longest languages (there with the breach scanner page too), saved for review under the
// build folder.
class TestMenuRender : public QObject, private ShotFixture
{
    Q_OBJECT

public:
    explicit TestMenuRender(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void screenshots_data();
    void screenshots();
    void trayScreenshots_data();
    void trayScreenshots();

private:
    void drive(State state) { emit m_session->harness().vpnConnection()->connectionStateChanged(state); }

    MarluneApplication &m_app;
};

void TestMenuRender::initTestCase()
{
    startForShots(m_app, true);
}

void TestMenuRender::cleanup()
{
    checkNoWarnings();
}

void TestMenuRender::screenshots_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("page");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scroll");
    for (int theme : { 1, 2 }) {
        const char *name = theme == 1 ? "light" : "dark";
        QTest::addRow("menu-%s-disconnected", name)
            << theme << int(PageLoader::PageMenuMain) << State::Disconnected << "en" << 0.0;
        QTest::addRow("menu-%s-connected", name)
            << theme << int(PageLoader::PageMenuMain) << State::Connected << "en" << 0.0;
        QTest::addRow("menu-%s-middle", name)
            << theme << int(PageLoader::PageMenuMain) << State::Connected << "en" << 0.5;
        QTest::addRow("menu-%s-end", name)
            << theme << int(PageLoader::PageMenuMain) << State::Disconnected << "en" << 1.0;
        QTest::addRow("language-%s", name)
            << theme << int(PageLoader::PageLanguage) << State::Disconnected << "en" << 0.0;
        QTest::addRow("ipinfo-%s", name) << theme << int(PageLoader::PageUserIPInfo) << State::Disconnected << "en"
                                         << 0.0;
    }
    for (const char *language : { "de", "ru" }) {
        for (qreal scroll : { 0.0, 0.25, 0.5, 1.0 })
            QTest::addRow("menu-%s-%d", language, int(scroll * 100))
                << 1 << int(PageLoader::PageMenuMain) << State::Connected << language << scroll;
        QTest::addRow("language-%s", language)
            << 1 << int(PageLoader::PageLanguage) << State::Disconnected << language << 0.0;
        QTest::addRow("breach-%s", language)
            << 1 << int(PageLoader::PageDataBreach) << State::Connected << language << 0.0;
    }
    // Right to left, and a script of its own: the menu top, middle and end, the language page scrolled
    // under its band, the main page, the scanner page and the tray menu, in both themes.
    for (const char *language : { "ar", "fa", "ja" }) {
        for (int theme : { 1, 2 }) {
            const char *name = theme == 1 ? "light" : "dark";
            for (qreal scroll : { 0.0, 0.5, 1.0 })
                QTest::addRow("menu-%s-%s-%d", language, name, int(scroll * 100))
                    << theme << int(PageLoader::PageMenuMain) << State::Connected << language << scroll;
            QTest::addRow("language-%s-%s-50", language, name)
                << theme << int(PageLoader::PageLanguage) << State::Disconnected << language << 0.5;
            QTest::addRow("main-%s-%s", language, name)
                << theme << int(PageLoader::PageMain) << State::Connected << language << 0.0;
            QTest::addRow("breach-%s-%s", language, name)
                << theme << int(PageLoader::PageDataBreach) << State::Connected << language << 0.0;
        }
    }
    for (const char *language : { "de", "ru" })
        QTest::addRow("main-%s", language) << 1 << int(PageLoader::PageMain) << State::Connected << language << 0.0;
}

void TestMenuRender::trayScreenshots_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "ar", "fa", "de", "ru", "ja" })
        QTest::newRow(language) << language;
}

// The tray menu as the desktop shows it, signed in (with its server block), in each language.
void TestMenuRender::trayScreenshots()
{
    QFETCH(QString, language);
    qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")))
        ->setLanguage(language);
    QMenu *menu = m_session->harness().pageController()->trayMenu();
    menu->popup(QPoint(200, 200));
    QTRY_VERIFY(menu->isVisible());
    QTest::qWait(200);
    const QImage image = menu->grab().toImage();
    menu->hide();
    const QString file = QStringLiteral("%1/tray-%2.png").arg(m_artifacts, language);
    QVERIFY2(image.save(file), qPrintable("cannot save " + file));
}

void TestMenuRender::screenshots()
{
    QFETCH(int, theme);
    QFETCH(int, page);
    QFETCH(State, state);
    QFETCH(QString, language);
    QFETCH(qreal, scroll);

    m_session->settings()->update(QStringLiteral("theme"), theme);
    qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")))
        ->setLanguage(language);
    drive(State::Disconnected);
    drive(state);
    // Traffic counted from here on: the rates read megabytes down and bytes up once the page settles.
    emit m_session->harness().vpnConnection()->trafficCounted(0, 0);
    QElapsedTimer sinceFirstCount;
    sinceFirstCount.start();
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    emit m_session->harness().pageController()->goToPage(PageLoader::PageEnum(page), false);
    QTRY_VERIFY(m_session->settled());
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(page));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->harness().item("loginConfetti")->property("burst").isNull(), 15000);
    // The IP block and page with their answer, as a user sees them a moment later.
    emit m_session->apiClient()->userIPDataFetched(QStringLiteral("203.0.113.7"), QStringLiteral("Vienna, Austria"),
        QStringLiteral("ExampleNet"), QStringLiteral("Unprotected"));
    QQuickItem *flickable = m_session->child(QStringLiteral("menuFlickable"));
    if (!flickable)
        flickable = m_session->child(QStringLiteral("languageFlickable"));
    if (flickable) {
        const qreal range = flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", range * scroll);
    }
    // Counters closer together than a second are one reply held up: the second comes later.
    if (page == PageLoader::PageMenuMain && state == State::Connected)
        QTest::qWait(int(qMax<qint64>(0, TrafficMonitor::togetherMs + 100 - sinceFirstCount.elapsed())));
    emit m_session->harness().vpnConnection()->trafficCounted(8'000'000, 10);
    saveShot(QStringLiteral("page"));
    drive(State::Disconnected);
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestMenuRender test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menurender.moc"
