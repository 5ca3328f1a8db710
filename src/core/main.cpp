/*
 * Starts the application with the log handler installed first, so QApplication's own startup
 * messages pass through it.
 */
#include "logger.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    qInstallMessageHandler(logMessageHandler);
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/ui/qml/main.qml")));
    return engine.rootObjects().isEmpty() ? -1 : app.exec();
}
