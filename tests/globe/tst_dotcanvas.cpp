#include "globe/dotcanvas.h"
#include "globe/globepainter.h"
#include "globe/markerart.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// The software raster of the land dots and borders, and the shadow blur.
class TestDotCanvas : public QObject
{
    Q_OBJECT

private slots:
    void bordersFadeInWithZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("alpha");
        QTest::newRow("whole globe") << 1.0 << 0.0;
        QTest::newRow("1.8: invisible") << 1.8 << 0.0;
        QTest::newRow("2.2: half") << 2.2 << 0.175;
        QTest::newRow("2.6: full") << 2.6 << 0.35;
        QTest::newRow("12: full") << 12.0 << 0.35;
    }
    void bordersFadeInWithZoom()
    {
        QFETCH(double, zoom);
        QFETCH(double, alpha);
        QVERIFY(std::abs(GlobePainter::borderAlphaAt(zoom) - alpha) < 1e-12);
    }

    void bandsDrawWhatOneThreadDraws_data()
    {
        QTest::addColumn<int>("bands");
        QTest::newRow("two bands") << 2;
        QTest::newRow("four bands") << 4;
    }
    void bandsDrawWhatOneThreadDraws()
    {
        QFETCH(int, bands);
        // Enough overlapping dots to be split, segments along both axes crossing every band edge.
        std::vector<DotCanvas::Dot> dots;
        for (int i = 0; i < 4000; ++i)
            dots.push_back({ QPointF(3 + (i * 37) % 394 + 0.31 * (i % 7), 2 + (i * 53) % 296 + 0.17 * (i % 5)),
                1 + 0.37 * (i % 9), 0.2 + 0.07 * (i % 10) });
        std::vector<DotCanvas::Segment> segments;
        for (int i = 0; i < 60; ++i) {
            const QPointF from(-5 + (i * 41) % 410, -3 + (i * 29) % 306);
            segments.push_back({ from, from + QPointF(i % 2 ? 90 - i : 7 + i % 5, i % 2 ? 3 + i % 4 : 120 - i) });
        }
        const auto draw = [&](DotCanvas &canvas) {
            canvas.beginFrame(QSize(400, 300));
            canvas.drawLand(dots, segments, 0.4, QColor(248, 252, 255), 0.35);
        };
        DotCanvas alone;
        alone.setMaxBands(1);
        draw(alone);
        DotCanvas banded;
        banded.setMaxBands(bands);
        draw(banded);
        QCOMPARE(banded.image(), alone.image());
        QVERIFY(banded.dirty().contains(alone.dirty()));
        QVERIFY2(std::all_of(banded.coverage().begin(), banded.coverage().end(), [](quint8 c) { return c == 0; }),
            "coverage left over between frames");
        // The next frame clears what this one drew.
        draw(banded);
        draw(alone);
        QCOMPARE(banded.image(), alone.image());
    }

    void overlappingSegmentsKeepTheMaximum()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(40, 20));
        QRect dirty;
        canvas.rasterSegment(QPointF(5, 10.3), QPointF(35, 10.3), 1.0, dirty);
        const std::vector<quint8> once = canvas.coverage();
        canvas.rasterSegment(QPointF(5, 10.3), QPointF(35, 10.3), 1.0, dirty);
        canvas.rasterSegment(QPointF(20, 10.3), QPointF(30, 10.3), 1.0, dirty);
        QVERIFY2(canvas.coverage() == once, "overlapping segments added up their coverage");
        // Half-width 1: the row above is partly covered, the line's own row wholly.
        const quint8 partial = once[9 * 40 + 20];
        QVERIFY2(partial > 0 && partial < 255, qPrintable(QString::number(partial)));
        QCOMPARE(once[10 * 40 + 20], quint8(255));
        QVERIFY(dirty.contains(QPoint(20, 10)));
        QVERIFY(!dirty.contains(QPoint(20, 2)));
        QCOMPARE(once[2 * 40 + 20], quint8(0));
    }

    void coverageBlendsAtTheBorderAlphaAndResets()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(40, 20));
        QRect dirty;
        canvas.rasterSegment(QPointF(5, 10.5), QPointF(35, 10.5), 1.0, dirty);
        canvas.compositeCoverage(dirty, QColor(32, 43, 81), 0.35);
        QCOMPARE(qAlpha(canvas.image().pixel(20, 10)), int(255 * 0.35 + 0.5));
        QCOMPARE(qAlpha(canvas.image().pixel(20, 2)), 0);
        QVERIFY2(std::all_of(canvas.coverage().begin(), canvas.coverage().end(), [](quint8 c) { return c == 0; }),
            "coverage left after compositing");
    }

    void frameClearsOnlyWhatTheLastOneDrew()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(40, 40));
        canvas.blendDot(QPointF(10, 10), 3, Qt::black, 1);
        QCOMPARE(qAlpha(canvas.image().pixel(10, 10)), 255);
        const QRect drawn = canvas.dirty();
        QVERIFY(drawn.contains(QPoint(7, 10)) && !drawn.contains(QPoint(20, 20)));

        QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        canvas.endFrame(&painter);
        painter.end();
        QCOMPARE(target.pixel(10, 10), canvas.image().pixel(10, 10));

        canvas.beginFrame(QSize(40, 40));
        QCOMPARE(canvas.image().pixel(10, 10), QRgb(0));
        QVERIFY(canvas.dirty().isEmpty());
    }

    void dotsOffTheCanvasAreSkipped()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(10, 10));
        canvas.blendDot(QPointF(-20, 5), 2, Qt::black, 1);
        canvas.blendDot(QPointF(5, 40), 2, Qt::black, 1);
        QVERIFY(canvas.dirty().isEmpty());
    }

    void blurKeepsAUniformAlpha()
    {
        QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgba(0, 0, 0, 77));
        blurAlpha(image, 2);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x)
                QCOMPARE(image.pixel(x, y), qRgba(0, 0, 0, 77));
        }
    }

    void blurSpreadsAPoint()
    {
        QImage image(21, 21, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setPixel(10, 10, qRgba(255, 255, 255, 255));
        blurAlpha(image, 1);
        QCOMPARE(qRed(image.pixel(10, 10)), 0);
        QVERIFY(qAlpha(image.pixel(10, 10)) > 0 && qAlpha(image.pixel(10, 10)) < 255);
        QVERIFY(qAlpha(image.pixel(10, 10)) > qAlpha(image.pixel(12, 10)));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
};

QTEST_MAIN(TestDotCanvas)
#include "tst_dotcanvas.moc"
