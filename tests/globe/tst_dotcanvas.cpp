/*
 * Exercises the software raster against exact expectations or against what QPainter itself
 * produces. Each test opens a frame on a DotCanvas with beginFrame, over a blank size or over a
 * ground image and its area. It then draws dots, segments or whole land through the canvas and
 * reads back image(), coverage() and dirty(). Frames end with fadeRows or endFrame. The next
 * beginFrame must erase only what the last frame drew. blurAlpha and GlobePainter::borderAlphaAt
 * are checked on their own.
 */
#include "globe/dotcanvas.h"
#include "globe/globepainter.h"
#include "globe/markerart.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

// The software raster of the land dots and borders, and the shadow blur.
class TestDotCanvas : public QObject
{
    Q_OBJECT

private slots:
    void bordersFadeInWithZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("alpha");
        // The rows pin the ramp's ends and middle: nothing up to 1.8, the full 0.35 from 2.6 on,
        // and 2.2, halfway between, at half of 0.35.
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
        // Compared within 1e-12 rather than exactly, since the alpha comes out of floating-point
        // arithmetic.
        QVERIFY(std::abs(GlobePainter::borderAlphaAt(zoom) - alpha) < 1e-12);
    }

    void aFrameDrawsTheSameAfterAnother_data()
    {
        QTest::addColumn<bool>("overGround");
        // Both ways of opening a frame must satisfy every check below.
        QTest::newRow("over nothing") << false;
        QTest::newRow("over a ground") << true;
    }
    void aFrameDrawsTheSameAfterAnother()
    {
        QFETCH(bool, overGround);
        // Overlapping dots, segments along both axes reaching past the edges.
        std::vector<DotCanvas::Dot> dots;
        // The strides 37 and 53 scatter 4000 centres over the 400 by 300 canvas, many on top of
        // one another, with fractional offsets so centres fall between pixels; radii run from 1 to
        // 3.96 and alphas from 0.2 to 0.83.
        for (int i = 0; i < 4000; ++i)
            dots.push_back({ QPointF(3 + (i * 37) % 394 + 0.31 * (i % 7), 2 + (i * 53) % 296 + 0.17 * (i % 5)),
                1 + 0.37 * (i % 9), 0.2 + 0.07 * (i % 10) });
        std::vector<DotCanvas::Segment> segments;
        for (int i = 0; i < 60; ++i) {
            const QPointF from(-5 + (i * 41) % 410, -3 + (i * 29) % 306);
            // Odd i gives a mostly horizontal segment (dx 90 - i, dy 3 to 6), even i a mostly
            // vertical one (dx 7 to 11, dy 120 - i); starts at -5 and -3 put some ends outside the
            // canvas.
            segments.push_back({ from, from + QPointF(i % 2 ? 90 - i : 7 + i % 5, i % 2 ? 3 + i % 4 : 120 - i) });
        }
        QImage ground(400, 300, QImage::Format_ARGB32_Premultiplied);
        ground.fill(Qt::transparent);
        const QRect area(100, 60, 200, 150);
        // An opaque ground, but only inside the area; the rest of the image stays transparent.
        QPainter(&ground).fillRect(area, QColor(26, 35, 80));
        // Every call passes the same segments, colour and numbers, so two canvases given the same
        // dots must agree pixel for pixel.
        const auto draw = [&](DotCanvas &canvas, const std::vector<DotCanvas::Dot> &these) {
            if (overGround)
                canvas.beginFrame(ground, area);
            else
                canvas.beginFrame(ground.size());
            canvas.drawLand(these, segments, 0.4, QColor(248, 252, 255), 0.35);
        };
        DotCanvas fresh;
        draw(fresh, dots);
        // The coverage buffer is scratch space that drawLand must leave all zero, or the next
        // frame would start with stray coverage.
        QVERIFY2(std::all_of(fresh.coverage().begin(), fresh.coverage().end(), [](quint8 c) { return c == 0; }),
            "coverage left over between frames");
        // The dots blend over the opaque ground, which stays opaque.
        for (int y = area.top(); overGround && y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                QCOMPARE(qAlpha(fresh.image().pixel(x, y)), 255);
        }

        // A frame with other dots, then this one again: nothing of the other is left.
        DotCanvas reused;
        // Two large opaque dots in opposite corners leave marks that the next beginFrame must
        // erase before the main frame is drawn.
        draw(reused, { { QPointF(5, 290), 4, 1 }, { QPointF(395, 5), 4, 1 } });
        draw(reused, dots);
        QCOMPARE(reused.image(), fresh.image());
        // The dirty rectangle must also be that of the last frame alone, not grown by the frame
        // before it.
        QCOMPARE(reused.dirty(), fresh.dirty());
    }

    void fadeRowsScaleAsDestinationIn()
    {
        QImage ground(30, 12, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < ground.height(); ++y) {
            for (int x = 0; x < ground.width(); ++x)
                ground.setPixel(x, y, qPremultiply(qRgba(8 * x, 255 - 20 * y, 90, 255 - 7 * x)));
        }
        DotCanvas canvas;
        canvas.beginFrame(ground, ground.rect());
        const std::vector<int> alphas { 200, 128, 31 };
        // Fading starts at row 4 and uses three alphas for the rows below it.
        canvas.fadeRows(4, alphas);

        // The painter's DestinationIn with one alpha per row, the last repeated to the bottom.
        QImage expected = ground;
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        for (int y = 4; y < expected.height(); ++y)
            painter.fillRect(QRect(0, y, expected.width(), 1), QColor(0, 0, 0, alphas[std::min<size_t>(y - 4, 2)]));
        painter.end();
        QCOMPARE(canvas.image(), expected);
        // Rows above the first faded row keep the ground as it was.
        QCOMPARE(canvas.image().pixel(5, 3), ground.pixel(5, 3));
    }

    void overlappingSegmentsKeepTheMaximum()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(40, 20));
        QRect dirty;
        // A line at y = 10.3 with half-width 1 spans 9.3 to 11.3, so row 9 (9 to 10) is only cut,
        // while row 10 lies wholly inside.
        canvas.rasterSegment(QPointF(5, 10.3), QPointF(35, 10.3), 1.0, dirty);
        const std::vector<quint8> once = canvas.coverage();
        canvas.rasterSegment(QPointF(5, 10.3), QPointF(35, 10.3), 1.0, dirty);
        canvas.rasterSegment(QPointF(20, 10.3), QPointF(30, 10.3), 1.0, dirty);
        // Drawing the same line again, and a shorter one over it, must leave the coverage
        // unchanged: each pixel keeps its highest coverage, not the sum.
        QVERIFY2(canvas.coverage() == once, "overlapping segments added up their coverage");
        // Half-width 1: the row above is partly covered, the line's own row wholly.
        const quint8 partial = once[9 * 40 + 20];
        QVERIFY2(partial > 0 && partial < 255, qPrintable(QString::number(partial)));
        QCOMPARE(once[10 * 40 + 20], quint8(255));
        // The dirty rectangle grows to hold the line's rows but stays clear of row 2, which the
        // line never touches.
        QVERIFY(dirty.contains(QPoint(20, 10)));
        QVERIFY(!dirty.contains(QPoint(20, 2)));
        QCOMPARE(once[2 * 40 + 20], quint8(0));
    }

    void coverageBlendsAtTheBorderAlphaAndResets()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(40, 20));
        QRect dirty;
        // At y = 10.5 row 10's centre lies on the line, so it is fully covered.
        canvas.rasterSegment(QPointF(5, 10.5), QPointF(35, 10.5), 1.0, dirty);
        canvas.compositeCoverage(dirty, QColor(32, 43, 81), 0.35);
        // Full coverage at border alpha 0.35 gives 255 * 0.35 + 0.5 = 89.75, which truncates to
        // 89.
        QCOMPARE(qAlpha(canvas.image().pixel(20, 10)), int(255 * 0.35 + 0.5));
        QCOMPARE(qAlpha(canvas.image().pixel(20, 2)), 0);
        // compositeCoverage must also zero the coverage it consumed.
        QVERIFY2(std::all_of(canvas.coverage().begin(), canvas.coverage().end(), [](quint8 c) { return c == 0; }),
            "coverage left after compositing");
    }

    void frameClearsOnlyWhatTheLastOneDrew()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(40, 40));
        // Radius 3 at (10, 10) with alpha 1 leaves the centre pixel fully opaque.
        canvas.blendDot(QPointF(10, 10), 3, Qt::black, 1);
        QCOMPARE(qAlpha(canvas.image().pixel(10, 10)), 255);
        const QRect drawn = canvas.dirty();
        // (7, 10) sits on the dot's left edge, so dirty must reach it, while (20, 20) lies well
        // away from the dot.
        QVERIFY(drawn.contains(QPoint(7, 10)) && !drawn.contains(QPoint(20, 20)));

        QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        canvas.endFrame(&painter);
        painter.end();
        // Over a transparent target, endFrame copies the pixel exactly.
        QCOMPARE(target.pixel(10, 10), canvas.image().pixel(10, 10));

        canvas.beginFrame(QSize(40, 40));
        // Reopening at the same size must wipe the dot and empty the dirty rectangle.
        QCOMPARE(canvas.image().pixel(10, 10), QRgb(0));
        QVERIFY(canvas.dirty().isEmpty());
    }

    void smallDotsMatchTheExactDisc_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("alpha");
        // Every radius step a frame uses, at land, border and place alphas, across the sub-pixel phases.
        QTest::newRow("fine dot at zoom 2.2") << 0.39 << 0.5;
        QTest::newRow("fine dot at zoom 4") << 1.18 << 0.6;
        QTest::newRow("coarse dot") << 1.66 << 0.42;
        QTest::newRow("fine dot at zoom 12, 2x") << 4.4 << 0.6;
        QTest::newRow("place core") << 3.5 << 1.0;
        QTest::newRow("largest mask") << 6.0 << 1.0;
        QTest::newRow("between steps") << 2.0 + 1.0 / 32 << 1.0;
        // With radius 0 the exact disc still covers up to half a pixel around the centre, through
        // the + 0.5 in the formula below.
        QTest::newRow("no radius") << 0.0 << 1.0;
    }
    void smallDotsMatchTheExactDisc()
    {
        QFETCH(double, radius);
        QFETCH(double, alpha);
        // A mask's disc lies within a sixteenth of a pixel of the dot's in centre and radius, which moves
        // a pixel's coverage by at most (1 + sqrt 2) / 32; a mask of another step or phase is further off.
        const int tolerance = int(std::ceil((1 + std::sqrt(2.0)) / 32 * alpha * 255)) + 1;
        for (int step = 0; step < 37; ++step) {
            // Over 37 steps the centre moves about 1.03 px in x and 1.91 px in y, crossing every
            // sub-pixel phase.
            const QPointF centre(20 + step * 0.0287, 20 + step * 0.0531);
            DotCanvas canvas;
            canvas.beginFrame(QSize(40, 40));
            canvas.blendDot(centre, radius, Qt::white, alpha);
            int worst = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const double cover
                        = std::clamp(radius + 0.5 - std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()), 0.0, 1.0);
                    // Rounded to the nearest level, as an 8-bit alpha.
                    const int exact = int(cover * alpha * 255 + 0.5);
                    worst = std::max(worst, std::abs(qAlpha(canvas.image().pixel(x, y)) - exact));
                }
            }
            QVERIFY2(worst <= tolerance,
                qPrintable(QStringLiteral("centre %1, %2: off by %3").arg(centre.x()).arg(centre.y()).arg(worst)));
        }
    }

    void dotsOffTheCanvasAreSkipped()
    {
        DotCanvas canvas;
        canvas.beginFrame(QSize(10, 10));
        canvas.blendDot(QPointF(-20, 5), 2, Qt::black, 1);
        // One dot lies wholly left of the canvas and the other wholly below it, so neither may
        // touch a pixel or grow the dirty rectangle.
        canvas.blendDot(QPointF(5, 40), 2, Qt::black, 1);
        QVERIFY(canvas.dirty().isEmpty());
    }

    void blurKeepsAUniformAlpha()
    {
        QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
        // A field of uniform alpha must blur to itself exactly; any rounding drift at the edges or
        // in the middle would show here.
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
        // The centre's colour channels come out zero even though the source was white.
        QCOMPARE(qRed(image.pixel(10, 10)), 0);
        QVERIFY(qAlpha(image.pixel(10, 10)) > 0 && qAlpha(image.pixel(10, 10)) < 255);
        // Alpha falls off away from the point, and with radius 1 it never reaches the corner.
        QVERIFY(qAlpha(image.pixel(10, 10)) > qAlpha(image.pixel(12, 10)));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void endFrameBlendsAsThePainterDraws_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<bool>("overGround");
        const int argb = QImage::Format_ARGB32_Premultiplied;
        const int rgba = QImage::Format_RGBA8888_Premultiplied;
        QTest::newRow("ARGB32, whole") << argb << false << false;
        QTest::newRow("ARGB32, clipped") << argb << true << false;
        QTest::newRow("RGBA8888, as a painted item's texture") << rgba << false << false;
        QTest::newRow("RGBA8888, clipped") << rgba << true << false;
        // Rows of each target format, with and without a clip, and over a ground or a blank frame.
        QTest::newRow("RGB32, drawn by the painter") << int(QImage::Format_RGB32) << false << false;
        QTest::newRow("ARGB32, over a ground") << argb << false << true;
        QTest::newRow("RGBA8888, over a ground, clipped") << rgba << true << true;
        QTest::newRow("RGB32, over a ground, drawn by the painter") << int(QImage::Format_RGB32) << false << true;
    }
    // The frame reaches the painter's image as the painter's own drawImage would put it there, over
    // whatever the image held, within the painter's clip, and faded from row 40 down as fadeRows
    // fades it. Over a ground, the rows no dot touched come from the ground as they are.
    void endFrameBlendsAsThePainterDraws()
    {
        QFETCH(int, format);
        QFETCH(bool, clipped);
        QFETCH(bool, overGround);
        QImage ground(120, 90, QImage::Format_ARGB32_Premultiplied);
        ground.fill(Qt::transparent);
        const QRect area(10, 5, 100, 80);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ground.setPixel(x, y, qPremultiply(qRgba(200 - x, 3 * y, 90, x < 60 ? 255 : 150 + y)));
        // Dots in rows 20 to 70 only.
        const auto draw = [&](DotCanvas &canvas) {
            if (overGround)
                canvas.beginFrame(ground, area);
            else
                canvas.beginFrame(QSize(120, 90));
            // Centres sit in rows 29 to 61 and radii reach 9, so fading from row 40 cuts through
            // the dots.
            for (int i = 0; i < 60; ++i)
                canvas.blendDot(QPointF(5 + (i * 37) % 110 + 0.3 * (i % 3), 29 + (i * 23) % 33), 1 + (i % 9),
                    QColor(40 + 3 * i, 250 - 4 * i, 90 + i), 0.1 + 0.015 * i);
        };
        const std::vector<int> fade { 250, 200, 128, 31 };
        QImage below(120, 90, QImage::Format(format));
        for (int y = 0; y < below.height(); ++y)
            for (int x = 0; x < below.width(); ++x)
                below.setPixel(x, y, qPremultiply(qRgba(2 * x, 255 - 2 * y, 7 * (x + y) % 256, (x * y) % 256)));
        const auto paint = [&](const std::function<void(QPainter &)> &paintOn) {
            // Each painting starts from the same copy of the target, so the two results can be
            // compared.
            QImage image = below.copy();
            QPainter painter(&image);
            if (clipped)
                painter.setClipRect(QRect(17, 9, 61, 50));
            paintOn(painter);
            painter.end();
            return image;
        };
        DotCanvas canvas;
        draw(canvas);
        const QImage blended = paint([&](QPainter &painter) { canvas.endFrame(&painter, 40, fade); });
        DotCanvas reference;
        draw(reference);
        reference.fadeRows(40, fade);
        const QImage drawn = paint([&](QPainter &painter) {
            // The reference fades first and then lets QPainter draw the dirty part; endFrame must
            // give the same image in one call.
            painter.drawImage(reference.dirty().topLeft(), reference.image(), reference.dirty());
        });
        // A non-empty frame and a changed target show the comparison tested real blending.
        QVERIFY(!canvas.dirty().isEmpty());
        QCOMPARE(blended, drawn);
        QVERIFY(blended != below);
    }
};

QTEST_MAIN(TestDotCanvas)
#include "tst_dotcanvas.moc"
