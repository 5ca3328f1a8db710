/*
 * Checks splitIntoRuns and PointRun::mayShow against full projection: every run that mayShow
 * rejects is projected point by point, and none of its points may be both in front and inside the
 * bounds. The same cases check that runs cover each table from first point to last without gaps,
 * overlap by one point for border lines, and that culling skips at least some runs.
 */
#include "globe/globedata.h"
#include "globe/pointrun.h"

#include <QTest>

// The runs a frame skips before projecting: never one with a point that shows.
class TestPointRun : public QObject
{
    Q_OBJECT

private slots:
    // The same five views run once over the border lines and once over the fine land dots.
    void noSkippedRunShows_data()
    {
        QTest::addColumn<bool>("borders");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("zoom");
        for (bool borders : { false, true }) {
            const QByteArray table = borders ? "borders, " : "fine land, ";
            QTest::newRow(table + "Europe, whole globe") << borders << 46.0 << 8.0 << 1.0;
            QTest::newRow(table + "Europe, zoom 4") << borders << 46.0 << 8.0 << 4.0;
            QTest::newRow(table + "Alps, zoom 12") << borders << 46.0 << 8.0 << 12.0;
            QTest::newRow(table + "date line, zoom 12") << borders << -16.5 << 179.9 << 12.0;
            QTest::newRow(table + "north pole, zoom 6") << borders << 89.0 << -40.0 << 6.0;
        }
    }
    void noSkippedRunShows()
    {
        QFETCH(bool, borders);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, zoom);
        // Zoom scales the radius of 106; the centre is at (200, 150).
        const SphereView view = makeSphereView(latitude, longitude, 106 * zoom, QPointF(200, 150));
        // A 400 by 700 area grown by 4 px on each side.
        const QRectF bounds(-4, -4, 408, 708);
        // A land dot counts as shown only with depth above 0.02; a border point counts at any
        // depth above 0.
        const double leastDepth = borders ? 0 : 0.02;
        std::vector<std::vector<SpherePoint>> tables;
        if (borders)
            tables = borderLines();
        else
            tables.push_back(fineLandDots());
        int shown = 0;
        int skipped = 0;
        for (const std::vector<SpherePoint> &points : tables) {
            const std::vector<PointRun> runs = splitIntoRuns(points, 32, borders);
            // Every point is in a run; shared runs overlap by exactly one point.
            QVERIFY(!runs.empty() || points.empty());
            for (size_t r = 0; r < runs.size(); ++r) {
                // Border runs start on the last point of the run before them, so the line joins up
                // between runs; dot runs start right at the previous end.
                QCOMPARE(runs[r].begin, r == 0 ? size_t(0) : runs[r - 1].end - (borders ? 1 : 0));
                if (runs[r].mayShow(view, bounds, leastDepth)) {
                    ++shown;
                    continue;
                }
                ++skipped;
                for (size_t i = runs[r].begin; i < runs[r].end; ++i) {
                    const ProjectedPoint p = view.project(points[i]);
                    QVERIFY2(p.depth <= leastDepth || !bounds.contains(p.x, p.y),
                        qPrintable(QStringLiteral("point %1 shows at %2, %3").arg(i).arg(p.x).arg(p.y)));
                }
            }
            // The last run must end at the table's size, so no point is left out.
            if (!runs.empty())
                QCOMPARE(runs.back().end, points.size());
        }
        // Some of the back of the globe at least is skipped, and at zoom 12 most of the front.
        QVERIFY2(
            zoom >= 12 ? skipped > shown : skipped > 0, qPrintable(QStringLiteral("%1 %2").arg(skipped).arg(shown)));
    }
};

QTEST_MAIN(TestPointRun)
#include "tst_pointrun.moc"
