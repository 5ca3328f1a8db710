#include "connection/servermodel.h"
#include "core/applicationsettingsmodel.h"
#include "globe/globeview.h"
#include "jsonfixtures.h"
#include "temporaryhome.h"

#include <QDir>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>

// The globe drawn by the scene graph under a real display, in both themes and at three zooms,
// with the stand-in's catalogue; the screenshots go to <build>/artifacts/.
class TestGlobeRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsTheCatalogue_data();
    void drawsTheCatalogue();
    void cleanupTestCase();

private:
    TemporaryHome m_home;
    std::unique_ptr<ApplicationSettingsModel> m_settings;
    std::unique_ptr<ServerModel> m_servers;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    GlobeView *m_globe = nullptr;
    QStringList m_warnings;
    QString m_artifacts;
};

void TestGlobeRender::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    qmlRegisterType<GlobeView>("Globe", 1, 0, "GlobeView");
    m_settings = std::make_unique<ApplicationSettingsModel>();
    m_servers = std::make_unique<ServerModel>();
    m_servers->setItems(fixtureObject(QStringLiteral("login_reply.json")).value("servers").toArray());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    connect(m_engine.get(), &QQmlApplicationEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_warnings << warning.toString();
    });
    m_engine->rootContext()->setContextProperty("ApplicationSettings", m_settings.get());
    m_engine->rootContext()->setContextProperty("ServerModel", m_servers.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/tests/globe/GlobeScene.qml")));
    QVERIFY2(!m_engine->rootObjects().isEmpty(), qPrintable(m_warnings.join('\n')));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    m_globe = m_window->property("globe").value<GlobeView *>();
    QVERIFY(m_globe);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_artifacts = qEnvironmentVariable("MARLUNE_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/artifacts");
    QVERIFY(QDir().mkpath(m_artifacts));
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
    m_settings->update(QStringLiteral("theme"), dark ? 2 : 1);
    QCOMPARE(m_globe->dark(), dark);
    // Over Europe, Frankfurt selected, Paris a favourite.
    m_servers->toggleFavourite(QStringLiteral("fr-par-01.vpn.marlune.test"));
    m_globe->setSelectedAddress(QStringLiteral("127.0.0.2"));
    m_globe->jumpTo(46, 8, zoom);
    QTRY_VERIFY(!m_globe->frameTimerActive());

    QImage shot;
    QTRY_VERIFY((shot = m_window->grabWindow(), !shot.isNull()));
    const QString file = QStringLiteral("%1/globe-%2.png").arg(m_artifacts, QTest::currentDataTag());
    QVERIFY(shot.save(file));
    m_servers->toggleFavourite(QStringLiteral("fr-par-01.vpn.marlune.test"));

    // The selected marker's flag sits on Frankfurt and the ground shows around the globe.
    const ProjectedPoint frankfurt = m_globe->currentView().project(latLonToVector(50.11, 8.68));
    const double ratio = shot.width() / double(m_window->width());
    const QColor ground = shot.pixelColor(int(5 * ratio), int(690 * ratio));
    QCOMPARE(ground.rgb(), QColor(dark ? "#0B1030" : "#FFFFFF").rgb());
    const QColor flag = shot.pixelColor(int(frankfurt.x * ratio), int(frankfurt.y * ratio));
    QVERIFY2(flag != ground && flag.alpha() == 255, qPrintable(flag.name()));
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
}

void TestGlobeRender::cleanupTestCase()
{
    m_engine.reset();
}

QTEST_MAIN(TestGlobeRender)
#include "tst_globerender.moc"
