/*
 * Tests TunnelCord, the item that draws a cord from the shield towards a server place, by what it
 * draws and the shape it reports. Each test builds its own cord, places it through the fixture's
 * placeCord, applies setters (connection state, theme, colours, server, flag, shield), then reads
 * the computed CordShape from shapeAt(t) or renders the cord at time t into an image. Two tests
 * put the cord in a software-rendered QQuickWindow and grab frames from it. The only state shared
 * between tests is the screenshot folder found in initTestCase.
 */
#include "cordfixture.h"
#include "globe/cordpainter.h"
#include "globe/tunnelcord.h"
#include "picturecompare.h"
#include "testartifacts.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <QtMath>
#include <cmath>
#include <functional>

using namespace CordFixture;

// The cord as drawn: its colours, cut-outs and fade, and its picture in the window.
class TestTunnelCord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stillColours_data();
    void stillColours();
    void fadesNearTheShield_data();
    void fadesNearTheShield();
    void cutOuts_data();
    void cutOuts();
    void bowsUpwards_data();
    void bowsUpwards();
    void movedCordLeavesNoTrace();
    void pictureCoversTheCordAlone_data();
    void pictureCoversTheCordAlone();
    void windowShowsTheFramePaintedWhole();
    void keptPictureFollowsEveryChange();
    void keptPictureDrawsAsTheWholeCord_data();
    void keptPictureDrawsAsTheWholeCord();
    void noRimOffTheRatio_data();
    void noRimOffTheRatio();

private:
    // Folder for the PNG that stillColours saves for each data row; set once in initTestCase.
    QString m_artifacts;
};

void TestTunnelCord::initTestCase()
{
    m_artifacts = artifactsDir();
    // A failure here in initTestCase stops the whole run before any test saves into an empty path.
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void TestTunnelCord::stillColours_data()
{
    // state is the connection state number; expected and alpha are the colour and strength wanted
    // on the thread near the place.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QVariantMap>("colors");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<double>("alpha");

    // The defaults are the same colours as the light theme's hex strings, so rows with an empty
    // map expect the same pixels as rows with a theme.
    const QColor nearBlack(31, 31, 31);
    const QColor blue(107, 158, 252);
    const QColor green(83, 201, 144);
    const QVariantMap lightTheme { { "idle", "#1F1F1F" }, { "blue", "#6B9EFC" }, { "green", "#53C990" } };
    // In the dark theme the idle cord takes the blue.
    const QVariantMap darkTheme { { "idle", "#6B9EFC" }, { "blue", "#6B9EFC" }, { "green", "#53C990" } };

    QTest::newRow("idle, light theme") << 0 << false << lightTheme << nearBlack << 0.7;
    QTest::newRow("idle, dark theme") << 0 << true << darkTheme << blue << 0.75;
    QTest::newRow("idle, no colours, light") << 0 << false << QVariantMap() << nearBlack << 0.7;
    QTest::newRow("idle, no colours, dark") << 0 << true << QVariantMap() << blue << 0.75;
    // A state outside 0 to 2 draws with the idle colour and alpha.
    QTest::newRow("state 5 draws as idle") << 5 << false << lightTheme << nearBlack << 0.7;
    QTest::newRow("connecting") << 1 << false << lightTheme << blue << 0.8;
    QTest::newRow("connecting, no colours") << 1 << true << QVariantMap() << blue << 0.8;
    QTest::newRow("connected") << 2 << false << lightTheme << green << 0.9;
    QTest::newRow("connected, no colours") << 2 << true << QVariantMap() << green << 0.9;
    QTest::newRow("colour value instead of a string")
        << 0 << false << QVariantMap { { "idle", QColor(200, 40, 40) } } << QColor(200, 40, 40) << 0.7;
    // The expected alpha stays 0.9, so the alpha written first in the string does not lower the
    // drawn strength; only its RGB part shows.
    QTest::newRow("colour string with alpha first")
        << 2 << false << QVariantMap { { "green", "#80FF0000" } } << QColor(255, 0, 0) << 0.9;
    // Both this row and the next fall back to the state's default colour rather than failing.
    QTest::newRow("unreadable colour gives the default")
        << 1 << false << QVariantMap { { "blue", "not a colour" } } << blue << 0.8;
    QTest::newRow("colour of another type gives the default")
        << 2 << false << QVariantMap { { "green", QVariantList { 1, 2 } } } << green << 0.9;
}

void TestTunnelCord::stillColours()
{
    QFETCH(int, state);
    QFETCH(bool, dark);
    QFETCH(QVariantMap, colors);
    QFETCH(QColor, expected);
    QFETCH(double, alpha);

    TunnelCord cord;
    placeCord(cord);
    cord.setConnectionState(state);
    cord.setDark(dark);
    cord.setColors(colors);
    // With no motion set, breath() sits at 0.5; the two renders at different times below rely on
    // this.
    QCOMPARE(cord.breath(), 0.5);

    const QImage image = render(cord, 1.0);
    // The file name comes from the data tag with spaces turned to dashes before commas are
    // dropped: "idle, light theme" becomes "idle-light-theme".
    image.save(QStringLiteral("%1/tunnelcord-%2.png")
                   .arg(m_artifacts, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')));

    // Near the place the cord is a thin thread at (almost) full strength of the ramp.
    const CordShape shape = cord.shapeAt(1.0);
    // Sampled at 0.8 of the way along the curve from start through middle to end, close to the
    // place end.
    const QColor seen = strongestAround(image, onCurve(shape.start, shape.middle, shape.end, 0.8));
    QVERIFY2(
        closeColour(seen, expected), qPrintable(describe(seen) + QStringLiteral(" instead of ") + describe(expected)));
    // The drawn alpha must lie between 92% of the row's alpha and 0.02 above it: for 0.7 that is
    // 0.644 to 0.72.
    QVERIFY2(seen.alphaF() > 0.92 * alpha && seen.alphaF() < alpha + 0.02,
        qPrintable(QStringLiteral("alpha %1 for %2").arg(seen.alphaF()).arg(alpha)));

    // A still cord neither pulses nor breathes.
    QCOMPARE(render(cord, 3.7), image);
}

void TestTunnelCord::fadesNearTheShield_data()
{
    QTest::addColumn<double>("radii");
    QTest::addColumn<double>("opacity");

    // Between 1.5 and 2.2 radii the opacity rises; 1.85 is the midpoint, (1.85 − 1.5) / (2.2 −
    // 1.5) = 0.5.
    QTest::newRow("within 1.5 radii: nothing") << 1.4 << 0.0;
    QTest::newRow("at 1.5 radii: nothing") << 1.5 << 0.0;
    QTest::newRow("half faded") << 1.85 << 0.5;
    QTest::newRow("at 2.2 radii: opaque") << 2.2 << 1.0;
    QTest::newRow("far: opaque") << 3.0 << 1.0;
}

void TestTunnelCord::fadesNearTheShield()
{
    QFETCH(double, radii);
    QFETCH(double, opacity);

    TunnelCord cord;
    // (−0.6, −0.8) has length 1, so the place sits exactly radii × 90 px from shieldCentre, up and
    // to the left.
    const QPointF direction(-0.6, -0.8);
    placeCord(cord, shieldCentre + direction * (radii * 90));

    const CordShape shape = cord.shapeAt(1.0);
    QVERIFY2(std::abs(shape.opacity - opacity) < 1e-6, qPrintable(QString::number(shape.opacity)));
    const QImage image = render(cord, 1.0);
    // Zero opacity must give both a blank picture and empty bounds; any other opacity gives
    // neither.
    QCOMPARE(isBlank(image), opacity == 0.0);
    QCOMPARE(shape.bounds.isEmpty(), opacity == 0.0);
}

void TestTunnelCord::cutOuts_data()
{
    QTest::addColumn<bool>("showsFlag");
    QTest::newRow("flag on the place") << true;
    QTest::newRow("place behind the globe") << false;
}

void TestTunnelCord::cutOuts()
{
    QFETCH(bool, showsFlag);

    TunnelCord cord;
    placeCord(cord);
    cord.setServerShowsFlag(showsFlag);
    const QImage image = render(cord, 1.0);

    // Inside the shield's (breathing) cut there is no cord at all.
    const QPointF towardsPlace
        = (place - shieldCentre) / std::hypot(place.x() - shieldCentre.x(), place.y() - shieldCentre.y());
    // Points 0, 40 and 80 px from the shield centre along the line to the place must be fully
    // transparent.
    for (double along : { 0.0, 40.0, 80.0 }) {
        const QPointF inside = shieldCentre + towardsPlace * along;
        QCOMPARE(qAlpha(image.pixel(inside.toPoint())), 0);
    }
    // The end either stops at the flag marker's edge or runs right into the place.
    const QPointF halfWayIntoFlag = place - towardsPlace * 7;
    if (showsFlag)
        QCOMPARE(strongestAround(image, halfWayIntoFlag).alpha(), 0);
    else
        QVERIFY2(
            strongestAround(image, halfWayIntoFlag).alpha() > 100, "the cord stops short of a place without a flag");
    // Just past the flag's edge the cord is there in both cases.
    QVERIFY(strongestAround(image, place - towardsPlace * 20).alpha() > 100);
}

void TestTunnelCord::bowsUpwards_data()
{
    QTest::addColumn<QPointF>("server");
    QTest::newRow("place to the left") << QPointF(60, 150);
    QTest::newRow("place to the right") << QPointF(350, 120);
    QTest::newRow("place to the right, below") << QPointF(390, 600);
    QTest::newRow("place straight above") << QPointF(200, 60);
}

void TestTunnelCord::bowsUpwards()
{
    QFETCH(QPointF, server);

    TunnelCord cord;
    placeCord(cord, server);
    // Connected state, as in the other tests that draw a settled cord.
    cord.setConnectionState(2);
    // The midpoint of the straight line from the shield centre to the place.
    const QPointF straight = (shieldCentre + server) / 2;
    const QPointF bowed = cord.shapeAt(1.0).middle;
    const double length = std::hypot(server.x() - shieldCentre.x(), server.y() - shieldCentre.y());
    // Screen y grows downwards, so an upward bow has a smaller y; the <= lets a bow that runs
    // purely sideways pass.
    QVERIFY2(bowed.y() <= straight.y(), "the cord bows downwards");
    // The bow moves the middle by 6% of the chord: a 300 px chord bows by 18 px.
    QVERIFY(std::abs(std::hypot(bowed.x() - straight.x(), bowed.y() - straight.y()) - 0.06 * length) < 1e-6);
}

void TestTunnelCord::movedCordLeavesNoTrace()
{
    // Only the cord's box is repainted: moving the cord must also clear the box it left.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The software backend is chosen before the window exists, so the grabbed frames are the
    // pixels the item painted.
    QQuickWindow window;
    window.resize(400, 700);
    window.setColor(Qt::white);
    TunnelCord cord(window.contentItem());
    placeCord(cord);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The thread point is taken on the curve with the straight midpoint as its middle.
    const QPointF oldThread = onCurve(shieldCentre, (shieldCentre + place) / 2, place, 0.8);
    // QTRY waits until the first frame actually shows the cord.
    QTRY_VERIFY2(strongestAround(window.grabWindow(), oldThread).lightness() < 128, "the cord is not drawn");

    const QPointF otherPlace(350, 640);
    cord.setServer(otherPlace);
    const QImage moved = window.grabWindow();
    // The old thread point must be back to the white window colour, not a leftover of the earlier
    // box.
    QCOMPARE(moved.pixelColor(oldThread.toPoint()), QColor(Qt::white));
    const QPointF newThread = onCurve(shieldCentre, (shieldCentre + otherPlace) / 2, otherPlace, 0.8);
    QVERIFY2(strongestAround(moved, newThread).lightness() < 128, "the moved cord is not drawn");
}

void TestTunnelCord::pictureCoversTheCordAlone_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QPointF>("server");
    QTest::addColumn<bool>("showsFlag");
    // bowing runs motion frames before the check, so the picture is taken while the green band is
    // still revealing.
    QTest::addColumn<bool>("bowing");
    QTest::newRow("disconnected, up to the left") << 0 << place << true << false;
    QTest::newRow("connected, bowed up to the right") << 2 << QPointF(345, 120) << true << false;
    QTest::newRow("coming up, below and right") << 1 << QPointF(380, 690) << true << false;
    QTest::newRow("place on the rim, no flag") << 0 << QPointF(20, 230) << false << false;
    QTest::newRow("the green band running") << 2 << QPointF(330, 140) << true << true;
}

void TestTunnelCord::pictureCoversTheCordAlone()
{
    QFETCH(int, state);
    QFETCH(QPointF, server);
    QFETCH(bool, showsFlag);
    QFETCH(bool, bowing);
    TunnelCord cord;
    placeCord(cord, server);
    cord.setServerShowsFlag(showsFlag);
    double t = 1.0;
    if (bowing) {
        // Ticks at now, switches state, then ticks one 1/30 s frame and 0.3 s more; reveal must
        // still be under 1 at that time.
        cord.setMoving(true);
        t = cord.now();
        cord.tickAt(t);
        cord.setConnectionState(state);
        cord.tickAt(t += 1.0 / 30);
        cord.tickAt(t += 0.3);
        QVERIFY(cord.shapeAt(t).reveal < 1);
    } else {
        cord.setConnectionState(state);
    }

    // The kept picture's area must equal the shape's bounds at the same time t.
    const QRect area = cord.picture()->area();
    QCOMPARE(area, cord.shapeAt(t).bounds);
    // The area must stay under half the 400 × 700 window, 140000 px.
    QVERIFY2(area.width() * area.height() < 400 * 700 / 2, "the picture is as large as the page");
    // The picture item is placed at the box's top-left and has the box's size.
    QCOMPARE(cord.picture()->position(), QPointF(area.topLeft()));
    QCOMPARE(cord.picture()->size(), QSizeF(area.size()));
    const QImage image = render(cord, t);
    QVERIFY(!isBlank(image));
    const QRect drawn = PictureCompare::drawnBounds(image);
    // Every pixel that is drawn must fall inside the picture's area.
    QVERIFY2(area.contains(drawn),
        qPrintable(QStringLiteral("drawn %1 outside the picture %2")
                       .arg(PictureCompare::rectText(drawn), PictureCompare::rectText(area))));
}

void TestTunnelCord::windowShowsTheFramePaintedWhole()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 700);
    window.setColor(Qt::white);
    TunnelCord cord(window.contentItem());
    placeCord(cord, QPointF(345, 120));
    cord.setConnectionState(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = PictureCompare::overWhite(render(cord, 1.0));
    // The grabbed window must match the render laid over white pixel for pixel; QTRY repeats until
    // that frame has arrived.
    QTRY_COMPARE(PictureCompare::differingPixels(window.grabWindow(), expected), 0);
}

void TestTunnelCord::keptPictureFollowsEveryChange()
{
    TunnelCord cord;
    placeCord(cord);
    cord.setConnectionState(2);
    const QImage before = render(cord, 1.0);
    QVERIFY(!isBlank(before));

    // A fresh cord gets the same changes, so each comparison shows whether the first cord's kept
    // picture was redrawn after that change.
    TunnelCord fresh;
    placeCord(fresh);
    fresh.setConnectionState(2);
    const auto change = [&](const std::function<void(TunnelCord &)> &apply) {
        apply(cord);
        apply(fresh);
        return render(cord, 1.0) == render(fresh, 1.0);
    };
    QVERIFY2(change([](TunnelCord &c) { c.setConnectionState(1); }), "colour");
    QVERIFY2(change([](TunnelCord &c) { c.setServer(QPointF(330, 120)); }), "place");
    QVERIFY2(change([](TunnelCord &c) { c.setServerShowsFlag(false); }), "flag");
    QVERIFY2(change([](TunnelCord &c) { c.setServerFlagSize(44); }), "flag size");
    QVERIFY2(change([](TunnelCord &c) { c.setColors({ { "blue", "#FF0000" } }); }), "theme colours");
    QVERIFY2(change([](TunnelCord &c) { c.setShield(QRectF(100, 300, 200, 200)); }), "shield");
    // After all the changes the picture must differ from the first one, so the comparisons were
    // not of two unchanged cords.
    QVERIFY(render(cord, 1.0) != before);
}

void TestTunnelCord::keptPictureDrawsAsTheWholeCord_data()
{
    QTest::addColumn<QPointF>("server");
    QTest::addColumn<bool>("showsFlag");
    QTest::newRow("up to the left") << place << true;
    QTest::newRow("up to the right") << QPointF(345, 120) << true;
    QTest::newRow("below, at the item's edge") << QPointF(390, 695) << true;
    QTest::newRow("on the rim, no flag") << QPointF(20, 230) << false;
}

void TestTunnelCord::keptPictureDrawsAsTheWholeCord()
{
    QFETCH(QPointF, server);
    QFETCH(bool, showsFlag);
    TunnelCord cord;
    placeCord(cord, server);
    cord.setServerShowsFlag(showsFlag);
    cord.setConnectionState(2);
    const CordShape shape = cord.shapeAt(1.0);
    QVERIFY(!shape.bounds.isEmpty());
    const QImage kept = render(cord, 1.0);
    // The kept picture for the current breath step must be under half the box's area, so it does
    // not hold the box's empty part.
    const QImage picture = cord.cordPainter().keptPicture(cord.motion().breathStep());
    QVERIFY2(picture.width() * picture.height() < shape.bounds.width() * shape.bounds.height() / 2,
        "the kept picture holds the empty part of the box");

    // The settled frame drawn from the alpha of the whole box, for the middle it is kept for.
    CordShape settled = shape;
    // The expected frame uses the settled middle with full alpha, as the kept picture is drawn.
    settled.middle = CordShape::settledMiddle(shape.middle);
    settled.alpha = 1;
    QImage whole(400, 700, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    QColor solid = shape.colour;
    solid.setAlpha(255);
    // The opaque colour fills the whole box at a strength set by the shape's opacity and pulse
    // step.
    painter.setOpacity(shape.opacity * shape.pulseStep() / 48);
    painter.fillRect(shape.bounds, solid);
    painter.setOpacity(1);
    // DestinationIn keeps that fill only where the settled cord's alpha mask covers it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QRectF(shape.bounds), CordPainter::drawCord(settled, 1.0).convertToFormat(QImage::Format_Alpha8));
    painter.end();
    // The cord's render and the frame built here must not differ in a single pixel.
    QCOMPARE(PictureCompare::differingPixels(kept, whole), 0);
}

void TestTunnelCord::noRimOffTheRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPointF>("server");
    // Fractional place coordinates, so the box edges fall between pixels.
    QTest::newRow("1.5, connected, the main page's place") << 1.5 << 2 << QPointF(200.37, 131.61);
    QTest::newRow("1.5, idle, up to the left") << 1.5 << 0 << place;
    QTest::newRow("1.25, connected, up to the right") << 1.25 << 2 << QPointF(345, 120);
    QTest::newRow("1.75, connecting, below") << 1.75 << 1 << QPointF(390, 695);
}

// A painted item's texture is a whole number of pixels, so at a fractional scale its painter
// scales a little off the window's ratio (at 1.5 a box of 199 px gets 299 pixels). Drawn so, the
// settled cord covers nothing more than the cord drawn at the ratio itself: no faint box of the
// kept picture's rectangle around it.
void TestTunnelCord::noRimOffTheRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, state);
    QFETCH(QPointF, server);
    TunnelCord cord;
    placeCord(cord, server);
    cord.setConnectionState(state);
    const CordShape shape = cord.shapeAt(1.0);
    QVERIFY(shape.settled() && !shape.bounds.isEmpty());
    const QRect bounds = shape.bounds;
    // The texture size is rounded up: at 1.25 a box 150 px wide gets 188 pixels.
    const QSize texture(qCeil(bounds.width() * ratio), qCeil(bounds.height() * ratio));
    const auto draw = [&](double scaleX, double scaleY) {
        QImage image(texture, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scaleX, scaleY);
        painter.translate(-bounds.topLeft());
        CordPainter cordPainter;
        // The cord is painted for the window's ratio in both drawings; only the painter's scale
        // differs.
        cordPainter.paint(&painter, shape, ratio);
        return image;
    };
    // exact uses the ratio itself; item uses the texture's per-axis scale, at 1.25 and 150 px that
    // is 188 / 150 ≈ 1.2533.
    const QImage exact = draw(ratio, ratio);
    const QImage item = draw(double(texture.width()) / bounds.width(), double(texture.height()) / bounds.height());
    // The two scales part by under two pixels across the box.
    const auto nearTheCord = [&](int x, int y) {
        // A 5 × 5 neighbourhood, clamped to the image's edges.
        for (int v = std::max(0, y - 2); v <= std::min(exact.height() - 1, y + 2); ++v)
            for (int u = std::max(0, x - 2); u <= std::min(exact.width() - 1, x + 2); ++u)
                if (qAlpha(exact.pixel(u, v)) != 0)
                    return true;
        return false;
    };
    // stray counts pixels drawn away from the cord; the post-increment stores the position of the
    // first one only.
    int stray = 0;
    QPoint first;
    for (int y = 0; y < item.height(); ++y) {
        for (int x = 0; x < item.width(); ++x) {
            if (qAlpha(item.pixel(x, y)) != 0 && !nearTheCord(x, y) && stray++ == 0)
                first = QPoint(x, y);
        }
    }
    // The message gives the count and the first stray pixel, to find the rim in the image.
    QVERIFY2(stray == 0,
        qPrintable(QStringLiteral("%1 pixels drawn away from the cord, the first at (%2, %3)")
                       .arg(stray)
                       .arg(first.x())
                       .arg(first.y())));
}

// Gives the suite its main function and application object.
QTEST_MAIN(TestTunnelCord)
#include "tst_tunnelcord.moc"
