#include "app/marluneapplication.h"
#include "connection/vpnconnection.h"
#include "pagesession.h"
#include "qmlharness.h"
#include "ui/trafficmonitor.h"

#include <QDateTime>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

// CPU a window costs while it stands still on screen: "bare" is a 400 x 700 Qt Quick window with
// one small animation, "chart" the window with the traffic chart sliding over five minutes of
// traffic. Prints the process's CPU milliseconds per second of wall time.
//
//   trafficchartbench bare|chart [seconds]

namespace {

const char bareScene[] = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 400; height: 700; visible: true
    Rectangle {
        x: 190; y: 340; width: 20; height: 20; color: "#53C990"
        RotationAnimation on rotation { from: 0; to: 360; duration: 2000; loops: Animation.Infinite }
    }
}
)";

const char chartScene[] = R"(
import QtQuick
import QtQuick.Window
import ".."
Window {
    width: 400; height: 700; visible: true; color: Theme.mainGround
    TrafficChart { x: 16; y: 200; width: 368; height: 52 }
}
)";

double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool chart = arguments.value(1) == QLatin1String("chart");
    const int seconds = arguments.value(2, QStringLiteral("10")).toInt();
    PageSession::prepareProcess(app);
    QmlHarness harness;

    // Five minutes of traffic, a sample every two seconds, ending now.
    VpnConnection connection;
    qint64 now = 0;
    TrafficMonitor monitor(&connection, [&now] { return now ? now : QDateTime::currentMSecsSinceEpoch(); });
    const qint64 end = QDateTime::currentMSecsSinceEpoch();
    now = end - 300'000;
    emit connection.connectionStateChanged(Vpn::Connected);
    double received = 0;
    for (int step = 0; step <= 150; ++step) {
        now = end - 300'000 + step * 2000;
        emit connection.trafficCounted(qulonglong(received), qulonglong(received / 5));
        received += 2 * (300'000 + 150'000 * std::sin(step / 6.0));
    }
    now = 0;

    QQmlContext context(harness.engine()->rootContext());
    context.setContextProperty(QStringLiteral("Traffic"), &monitor);
    QQmlComponent component(harness.engine());
    component.setData(chart ? chartScene : bareScene, QUrl(QStringLiteral("qrc:/ui/qml/Controls/benchmark.qml")));
    std::unique_ptr<QObject> window(component.create(&context));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    if (!QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(window.get())))
        return 1;

    // Settle first, then count.
    QTest::qWait(2000);
    const double before = cpuMs();
    QTest::qWait(seconds * 1000);
    std::printf("%.1f\n", (cpuMs() - before) / seconds);
    return 0;
}
