/*
 * Runs the test slots against one MarluneApplication that main constructs after pointing HOME at a
 * fresh temporary folder. The test object only holds a reference to that application. It calls the
 * application's setup steps in the order the slots run: registerQmlTypes in initTestCase, then
 * loadFonts, then initEngine last, which opens the one window the final slot inspects. Every check
 * reads Qt's global state: application properties, QML modules, fonts, style, top-level windows
 * and the window icon.
 */
#include "app/marluneapplication.h"
#include "core/applicationsettingsmodel.h"
#include "core/logger.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Runs inside a real MarluneApplication, built the way main builds it.
class TestMarluneApplication : public QObject
{
    Q_OBJECT

public:
    explicit TestMarluneApplication(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Marlune");
        QCoreApplication::setOrganizationName("MarluneOrg");
        QGuiApplication::setApplicationDisplayName("Marlune");
        // Later slots compile QML that imports these modules, and QTest runs initTestCase before
        // every other slot.
        m_app.registerQmlTypes();
    }

    void versionStandsInForTheVersionResource()
    {
        // No code in this file sets the version, so this checks a value the application object set
        // up by itself.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.3.0.0"));
    }

    // Nothing here turns this off, so it checks the application's own setup.
    void closingTheWindowDoesNotQuit() { QVERIFY(!QGuiApplication::quitOnLastWindowClosed()); }

    void enumModules_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("value");
        QTest::newRow("ProtocolEnum") << "ProtocolEnum"
                                      << "ProtocolEnum.Awg" << 2;
        QTest::newRow("TransportProto") << "ProtocolEnum"
                                        << "TransportProto.Tcp" << 1;
        QTest::newRow("ServiceType") << "ProtocolEnum"
                                     << "ServiceType.WireGuard" << 1;
    }

    void enumModules()
    {
        QFETCH(QString, module);
        QFETCH(QString, expression);
        QFETCH(int, value);

        QQmlEngine engine;
        QQmlComponent reader(&engine);
        // Reads the enum through QML. For example, the TransportProto row imports module
        // ProtocolEnum 1.0 and builds a QtObject whose value is TransportProto.Tcp, which must be
        // 1. QtQml is imported for QtObject.
        reader.setData(QStringLiteral("import QtQml\nimport %1 1.0\nQtObject { property int value: %2 }")
                           .arg(module, expression)
                           .toUtf8(),
            QUrl());
        // create() gives null on any QML error, and errorString then explains why, so the failure
        // message carries the reason.
        std::unique_ptr<QObject> object(reader.create());
        QVERIFY2(object, qPrintable(reader.errorString()));
        QCOMPARE(object->property("value").toInt(), value);

        // Then the type itself is instantiated, e.g. "TransportProto" taken from
        // "TransportProto.Tcp". Creation must fail with the "only enums" error, so the
        // registration exposes nothing but the enums.
        const QString typeName = expression.section('.', 0, 0);
        QQmlComponent creator(&engine);
        creator.setData(QStringLiteral("import %1 1.0\n%2 {}").arg(module, typeName).toUtf8(), QUrl());
        std::unique_ptr<QObject> created(creator.create());
        QVERIFY2(!created, "an enum-only type could be created");
        QVERIFY2(creator.errorString().contains("Error: only enums"), qPrintable(creator.errorString()));
    }

    void fontsAndStyle()
    {
        m_app.loadFonts();
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Basic"));
        QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Oswald"));
        QCOMPARE(QGuiApplication::font().weight(), QFont::ExtraLight);
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains("Open Sans"), "OpenSans-Regular.ttf did not load");
        QVERIFY2(QFontDatabase::styles("Oswald").contains("Light"), "Oswald-Light.ttf did not load");
    }

    // The engine is built once per process, as in the client: with "startminimized" set, so that
    // the one window also shows that setting at work.
    void engineShowsTheWindowMinimizedWhenAsked()
    {
        // Written before initEngine so the engine finds it set; the store lives under the
        // temporary HOME from main.
        ApplicationSettingsModel().update("startminimized", 1);
        m_app.initEngine(ClientPeers::builtIn());

        QQuickWindow *window = nullptr;
        // Waits up to 5 s for the first top-level window to be a QQuickWindow, and keeps the cast
        // pointer for the checks below.
        QTRY_VERIFY_WITH_TIMEOUT(
            (window = qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().value(0))) != nullptr, 5000);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(400, 700));
        QTRY_COMPARE(window->visibility(), QWindow::Minimized);

        const QQmlContext *context = qmlContext(window);
        QVERIFY2(context, "the window has no QML context");
        // The window's QML context exposes the logger singleton under the name Debug.
        QCOMPARE(context->contextProperty("Debug").value<QObject *>(), &Logger::instance());

        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY2(!icon.availableSizes().isEmpty(), "the window icon did not load");
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    }

private:
    MarluneApplication &m_app;
};

int main(int argc, char **argv)
{
    // The settings store and its key live under the home folder: one of our own per run.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // This must happen before MarluneApplication is constructed, so anything it resolves from the
    // home folder uses this path. Test mode also moves QStandardPaths to its test locations.
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);

    MarluneApplication app(argc, argv);
    TestMarluneApplication test(app);
    // The application lives in this frame for the whole run, which the reference m_app relies on.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_marluneapplication.moc"
