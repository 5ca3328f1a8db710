/*
 * Tests what the globe view paints, by calling probe(view).paint on a QPainter over an image, a
 * QPicture, a pixmap or a window. Most tests build a GlobeView with no window, give it a catalogue
 * model from the fixture, place the camera with probe().jumpTo, and compare renders. A render can
 * be compared with a transparent image, with a second render after one setting changes, or with a
 * view built fresh in the target state. Others call GlobeMarkers::choose or MarkerPainter
 * directly, or measure how many pixels change with meanDifference.
 */
#include "globefixture.h"
#include "picturecompare.h"

#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QQuickView>
#include <QQuickWindow>
#include <QStandardItemModel>
#include <QTest>

using namespace GlobeFixture;

namespace {

// The view longitude at latitude 0 that puts a point at the given depth, east of the centre.
double longitudeForDepth(const SpherePoint &point, double depth)
{
    // At view latitude 0 a point's depth is cos(latitude) × cos(longitude difference), and this
    // solves that for the longitude. For a point at latitude 60 and depth 0.25: 0.25 / 0.5 = 0.5,
    // and acos(0.5) = 60°, so the view sits 60° west of the point. The depth must not exceed
    // cos(latitude), or acos has no answer.
    return vectorLongitude(point)
        - std::acos(depth / std::cos(vectorLatitude(point) * degreesToRadians)) * radiansToDegrees;
}

QImage render(GlobeView &view, const QSize &size = QSize(400, 700))
{
    // Premultiplied ARGB filled with transparent, so any pixel that is not transparent was drawn
    // by the view. The default size matches the views' 400 × 700.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    probe(view).paint(&painter);
    return image;
}

double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // The result is the mean absolute difference per channel, from 0 to 255. For two pixels, one
    // differing by 255 in alpha alone, it is 255 / 8 ≈ 31.9. Image b must be at least as large as
    // a.
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

// The globe as painted: the layers and markers of a frame, its picture in the window, the caches kept
// between frames, and the raster path beside the vector one.
class TestGlobePainter : public QObject
{
    Q_OBJECT

private slots:
    void nothingPaintsWithoutPlaces();
    void placeNearTheRimIsADotWithoutMarker();
    void selectedPlaceBehindDrawsNothing();
    void bottomFadeSparesTheSelectedMarker();
    void pictureCoversWhatIsDrawn_data();
    void pictureCoversWhatIsDrawn();
    void windowShowsTheFramePaintedWhole();
    void markerImagesFollowThePixelRatio_data();
    void markerImagesFollowThePixelRatio();
    void themeChangeEmptiesTheFlagCache();
    void cachedLayersFollowTheView_data();
    void cachedLayersFollowTheView();
    void rasterAndVectorPathsAgree_data();
    void rasterAndVectorPathsAgree();
    void levelOfDetailSwitchesAt2_2();
};

void TestGlobePainter::nothingPaintsWithoutPlaces()
{
    // Land data is present, so an empty image comes from the missing places and not from missing
    // land.
    QVERIFY(!landDots().empty());
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    const QImage image = render(view);
    QImage transparent(image.size(), image.format());
    transparent.fill(Qt::transparent);
    QCOMPARE(image, transparent);
}

void TestGlobePainter::placeNearTheRimIsADotWithoutMarker()
{
    const auto model = catalogue({ tokyo, paris });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    view.setCentre(QPointF(200, 350));
    // Paris at depth 0.1, close to the rim, at zoom 2.
    probe(view).jumpTo(0, longitudeForDepth(pointOf(paris), 0.1), 2);
    const SphereView sphere = probe(view).currentView();
    const ProjectedPoint p = sphere.project(pointOf(paris));
    QVERIFY(std::abs(p.depth - 0.1) < 1e-9);
    // choose takes the places, the selected index, the view and the zoom, and returns the markers
    // to draw.
    QVERIFY2(GlobeMarkers::choose(probe(view).places(), probe(view).selectedPlaceIndex(), sphere, 2).isEmpty(),
        "a place at depth 0.1 got a marker");
    const QColor dot = render(view).pixelColor(int(p.x), int(p.y));
    // A dot whose green channel beats the other two is drawn at the place's point.
    QVERIFY2(dot.green() > dot.blue() && dot.green() > dot.red(), qPrintable(dot.name(QColor::HexArgb)));

    // At depth 0.5 the same place gets one marker at full opacity.
    probe(view).jumpTo(0, longitudeForDepth(pointOf(paris), 0.5), 2);
    const QList<GlobeMarker> markers
        = GlobeMarkers::choose(probe(view).places(), probe(view).selectedPlaceIndex(), probe(view).currentView(), 2);
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers.at(0).opacity, 1.0);
    // At zoom 1.05, with the whole globe in view, no place gets a marker.
    QVERIFY2(
        GlobeMarkers::choose(probe(view).places(), probe(view).selectedPlaceIndex(), probe(view).currentView(), 1.05)
            .isEmpty(),
        "markers at the whole-globe zoom");
}

void TestGlobePainter::selectedPlaceBehindDrawsNothing()
{
    const auto model = catalogue({ paris, tokyo });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    view.setActive(false);
    view.setSelectedAddress(tokyo.address);
    const SpherePoint point = pointOf(tokyo);
    // Negating the latitude and adding 180 to the longitude faces the camera away from Tokyo, so
    // its depth is below zero.
    probe(view).jumpTo(-vectorLatitude(point), vectorLongitude(point) + 180, 2);
    QVERIFY(probe(view).currentView().project(point).depth < 0);
    const QImage selected = render(view);
    view.setSelectedAddress(QString());
    // A selected place behind the globe paints exactly what no selection paints.
    QCOMPARE(render(view), selected);
}

void TestGlobePainter::bottomFadeSparesTheSelectedMarker()
{
    const auto model = catalogue({ paris });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    view.setActive(false);
    view.setSelectedAddress(paris.address);
    view.setCentre(QPointF(200, 300));
    view.setRadius(250);
    // Paris 100 px below the globe's area.
    const double lat = vectorLatitude(pointOf(paris)) + std::asin(103.0 / 250) * radiansToDegrees;
    probe(view).jumpTo(lat, vectorLongitude(pointOf(paris)), 1);
    const ProjectedPoint p = probe(view).currentView().project(pointOf(paris));
    QVERIFY(std::abs(p.y - 403) < 1e-6);

    const QImage faded = render(view);
    // Making the area as tall as the item removes the fade, which gives the reference for the
    // comparison.
    view.setAreaHeight(700);
    const QImage whole = render(view);
    // On the sphere at (120, 403) the fade leaves between 10 % and 14 % of the alpha.
    const double sphere = double(faded.pixelColor(120, 403).alpha()) / whole.pixelColor(120, 403).alpha();
    QVERIFY2(sphere > 0.10 && sphere < 0.14, qPrintable(QString::number(sphere)));
    // The selected marker at Paris is unchanged by the fade and stays fully opaque.
    QCOMPARE(faded.pixelColor(int(p.x), int(p.y)), whole.pixelColor(int(p.x), int(p.y)));
    QCOMPARE(faded.pixelColor(int(p.x), int(p.y)).alpha(), 255);
}

void TestGlobePainter::pictureCoversWhatIsDrawn_data()
{
    QTest::addColumn<double>("zoom");
    // How far the selected place faces the viewer; at 0.06, just within hover, its marker stands on
    // the rim.
    QTest::addColumn<double>("depth");
    // Zoomed in, the globe spans the item's width from its top.
    QTest::addColumn<bool>("spansTheWidth");
    QTest::newRow("whole globe, selected marker on the rim") << 1.0 << 0.06 << false;
    QTest::newRow("whole globe, selected in front") << 1.0 << 0.6 << false;
    QTest::newRow("markers on the rim, hovered") << 1.08 << 0.06 << false;
    QTest::newRow("zoomed in past the page") << 4.0 << 0.6 << true;
}

// The globe's picture spans only the disc with its halo and markers, and every pixel a frame draws
// lies in it, the hovered selected marker on the rim with its shadow and heart too.
void TestGlobePainter::pictureCoversWhatIsDrawn()
{
    QFETCH(double, zoom);
    QFETCH(double, depth);
    QFETCH(bool, spansTheWidth);
    const auto model = catalogue({ favourite(paris), frankfurt, madrid, tokyo });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    view.setActive(false);
    // Held still, the hovered marker has grown by its quarter at once.
    view.setReduceMotion(true);
    view.setSelectedAddress(paris.address);
    view.setCentre(QPointF(200, 150));
    view.setRadius(106);
    view.setAreaHeight(313);
    // Paris straight above the disc's centre, so that its marker reaches past the halo's top.
    probe(view).jumpTo(
        vectorLatitude(pointOf(paris)) - std::acos(depth) * radiansToDegrees, vectorLongitude(pointOf(paris)), zoom);
    const ProjectedPoint p = probe(view).currentView().project(pointOf(paris));
    // Hovering the selected marker makes it grow, so the largest marker is the one tested.
    probe(view).updateHover(QPointF(p.x, p.y), true);
    QCOMPARE(probe(view).hoveredAddress(), paris.address);

    const QRect area = probe(view).paintedArea();
    // When zoomed in, the picture's top row is the item's full width, from (0, 0) to x 400.
    if (spansTheWidth)
        QCOMPARE(QRect(area.topLeft(), QSize(area.width(), 1)), QRect(0, 0, 400, 1));
    else
        QVERIFY2(area.width() <= 300 && area.height() <= 300, qPrintable(QString::number(area.width())));
    // The bounds of every pixel that is not transparent must lie inside the area the view reports.
    const QRect drawn = PictureCompare::drawnBounds(render(view));
    QVERIFY2(area.contains(drawn),
        qPrintable(QStringLiteral("drawn %1 outside the picture %2")
                       .arg(PictureCompare::rectText(drawn), PictureCompare::rectText(area))));
}

// The picture of the globe's square alone, where the window puts it, shows what a frame painted
// over the whole item shows.
void TestGlobePainter::windowShowsTheFramePaintedWhole()
{
    // The graphics API must be set before the window is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 700);
    window.setColor(Qt::white);
    const auto model = catalogue({ favourite(paris), frankfurt, madrid, tokyo });
    GlobeView view(window.contentItem());
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    view.setReduceMotion(true);
    view.setSelectedAddress(paris.address);
    view.setCentre(QPointF(200, 150));
    view.setRadius(106);
    view.setAreaHeight(313);
    probe(view).jumpTo(
        vectorLatitude(pointOf(paris)) - std::acos(0.06) * radiansToDegrees, vectorLongitude(pointOf(paris)), 1.5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The view is deactivated only after the window is exposed.
    view.setActive(false);
    // The software renderer paints into a pixmap, so the frame takes the vector path there.
    QPixmap whole(400, 700);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    probe(view).paint(&painter);
    painter.end();
    // overWhite composites the frame over white, to match the window's colour.
    const QImage expected = PictureCompare::overWhite(whole.toImage());
    // QTRY repeats the grab until the window shows the frame, and then requires zero differing
    // pixels.
    QTRY_COMPARE(PictureCompare::differingPixels(window.grabWindow(), expected), 0);
}

void TestGlobePainter::markerImagesFollowThePixelRatio_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("shadow");
    // The flag's side is size × ratio. The shadow is larger and also scales with the ratio: 32,
    // 44, 62 and 86 px.
    QTest::newRow("22 px at 1") << 22.0 << 1.0 << 22 << 32;
    QTest::newRow("30 px at 1") << 30.0 << 1.0 << 30 << 44;
    QTest::newRow("22 px at 2") << 22.0 << 2.0 << 44 << 62;
    QTest::newRow("30 px at 2") << 30.0 << 2.0 << 60 << 86;
}

void TestGlobePainter::markerImagesFollowThePixelRatio()
{
    QFETCH(double, size);
    QFETCH(double, ratio);
    QFETCH(int, flag);
    QFETCH(int, shadow);
    MarkerPainter markers;
    const QImage image = markers.flagImage("Nowhere", size, ratio);
    QCOMPARE(image.size(), QSize(flag, flag));
    // The ratio is already in the pixel size, so the image itself carries a ratio of 1.
    QCOMPARE(image.devicePixelRatio(), 1.0);
    // The centre pixel takes this colour, while the corner stays transparent.
    QCOMPARE(image.pixelColor(flag / 2, flag / 2), QColor(107, 158, 252));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(markers.shadowImage(size, ratio).size(), QSize(shadow, shadow));
}

void TestGlobePainter::themeChangeEmptiesTheFlagCache()
{
    const auto model = catalogue({ paris });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setSelectedAddress(paris.address);
    view.setServers(model.get());
    render(view);
    // One render with Paris selected caches one flag.
    QCOMPARE(probe(view).globePainter().markers().cachedFlagCount(), 1);
    // A theme change empties the flag cache, and the next render fills it again.
    view.setDark(true);
    QCOMPARE(probe(view).globePainter().markers().cachedFlagCount(), 0);
    const QImage dark = render(view);
    QCOMPARE(probe(view).globePainter().markers().cachedFlagCount(), 1);

    // The sphere is drawn anew in the new theme too: as a view that was dark from the start.
    GlobeView fresh;
    fresh.setSize(QSizeF(400, 700));
    fresh.setDark(true);
    fresh.setSelectedAddress(paris.address);
    fresh.setServers(model.get());
    // A view switched to dark must paint what a view that was dark from the start paints.
    QCOMPARE(dark, render(fresh));
    view.setColors({ { "flagRim", "#000000" } });
    // Changing a colour also empties the flag cache.
    QCOMPARE(probe(view).globePainter().markers().cachedFlagCount(), 0);
}

void TestGlobePainter::cachedLayersFollowTheView_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QVariantMap>("colors");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("ratio");
    const QVariantMap none;
    const QPointF centre(200, 150);
    // Each row changes one input from the first frame's state: theme, a colour, radius, centre,
    // longitude, zoom or painter scale.
    QTest::newRow("unchanged") << false << none << 106.0 << centre << 5.0 << 2.6 << 1.0;
    QTest::newRow("dark theme") << true << none << 106.0 << centre << 5.0 << 2.6 << 1.0;
    QTest::newRow("haze colour") << false << QVariantMap { { "haze", "#80FF0000" } } << 106.0 << centre << 5.0 << 2.6
                                 << 1.0;
    QTest::newRow("sphere colour") << false << QVariantMap { { "sphereLight", "#FF00FF" } } << 106.0 << centre << 5.0
                                   << 2.6 << 1.0;
    QTest::newRow("radius") << false << none << 150.0 << centre << 5.0 << 2.6 << 1.0;
    QTest::newRow("centre") << false << none << 106.0 << QPointF(230, 420) << 5.0 << 2.6 << 1.0;
    QTest::newRow("turned") << false << none << 106.0 << centre << 40.0 << 2.6 << 1.0;
    QTest::newRow("zoomed out") << false << none << 106.0 << centre << 5.0 << 1.0 << 1.0;
    QTest::newRow("pixel ratio 2") << false << none << 106.0 << centre << 5.0 << 2.6 << 2.0;
}

// A view that painted one frame and then changed paints what a view made in the new state paints:
// the ground, the canvas and the flags kept between frames follow every change.
void TestGlobePainter::cachedLayersFollowTheView()
{
    QFETCH(bool, dark);
    QFETCH(QVariantMap, colors);
    QFETCH(double, radius);
    QFETCH(QPointF, centre);
    QFETCH(double, longitude);
    QFETCH(double, zoom);
    QFETCH(double, ratio);
    const auto model = catalogue({ paris, frankfurt, tokyo });
    const auto paintAt = [](GlobeView &view, double scale) {
        // The image and the painter are both scaled by the ratio, so a ratio of 2 paints 800 ×
        // 1400 device pixels.
        QImage image(QSize(400, 700) * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        probe(view).paint(&painter);
        return image;
    };
    const auto setUp = [&](GlobeView &view) {
        view.setSize(QSizeF(400, 700));
        view.setSelectedAddress(frankfurt.address);
        view.setServers(model.get());
    };

    GlobeView view;
    setUp(view);
    view.setCentre(QPointF(200, 150));
    view.setRadius(106);
    probe(view).jumpTo(48, 5, 2.6);
    // One frame is painted to fill the caches before the view's state changes.
    paintAt(view, 1);
    view.setDark(dark);
    view.setColors(colors);
    view.setRadius(radius);
    view.setCentre(centre);
    probe(view).jumpTo(48, longitude, zoom);

    // The fresh view paints no frame before the comparison, so it has no cached layers to carry
    // over.
    GlobeView fresh;
    fresh.setDark(dark);
    fresh.setColors(colors);
    fresh.setRadius(radius);
    fresh.setCentre(centre);
    setUp(fresh);
    probe(fresh).jumpTo(48, longitude, zoom);
    QCOMPARE(paintAt(view, ratio), paintAt(fresh, ratio));
}

void TestGlobePainter::rasterAndVectorPathsAgree_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("whole globe") << 1.0;
    QTest::newRow("fine land and borders") << 2.6;
}

void TestGlobePainter::rasterAndVectorPathsAgree()
{
    QFETCH(double, zoom);
    const auto model = catalogue({ paris, frankfurt, tokyo });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    probe(view).jumpTo(48, 5, zoom);
    const QImage raster = render(view);

    QPicture picture;
    // Painting into a QPicture records commands, which sends the view down its vector path.
    // Playing them into an image rasterises that path.
    QPainter recorder(&picture);
    probe(view).paint(&recorder);
    recorder.end();
    QImage vector(raster.size(), QImage::Format_ARGB32_Premultiplied);
    vector.fill(Qt::transparent);
    QPainter player(&vector);
    picture.play(&player);
    player.end();

    const double difference = meanDifference(raster, vector);
    // A mean difference below 1.5 means the two paths agree closely; pixels that differ at all
    // show the vector path was used.
    QVERIFY2(difference < 1.5, qPrintable(QString::number(difference)));
    QVERIFY2(raster != vector, "both paths drew the same pixels; was the vector path taken?");
}

void TestGlobePainter::levelOfDetailSwitchesAt2_2()
{
    const auto model = catalogue({ paris });
    GlobeView view;
    view.setSize(QSizeF(400, 700));
    view.setServers(model.get());
    // The fine dots replace the coarse ones at 2.2: that step changes far more pixels than the
    // same small step of zoom below it.
    const auto image = [&](double zoom) {
        probe(view).jumpTo(48, 5, zoom);
        // The same 200 × 200 crop at (100, 40) is taken at every zoom.
        return render(view).copy(100, 40, 200, 200);
    };
    const double below = meanDifference(image(2.18), image(2.19));
    const double across = meanDifference(image(2.19), image(2.2));
    // The step from 2.19 to 2.2 must change more than five times as much as the step from 2.18 to
    // 2.19.
    QVERIFY2(across > 5 * below, qPrintable(QStringLiteral("%1 %2").arg(below).arg(across)));
}

QTEST_MAIN(TestGlobePainter)
#include "tst_globepainter.moc"
