// Hands SIGTERM, SIGINT and SIGHUP to the quit-signal layer with a grace time of <ms>, writes
// "READY" once its event loop runs and "LOOP ENDED" when the loop has ended. With "--hang" the
// process then never ends by itself, as a teardown that hangs; with "--hang-in-exit" it logs
// through the client's log handler and hangs in its exit handlers, after the statics are
// destroyed; otherwise it returns 0.
#include "core/logger.h"
#include "core/platform/quitsignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    const bool hangInExit = argc > 2 && QByteArray(argv[2]) == "--hang-in-exit";
    if (hangInExit) {
        // Registered before anything logs: exit runs it after the destructors of the statics that
        // logging makes.
        std::atexit([] {
            for (;;)
                ::pause();
        });
        qInstallMessageHandler(logMessageHandler);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuitSignalChild"));
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    const QStringList arguments = app.arguments();
    QuitSignals::install(&app, arguments.value(1).toInt());
    QTimer::singleShot(0, &app, [] {
        qInfo("The child's event loop runs");
        std::puts("READY");
        std::fflush(stdout);
    });
    app.exec();
    std::puts("LOOP ENDED");
    std::fflush(stdout);
    if (arguments.contains(QStringLiteral("--hang"))) {
        for (;;)
            ::pause();
    }
    return 0;
}
