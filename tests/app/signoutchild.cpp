// Signs the settings store in as the API client does (the typed user name and password, then the
// login reply at <reply file> and the VPN credentials in it), then signs out and kills itself with
// SIGKILL as the sign-out logs its <n>th message: what a kill -9 leaves after each step of the
// sign-out. Writes "SIGNED OUT" when the sign-out ended before its <n>th message.
//
//   marlune_signoutchild <reply file> <user name> <password> <n>
#include "core/applicationsettingsmodel.h"
#include "core/logger.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

namespace {

// Counted down during the sign-out only.
int messagesBeforeKill = 0;

void logAndKillAtCount(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logMessageHandler(type, context, message);
    if (messagesBeforeKill > 0 && --messagesBeforeKill == 0)
        std::raise(SIGKILL);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.0.0"));
    // The client's own log goes to the data folder as well, searched with the rest.
    qInstallMessageHandler(logAndKillAtCount);

    const QStringList arguments = app.arguments();
    QFile replyFile(arguments.value(1));
    if (arguments.size() != 5 || !replyFile.open(QIODevice::ReadOnly))
        return 2;
    const QJsonObject reply = QJsonDocument::fromJson(replyFile.readAll()).object();

    ApplicationSettingsModel store;
    store.update(QStringLiteral("username"), arguments.at(2));
    store.update(QStringLiteral("password"), arguments.at(3));
    if (!store.updateServerSettings(QJsonDocument(reply)))
        return 1;
    store.update(QStringLiteral("username"), reply.value(QLatin1String("username")).toString());
    store.update(QStringLiteral("password"), reply.value(QLatin1String("password")).toString());
    const QJsonObject server = reply.value(QLatin1String("servers")).toArray().first().toObject();
    store.update(QStringLiteral("servername"), server.value(QLatin1String("title")).toString());
    const QJsonObject key = reply.value(QLatin1String("cryptoids")).toArray().first().toObject();
    store.update(QStringLiteral("cryptoid"), key.value(QLatin1String("id")).toString());

    messagesBeforeKill = arguments.at(4).toInt();
    store.logout();
    std::puts("SIGNED OUT");
    return 0;
}
