/*
 * Tests the favourites tour of the globe view in two ways. The planning functions plannedStops and
 * planHop are checked through data rows. The live tour is checked on a shown Scene from
 * GlobeFixture, read through the probe's tour state, timers, camera and zoom. The live tests drive
 * the view with playFavouritesTour, setServers, setActive, setVisible, setReduceMotion, selections
 * and input events. They check when a request is held, armed, started and ended, and where the
 * camera comes to rest. Waits use the QTRY macros with timeouts because the tour advances on
 * timers and frames.
 */
#include "globefixture.h"
#include "testartifacts.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWheelEvent>

// Lets both types serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(SpherePoint)
Q_DECLARE_METATYPE(GlobePlace)

using namespace GlobeFixture;

namespace {

// π / 2 radians, a quarter turn, used to derive the expected travel zoom.
constexpr double kQuarterTurn = 1.5707963267948966;

// Builds a place with only an address and a favourite flag. Its other fields keep their defaults.
GlobePlace place(const QString &address, bool favourite)
{
    GlobePlace place;
    place.address = address;
    place.favourite = favourite;
    return place;
}

// Inclusive tolerance, 1e-3 unless given.
bool near(double a, double b, double tolerance = 1e-3)
{
    return std::abs(a - b) <= tolerance;
}

// The camera's target values, not its current ones, so equal Targets mean no new flight was
// started even while an animation is still under way.
struct Targets
{
    double latitude;
    double longitude;
    double zoom;
    bool operator==(const Targets &other) const
    {
        return near(latitude, other.latitude, 1e-9) && near(longitude, other.longitude, 1e-9)
            && near(zoom, other.zoom, 1e-9);
    }
};

Targets targetsOf(GlobeView &view)
{
    // Reads the end value, to, of each of the camera's three animations.
    return { probe(view).camera().latitude().to, probe(view).camera().longitude().to, probe(view).camera().zoom().to };
}

} // namespace

class TestGlobeTour : public QObject
{
    Q_OBJECT

private slots:
    void stopsVisitFavouritesThenHome_data();
    void stopsVisitFavouritesThenHome();
    void hopsZoomByTheNearestStop_data();
    void hopsZoomByTheNearestStop();

    void reducedMotionRefusesTheTour_data();
    void reducedMotionRefusesTheTour();
    void requestWaitsForPlacesAndAFavourite();
    void unseenGlobeHoldsTheTour();
    void tourFliesPinsAndComesHome();
    void unseenTourGoesOnAndComesHome_data();
    void unseenTourGoesOnAndComesHome();
    void newSelectionLeavesTheFlight();
    void inputEndsTheTour_data();
    void inputEndsTheTour();
};

void TestGlobeTour::stopsVisitFavouritesThenHome_data()
{
    // home is an index into places, -1 for no selection. The rows expect the favourites in list
    // order with the home last. A home that is not a favourite still ends the list. Without a
    // favourite, or without a home, the list is empty, and favourites with an empty address are
    // left out.
    QTest::addColumn<QList<GlobePlace>>("places");
    QTest::addColumn<int>("home");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("home not a favourite comes last") << QList<GlobePlace> { place("a", true), place("b", false),
        place("c", true), place("h", false) } << 3 << QStringList { "a", "c", "h" };
    QTest::newRow("home among the favourites is visited last") << QList<GlobePlace> { place("a", true),
        place("h", true), place("c", true) } << 1 << QStringList { "a", "c", "h" };
    QTest::newRow("the home is the only favourite")
        << QList<GlobePlace> { place("b", false), place("h", true) } << 1 << QStringList { "h" };
    QTest::newRow("no favourite") << QList<GlobePlace> { place("b", false), place("h", false) } << 1 << QStringList();
    QTest::newRow("no selected place") << QList<GlobePlace> { place("a", true) } << -1 << QStringList();
    QTest::newRow("a favourite without an address is no stop")
        << QList<GlobePlace> { place("", true), place("a", true), place("h", false) } << 2 << QStringList { "a", "h" };
}

void TestGlobeTour::stopsVisitFavouritesThenHome()
{
    QFETCH(QList<GlobePlace>, places);
    QFETCH(int, home);
    QFETCH(QStringList, stops);
    // Stops are compared as the addresses, in order.
    QCOMPARE(GlobeTour::plannedStops(places, home), stops);
}

void TestGlobeTour::hopsZoomByTheNearestStop_data()
{
    QTest::addColumn<SpherePoint>("point");
    QTest::addColumn<QList<SpherePoint>>("stops");
    QTest::addColumn<double>("radius");
    QTest::addColumn<SpherePoint>("heading");
    QTest::addColumn<double>("zoomTarget");
    QTest::addColumn<double>("dwell");
    QTest::addColumn<double>("travel");
    QTest::addColumn<bool>("zoomsOutFirst");
    const SpherePoint origin = latLonToVector(0, 0);
    const SpherePoint oneDegree = latLonToVector(0, 1);
    const SpherePoint antipode = latLonToVector(0, 180);
    const SpherePoint quarter = latLonToVector(0, 90);
    QTest::newRow("stops 1 degree apart zoom to the maximum")
        << origin << QList<SpherePoint> { origin, oneDegree } << 106.0 << origin << 1.0 << 12.0 << 12.0 << false;
    // The rows expect the dwell zoom to be 43.4 divided by the radius times the nearest other
    // stop's angle in radians. At 5 degrees that is 43.4 / (106 × 0.0873) ≈ 4.69. At 1 degree it
    // would be about 23.5, and the row expects 12, the maximum. A value as small as 43.4 / (106 ×
    // π) ≈ 0.13 for opposite stops is expected as 2.8, as is the case with a single stop or no
    // radius.
    QTest::newRow("stops 5 degrees apart") << origin << QList<SpherePoint> { origin, latLonToVector(5, 0) } << 106.0
                                           << origin << 1.0 << 43.4 / (106 * 5 * degreesToRadians) << 12.0 << false;
    QTest::newRow("stops on opposite sides")
        << origin << QList<SpherePoint> { origin, antipode } << 106.0 << origin << 1.0 << 2.8 << 12.0 << false;
    QTest::newRow("the only stop") << origin << QList<SpherePoint> { origin } << 106.0 << origin << 1.0 << 2.8 << 12.0
                                   << false;
    QTest::newRow("no radius") << origin << QList<SpherePoint> { origin, oneDegree } << 0.0 << quarter << 1.0 << 2.8
                               << 12.0 << false;
    // With the heading on the point, the expected travel zoom is 12. A quarter turn gives 1.6 / (π
    // / 2) ≈ 1.02. zoomsOutFirst is expected only when the zoom target, 2.8, lies above that
    // travel zoom, and not at 1.0.
    QTest::newRow("a quarter turn from a wide view") << origin << QList<SpherePoint> { origin, antipode } << 106.0
                                                     << quarter << 1.0 << 2.8 << 1.6 / kQuarterTurn << false;
    QTest::newRow("a quarter turn from a close view zooms out first")
        << origin << QList<SpherePoint> { origin, antipode } << 106.0 << quarter << 2.8 << 2.8 << 1.6 / kQuarterTurn
        << true;
}

void TestGlobeTour::hopsZoomByTheNearestStop()
{
    QFETCH(SpherePoint, point);
    QFETCH(QList<SpherePoint>, stops);
    QFETCH(double, radius);
    QFETCH(SpherePoint, heading);
    QFETCH(double, zoomTarget);
    QFETCH(double, dwell);
    QFETCH(double, travel);
    QFETCH(bool, zoomsOutFirst);
    const TourHop hop = GlobeTour::planHop(point, stops, radius, heading, zoomTarget);
    // Uses near's default tolerance of 1e-3.
    QVERIFY2(near(hop.dwellZoom, dwell), qPrintable(QString::number(hop.dwellZoom)));
    QVERIFY2(near(hop.travelZoom, travel), qPrintable(QString::number(hop.travelZoom)));
    QCOMPARE(hop.zoomsOutFirst, zoomsOutFirst);
}

void TestGlobeTour::reducedMotionRefusesTheTour_data()
{
    QTest::addColumn<double>("delay");
    QTest::newRow("no delay") << 0.0;
    QTest::newRow("a delay") << 3.0;
    QTest::newRow("a negative delay") << -3.0;
}

void TestGlobeTour::reducedMotionRefusesTheTour()
{
    QFETCH(double, delay);
    Scene scene;
    // Tokyo is the home and Paris the only favourite.
    QVERIFY(scene.show({ favourite(paris), tokyo }, tokyo));
    scene.view->setReduceMotion(true);
    // With reduced motion on, the call must leave no request, no armed tour and no pending step,
    // whatever the delay.
    scene.view->playFavouritesTour(delay);
    QVERIFY(!probe(scene.view).tour().requested());
    QVERIFY(!probe(scene.view).tour().busy());
    QVERIFY(!probe(scene.view).tour().pendingStepActive());

    // Turning reduced motion on ends an armed tour and drops its request.
    scene.view->setReduceMotion(false);
    scene.view->playFavouritesTour(delay);
    QVERIFY(probe(scene.view).tour().busy());
    scene.view->setReduceMotion(true);
    QVERIFY(!probe(scene.view).tour().busy());
    QVERIFY(!probe(scene.view).tour().requested());
    QVERIFY(!probe(scene.view).tour().pendingStepActive());
}

void TestGlobeTour::requestWaitsForPlacesAndAFavourite()
{
    Scene scene;
    // No places yet, with Paris as the home.
    QVERIFY(scene.show({}, paris));
    scene.view->playFavouritesTour(0);
    QVERIFY(probe(scene.view).tour().requested());
    // The request is kept but not armed while there are no places.
    QVERIFY2(!probe(scene.view).tour().busy(), "armed without places");

    // Places without a favourite: still waiting.
    auto plain = catalogue({ paris, tokyo });
    scene.view->setServers(plain.get());
    QVERIFY(probe(scene.view).tour().requested());
    QVERIFY(!probe(scene.view).tour().busy());

    // The catalogue arrives with a favourite: armed, and started no sooner than 1.2 s.
    auto favourites = catalogue({ paris, favourite(tokyo) });
    // The clock starts before the favourite arrives, so the elapsed time covers the whole span
    // from arming to touring.
    QElapsedTimer clock;
    clock.start();
    QSignalSpy touring(scene.view, &GlobeView::touringChanged);
    scene.view->setServers(favourites.get());
    QVERIFY(probe(scene.view).tour().busy());
    QVERIFY(probe(scene.view).tour().pendingStepActive());
    // Armed is not touring: touring only changes once the pending step fires.
    QVERIFY(!scene.view->touring());
    QTRY_COMPARE_WITH_TIMEOUT(touring.size(), 1, 5000);
    // The check uses 1150 ms, 50 ms under the stated 1.2 s.
    QVERIFY2(clock.elapsed() >= 1150, qPrintable(QString::number(clock.elapsed())));
    // Tokyo, the only favourite, comes first, and Paris, the home, ends the tour.
    QCOMPARE(probe(scene.view).tour().stops(), (QStringList { tokyo.address, paris.address }));
    // Once the tour starts, the request is cleared.
    QVERIFY(!probe(scene.view).tour().requested());
}

void TestGlobeTour::unseenGlobeHoldsTheTour()
{
    Scene scene;
    QVERIFY(scene.show({ favourite(paris), tokyo }, tokyo));
    // Made inactive before the request, so the request must wait without starting a timer.
    scene.view->setActive(false);
    scene.view->playFavouritesTour(0);
    QVERIFY(probe(scene.view).tour().requested());
    QVERIFY2(!probe(scene.view).tour().pendingStepActive(), "a timer runs for a globe nobody sees");
    scene.view->setActive(true);
    // Becoming active again arms the held request.
    QVERIFY(probe(scene.view).tour().busy());

    // Hidden while armed: the timer stops and the request waits for the globe to show again.
    scene.view->setVisible(false);
    QVERIFY(!probe(scene.view).tour().busy());
    QVERIFY(!probe(scene.view).tour().pendingStepActive());
    scene.view->setVisible(true);
    QVERIFY(probe(scene.view).tour().busy());
    QTRY_VERIFY_WITH_TIMEOUT(scene.view->touring(), 5000);
}

void TestGlobeTour::tourFliesPinsAndComesHome()
{
    // Two favourites and a home that is not one: the home is passed without a pin.
    Scene scene;
    QVERIFY(scene.show({ paris, favourite(madrid), favourite(tokyo) }, paris));
    GlobeView *view = scene.view;
    QSet<QString> pinned;
    QList<double> zooms;
    // Every swapped frame records which places are pinned and the current zoom, so the test can
    // later check every place ever pinned and the peak zoom.
    connect(&scene.window, &QQuickWindow::frameSwapped, this, [&] {
        for (auto it = probe(view).tour().pinnedPlaces().cbegin(); it != probe(view).tour().pinnedPlaces().cend(); ++it)
            pinned.insert(it.key());
        zooms.append(probe(view).currentZoom());
    });
    QSignalSpy touring(view, &GlobeView::touringChanged);

    // A negative delay is accepted and the tour still starts.
    view->playFavouritesTour(-5);
    QTRY_VERIFY_WITH_TIMEOUT(view->touring(), 5000);
    QCOMPARE(probe(view).tour().stops(), (QStringList { madrid.address, tokyo.address, paris.address }));
    // The selected marker is hidden while the tour flies.
    QVERIFY(probe(view).tour().selectedMarkerHidden());

    QTRY_VERIFY_WITH_TIMEOUT(probe(view).tour().pinnedPlaces().contains(madrid.address), 10000);
    // The pinned marker as the user sees it, once it has popped in.
    QTest::qWait(400);
    const QImage shot = scene.window.grabWindow();
    const QString artifacts = artifactsDir();
    QVERIFY2(!artifacts.isEmpty(), "no folder for the screenshots");
    QVERIFY(shot.save(artifacts + QStringLiteral("/globe-tour-pinned.png")));
    QTRY_VERIFY_WITH_TIMEOUT(probe(view).tour().pinnedPlaces().contains(tokyo.address), 10000);
    // Pins accumulate: Madrid is still pinned once Tokyo is.
    QVERIFY(probe(view).tour().pinnedPlaces().contains(madrid.address));
    QTRY_VERIFY_WITH_TIMEOUT(!probe(view).tour().selectedMarkerHidden(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->touring(), 15000);

    // touringChanged fired twice: once on starting and once on ending.
    QCOMPARE(touring.size(), 2);
    QVERIFY2(!pinned.contains(paris.address), "the home that is not a favourite was pinned");
    QVERIFY(probe(view).tour().pinnedPlaces().isEmpty());
    QVERIFY(!probe(view).tour().busy());
    QVERIFY(!probe(view).tour().pendingStepActive());
    // The peak zoom above 2.7 shows that the tour zoomed in beyond the whole-globe view.
    QVERIFY(*std::max_element(zooms.cbegin(), zooms.cend()) > 2.7);
    // Home on the whole globe, and then nothing runs.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(view).frameTimerActive(), 5000);
    QVERIFY(near(probe(view).currentZoom(), 1));
    // The camera rests at 0.8 times the home's latitude: a home at 50 degrees would give 40.
    QVERIFY(near(probe(view).currentLatitude(), 0.8 * vectorLatitude(pointOf(paris))));
    // Neither the frame timer nor the idle timer is left running after the tour.
    QVERIFY(!probe(view).idleTimerActive());
}

void TestGlobeTour::unseenTourGoesOnAndComesHome_data()
{
    // Four ways of taking the globe out of sight, each undone by setSeen(true).
    QTest::addColumn<QString>("cover");
    QTest::newRow("the page covered by the menu") << "inactive";
    QTest::newRow("the window hidden") << "window";
    QTest::newRow("the globe hidden") << "item";
    QTest::newRow("reduced motion turned on") << "still";
}

// Out of sight in the middle of a tour, the globe goes on with it and ends back on the selected
// place at the whole-globe zoom, so the cord that returns after the tour starts from a home on
// screen, not from a favourite zoomed past the window's edge.
void TestGlobeTour::unseenTourGoesOnAndComesHome()
{
    QFETCH(QString, cover);
    Scene scene;
    QVERIFY(scene.show({ paris, favourite(madrid), favourite(sydney) }, paris));
    GlobeView *view = scene.view;
    view->playFavouritesTour(0);
    // At Sydney, with the home in Paris behind the globe.
    QTRY_VERIFY_WITH_TIMEOUT(probe(view).tour().pinnedPlaces().contains(sydney.address), 15000);
    // Zoomed in at Sydney, with the home not on the visible side.
    QVERIFY(probe(view).currentZoom() > 2.7);
    QVERIFY(!view->homeOnFront());

    // Maps each cover to its call. For "still" the sense is inverted: reduced motion on means
    // unseen.
    const auto setSeen = [&](bool seen) {
        if (cover == QLatin1String("inactive"))
            view->setActive(seen);
        else if (cover == QLatin1String("window"))
            seen ? scene.window.show() : scene.window.hide();
        else if (cover == QLatin1String("item"))
            view->setVisible(seen);
        else
            view->setReduceMotion(!seen);
    };
    setSeen(false);
    // Going out of sight must not end the tour at once.
    QVERIFY2(view->touring(), "the tour ended when the globe went out of sight");
    QTRY_VERIFY_WITH_TIMEOUT(!probe(view).tour().selectedMarkerHidden(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->touring(), 15000);
    QVERIFY(!probe(view).tour().busy());
    QVERIFY(!probe(view).tour().pendingStepActive());
    // Once the tour has finished unseen, no tour state or frame timer is left running.
    QVERIFY(!probe(view).frameTimerActive());

    setSeen(true);
    // The camera must finish any movement started on becoming visible again.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(view).camera().animating(probe(view).camera().now()), 5000);
    QVERIFY(near(probe(view).currentZoom(), 1));
    QVERIFY(near(probe(view).currentLatitude(), 0.8 * vectorLatitude(pointOf(paris))));
    // std::remainder wraps the difference into ±180, so longitudes 359.9995 degrees apart count as
    // equal.
    QVERIFY(near(std::remainder(probe(view).currentLongitude() - vectorLongitude(pointOf(paris)), 360), 0));
    QVERIFY(view->hasHome());
    QVERIFY(view->homeOnFront());
    // The home's screen point must lie within 400 × 700, the area the cord is drawn in.
    QVERIFY2(QRectF(0, 0, 400, 700).contains(view->homePoint()),
        qPrintable(QStringLiteral("the cord ends at %1, %2").arg(view->homePoint().x()).arg(view->homePoint().y())));
}

void TestGlobeTour::newSelectionLeavesTheFlight()
{
    Scene scene;
    QVERIFY(scene.show({ paris, favourite(madrid), favourite(tokyo), sydney }, paris));
    GlobeView *view = scene.view;
    view->playFavouritesTour(0);
    QTRY_VERIFY_WITH_TIMEOUT(view->touring(), 5000);
    // The targets are taken while touring, so any retargeting by the selection would show.
    const Targets flying = targetsOf(*view);
    view->setSelectedAddress(sydney.address);
    // Selecting another place during the tour must not retarget the camera or end the tour.
    QVERIFY2(targetsOf(*view) == flying, "a new selection turned the touring view");
    QVERIFY(view->touring());
}

void TestGlobeTour::inputEndsTheTour_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("drag") << "drag";
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("arrow key") << "key";
}

void TestGlobeTour::inputEndsTheTour()
{
    QFETCH(QString, input);
    Scene scene;
    QVERIFY(scene.show({ paris, favourite(madrid), favourite(tokyo) }, paris));
    GlobeView *view = scene.view;
    view->playFavouritesTour(0);
    QTRY_VERIFY_WITH_TIMEOUT(view->touring(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!probe(view).tour().pinnedPlaces().isEmpty(), 10000);

    // Window coordinates, inside the globe.
    const QPoint centre(200, 150);
    if (input == QLatin1String("drag")) {
        QTest::mousePress(&scene.window, Qt::LeftButton, {}, centre);
        QTest::mouseMove(&scene.window, centre + QPoint(10, 0));
        // The tour ends on the move already, before the button is released.
        QVERIFY(!view->touring());
        // Released after a rest of 80 ms by the events' clock: no fling.
        QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, centre + QPoint(10, 0), 80);
    } else if (input == QLatin1String("wheel")) {
        // An angle delta of 120 is one notch of a standard mouse wheel.
        QWheelEvent wheel(centre, scene.window.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene.window, &wheel);
    } else {
        QTest::keyClick(&scene.window, Qt::Key_Left);
    }
    // Each kind of input leaves the same state: not touring, unarmed, no pins, the marker shown
    // and no pending step.
    QVERIFY(!view->touring());
    QVERIFY(!probe(view).tour().busy());
    QVERIFY(probe(view).tour().pinnedPlaces().isEmpty());
    QVERIFY(!probe(view).tour().selectedMarkerHidden());
    QVERIFY(!probe(view).tour().pendingStepActive());

    // No later step of the tour moves the view: only the input's own recentring, once its idle
    // timer fires 2 s on. Watched for 1.5 s, or until that timer fires: a loaded machine can hold
    // one wait past it.
    QVERIFY(probe(view).idleTimerActive());
    // The targets right after the input. They must not change until the idle timer recentres the
    // view.
    const Targets left = targetsOf(*view);
    QElapsedTimer watched;
    watched.start();
    // Polls every 20 ms. The loop stops at 1.5 s or as soon as the idle timer stops, whichever
    // comes first.
    while (watched.elapsed() < 1500 && probe(view).idleTimerActive()) {
        QVERIFY2(targetsOf(*view) == left, "a cancelled tour moved the view");
        QTest::qWait(20);
    }
}

// A full GUI application, since the scenes open real windows.
QTEST_MAIN(TestGlobeTour)
#include "tst_globetour.moc"
