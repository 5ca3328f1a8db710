/*
 * Tests for the sphere helpers: degrees to unit vectors and back, SphereView projection,
 * unprojection and rim points, slerp, equal-area dot rows and half-degree cell keys. The data rows
 * fix the axes: x points to latitude 0, longitude 0, y to 90 east and z to the north pole. The
 * view cases put the centre at (200, 140) with radius 100, so screen y grows downward.
 * QTEST_APPLESS_MAIN runs the tests without creating an application object.
 */
#include "globe/spheremaths.h"

#include <QRandomGenerator>
#include <QTest>

// Lets SpherePoint be a QTest data column.
Q_DECLARE_METATYPE(SpherePoint)

namespace {

// Absolute tolerance, with the bound included.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) <= tolerance;
}

// Compares component by component, not by angle.
bool near(const SpherePoint &a, const SpherePoint &b, double tolerance = 1e-9)
{
    return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance) && near(a.z, b.z, tolerance);
}

// Twelve significant digits, for failure messages.
QByteArray text(const SpherePoint &v)
{
    return QByteArray::number(v.x, 'g', 12) + ", " + QByteArray::number(v.y, 'g', 12) + ", "
        + QByteArray::number(v.z, 'g', 12);
}

} // namespace

class TestSphereMaths : public QObject
{
    Q_OBJECT

private slots:
    void degreesBecomeUnitVectors_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<SpherePoint>("expected");
        QTest::newRow("null island") << 0.0 << 0.0 << SpherePoint { 1, 0, 0 };
        QTest::newRow("90 east") << 0.0 << 90.0 << SpherePoint { 0, 1, 0 };
        // At either pole longitude has no effect.
        QTest::newRow("north pole, any longitude") << 90.0 << 123.0 << SpherePoint { 0, 0, 1 };
        QTest::newRow("south pole") << -90.0 << -40.0 << SpherePoint { 0, 0, -1 };
        QTest::newRow("date line") << 0.0 << 180.0 << SpherePoint { -1, 0, 0 };
    }
    void degreesBecomeUnitVectors()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(SpherePoint, expected);
        const SpherePoint v = latLonToVector(lat, lon);
        QVERIFY2(near(v, expected), text(v));
    }

    void vectorsGiveTheirDegreesBack()
    {
        const SpherePoint v = latLonToVector(30.6, -7.1);
        QVERIFY(near(vectorLatitude(v), 30.6));
        QVERIFY(near(vectorLongitude(v), -7.1));
        // A z a hair beyond ±1, as rounding can give, must still read exactly ±90.
        QCOMPARE(vectorLatitude(SpherePoint { 0, 0, 1.0000000001 }), 90.0);
        QCOMPARE(vectorLatitude(SpherePoint { 0, 0, -1.0000000001 }), -90.0);
    }

    void viewProjectsKnownPoints_data()
    {
        QTest::addColumn<SpherePoint>("point");
        QTest::addColumn<QPointF>("screen");
        QTest::addColumn<double>("depth");
        // The view centre projects to depth 1, the rim to depth 0 and the back to -1; the back
        // point shares the centre's screen position, so only depth tells front from back.
        QTest::newRow("view centre") << SpherePoint { 1, 0, 0 } << QPointF(200, 140) << 1.0;
        QTest::newRow("90 east on the right rim") << latLonToVector(0, 90) << QPointF(300, 140) << 0.0;
        QTest::newRow("north pole on the top rim") << SpherePoint { 0, 0, 1 } << QPointF(200, 40) << 0.0;
        QTest::newRow("back of the globe") << SpherePoint { -1, 0, 0 } << QPointF(200, 140) << -1.0;
        // A vector of length 2 projects like its unit direction, with depth 1.
        QTest::newRow("not unit length") << SpherePoint { 2, 0, 0 } << QPointF(200, 140) << 1.0;
    }
    void viewProjectsKnownPoints()
    {
        QFETCH(SpherePoint, point);
        QFETCH(QPointF, screen);
        QFETCH(double, depth);
        const SphereView view = makeSphereView(0, 0, 100, QPointF(200, 140));
        const ProjectedPoint p = view.project(point);
        QVERIFY2(near(p.x, screen.x()) && near(p.y, screen.y()) && near(p.depth, depth),
            QByteArray::number(p.x) + " " + QByteArray::number(p.y) + " " + QByteArray::number(p.depth));
    }

    void viewBasisIsRightHandedAndNorthUp()
    {
        const SphereView view = makeSphereView(47, -122, 106, QPointF());
        const SpherePoint &r = view.right;
        const SpherePoint &u = view.up;
        // right × up written out in components; with forward it must form a right-handed basis
        // with north up and right level.
        const SpherePoint cross { r.y * u.z - r.z * u.y, r.z * u.x - r.x * u.z, r.x * u.y - r.y * u.x };
        QVERIFY2(near(cross, view.forward), "right x up is not forward");
        QVERIFY2(u.z > 0, "north is not up");
        QVERIFY(near(r.z, 0));
    }

    void unprojectInvertsProjectOnTheFront()
    {
        // A fixed seed keeps the 500 cases the same on every run; view longitudes span -360 to 360
        // to include values outside ±180.
        QRandomGenerator random(4102);
        for (int i = 0; i < 500; ++i) {
            const double viewLat = random.bounded(150.0) - 75;
            const double viewLon = random.bounded(720.0) - 360;
            const SphereView view = makeSphereView(viewLat, viewLon, 50 + random.bounded(500.0), QPointF(200, 150));
            const SpherePoint v = latLonToVector(random.bounded(180.0) - 90, random.bounded(360.0) - 180);
            const ProjectedPoint p = view.project(v);
            // Points on the rim or behind it are skipped, since their screen positions are shared
            // with front points.
            if (p.depth <= 1e-6)
                continue;
            const std::optional<SpherePoint> back = view.unproject(QPointF(p.x, p.y));
            QVERIFY2(back, "a front point does not unproject");
            QVERIFY2(near(*back, v, 1e-6), text(*back) + " from " + text(v));
        }
    }

    void unprojectOutsideTheDiscIsNone()
    {
        const SphereView view = makeSphereView(10, 20, 100, QPointF(200, 140));
        // (301, 140) is 101 px from the centre, and (271, 211) is √(71² + 71²) ≈ 100.4 px from it:
        // both are just outside the 100 px disc.
        QVERIFY(!view.unproject(QPointF(301, 140)));
        QVERIFY(!view.unproject(QPointF(271, 211)));
        const std::optional<SpherePoint> centre = view.unproject(QPointF(200, 140));
        QVERIFY(centre && near(*centre, view.forward));
    }

    void rimPointPullsOntoTheCircle_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");
        // A point is pushed out along its line from the centre to the circle: (250, 140) goes to
        // (300, 140) and (200, -500) to (200, 40).
        QTest::newRow("inside, to the right") << QPointF(250, 140) << QPointF(300, 140);
        QTest::newRow("outside, above") << QPointF(200, -500) << QPointF(200, 40);
        // The centre has no direction, so it comes back unchanged.
        QTest::newRow("the centre itself") << QPointF(200, 140) << QPointF(200, 140);
    }
    void rimPointPullsOntoTheCircle()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);
        const SphereView view = makeSphereView(0, 0, 100, QPointF(200, 140));
        const QPointF rim = view.rimPoint(point);
        QVERIFY2(near(rim.x(), expected.x(), 1e-6) && near(rim.y(), expected.y(), 1e-6),
            QByteArray::number(rim.x()) + " " + QByteArray::number(rim.y()));
    }

    void slerpEndsAndMiddle()
    {
        const SpherePoint a = latLonToVector(48.86, 2.35);
        const SpherePoint b = latLonToVector(35.68, 139.69);
        for (double t : { 0.0, 0.3, 1.0 })
            QVERIFY2(near(slerp(a, a, t), a), "slerp of a point with itself moved");
        QVERIFY(near(slerp(a, b, 0), a));
        QVERIFY(near(slerp(a, b, 1), b));
        const double half = std::sqrt(0.5);
        // Halfway between two axes at right angles lies 45 degrees along the equator, at (√½, √½,
        // 0).
        QVERIFY(near(slerp({ 1, 0, 0 }, { 0, 1, 0 }, 0.5), SpherePoint { half, half, 0 }));
        const SpherePoint mid = slerp(a, b, 0.5);
        QVERIFY2(near(mid.dot(mid), 1), "slerp leaves the sphere");
        // The midpoint must be as far from a as from b.
        QVERIFY(near(mid.dot(a), mid.dot(b)));
    }

    void dotRowsSampleEqualArea_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("allSet");
        QTest::addColumn<QList<double>>("longitudes");
        // Near the pole a full row of 720 columns gives only a few samples, spread evenly around
        // the pole.
        QTest::newRow("next to the pole: 3 samples") << 89.75 << 720 << true << QList<double> { -120, 0, 120 };
        QTest::newRow("a pole row of one sample") << 89.99 << 720 << true << QList<double> { 0 };
        // Columns that are not set add no sample.
        QTest::newRow("all clear adds nothing") << 0.0 << 720 << false << QList<double> {};
    }
    void dotRowsSampleEqualArea()
    {
        QFETCH(double, lat);
        QFETCH(int, columns);
        QFETCH(bool, allSet);
        QFETCH(QList<double>, longitudes);
        std::vector<SpherePoint> dots;
        sampleDotRow(lat, columns, std::vector<bool>(size_t(columns), allSet), dots);
        QCOMPARE(int(dots.size()), int(longitudes.size()));
        for (size_t i = 0; i < dots.size(); ++i) {
            QVERIFY(near(vectorLongitude(dots[i]), longitudes.at(qsizetype(i)), 1e-6));
            QVERIFY(near(vectorLatitude(dots[i]), lat, 1e-9));
        }
    }

    // At the equator each set column gives one dot at the middle of its half-degree cell: column i
    // sits at -180 + 0.5·i + 0.25, so column 0 is at -179.75 and column 719 at 179.75.
    void equatorRowHasOneDotPerCell()
    {
        std::vector<bool> mask(720, false);
        mask[0] = true;
        mask[719] = true;
        std::vector<SpherePoint> dots;
        sampleDotRow(0, 720, std::vector<bool>(720, true), dots);
        QCOMPARE(dots.size(), size_t(720));
        dots.clear();
        sampleDotRow(0, 720, mask, dots);
        QCOMPARE(dots.size(), size_t(2));
        QVERIFY(near(vectorLongitude(dots[0]), -179.75, 1e-9));
        QVERIFY(near(vectorLongitude(dots[1]), 179.75, 1e-9));
    }

    // Keys are twice the degrees rounded to the nearest integer: 30.6 gives 61, -7.1 gives -14 and
    // 51.48 gives 103. So -0.2 and 0.2 share the key 0 and there is no "-0" key.
    void cellKeysAreIntegers_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("key");
        QTest::newRow("30.6 N 7.1 W") << 30.6 << -7.1 << "61|-14";
        QTest::newRow("just south of the equator") << -0.2 << 10.0 << "0|20";
        QTest::newRow("just north of the equator") << 0.2 << 10.0 << "0|20";
        QTest::newRow("just west of Greenwich") << 51.48 << -0.1 << "103|0";
    }
    void cellKeysAreIntegers()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, key);
        QCOMPARE(halfDegreeCellKey(latLonToVector(lat, lon)), key);
    }
};

QTEST_APPLESS_MAIN(TestSphereMaths)
#include "tst_spheremaths.moc"
