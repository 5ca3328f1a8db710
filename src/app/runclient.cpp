#include "app/runclient.h"

#include "app/marluneapplication.h"
#include "core/buildconfig.h"
#include "core/crashreporting.h"
#include "core/logger.h"
#include "core/platform/displayloss.h"
#include "core/platform/quitsignals.h"

#include <QDebug>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

namespace {

bool anotherInstanceAnswers()
{
    QLocalSocket probe;
    probe.connectToServer(MarluneApplication::instanceServerName(), QIODevice::ReadWrite);
    return probe.waitForConnected(500);
}

// The log file holds one run: the previous run's lines go, and so do this run's lines so far.
void removePreviousLogFile()
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/application.log"));
    if (file.exists() && !file.remove())
        qDebug() << "Cannot remove log file" << file.errorString();
}

} // namespace

int runClient(int argc, char **argv, const ClientPeers &peers)
{
    qInstallMessageHandler(logMessageHandler);
    // Before the slow start: a log-out at any moment of it is the normal quit once the loop runs.
    QuitSignals::install(marlune::build::quitGraceMs);
    // Before the application opens its display.
    platform::guardAgainstDisplayLoss(argc, argv);

    MarluneApplication app(argc, argv);
    QuitSignals::quitEventLoopOnSignal(&app);

    if (anotherInstanceAnswers()) {
        qWarning("Marlune is already running");
        QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        return app.exec();
    }

    app.startInstanceServer();
    initCrashReporting(false);
    // After crash reporting, so that a fault on a lost display is no crash, and before the window.
    platform::leaveCleanlyOnDisplayLoss([&app] { app.quitWithoutDisplay(); });
    app.registerQmlTypes();

    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Marlune"));
    // The installed desktop entry's name: on Wayland the window's app id, which finds its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("Marlune"));

    app.loadFonts();
    app.parseCommandLine();
    removePreviousLogFile();
    app.initEngine(peers);

    qDebug() << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qDebug().noquote() << QStringLiteral("Started %1 version %2 %3")
                              .arg(QGuiApplication::applicationDisplayName(), QLatin1String(marlune::build::version),
                                  QLatin1String(marlune::build::buildId));
    qDebug().noquote() << QStringLiteral("%1 (%2)").arg(
        QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());

    app.startUpdater();
    const int exitCode = app.exec();
    closeCrashReporting();
    return exitCode;
}
