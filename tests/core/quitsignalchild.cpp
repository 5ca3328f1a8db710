// Hands SIGTERM, SIGINT and SIGHUP to the quit-signal layer with a grace time of <ms> and logs
// through the client's log handler, writes "READY" once its event loop runs and "LOOP ENDED" when
// the loop has ended. With "--hang" the process then never ends by itself, as a teardown that
// hangs; with "--hang-in-exit" it hangs in its exit handlers, after the statics are destroyed; with
// "--block-loop" its event loop blocks for good once it has written "READY", as a frozen window;
// with "--signal-first" it sends itself SIGTERM before its application object exists; with
// "--slow-start" it does so and then takes twice the grace time before it builds that object; with
// "--hung-start" it sends itself SIGTERM once that object exists and then never reaches its event
// loop, as a start that hangs; otherwise it returns 0.
#include "core/logger.h"
#include "core/platform/quitsignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

int main(int argc, char **argv)
{
    const QByteArray hook = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (hook == "--hang-in-exit") {
        // Registered before anything logs: exit runs it after the destructors of the statics that
        // logging makes.
        std::atexit([] {
            for (;;)
                ::pause();
        });
    }
    qInstallMessageHandler(logMessageHandler);
    const int graceMs = argc > 1 ? std::atoi(argv[1]) : 0;
    QuitSignals::install(graceMs);
    if (hook == "--signal-first" || hook == "--slow-start")
        std::raise(SIGTERM);
    if (hook == "--slow-start")
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * graceMs));
    QCoreApplication app(argc, argv);
    QuitSignals::quitEventLoopOnSignal(&app);
    QCoreApplication::setApplicationName(QStringLiteral("QuitSignalChild"));
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    if (hook == "--hung-start") {
        qInfo("The child's start hangs");
        std::raise(SIGTERM);
        for (;;)
            ::pause();
    }
    QTimer::singleShot(0, &app, [blockLoop = hook == "--block-loop"] {
        qInfo("The child's event loop runs");
        std::puts("READY");
        std::fflush(stdout);
        while (blockLoop)
            ::pause();
    });
    app.exec();
    std::puts("LOOP ENDED");
    std::fflush(stdout);
    if (hook == "--hang") {
        for (;;)
            ::pause();
    }
    return 0;
}
