/*
 * Tests a MarluneApplication that main builds from the process arguments and hands to the test
 * object by reference, so every slot works on that one application. QTest runs the slots in the
 * order they are declared, so each slot finds the application as the earlier slots left it: names
 * and test mode first, then version and quit behavior, QML type registration, fonts and style, and
 * last the engine and its window.
 */
#include "logger.h"
#include "marluneapplication.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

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
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("Marlune");
        QCoreApplication::setOrganizationName("MarluneOrg");
        QGuiApplication::setApplicationDisplayName("Marlune");
    }

    void versionStandsInForTheVersionResource()
    {
        // Nothing in the test sets a version, so this value comes from the application as main
        // built it.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.3.0.0"));
    }

    void closingTheWindowDoesNotQuit() { QVERIFY(!QGuiApplication::quitOnLastWindowClosed()); }

    void protocolEnumsReachQml()
    {
        m_app.registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Inline QML with an empty URL that can only resolve these names if registerQmlTypes has
        // exposed them.
        component.setData("import QtQml\nimport ProtocolEnum 1.0\nQtObject {\n"
                          "property int proto: ProtocolEnum.Awg\n"
                          "property int transport: TransportProto.TcpAndUdp\n"
                          "property int service: ServiceType.WireGuard }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Pins the numbers QML sees for each enum value, so a reordered enum fails here.
        QCOMPARE(object->property("proto").toInt(), 2);
        QCOMPARE(object->property("transport").toInt(), 2);
        QCOMPARE(object->property("service").toInt(), 1);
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

    void engineShowsTheWindow()
    {
        m_app.initEngine();

        QQuickWindow *window = nullptr;
        // Polls for up to 5 s until the first top-level window is a QQuickWindow, keeping it
        // through the assignment.
        QTRY_VERIFY_WITH_TIMEOUT(
            (window = qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().value(0))) != nullptr, 5000);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(400, 700));

        const QQmlContext *context = qmlContext(window);
        QVERIFY2(context, "the window has no QML context");
        // The QML context must expose the Logger singleton under the name "Debug".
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
    // A plain main instead of QTEST_GUILESS_MAIN, because the application object has to be a
    // MarluneApplication built before the test runs.
    MarluneApplication app(argc, argv);
    TestMarluneApplication test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_marluneapplication.moc"
