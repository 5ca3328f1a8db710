#include "globe/dotcanvas.h"
#include "plaindotcanvas.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <vector>

namespace {

std::vector<int> fadeAlphas()
{
    std::vector<int> fade;
    for (int a = 255; a >= 31; a -= 7)
        fade.push_back(a);
    return fade;
}

// The same frame drawn by either build of the canvas: a ground with a haze, land dots of every
// size and alpha, borders that run past the edges, place dots; then faded below the area in the
// canvas, or blended onto an image, faded as it goes, when `format` names the image's.
template<typename Canvas> QImage drawFrame(bool overGround, const QColor &haze, int format = QImage::Format_Invalid)
{
    std::vector<typename Canvas::Dot> dots;
    for (int i = 0; i < 3000; ++i)
        dots.push_back({ QPointF(2 + (i * 37) % 297 + 0.31 * (i % 7), 2 + (i * 53) % 197 + 0.17 * (i % 5)),
            0.6 + 0.41 * (i % 11), 0.05 + 0.095 * (i % 10) });
    std::vector<typename Canvas::Segment> segments;
    for (int i = 0; i < 50; ++i) {
        const QPointF from(-5 + (i * 41) % 310, -3 + (i * 29) % 206);
        segments.push_back({ from, from + QPointF(i % 2 ? 80 - i : 5 + i % 5, i % 2 ? 3 + i % 4 : 110 - i) });
    }
    // An odd width, so that rows end on pixels the two-, four- and one-at-a-time loops share out.
    QImage ground(301, 203, QImage::Format_ARGB32_Premultiplied);
    ground.fill(Qt::transparent);
    const QRect area(40, 20, 221, 163);
    QPainter(&ground).fillRect(area, QColor(26, 35, 80, 230));

    Canvas canvas;
    if (overGround)
        canvas.beginFrame(ground, area);
    else
        canvas.beginFrame(ground.size());
    canvas.setHaze(QPointF(150.3, 101.7), 90.5, haze);
    canvas.drawLand(dots, segments, 0.4, QColor(248, 252, 255), 0.35);
    for (int i = 0; i < 40; ++i)
        canvas.blendDot(QPointF(10 + i * 7.3, 15 + (i * 31) % 170), 2 + i % 6, QColor(83, 201, 144), 0.1 + 0.02 * i);
    if (format == QImage::Format_Invalid) {
        canvas.fadeRows(120, fadeAlphas());
        return canvas.image().copy();
    }
    // Over a picture of every alpha.
    QImage target(ground.size(), QImage::Format(format));
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            target.setPixel(x, y, qPremultiply(qRgba(3 * x % 256, 255 - y, 7 * (x + y) % 256, (x * y) % 256)));
    QPainter painter(&target);
    canvas.endFrame(&painter, 120, fadeAlphas());
    painter.end();
    return target;
}

} // namespace

// The canvas's SSE2 branches beside its plain ones, which only a machine without SSE2 would build
// otherwise: both must draw the same frame to the bit.
class TestDotCanvasBranches : public QObject
{
    Q_OBJECT

private slots:
    void branchesDrawTheSame_data()
    {
        QTest::addColumn<bool>("overGround");
        QTest::addColumn<QColor>("haze");
        QTest::addColumn<int>("format");
        const int inCanvas = QImage::Format_Invalid;
        const int argb = QImage::Format_ARGB32_Premultiplied;
        const int rgba = QImage::Format_RGBA8888_Premultiplied;
        QTest::newRow("over nothing, light haze") << false << QColor(255, 255, 255, 56) << inCanvas;
        QTest::newRow("over a ground, dark haze") << true << QColor(11, 16, 48, 46) << inCanvas;
        QTest::newRow("over a ground, no haze") << true << QColor(0, 0, 0, 0) << inCanvas;
        QTest::newRow("blended over nothing") << false << QColor(255, 255, 255, 56) << argb;
        QTest::newRow("blended over a ground") << true << QColor(11, 16, 48, 46) << argb;
        QTest::newRow("blended over a ground onto RGBA") << true << QColor(11, 16, 48, 46) << rgba;
    }
    void branchesDrawTheSame()
    {
        QFETCH(bool, overGround);
        QFETCH(QColor, haze);
        QFETCH(int, format);
        const QImage simd = drawFrame<DotCanvas>(overGround, haze, format);
        const QImage plain = drawFrame<PlainDotCanvas>(overGround, haze, format);
        QCOMPARE(simd.size(), plain.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < simd.height(); ++y) {
            for (int x = 0; x < simd.width(); ++x) {
                if (simd.pixel(x, y) != plain.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        QVERIFY2(differing == 0,
            qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 beside %5")
                           .arg(differing)
                           .arg(first.x())
                           .arg(first.y())
                           .arg(simd.pixel(first), 8, 16)
                           .arg(plain.pixel(first), 8, 16)));
        // The frame is not empty, so the comparison compared something.
        QImage empty(simd.size(), simd.format());
        empty.fill(Qt::transparent);
        QVERIFY(simd != empty);
    }
};

QTEST_MAIN(TestDotCanvasBranches)
#include "tst_dotcanvasbranches.moc"
