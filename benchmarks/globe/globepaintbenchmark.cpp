// The cost of one globe frame: GlobeView::paint on a 400 x 700 image and on an 800 x 1400 image
// with a 2x scale, with the account stand-in's catalogue placed, at four zooms; beside it, in the
// same run, a plain fill and copy of an image of the same size. The vector path (a painter that
// rotates, so the raster canvas cannot be used) is printed as a control.
//
//   marlune_globe_paint_benchmark <login reply JSON with "servers"> [raster]
//
// With "raster" only the raster path is measured, without the slow vector control.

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
#include <functional>
#include <vector>

namespace {

constexpr int warmUp = 20;
constexpr int frames = 200;
constexpr double frameBudget = 16.0;

struct Figures
{
    double first = 0;
    double median = 0;
    double p95 = 0;
};

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

Figures measure(const std::function<void(int)> &frame)
{
    Figures figures;
    figures.first = elapsedMs([&] { frame(0); });
    for (int i = 1; i <= warmUp; ++i)
        frame(i);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i)
        times.push_back(elapsedMs([&] { frame(warmUp + 1 + i); }));
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.p95 = times[size_t(double(times.size()) * 0.95)];
    return figures;
}

enum class Path { Raster, Vector };

Figures paintFigures(ServerModel &servers, double zoom, double scale, Path path)
{
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setCentre(QPointF(200, 150));
    view.setRadius(106);
    view.setAreaHeight(313);
    view.setSelectedAddress(QStringLiteral("127.0.0.2"));
    view.setServers(&servers);
    QImage image(QSize(400, 700) * scale, QImage::Format_ARGB32_Premultiplied);
    return measure([&](int i) {
        // Turning a little each frame, as during a drag.
        probe(view).jumpTo(46, 8 + 0.25 * i, zoom);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        if (path == Path::Vector) {
            painter.translate(200, 350);
            painter.rotate(0.01);
            painter.translate(-200, -350);
        }
        probe(view).paint(&painter);
    });
}

Figures referenceFigures(double scale)
{
    QImage image(QSize(400, 700) * scale, QImage::Format_ARGB32_Premultiplied);
    QImage copy;
    return measure([&](int i) {
        image.fill(QColor(i % 256, 0, 0, 255));
        copy = image.copy();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <login reply JSON> [raster]\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const bool rasterOnly = argc > 2 && QByteArray(argv[2]) == "raster";
    ServerModel servers;
    servers.setItems(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("servers")).toArray());

    std::printf("%d servers; median and 95th percentile of %d frames after %d, first frame apart (ms)\n",
        servers.rowCount(), frames, warmUp);
    std::printf("%-12s %-7s %-7s %8s %8s %8s %10s %8s\n", "image", "path", "zoom", "first", "median", "p95",
        "x fill+copy", "% of 16ms");
    const double zooms[] = { 1, 2.2, 4, 12 };
    for (double scale : { 1.0, 2.0 }) {
        const Figures reference = referenceFigures(scale);
        const char *size = scale == 1 ? "400x700" : "800x1400@2x";
        std::printf("%-12s %-7s %-7s %8.3f %8.3f %8.3f %10s %8.1f\n", size, "fill", "-", reference.first,
            reference.median, reference.p95, "1.0", 100 * reference.median / frameBudget);
        for (Path path : { Path::Raster, Path::Vector }) {
            if (rasterOnly && path == Path::Vector)
                continue;
            for (double zoom : zooms) {
                const Figures f = paintFigures(servers, zoom, scale, path);
                std::printf("%-12s %-7s %-7.1f %8.3f %8.3f %8.3f %10.1f %8.1f\n", size,
                    path == Path::Raster ? "raster" : "vector", zoom, f.first, f.median, f.p95,
                    f.median / std::max(reference.median, 1e-6), 100 * f.median / frameBudget);
            }
        }
    }
    std::printf("(the first frame of the first scene also builds the land tables; each scene's first frame builds its "
                "flag images)\n");
    return 0;
}
