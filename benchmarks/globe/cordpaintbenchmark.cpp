// The cost of one frame of the tunnel cord on the main page (400 x 700, shield 180 px): the
// median paint per state, and how much of the page each frame hands to the scene graph.

#include "globe/tunnelcord.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianPaintMilliseconds(TunnelCord &cord, int runs)
{
    QImage page(400, 700, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        page.fill(Qt::transparent);
        QPainter painter(&page);
        QElapsedTimer timer;
        timer.start();
        cord.paint(&painter);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char *row, TunnelCord &cord, int runs)
{
    std::printf("%-36s %8.3f ms\n", row, medianPaintMilliseconds(cord, runs));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TunnelCord cord;
    cord.setSize(QSizeF(400, 700));
    cord.setShield(QRectF(110, 291, 180, 180));
    cord.setServer(QPointF(60, 150));

    std::printf("%-36s %11s\n", "frame", "median paint");
    report("idle, still", cord, 200);
    cord.setConnectionState(1);
    report("connecting, still", cord, 200);
    cord.setConnectionState(2);
    report("connected, still", cord, 200);

    // The green band runs for 0.9 s after the first tick that sees the connection.
    cord.setConnectionState(0);
    cord.setMoving(true);
    QTest::qWait(80);
    cord.setConnectionState(2);
    QTest::qWait(45);
    report("connected, band running (moving)", cord, 40);
    QTest::qWait(1000);
    report("connected, settled (moving)", cord, 200);
    cord.setMoving(false);

    // The box the scene graph repaints each tick, against the whole item.
    QImage page(400, 700, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    cord.paint(&painter);
    painter.end();
    QRect drawn;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qAlpha(page.pixel(x, y)))
                drawn |= QRect(x, y, 1, 1);
    std::printf("%-36s %5.1f %% of the item (%dx%d of 400x700)\n", "pixels drawn span",
        100.0 * drawn.width() * drawn.height() / (400 * 700), drawn.width(), drawn.height());
    return 0;
}
