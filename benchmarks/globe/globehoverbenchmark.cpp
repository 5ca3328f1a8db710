// The cost of one pointer move over the globe: GlobeView::updateHover (the hit test on the markers
// as painted, and the hover label) on a grid of points over the disc, with the account stand-in's
// catalogue placed, at four zooms; beside it, in the same run, one painted frame of the same view.
//
//   marlune_globe_hover_benchmark <login reply JSON with "servers">

#include "connection/servermodel.h"
#include "globe/globeview.h"
#include "globe/globeviewprobe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <login reply JSON>\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    ServerModel servers;
    servers.setItems(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("servers")).toArray());

    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setCentre(QPointF(200, 150));
    view.setRadius(106);
    view.setAreaHeight(313);
    view.setSelectedAddress(QStringLiteral("127.0.0.2"));
    view.setServers(&servers);
    QImage image(400, 700, QImage::Format_ARGB32_Premultiplied);

    std::printf("%d servers in %d places; median of every move over a 20 x 20 grid on the disc, and of 50 frames\n",
        servers.rowCount(), int(probe(view).places().size()));
    std::printf("%-7s %12s %12s %12s\n", "zoom", "move (us)", "frame (us)", "move/frame");
    for (double zoom : { 1.0, 2.2, 4.0, 12.0 }) {
        probe(view).jumpTo(46, 8, zoom);
        std::vector<double> moves;
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column) {
                const QPointF point(200 - 100 + 10 * column, 150 - 100 + 10 * row);
                QElapsedTimer timer;
                timer.start();
                probe(view).updateHover(point, true);
                moves.push_back(double(timer.nsecsElapsed()) / 1e3);
            }
        }
        probe(view).updateHover(QPointF(), false);
        std::vector<double> frames;
        for (int i = 0; i < 50; ++i) {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            QElapsedTimer timer;
            timer.start();
            probe(view).paint(&painter);
            frames.push_back(double(timer.nsecsElapsed()) / 1e3);
        }
        const double move = median(moves);
        const double frame = median(frames);
        std::printf("%-7.1f %12.1f %12.1f %12.3f\n", zoom, move, frame, move / std::max(frame, 1e-6));
    }
    return 0;
}
