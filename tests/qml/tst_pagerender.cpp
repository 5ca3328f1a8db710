#include "app/marluneapplication.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "globe/globeview.h"
#include "globe/globeviewprobe.h"
#include "pagesession.h"
#include "shotfixture.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>

using State = Vpn::ConnectionState;

// What offscreen cannot draw: the page shaders, the wave and the mesh at work, whole pages on the
// renderer the test runs on, and screenshots of the login, main and server list pages in both
// themes, saved for review under the build folder. The software renderer runs no shaders: there the
// stand-ins draw.
class TestPageRender : public QObject, private ShotFixture
{
    Q_OBJECT

public:
    explicit TestPageRender(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shadersCompileAndDraw_data();
    void shadersCompileAndDraw();
    void waveRunsOnlyAfterComingUp();
    void meshDriftsOnlyWhileConnecting();
    void pagesAreComplete_data();
    void pagesAreComplete();
    void screenshots_data();
    void screenshots();

private:
    void drive(State state) { emit m_session->harness().vpnConnection()->connectionStateChanged(state); }
    QImage frame() { return m_session->harness().window()->grabWindow(); }
    bool shaders() const
    {
        return QSGRendererInterface::isApiRhiBased(m_session->harness().window()->rendererInterface()->graphicsApi());
    }
    void showMainPage();
    void showPage(int theme, int page);
    static QString serverSearch();
    void checkServerList(const QImage &image);

    MarluneApplication &m_app;
};

void TestPageRender::initTestCase()
{
    startForShots(m_app, true);
}

void TestPageRender::init()
{
    m_session->harness().takeWarnings();
}

void TestPageRender::cleanup()
{
    checkNoWarnings();
}

void TestPageRender::showMainPage()
{
    if (m_session->currentPath() == m_session->pagePath(PageLoader::PageMain))
        return;
    QVERIFY(m_session->backToLogin());
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child("loginButton"));
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    QTRY_VERIFY(m_session->settled());
    // A typed sign-in fires the confetti; the screenshots show the page, not the celebration.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->harness().item("loginConfetti")->property("burst").isNull(), 15000);
    // Nor the favourites tour that follows it: the globe rests on the selected place.
    auto *globe = qobject_cast<GlobeView *>(m_session->child(QStringLiteral("globeView")));
    QVERIFY(globe);
    QTRY_VERIFY_WITH_TIMEOUT(globe->touring(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!globe->touring() && !probe(globe).frameTimerActive(), 40000);
}

void TestPageRender::shadersCompileAndDraw_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<int>("tolerance");
    // Each effect fills a 120 x 120 square over the window, at (140, 290); the points are the
    // window's.
    // The mesh's corners take the corner colours: a swapped row or column, or a mirrored axis, would
    // put another colour at one of the two corners sampled.
    QTest::newRow("drifting mesh") << QStringLiteral("DriftingMesh { objectName: 'effect'; anchors.fill: parent;"
                                                     " colors: ['#FF0000', '#808080', '#00FF00', '#808080', '#808080', "
                                                     "'#808080', '#0000FF', '#808080', '#FFFF00'] }")
                                   << QList<QPoint> { { 258, 291 }, { 141, 408 } }
                                   << QList<QColor> { QColor("#00FF00"), QColor("#0000FF") } << 40;
    // 70 ms into the wave: at its origin the content is brightened by 1 + 0.22 sin(22 t) e^(-7 t);
    // 40 px out the ripple has not arrived and the content comes through as it is.
    QTest::newRow("connection wave") << QStringLiteral(
        "Rectangle { id: content; anchors.fill: parent; color: '#406080'; layer.enabled: true }\n"
        "ShaderEffect { objectName: 'effect'; anchors.fill: parent; property var source: content;"
        " property point origin: Qt.point(60, 60); property real radius: 10; property size viewSize: Qt.size(width, "
        "height);"
        " property real time: 0.07; property real amplitude: 10; property real frequency: 22; property real decay: 7;"
        " property real speed: 130; property real glow: 0.22; property real falloff: 200; property real edgeFade: 60;"
        " fragmentShader: 'qrc:/ui/shaders/connectionwave.frag.qsb' }")
                                     << QList<QPoint> { { 200, 350 }, { 240, 350 } }
                                     << QList<QColor> { QColor(73, 109, 145), QColor("#406080") } << 3;
    // Inside the rim the light theme shows the shield itself.
    QTest::newRow("shield halo") << QStringLiteral(
        "Rectangle { id: shieldFill; anchors.fill: parent; color: '#FF8724'; layer.enabled: true }\n"
        "Image { id: halo; source: 'qrc:/images/image-connection-status-halo.svg'; sourceSize: Qt.size(120, 120); "
        "visible: false }\n"
        "ShaderEffect { objectName: 'effect'; anchors.fill: parent; property var shield: shieldFill; property var "
        "halo: halo;"
        " property real dark: 0; property real breath: 0.5; fragmentShader: 'qrc:/ui/shaders/shieldhalo.frag.qsb' }")
                                 << QList<QPoint> { { 200, 350 } } << QList<QColor> { QColor("#FF8724") } << 0;
}

void TestPageRender::shadersCompileAndDraw()
{
    if (!shaders())
        QSKIP("the software renderer runs no shaders");
    QFETCH(QString, effect);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);
    QFETCH(int, tolerance);
    QQmlComponent component(m_session->harness().engine());
    component.setData(QStringLiteral("import QtQuick\nItem { x: 140; y: 290; width: 120; height: 120; z: 1000\n%1\n}")
                          .arg(effect)
                          .toUtf8(),
        QUrl(QStringLiteral("qrc:/ui/qml/Controls/effecttest.qml")));
    std::unique_ptr<QQuickItem> square(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(square, qPrintable(component.errorString()));
    square->setParentItem(m_session->harness().window()->contentItem());
    QObject *shaderEffect = square->findChild<QObject *>("effect");

    const auto near = [tolerance](const QColor &drawn, const QColor &expected) {
        return std::abs(drawn.red() - expected.red()) <= tolerance
            && std::abs(drawn.green() - expected.green()) <= tolerance
            && std::abs(drawn.blue() - expected.blue()) <= tolerance;
    };
    QImage image;
    for (int i = 0; i < points.size(); ++i) {
        const QPoint point = points.at(i);
        QTRY_VERIFY2(near((image = frame()).pixelColor(point), colours.at(i)),
            qPrintable(QStringLiteral("at (%1, %2) the effect drew %3, not %4")
                           .arg(point.x())
                           .arg(point.y())
                           .arg(image.pixelColor(point).name(), colours.at(i).name())));
    }
    // Qt 6.4 leaves an effect with its own vertex shader, or with a shader another effect of the
    // window loaded first (the main page's halo), reporting Uncompiled (1) while it draws; a shader
    // that cannot load reports Error (2) and logs a warning, which fails the test.
    const int status = shaderEffect->property("status").toInt();
    const bool reportsUncompiled = QTest::currentDataTag() != QByteArray("connection wave");
    QVERIFY2(reportsUncompiled ? status != 2 : status == 0, qPrintable(shaderEffect->property("log").toString()));
}

void TestPageRender::waveRunsOnlyAfterComingUp()
{
    showMainPage();
    QQuickItem *wave = m_session->child("connectionWave");
    drive(State::Disconnected);
    drive(State::Connected);
    QVERIFY2(!wave->property("running").toBool(), "a tunnel that was not seen coming up gets no wave");

    drive(State::Disconnected);
    drive(State::Preparing);
    drive(State::Connecting);
    QVERIFY(!wave->property("running").toBool());
    drive(State::Connected);
    QVERIFY2(wave->property("running").toBool(), "a tunnel that comes up starts the wave");
    QTest::qWait(300);
    QVERIFY(wave->property("running").toBool());
    // Without shaders a ring runs out in place of the ripple.
    QQuickItem *ring = wave->findChild<QQuickItem *>(QStringLiteral("waveRing"));
    QCOMPARE(ring != nullptr && ring->isVisible(), !shaders());
    QTRY_VERIFY_WITH_TIMEOUT(!wave->property("running").toBool(), 5000);
    // The ring's pictures, as wide as the ring grew, go with the run.
    QTRY_VERIFY(!wave->findChild<QQuickItem *>(QStringLiteral("waveRing")));
    drive(State::Disconnected);
}

void TestPageRender::meshDriftsOnlyWhileConnecting()
{
    showMainPage();
    QQuickItem *mesh = m_session->child("mainMesh");
    // Over the globe the mesh holds still, even while connecting.
    drive(State::Connecting);
    const double underGlobe = mesh->property("time").toDouble();
    QTest::qWait(300);
    QCOMPARE(mesh->property("time").toDouble(), underGlobe);
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 0);
    drive(State::Disconnected);
    const double still = mesh->property("time").toDouble();
    QTest::qWait(150);
    QCOMPARE(mesh->property("time").toDouble(), still);

    drive(State::Connecting);
    if (!shaders()) {
        // The software renderer shows the still gradient: no clock runs for it.
        QTest::qWait(300);
        QCOMPARE(mesh->property("time").toDouble(), still);
        drive(State::Disconnected);
        m_session->settings()->update(QStringLiteral("mainscreenglobe"), 1);
        return;
    }
    QTRY_VERIFY2(mesh->property("time").toDouble() > still + 0.1, "the mesh must drift while connecting");
    drive(State::Connected);
    const double stopped = mesh->property("time").toDouble();
    QTest::qWait(150);
    QCOMPARE(mesh->property("time").toDouble(), stopped);
    drive(State::Disconnected);
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 1);
}

void TestPageRender::showPage(int theme, int page)
{
    m_session->settings()->update(QStringLiteral("theme"), theme);
    if (page == PageLoader::PageLogin)
        QVERIFY(m_session->backToLogin());
    else
        showMainPage();
}

namespace {

// The share of the rectangle's pixels that stand out from the ground colour.
double drawnShare(const QImage &image, const QRect &rect, const QColor &ground)
{
    int drawn = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            drawn += std::abs(pixel.red() - ground.red()) + std::abs(pixel.green() - ground.green())
                    + std::abs(pixel.blue() - ground.blue())
                > 48;
        }
    }
    return rect.isEmpty() ? 0 : double(drawn) / (rect.width() * rect.height());
}

} // namespace

void TestPageRender::pagesAreComplete_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("page");
    // Items by object name, with the least share of their pixels that must stand out from the
    // ground just left of them (inside the field or the pill for the texts there).
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<QList<int>>("groundOffsets");
    const QStringList login = { "loginPicture", "loginButton", "usernameField" };
    const QStringList main = { "shield", "connectCapsule", "stateWord", "serverTitle" };
    for (int theme : { 1, 2 }) {
        const char *name = theme == 1 ? "light" : "dark";
        QTest::addRow("login-%s", name) << theme << int(PageLoader::PageLogin) << login
                                        << QList<double> { 0.02, 0.5, 0.02 } << QList<int> { 4, 4, 8 };
        QTest::addRow("main-%s", name) << theme << int(PageLoader::PageMain) << main
                                       << QList<double> { 0.2, 0.5, 0.02, 0.02 } << QList<int> { 4, 4, 4, 8 };
    }
}

void TestPageRender::pagesAreComplete()
{
    QFETCH(int, theme);
    QFETCH(int, page);
    QFETCH(QStringList, items);
    QFETCH(QList<double>, shares);
    QFETCH(QList<int>, groundOffsets);
    showPage(theme, page);
    drive(State::Disconnected);
    const QColor ground = theme == 2 ? QColor("#0B1030") : QColor("#FFFFFF");
    QImage image;
    // The wash at the top is drawn and differs from the ground; over the globe, beside it.
    const bool globe = m_session->currentPage()->property("showsGlobe").toBool();
    const QRect wash = page == PageLoader::PageMain && globe ? QRect(20, 100, 50, 20) : QRect(150, 50, 100, 20);
    QTRY_VERIFY2(drawnShare(image = frame(), wash, ground) > 0.9,
        qPrintable(QStringLiteral("no wash at the top: %1").arg(image.pixelColor(wash.center()).name())));

    for (qsizetype index = 0; index < items.size(); ++index) {
        QQuickItem *item = m_session->child(items.at(index));
        QVERIFY2(item, qPrintable(items.at(index)));
        const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        const QColor beside = image.pixelColor(rect.left() - groundOffsets.at(index), rect.center().y());
        const double share = drawnShare(image, rect, beside);
        QVERIFY2(share >= shares.at(index),
            qPrintable(QStringLiteral("%1 is not drawn: %2 of its pixels stand out from %3")
                           .arg(items.at(index))
                           .arg(share)
                           .arg(beside.name())));
    }

    // The corners are cut from the window, and where shaders run they are clear in the frame too.
    const QRegion shape = m_session->harness().window()->mask();
    for (const QPoint &corner : { QPoint(0, 0), QPoint(399, 0), QPoint(0, 699), QPoint(399, 699) }) {
        QVERIFY2(!shape.contains(corner), "a corner of the window is not cut");
        QVERIFY2(!shaders() || image.pixelColor(corner).alpha() == 0, "a corner of the frame is drawn");
    }
}

// What the server list's shot searches for, by the end of its name.
QString TestPageRender::serverSearch()
{
    const QByteArray tag = QTest::currentDataTag();
    if (tag.endsWith("nomatch"))
        return QStringLiteral("Atlantis");
    return tag.endsWith("filtered") ? QStringLiteral("vie") : QString();
}

// A searched list shows its rows and, under them, only the smooth ground: a row left over from
// before the search shows as sharp edges and text there.
void TestPageRender::checkServerList(const QImage &image)
{
    if (serverSearch().isEmpty())
        return;
    QQuickItem *list = m_session->child(QStringLiteral("serverList"));
    const int expected = serverSearch() == QLatin1String("vie") ? 2 : 0;
    // The rows are 44 high and 20 apart from the list's top; the empty text shows in their place.
    QQuickItem *empty = m_session->child(QStringLiteral("emptyText"));
    const qreal drawnBottom = expected > 0 ? list->mapToScene(QPointF(0, expected * 64 - 20)).y()
                                           : empty->mapToScene(QPointF(0, empty->height())).y();
    // Clear of the scroll bar and the cut corners.
    int sharp = 0;
    QPoint first;
    for (int y = int(drawnBottom) + 8; y < 680; ++y) {
        for (int x = 20; x < 380; ++x) {
            const QColor above = image.pixelColor(x, y - 1);
            const QColor pixel = image.pixelColor(x, y);
            const bool edge = std::abs(pixel.red() - above.red()) + std::abs(pixel.green() - above.green())
                    + std::abs(pixel.blue() - above.blue())
                > 24;
            if (edge && sharp++ == 0)
                first = QPoint(x, y);
        }
    }
    QVERIFY2(sharp == 0,
        qPrintable(QStringLiteral("%1 sharp pixels under the searched list, the first at (%2, %3)")
                       .arg(sharp)
                       .arg(first.x())
                       .arg(first.y())));

    QCOMPARE(list->property("count").toInt(), expected);
    QCOMPARE(empty->isVisible(), expected == 0);
    for (int index = 0; index < expected; ++index) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        QVERIFY(row);
        // Between the flag and the title the row shows its fill.
        const QPoint inside = row->mapToScene(QPointF(35, row->height() / 2)).toPoint();
        const QColor fill = row->property("color").value<QColor>();
        const QColor drawn = image.pixelColor(inside);
        QVERIFY2(std::abs(drawn.red() - fill.red()) + std::abs(drawn.green() - fill.green())
                    + std::abs(drawn.blue() - fill.blue())
                <= 12,
            qPrintable(
                QStringLiteral("row %1 is not drawn: %2 at its fill of %3").arg(index).arg(drawn.name(), fill.name())));
    }
}

void TestPageRender::screenshots_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("page");
    QTest::addColumn<State>("state");
    for (int theme : { 1, 2 }) {
        const QString name = theme == 1 ? QStringLiteral("light") : QStringLiteral("dark");
        QTest::addRow("login-%s", qPrintable(name)) << theme << int(PageLoader::PageLogin) << State::Disconnected;
        QTest::addRow("main-%s-disconnected", qPrintable(name))
            << theme << int(PageLoader::PageMain) << State::Disconnected;
        QTest::addRow("main-%s-connected", qPrintable(name)) << theme << int(PageLoader::PageMain) << State::Connected;
        QTest::addRow("servers-%s", qPrintable(name)) << theme << int(PageLoader::PageServers) << State::Connected;
        QTest::addRow("servers-%s-nomatch", qPrintable(name))
            << theme << int(PageLoader::PageServers) << State::Disconnected;
        QTest::addRow("servers-%s-filtered", qPrintable(name))
            << theme << int(PageLoader::PageServers) << State::Disconnected;
        // A handshake time-out: its text wraps to two lines above the server pill.
        QTest::addRow("main-%s-error", qPrintable(name)) << theme << int(PageLoader::PageMain) << State::Error;
    }
}

void TestPageRender::screenshots()
{
    QFETCH(int, theme);
    QFETCH(int, page);
    QFETCH(State, state);
    showPage(theme, page);
    if (page == PageLoader::PageServers) {
        emit m_session->harness().pageController()->goToPage(PageLoader::PageServers, false);
        QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageServers));
        // The list without the sign-in's confetti over it and with no row under the pointer.
        QObject *confetti = m_session->harness().item(QStringLiteral("loginConfetti"));
        QTRY_VERIFY_WITH_TIMEOUT(confetti->property("burst").isNull(), 10000);
        QTest::mouseMove(m_session->harness().window(), QPoint(5, 690));
        m_session->child(QStringLiteral("searchField"))->setProperty("text", serverSearch());
    }
    drive(State::Disconnected);
    if (state == State::Error) {
        drive(State::Connecting);
        emit m_session->harness().vpnConnection()->vpnProtocolError(marlune::ErrorCode::HandshakeTimeoutError);
    }
    drive(state);

    const QColor ground = theme == 2 ? QColor("#0B1030") : QColor("#FFFFFF");
    QImage image;
    // Low on the page, under the controls, only the ground shows; once it has the theme's colour the
    // frame is current. A mesh there is dithered by a colour step.
    const auto nearGround = [&ground](const QColor &pixel) {
        return std::abs(pixel.red() - ground.red()) <= 1 && std::abs(pixel.green() - ground.green()) <= 1
            && std::abs(pixel.blue() - ground.blue()) <= 1;
    };
    QTRY_VERIFY2(nearGround((image = frame()).pixelColor(20, 680)) || page == PageLoader::PageLogin,
        qPrintable(image.pixelColor(20, 680).name()));
    QTest::qWait(400);
    if (page == PageLoader::PageMain) {
        // The page as it settles: the wave of a tunnel coming up has run out and the cord's green
        // band has reached the place.
        QQuickItem *wave = m_session->child(QStringLiteral("connectionWave"));
        QTRY_VERIFY_WITH_TIMEOUT(!wave->property("running").toBool(), 5000);
        QTest::qWait(600);
    }
    QVERIFY2(m_session->harness().item("loginConfetti")->property("burst").isNull(), "confetti over the page");
    image = frame();
    const QString file
        = QStringLiteral("%1/page-%2%3.png").arg(m_artifacts, QTest::currentDataTag(), shaders() ? "" : "-software");
    QVERIFY2(image.save(file), qPrintable("cannot save " + file));
    if (page == PageLoader::PageMain && theme == 1) {
        // The capsule's fill tells the connect look from the disconnect look.
        const QColor expected(state == State::Connected ? "#E59B9B" : "#53C990");
        QQuickItem *capsule = m_session->child(QStringLiteral("connectCapsule"));
        const QPoint inside = capsule->mapToScene(QPointF(30, capsule->height() / 2)).toPoint();
        QCOMPARE(image.pixelColor(inside).name(), expected.name());
    }
    if (page == PageLoader::PageServers) {
        checkServerList(image);
        emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    }
    // The next attempt clears the error line.
    drive(State::Preparing);
    drive(State::Disconnected);
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestPageRender test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagerender.moc"
