// One QML window of the client's size: still, or with "spin" or "paced" one small square turning.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("spin", app.arguments().contains("spin"));
    engine.rootContext()->setContextProperty("paced", app.arguments().contains("paced"));
    engine.load(QUrl(QStringLiteral("qrc:/bare/main.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
