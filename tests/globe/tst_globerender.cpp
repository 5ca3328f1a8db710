/*
 * Renders the globe from a QML scene in a real window and checks pixels of the grabbed frames.
 * initTestCase loads the scene once, with the settings and server models as context properties,
 * and collects every QML warning the engine reports. Each test sets the theme through the settings
 * model, moves the camera through the probe, waits for the frame timer to stop so the picture has
 * settled, then grabs and saves the window. It then reads colours at points projected with the
 * view the probe reports. markedPixels compares a small neighbourhood of a projected place against
 * a sampled water colour.
 */
#include "connection/servermodel.h"
#include "core/applicationsettingsmodel.h"
#include "globe/globeview.h"
#include "globe/globeviewprobe.h"
#include "jsonfixtures.h"
#include "temporaryhome.h"
#include "testartifacts.h"

#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>

// The globe drawn by the scene graph under a real display, in both themes and at three zooms,
// with the stand-in's catalogue, and over the Arctic; the screenshots go to <build>/artifacts/.
class TestGlobeRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsTheCatalogue_data();
    void drawsTheCatalogue();
    void drawsTheArctic_data();
    void drawsTheArctic();
    void cleanupTestCase();

private:
    int markedPixels(const QImage &shot, const SpherePoint &place, QRgb water) const;

    // Declared first, so it is built before the models and destroyed after them.
    TemporaryHome m_home;
    std::unique_ptr<ApplicationSettingsModel> m_settings;
    std::unique_ptr<ServerModel> m_servers;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Neither pointer owns: both point into the engine's object tree and are left dangling once
    // m_engine is reset in cleanupTestCase.
    QQuickWindow *m_window = nullptr;
    GlobeView *m_globe = nullptr;
    // Filled for the whole case, so the check in drawsTheCatalogue also fails on warnings raised
    // during earlier rows or initTestCase.
    QStringList m_warnings;
    QString m_artifacts;
};

void TestGlobeRender::initTestCase()
{
    // Grabbing scene graph frames needs a real window system, so on any other platform the whole
    // case is skipped.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    // Registered before load, so the scene's import of Globe 1.0 resolves.
    qmlRegisterType<GlobeView>("Globe", 1, 0, "GlobeView");
    m_settings = std::make_unique<ApplicationSettingsModel>();
    m_servers = std::make_unique<ServerModel>();
    m_servers->setItems(fixtureObject(QStringLiteral("login_reply.json")).value("servers").toArray());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    connect(m_engine.get(), &QQmlApplicationEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_warnings << warning.toString();
    });
    // Both context properties are set before load, so the scene's bindings find them on their
    // first evaluation.
    m_engine->rootContext()->setContextProperty("ApplicationSettings", m_settings.get());
    m_engine->rootContext()->setContextProperty("ServerModel", m_servers.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/tests/globe/GlobeScene.qml")));
    // A load that produced no root object reports the warnings collected so far as the reason.
    QVERIFY2(!m_engine->rootObjects().isEmpty(), qPrintable(m_warnings.join('\n')));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    m_globe = m_window->property("globe").value<GlobeView *>();
    QVERIFY(m_globe);
    // Without an exposed window, grabWindow could return an empty image.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestGlobeRender::drawsTheCatalogue_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("zoom");
    for (bool dark : { false, true }) {
        for (double zoom : { 1.0, 2.2, 4.0 }) {
            const QByteArray name = QByteArray(dark ? "dark" : "light") + "-zoom-" + QByteArray::number(zoom);
            QTest::newRow(name.constData()) << dark << zoom;
        }
    }
}

void TestGlobeRender::drawsTheCatalogue()
{
    QFETCH(bool, dark);
    QFETCH(double, zoom);
    // The comparison on the next line pins down the mapping: theme 2 must give a dark globe, theme
    // 1 a light one.
    m_settings->update(QStringLiteral("theme"), dark ? 2 : 1);
    QCOMPARE(m_globe->dark(), dark);
    // Over Europe, Frankfurt selected, Paris a favourite.
    m_servers->toggleFavourite(QStringLiteral("fr-par-01.vpn.marlune.test"));
    m_globe->setSelectedAddress(QStringLiteral("127.0.0.2"));
    probe(m_globe).jumpTo(46, 8, zoom);
    // A stopped frame timer is taken to mean the jump has finished animating, so the grab shows
    // the final frame.
    QTRY_VERIFY(!probe(m_globe).frameTimerActive());

    QImage shot;
    // Comma operator: each retry grabs a new frame, then tests that it is not null.
    QTRY_VERIFY((shot = m_window->grabWindow(), !shot.isNull()));
    const QString file = QStringLiteral("%1/globe-%2.png").arg(m_artifacts, QTest::currentDataTag());
    QVERIFY(shot.save(file));
    m_servers->toggleFavourite(QStringLiteral("fr-par-01.vpn.marlune.test"));

    // The selected marker's flag sits on Frankfurt and the ground shows around the globe.
    const ProjectedPoint frankfurt = probe(m_globe).currentView().project(latLonToVector(50.11, 8.68));
    // Screenshots are in device pixels and window coordinates are logical. At a scale of 2, the
    // logical point (5, 690) is read at (10, 1380).
    const double ratio = shot.width() / double(m_window->width());
    const QColor ground = shot.pixelColor(int(5 * ratio), int(690 * ratio));
    // The background is expected to be exactly these colours, with no shading, so an exact RGB
    // comparison is used.
    QCOMPARE(ground.rgb(), QColor(dark ? "#0B1030" : "#FFFFFF").rgb());
    const QColor flag = shot.pixelColor(int(frankfurt.x * ratio), int(frankfurt.y * ratio));
    // The pixel at Frankfurt's projection must be opaque and differ from the background.
    QVERIFY2(flag != ground && flag.alpha() == 255, qPrintable(flag.name()));
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
}

void TestGlobeRender::drawsTheArctic_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QPointF>("centre"); // lat, lon
    QTest::addColumn<QPointF>("land");
    QTest::addColumn<QPointF>("water");
    for (bool dark : { false, true }) {
        const QByteArray theme = dark ? "dark" : "light";
        QTest::newRow(theme + "-scandinavia") << dark << QPointF(66, 20) << QPointF(67.5, 26) << QPointF(68, 2);
        QTest::newRow(theme + "-alaska") << dark << QPointF(64, -150) << QPointF(66, -152) << QPointF(58, -178);
    }
}

// Lapland and northern Alaska are dotted as land, the Norwegian and Bering Seas stay clear.
void TestGlobeRender::drawsTheArctic()
{
    QFETCH(bool, dark);
    QFETCH(QPointF, centre);
    QFETCH(QPointF, land);
    QFETCH(QPointF, water);
    m_settings->update(QStringLiteral("theme"), dark ? 2 : 1);
    // With no selection, no marker covers the land or water points being sampled.
    m_globe->setSelectedAddress(QString());
    probe(m_globe).jumpTo(centre.x(), centre.y(), 1.0);
    QTRY_VERIFY(!probe(m_globe).frameTimerActive());

    QImage shot;
    QTRY_VERIFY((shot = m_window->grabWindow(), !shot.isNull()));
    QVERIFY(shot.save(QStringLiteral("%1/globe-arctic-%2.png").arg(m_artifacts, QTest::currentDataTag())));
    const SpherePoint sea = latLonToVector(water.x(), water.y());
    const ProjectedPoint seaOnScreen = probe(m_globe).currentView().project(sea);
    const double ratio = shot.width() / double(m_window->width());
    // The water colour is sampled at the sea point itself, so the sea check below compares pixels
    // against their own neighbourhood.
    const QRgb waterColour = shot.pixel(int(seaOnScreen.x * ratio), int(seaOnScreen.y * ratio));
    // More than 4 of the up to 121 sampled pixels must differ from the water colour.
    QVERIFY2(markedPixels(shot, latLonToVector(land.x(), land.y()), waterColour) > 4, "no land dots");
    // The centre pixel is the reference, so it differs by 0. Every neighbour within 5 px must also
    // stay within the threshold.
    QCOMPARE(markedPixels(shot, sea, waterColour), 0);
}

// The pixels within 5 px of a place's point that stand out from the open water's colour (the sphere's
// shading changes it by a few steps only).
int TestGlobeRender::markedPixels(const QImage &shot, const SpherePoint &place, QRgb water) const
{
    const ProjectedPoint point = probe(m_globe).currentView().project(place);
    const double ratio = shot.width() / double(m_window->width());
    int marked = 0;
    // An 11 × 11 grid in logical pixels, so up to 121 samples, each scaled to device pixels.
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            const int x = int((point.x + dx) * ratio);
            const int y = int((point.y + dy) * ratio);
            // Near the screenshot's edge some samples fall outside and are skipped, so fewer than
            // 121 can count.
            if (!shot.rect().contains(x, y))
                continue;
            const QRgb pixel = shot.pixel(x, y);
            // Sum of absolute channel differences. Shading that shifts each channel by 10 gives
            // 30, which is under the threshold of 48 and so is not counted.
            const int difference = std::abs(qRed(pixel) - qRed(water)) + std::abs(qGreen(pixel) - qGreen(water))
                + std::abs(qBlue(pixel) - qBlue(water));
            if (difference > 48)
                ++marked;
        }
    }
    return marked;
}

void TestGlobeRender::cleanupTestCase()
{
    // Destroys the scene, and with it m_window and m_globe, before the models its context
    // properties refer to.
    m_engine.reset();
}

QTEST_MAIN(TestGlobeRender)
#include "tst_globerender.moc"
