/*
 * GlobeView tests that run the view against a QStandardItemModel made by the fixture's catalogue()
 * and read its inner state through probe(). Each case attaches a model with setServers and then
 * edits rows, changes the selection, the active or reduced-motion flags or visibility, and checks
 * places, camera values, timers or signals. Call order matters: a selection set before setServers
 * decides where the first rebuild opens, while later rebuilds keep the camera. The last two cases
 * need a shown QQuickView, because they watch the frame timer and the frames a real window swaps.
 */
#include "globefixture.h"

#include <QQuickView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace GlobeFixture;

// Lets Server be a QTest data column, so the edit cases can fetch whole servers.
Q_DECLARE_METATYPE(Server)

// The view's places, its moves and its overlay, and what runs while it rests or hides.
class TestGlobeView : public QObject
{
    Q_OBJECT

private slots:
    void placesMergePerHalfDegreeCell();
    void changedRowsPlaceAsAFreshBuild_data();
    void changedRowsPlaceAsAFreshBuild();
    void flagEndingsAreStripped_data();
    void flagEndingsAreStripped();
    void firstRebuildOpensOnTheSelection();
    void placesChangedOnlyBetweenEmptyAndNot();
    void stillModesMoveInOneStep_data();
    void stillModesMoveInOneStep();
    void inactiveMidMoveLandsAtTheTarget();
    void homeBehindTheGlobeIsOnTheRim();
    void hoverLabelIsClamped();
    void colorsTakeStringsAndValues();
    void restingGlobeRunsNothing();
    void hidingStopsEverything();
};

// Three servers make two places: frankfurt and the favourite copy of frankfurt2 share a
// half-degree cell and become one place.
void TestGlobeView::placesMergePerHalfDegreeCell()
{
    Server favourite = frankfurt2;
    favourite.favourite = true;
    const auto model = catalogue({ frankfurt, favourite, paris });
    GlobeView view;
    view.setServers(model.get());
    QCOMPARE(probe(view).places().size(), 2);
    // The merged place takes the favourite's address and flag, and it sorts first.
    QCOMPARE(probe(view).places().at(0).address, favourite.address);
    QVERIFY(probe(view).places().at(0).favourite);
    QCOMPARE(probe(view).places().at(0).memberAddresses, (QSet<QString> { frankfurt.address, favourite.address }));
    view.setSelectedAddress(frankfurt.address);
    // Selecting any member of a merged place selects that place.
    QCOMPARE(probe(view).selectedPlaceIndex(), 0);
    // placeIndexOf finds a place only by the address it shows, not by the addresses of its other
    // members.
    QCOMPARE(probe(view).placeIndexOf(frankfurt.address), -1);
}

// Each row gives the starting list, the row to overwrite and the server written into it.
void TestGlobeView::changedRowsPlaceAsAFreshBuild_data()
{
    QTest::addColumn<QList<Server>>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<Server>("after");
    const QList<Server> list { frankfurt, frankfurt2, paris, tokyo };
    QTest::newRow("a favourite takes over its cell") << list << 1 << favourite(frankfurt2);
    QTest::newRow("a favourite's place goes first") << list << 3 << favourite(tokyo);
    QTest::newRow("the last favourite of a cell is cleared")
        << QList<Server> { frankfurt, favourite(frankfurt2), paris } << 1 << frankfurt2;
    QTest::newRow("a server moves to a new place") << list << 2 << sydney;
    QTest::newRow("a place's only server moves into another's cell") << list << 3 << frankfurt2;
    // Only the title changes here; address and flag stay as they were.
    QTest::newRow("a new title places the server elsewhere")
        << list << 2 << Server { "Spain - Madrid", paris.address, paris.flag };
    QTest::newRow("a new flag places the server in its country")
        << QList<Server> { paris, Server { "Somewhere", "somewhere.vpn.marlune.test", "France.png" } } << 1
        << Server { "Somewhere", "somewhere.vpn.marlune.test", "Japan.png" };
    // A flag that places the server nowhere must drop it, just as a fresh build of the list would.
    QTest::newRow("a server that lost its place") << list << 2 << Server { "Nowhere", "nowhere.test", "None.png" };
}

// The globe reads only the rows a change names; what it then shows must be what a globe shows that
// reads the changed list whole.
void TestGlobeView::changedRowsPlaceAsAFreshBuild()
{
    QFETCH(QList<Server>, before);
    QFETCH(int, row);
    QFETCH(Server, after);
    const auto model = catalogue(before);
    GlobeView view;
    view.setServers(model.get());
    QStandardItem *item = model->item(row);
    // One setData per role, so the view sees several changes to the row in turn; only the state
    // after the last one is compared. Role UserRole + 4 keeps its old value.
    item->setData(after.title, Qt::UserRole + 1);
    item->setData(after.address, Qt::UserRole + 2);
    item->setData(after.flag, Qt::UserRole + 3);
    item->setData(after.favourite, Qt::UserRole + 5);

    // The reference view reads the edited list whole, and the edited view must match it place for
    // place and in the same order.
    QList<Server> changed = before;
    changed[row] = after;
    const auto fresh = catalogue(changed);
    GlobeView expected;
    expected.setServers(fresh.get());
    QCOMPARE(probe(view).places().size(), probe(expected).places().size());
    for (int i = 0; i < probe(expected).places().size(); ++i) {
        const GlobePlace &shown = probe(view).places().at(i);
        const GlobePlace &want = probe(expected).places().at(i);
        QCOMPARE(shown.address, want.address);
        QCOMPARE(shown.title, want.title);
        QCOMPARE(shown.flagName, want.flagName);
        QCOMPARE(shown.favourite, want.favourite);
        QCOMPARE(shown.memberAddresses, want.memberAddresses);
        // Points are compared by direction: for unit vectors a dot product above 1 - 1e-12 allows
        // an angle of only about 1.4e-6 radians.
        QVERIFY2(shown.point.dot(want.point) > 1 - 1e-12, qPrintable(QStringLiteral("place %1 moved").arg(i)));
    }
}

void TestGlobeView::flagEndingsAreStripped_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << "Japan.png"
                                << "Japan";
    QTest::newRow("upper case") << "Japan.PNG"
                                << "Japan";
    // Only an ending at the very end of the name is stripped, in any case.
    QTest::newRow(".png inside the name") << "a.png.b"
                                          << "a.png.b";
    QTest::newRow("no ending") << "Japan"
                               << "Japan";
}

void TestGlobeView::flagEndingsAreStripped()
{
    QFETCH(QString, flag);
    QFETCH(QString, name);
    // A server given only title, address and flag, so the flag under test is the only thing that
    // differs from tokyo.
    const auto model = catalogue({ { tokyo.title, tokyo.address, flag } });
    GlobeView view;
    view.setServers(model.get());
    QCOMPARE(probe(view).places().size(), 1);
    QCOMPARE(probe(view).places().at(0).flagName, name);
}

// Selecting before the first setServers makes that rebuild jump, with no animation and no frame
// timer, to 0.8 of the selection's latitude and its exact longitude at zoom 1; a server at 50
// degrees north opens at 40.
void TestGlobeView::firstRebuildOpensOnTheSelection()
{
    const auto model = catalogue({ paris, tokyo });
    GlobeView selected;
    selected.setSelectedAddress(tokyo.address);
    selected.setServers(model.get());
    const SpherePoint point = pointOf(tokyo);
    QCOMPARE(probe(selected).camera().latitude().duration, 0.0);
    QVERIFY(std::abs(probe(selected).currentLatitude() - 0.8 * vectorLatitude(point)) < 1e-9);
    QVERIFY(std::abs(probe(selected).currentLongitude() - vectorLongitude(point)) < 1e-9);
    QCOMPARE(probe(selected).currentZoom(), 1.0);
    QVERIFY(!probe(selected).frameTimerActive());

    // Later rebuilds keep the view where it is.
    probe(selected).jumpTo(10, 20, 1.5);
    // Appending a row rebuilds the places, but the camera stays at the latitude jumpTo gave it.
    model->appendRow(new QStandardItem);
    QCOMPARE(probe(selected).currentLatitude(), 10.0);

    // With nothing selected, the first rebuild opens at latitude 30, longitude 10.
    GlobeView unselected;
    unselected.setServers(model.get());
    QCOMPARE(probe(unselected).currentLatitude(), 30.0);
    QCOMPARE(probe(unselected).currentLongitude(), 10.0);
}

void TestGlobeView::placesChangedOnlyBetweenEmptyAndNot()
{
    const auto model = catalogue({ paris, tokyo });
    GlobeView view;
    // placesChanged is emitted only when the places go from none to some or from some to none.
    QSignalSpy changed(&view, &GlobeView::placesChanged);
    view.setServers(model.get());
    QCOMPARE(changed.size(), 1);
    model->removeRow(0);
    // Two places down to one is not such a change.
    QCOMPARE(changed.size(), 1);
    model->removeRow(0);
    QCOMPARE(changed.size(), 2);
    QVERIFY(!view.hasPlaces());
    // takeRow hands the only row of a temporary model to appendRow, so the row outlives that
    // model.
    model->appendRow(catalogue({ paris })->takeRow(0));
    QCOMPARE(changed.size(), 3);
    QVERIFY(view.hasPlaces());
}

// Both reduced motion and an inactive view must move the camera in one step.
void TestGlobeView::stillModesMoveInOneStep_data()
{
    QTest::addColumn<bool>("reduceMotion");
    QTest::newRow("reduced motion") << true;
    QTest::newRow("inactive") << false;
}

void TestGlobeView::stillModesMoveInOneStep()
{
    QFETCH(bool, reduceMotion);
    const auto model = catalogue({ paris, tokyo });
    GlobeView view;
    view.setSelectedAddress(paris.address);
    view.setServers(model.get());
    // The still mode is set after the first rebuild, so only the later change of selection is
    // tested.
    if (reduceMotion)
        view.setReduceMotion(true);
    else
        view.setActive(false);
    view.setSelectedAddress(tokyo.address);
    QCOMPARE(probe(view).camera().latitude().duration, 0.0);
    QVERIFY(std::abs(probe(view).currentLatitude() - 0.8 * vectorLatitude(pointOf(tokyo))) < 1e-9);
    QVERIFY(!probe(view).frameTimerActive());
}

// An active view moves over a duration of 1.2; turning inactive partway through must land on the
// target at once and stop the frame timer.
void TestGlobeView::inactiveMidMoveLandsAtTheTarget()
{
    const auto model = catalogue({ paris, tokyo });
    GlobeView view;
    view.setSelectedAddress(paris.address);
    view.setServers(model.get());
    view.setSelectedAddress(tokyo.address);
    QCOMPARE(probe(view).camera().latitude().duration, 1.2);
    view.setActive(false);
    QVERIFY(std::abs(probe(view).currentLatitude() - 0.8 * vectorLatitude(pointOf(tokyo))) < 1e-9);
    QVERIFY(std::abs(probe(view).currentLongitude() - vectorLongitude(pointOf(tokyo))) < 1e-9);
    QVERIFY(!probe(view).frameTimerActive());
}

void TestGlobeView::homeBehindTheGlobeIsOnTheRim()
{
    const auto model = catalogue({ paris, sydney });
    GlobeView view;
    view.setSelectedAddress(paris.address);
    view.setServers(model.get());
    QSignalSpy home(&view, &GlobeView::homeChanged);
    // Latitude mirrored and offset by 10, longitude turned by 180 degrees, puts Paris on the far
    // side of the globe.
    probe(view).jumpTo(-vectorLatitude(pointOf(paris)) + 10, vectorLongitude(pointOf(paris)) + 180, 1);
    QVERIFY(view.hasHome());
    QVERIFY(!view.homeOnFront());
    const QPointF d = view.homePoint() - view.centre();
    // A home behind the globe is drawn where its direction meets the rim, so it lies one radius
    // from the centre.
    QVERIFY2(std::abs(std::hypot(d.x(), d.y()) - view.radius()) < 1e-6, "the home point is not on the rim");
    // Only that homeChanged was emitted is checked, not how often.
    QVERIFY(home.size() >= 1);

    // An address that is in no place leaves no home, and the home point falls back to (0, 0).
    view.setSelectedAddress("nowhere.example");
    QVERIFY(!view.hasHome());
    QCOMPARE(view.homePoint(), QPointF(0, 0));
}

void TestGlobeView::hoverLabelIsClamped()
{
    const auto model = catalogue({ paris, tokyo });
    GlobeView view;
    view.setSize(QSizeF(200, 400));
    view.setSelectedAddress(paris.address);
    view.setServers(model.get());
    // Paris 30 px below the top edge.
    view.setCentre(
        QPointF(100, 30 + view.radius() * std::sin(0.2 * vectorLatitude(pointOf(paris)) * degreesToRadians)));
    const ProjectedPoint p = probe(view).currentView().project(pointOf(paris));
    QVERIFY(std::abs(p.y - 30) < 1e-6);
    QSignalSpy hover(&view, &GlobeView::hoverChanged);
    // The second argument says whether the pointer is over the globe; false hides the label.
    probe(view).updateHover(QPointF(p.x, p.y), true);
    QCOMPARE(hover.size(), 1);
    QVERIFY(view.hoverShown());
    QCOMPARE(view.hoveredTitle(), paris.title);
    QCOMPARE(view.hoveredFlag(), QStringLiteral("France.png"));
    // With Paris at (100, 30) the label is at (110, 64): 10 px right of the point and 34 px below
    // it.
    QCOMPARE(view.labelPoint(), QPointF(110, p.y + 34));

    probe(view).updateHover(QPointF(p.x, p.y), false);
    QVERIFY(!view.hoverShown());
    QVERIFY(view.hoveredTitle().isEmpty());

    // Becoming inactive clears the hover.
    probe(view).updateHover(QPointF(p.x, p.y), true);
    QVERIFY(view.hoverShown());
    view.setActive(false);
    QVERIFY(!view.hoverShown());
}

void TestGlobeView::colorsTakeStringsAndValues()
{
    GlobeView view;
    // "#80112233" is read as #AARRGGBB, so alpha is 0x80; "no colour" cannot be parsed, and
    // "heart" is not given at all.
    view.setColors({ { "land", "#80112233" }, { "rim", QColor(1, 2, 3, 4) }, { "haze", "no colour" } });
    // What the view paints with: an unreadable colour or a missing key gives the key's default.
    const GlobePalette &palette = probe(view).globePainter().palette();
    const GlobePalette defaults = GlobePalette::resolve({}, false);
    QCOMPARE(palette.land, QColor(0x11, 0x22, 0x33, 0x80));
    QCOMPARE(palette.rim, QColor(1, 2, 3, 4));
    QCOMPARE(palette.haze, defaults.haze);
    QCOMPARE(palette.heart, defaults.heart);
}

void TestGlobeView::restingGlobeRunsNothing()
{
    const auto model = catalogue({ paris, tokyo, sydney });
    QQuickView window;
    window.resize(400, 700);
    // The view is a child of the window's content item, which owns and deletes it.
    GlobeView *view = new GlobeView(window.contentItem());
    view->setSize(QSizeF(400, 700));
    view->setSelectedAddress(paris.address);
    view->setServers(model.get());
    int frames = 0;
    connect(&window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    view->setSelectedAddress(tokyo.address);
    QVERIFY(probe(view).frameTimerActive());
    // The move to Tokyo has to finish on its own within 5 seconds, and then the idle timer must
    // not be running either.
    QTRY_VERIFY_WITH_TIMEOUT(!probe(view).frameTimerActive(), 5000);
    QVERIFY(!probe(view).idleTimerActive());
    // Waits out frames still pending from the move before counting starts.
    QTest::qWait(100);
    frames = 0;
    // Turning reduced motion on while the globe rests must not redraw anything: no frame is
    // swapped in the next 2 seconds.
    view->setReduceMotion(true);
    QTest::qWait(2000);
    QCOMPARE(frames, 0);
}

void TestGlobeView::hidingStopsEverything()
{
    const auto model = catalogue({ paris, tokyo });
    QQuickView window;
    window.resize(400, 700);
    GlobeView *view = new GlobeView(window.contentItem());
    view->setSize(QSizeF(400, 700));
    view->setSelectedAddress(paris.address);
    view->setServers(model.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    view->setSelectedAddress(tokyo.address);
    QVERIFY(probe(view).frameTimerActive());
    // Hiding the item stops a running move's frame timer.
    view->setVisible(false);
    QVERIFY(!probe(view).frameTimerActive());
    // A selection change while hidden must not start the timer again.
    view->setSelectedAddress(paris.address);
    QVERIFY2(!probe(view).frameTimerActive(), "a hidden globe started its frame timer");

    view->setVisible(true);
    view->setSelectedAddress(tokyo.address);
    QVERIFY(probe(view).frameTimerActive());
    // Hiding the whole window, rather than the item, must also stop the timer.
    window.hide();
    QVERIFY(!probe(view).frameTimerActive());
}

QTEST_MAIN(TestGlobeView)
#include "tst_globeview.moc"
