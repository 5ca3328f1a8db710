// Hands SIGTERM, SIGINT and SIGHUP to the quit-signal layer with a grace time of <ms>, writes
// "READY" once its event loop runs and "LOOP ENDED" when the loop has ended. With "--hang" the
// process then never ends by itself, as a teardown that hangs; otherwise it returns 0.
#include "core/platform/quitsignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QuitSignals::install(&app, arguments.value(1).toInt());
    QTimer::singleShot(0, &app, [] {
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
