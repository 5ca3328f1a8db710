/*
 * Checks the globe's static tables against each other and against the catalogue. It checks that
 * first use of the table accessors from many threads yields one instance of each, and that table
 * sizes fall in plausible ranges. It checks that the fine land dots agree with both text masks at
 * named places. It also checks that flag images, server addresses, catalogue servers and country
 * points all resolve in the country and city tables. Two local helpers read the masks straight
 * from their text, apart from the dot lists, so masks and dots are tested against each other.
 */
#include "connection/servermodel.h"
#include "globe/globedata.h"
#include "jsonfixtures.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <thread>

namespace {

// The shipped masks read cell by cell: "#" per cell in "land", column runs "a-b" in "fineLand".
bool coarseLandAt(double lat, double lon)
{
    // Static, so the table is loaded once per process. Rows split 180 degrees evenly: with 180
    // rows, latitude 69.65 gives (90 - 69.65) / 1 = 20.35, row 20. The clamp keeps latitude -90 on
    // the last row.
    static const QStringList rows = loadGlobeTable(QStringLiteral("land"));
    const int row = std::clamp(int((90 - lat) / (180.0 / rows.size())), 0, int(rows.size()) - 1);
    const QString &line = rows.at(row);
    // The column count comes from each line's own length. Longitude 180 gives line.size(), which
    // is clamped to the last column.
    const int column = std::clamp(int((lon + 180) / 360 * line.size()), 0, int(line.size()) - 1);
    return line.at(column) == QLatin1Char('#');
}

bool fineLandAt(double lat, double lon)
{
    static const QStringList rows = loadGlobeTable(QStringLiteral("fineLand"));
    const int row = std::clamp(int((90 - lat) / (180.0 / rows.size())), 0, int(rows.size()) - 1);
    // There are twice as many columns as rows, so cells cover equal degrees both ways. With 360
    // rows there are 720 columns, and longitude 18.96 gives 198.96 / 360 × 720 = 397.92, column
    // 397.
    const int columns = int(rows.size()) * 2;
    const int column = std::clamp(int((lon + 180) / 360 * columns), 0, columns - 1);
    for (const QString &run : rows.at(row).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = run.split(QLatin1Char('-'));
        // Both ends are inclusive, so "10-12" covers columns 10, 11 and 12. A run without exactly
        // one dash is ignored.
        if (ends.size() == 2 && ends[0].toInt() <= column && column <= ends[1].toInt())
            return true;
    }
    // A row with no covering run, an empty row included, reads as water.
    return false;
}

} // namespace

// The shipped tables against each other, the flag images and the account stand-in's catalogue.
class TestGlobeTables : public QObject
{
    Q_OBJECT

private slots:
    // First, so that the tables are first used here, from several threads at once.
    void firstUseFromManyThreadsBuildsOnce()
    {
        // Room for 6 addresses from each of 16 threads. Each thread writes only its own slice,
        // starting at t × 6.
        std::vector<const void *> seen(16 * 6);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < 16; ++t) {
            threads.emplace_back([&seen, t] {
                // The addresses of the returned references. Equal addresses across threads mean
                // that each table was built once and shared.
                const void *used[] = { &landDots(), &fineLandDots(), &borderLines(), &cityTable(), &countryTable(),
                    &serverAddressTable() };
                std::copy(std::begin(used), std::end(used), seen.begin() + qsizetype(t * 6));
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // Each slot is compared with the same table's slot from thread 0.
        for (size_t i = 6; i < seen.size(); ++i)
            QCOMPARE(seen[i], seen[i % 6]);
        QVERIFY(!fineLandDots().empty());
    }

    void everyTableHasRealContent()
    {
        // The bounds hold the dot counts to plausible ranges. A mask that failed to load, or was
        // read at a wrong resolution, would fall outside them.
        QVERIFY2(landDots().size() > 1000 && landDots().size() < 4000, qPrintable(QString::number(landDots().size())));
        QVERIFY2(fineLandDots().size() > 30000 && fineLandDots().size() < 80000,
            qPrintable(QString::number(fineLandDots().size())));
        QVERIFY2(borderLines().size() > 500, qPrintable(QString::number(borderLines().size())));
        QVERIFY(cityTable().size() >= 24);
        QVERIFY(countryTable().size() >= 200);
        QVERIFY(serverAddressTable().size() >= 30);
        // Each fine dot must be a unit vector: its dot product with itself is 1 within 1e-9.
        for (const SpherePoint &dot : fineLandDots())
            QVERIFY(std::abs(dot.dot(dot) - 1) < 1e-9);
    }

    // Named places from 80 S to 80 N, the Arctic coasts and seas among them, against both land
    // tables; a few places are smaller than a cell of the coarse table and are read in the fine one
    // only.
    void landLiesWhereTheContinentsAre_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<bool>("land");
        // Where coarseToo is false, the coarse mask is skipped, as for Wrangel Island, Reykjavík
        // and the Caspian Sea.
        QTest::addColumn<bool>("coarseToo");
        QTest::newRow("Tromsø") << 69.65 << 18.96 << true << true;
        QTest::newRow("Murmansk") << 68.97 << 33.08 << true << true;
        QTest::newRow("Kola Peninsula") << 67.5 << 37.0 << true << true;
        QTest::newRow("Norilsk") << 69.35 << 88.2 << true << true;
        QTest::newRow("Anadyr") << 64.73 << 177.51 << true << true;
        QTest::newRow("Chukotka") << 66.5 << -172.0 << true << true;
        QTest::newRow("Wrangel Island") << 71.2 << -179.5 << true << false;
        QTest::newRow("Fairbanks") << 64.84 << -147.72 << true << true;
        QTest::newRow("northern Alaska") << 68.5 << -152.0 << true << true;
        QTest::newRow("Iqaluit") << 63.75 << -68.52 << true << true;
        QTest::newRow("Yukon") << 66.0 << -135.0 << true << true;
        QTest::newRow("Reykjavík") << 64.15 << -21.94 << true << false;
        QTest::newRow("Lapland") << 67.5 << 26.0 << true << true;
        QTest::newRow("Yakutsk") << 62.03 << 129.73 << true << true;
        QTest::newRow("Verkhoyansk") << 67.55 << 133.39 << true << true;
        QTest::newRow("Taymyr") << 72.5 << 100.0 << true << true;
        QTest::newRow("Nunavut") << 66.0 << -95.0 << true << true;
        QTest::newRow("Greenland ice") << 72.0 << -40.0 << true << true;
        QTest::newRow("Svalbard") << 78.5 << 16.0 << true << true;
        QTest::newRow("Ellesmere Island") << 80.0 << -80.0 << true << true;
        QTest::newRow("Moscow") << 55.76 << 37.62 << true << true;
        QTest::newRow("Berlin") << 52.52 << 13.4 << true << true;
        QTest::newRow("Madrid") << 40.42 << -3.7 << true << true;
        QTest::newRow("Sahara") << 23.0 << 10.0 << true << true;
        QTest::newRow("Kinshasa") << -4.32 << 15.31 << true << true;
        QTest::newRow("Nairobi") << -1.29 << 36.82 << true << true;
        QTest::newRow("Johannesburg") << -26.2 << 28.05 << true << true;
        QTest::newRow("Riyadh") << 24.71 << 46.68 << true << true;
        QTest::newRow("Delhi") << 28.61 << 77.21 << true << true;
        QTest::newRow("Beijing") << 39.9 << 116.4 << true << true;
        QTest::newRow("Mongolia") << 46.0 << 103.0 << true << true;
        QTest::newRow("Denver") << 39.74 << -104.99 << true << true;
        QTest::newRow("Mexico City") << 19.43 << -99.13 << true << true;
        QTest::newRow("Manaus") << -3.12 << -60.02 << true << true;
        QTest::newRow("Buenos Aires hinterland") << -34.0 << -62.0 << true << true;
        QTest::newRow("Alice Springs") << -23.7 << 133.88 << true << true;
        QTest::newRow("Patagonia") << -45.0 << -69.0 << true << true;
        QTest::newRow("Antarctica") << -80.0 << 30.0 << true << true;
        QTest::newRow("Norwegian Sea") << 68.0 << 2.0 << false << true;
        QTest::newRow("Davis Strait") << 66.5 << -57.5 << false << true;
        QTest::newRow("Barents Sea") << 73.0 << 40.0 << false << true;
        QTest::newRow("Bering Sea") << 58.0 << -178.0 << false << true;
        QTest::newRow("Chukchi Sea") << 70.0 << -168.0 << false << true;
        QTest::newRow("Beaufort Sea") << 72.5 << -145.0 << false << true;
        QTest::newRow("Kara Sea") << 75.0 << 65.0 << false << true;
        QTest::newRow("Hudson Bay") << 60.0 << -86.0 << false << true;
        QTest::newRow("Gulf of Alaska") << 56.0 << -145.0 << false << true;
        QTest::newRow("Sea of Okhotsk") << 55.0 << 149.0 << false << true;
        QTest::newRow("Denmark Strait") << 66.5 << -27.0 << false << true;
        QTest::newRow("Greenland Sea") << 75.0 << -5.0 << false << true;
        QTest::newRow("North Atlantic") << 45.0 << -35.0 << false << true;
        QTest::newRow("mid Pacific") << 0.0 << -150.0 << false << true;
        QTest::newRow("Indian Ocean") << -20.0 << 80.0 << false << true;
        QTest::newRow("Tasman Sea") << -38.0 << 160.0 << false << true;
        QTest::newRow("South Atlantic") << -30.0 << -15.0 << false << true;
        QTest::newRow("Southern Ocean") << -60.0 << 100.0 << false << true;
        QTest::newRow("Drake Passage") << -58.0 << -65.0 << false << true;
        QTest::newRow("Timor Sea") << -11.0 << 126.0 << false << true;
        QTest::newRow("Caspian Sea") << 42.0 << 50.5 << false << false;
        QTest::newRow("Mediterranean") << 35.0 << 18.0 << false << true;
        QTest::newRow("Weddell Sea") << -70.0 << -40.0 << false << true;
        QTest::newRow("Arctic Ocean") << 80.0 << 180.0 << false << true;
    }
    void landLiesWhereTheContinentsAre()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(bool, land);
        QFETCH(bool, coarseToo);
        QCOMPARE(fineLandAt(lat, lon), land);
        if (coarseToo)
            QCOMPARE(coarseLandAt(lat, lon), land);
        const SpherePoint here = latLonToVector(lat, lon);
        // For unit vectors, the largest dot product belongs to the nearest dot, since it is the
        // cosine of the smallest angle. Starting at -1, the lowest possible cosine, any dot
        // replaces it.
        double nearest = -1;
        for (const SpherePoint &dot : fineLandDots())
            nearest = std::max(nearest, dot.dot(here));
        // Within about 0.6 degrees of a fine dot means land.
        QCOMPARE(nearest > std::cos(0.6 * degreesToRadians), land);
    }

    void everyFlagHasACountryRow()
    {
        QStringList missing;
        int flags = 0;
        // Only PNG files in the flag resource folder count. completeBaseName drops ".png", so
        // "France.png" is looked up as "France".
        QDirIterator it(QStringLiteral(":/images/countryFlags"), { QStringLiteral("*.png") });
        while (it.hasNext()) {
            it.next();
            ++flags;
            if (!countryTable().contains(it.fileInfo().completeBaseName()))
                missing << it.fileName();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // The names the intro stories and the server list rely on, flag images or not.
        const QStringList named { "United_States", "United_Kingdom", "France", "Germany", "Japan", "Canada",
            "Singapore", "Switzerland", "Brazil", "Italy", "Spain", "Netherlands", "Sweden", "Australia", "Hong_Kong",
            "South_Korea", "India", "Mexico", "Argentina", "Turkey", "United_Arab_Emirates", "South_Africa", "Poland",
            "Norway" };
        for (const QString &name : named)
            QVERIFY2(countryTable().contains(name), qPrintable(name));
        // With no flag images, the test still passes on the named countries alone, and says so in
        // the log.
        if (flags == 0)
            qInfo("No flag images in this build's resources; only the named countries were checked");
    }

    void everyServerAddressNamesAKnownCity()
    {
        // Every value in the address table must be a key of the city table.
        for (auto it = serverAddressTable().cbegin(); it != serverAddressTable().cend(); ++it)
            QVERIFY2(cityTable().contains(it.value()), qPrintable(it.key() + " -> " + it.value()));
    }

    void everyCatalogueServerLocates()
    {
        ServerModel servers;
        servers.setItems(fixtureObject(QStringLiteral("login_reply.json")).value("servers").toArray());
        // The fixture is expected to hold at least 60 servers.
        QVERIFY(servers.rowCount() >= 60);
        QSet<QString> countries;
        for (int row = 0; row < servers.rowCount(); ++row) {
            const QModelIndex index = servers.index(row);
            const QString title = index.data(ServerModel::TitleRole).toString();
            QString flag = index.data(ServerModel::FilenameFlagRole).toString();
            // Drops the last four characters, so "Japan.png" becomes "Japan", which is the key
            // used in the country table and passed to locateServer.
            flag.chop(4);
            countries.insert(flag);
            const std::optional<SpherePoint> point
                = locateServer(title, index.data(ServerModel::AddressRole).toString(), flag);
            // locateServer must find a point for every catalogue server.
            QVERIFY2(point, qPrintable(title));
            QVERIFY2(countryTable().contains(flag), qPrintable(flag));
        }
        // The catalogue must span at least 30 distinct countries.
        QVERIFY(countries.size() >= 30);
    }

    void aServerIsPlacedInItsCountry_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // Each row gives a title, an address and a flag, named for the way the server is expected
        // to be found. Only the resulting coordinates are checked, within 1e-6 degrees.
        QTest::newRow("by address") << "United States - Silicon Valley"
                                    << "us-sjc-01.vpn.marlune.test"
                                    << "United_States" << 37.34 << -121.89;
        QTest::newRow("by title") << "Japan - Tokyo"
                                  << "127.0.0.5"
                                  << "Japan" << 35.68 << 139.69;
        QTest::newRow("by title, second language") << "Austria - Wien"
                                                   << ""
                                                   << "Austria" << 48.21 << 16.37;
        QTest::newRow("by media row") << "France - Media"
                                      << "fr-media-01.vpn.marlune.test"
                                      << "France" << 48.86 << 2.35;
    }
    void aServerIsPlacedInItsCountry()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(QString, flag);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const std::optional<SpherePoint> point = locateServer(title, address, flag);
        QVERIFY(point);
        // Coordinates are compared in degrees, as the rows give them.
        QVERIFY(std::abs(vectorLatitude(*point) - lat) < 1e-6);
        QVERIFY(std::abs(vectorLongitude(*point) - lon) < 1e-6);
    }

    void countryPointsLieInTheirCountry_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QRectF>("box"); // lon, lat
        QTest::addColumn<bool>("onTheMask"); // too small for a half-degree cell: typed in
        // Rectangles are (lon, lat, width, height): France spans longitude -5 to 8 and latitude 42
        // to 51.
        QTest::newRow("France") << "France" << QRectF(-5, 42, 13, 9) << true;
        QTest::newRow("United States") << "United_States" << QRectF(-125, 25, 58, 24) << true;
        QTest::newRow("Japan") << "Japan" << QRectF(129, 30, 17, 16) << true;
        QTest::newRow("Iceland") << "Iceland" << QRectF(-25, 63, 12, 4) << true;
        QTest::newRow("Gibraltar, typed in") << "Gibraltar" << QRectF(-5.5, 36, 0.5, 0.3) << false;
        // Australia shares its id with the Ashmore and Cartier Islands in the Timor Sea.
        QTest::newRow("Australia") << "Australia" << QRectF(113, -39, 41, 28) << true;
        QTest::newRow("Norway") << "Norway" << QRectF(4, 58, 27, 13) << true;
        QTest::newRow("Russia") << "Russia" << QRectF(27, 41, 153, 41) << true;
        QTest::newRow("Canada") << "Canada" << QRectF(-141, 42, 89, 41) << true;
        QTest::newRow("Chile") << "Chile" << QRectF(-76, -56, 9, 38) << true;
        QTest::newRow("Indonesia") << "Indonesia" << QRectF(95, -11, 46, 17) << true;
        QTest::newRow("Brazil") << "Brazil" << QRectF(-74, -34, 40, 39) << true;
        QTest::newRow("South Africa") << "South_Africa" << QRectF(16, -35, 17, 13) << true;
        QTest::newRow("India") << "India" << QRectF(68, 8, 29, 28) << true;
        QTest::newRow("China") << "China" << QRectF(73, 18, 62, 36) << true;
        QTest::newRow("New Zealand") << "New_Zealand" << QRectF(166, -47, 13, 13) << true;
        QTest::newRow("United Kingdom") << "United_Kingdom" << QRectF(-8, 50, 10, 9) << true;
        QTest::newRow("Denmark") << "Denmark" << QRectF(8, 54.5, 5, 3.5) << true;
    }
    void countryPointsLieInTheirCountry()
    {
        QFETCH(QString, flag);
        QFETCH(QRectF, box);
        QFETCH(bool, onTheMask);
        QVERIFY(countryTable().contains(flag));
        const SpherePoint point = countryTable().value(flag);
        // Longitude first, to match the rectangles' x axis.
        const QPointF lonLat(vectorLongitude(point), vectorLatitude(point));
        QVERIFY2(box.contains(lonLat), qPrintable(QStringLiteral("%1, %2").arg(lonLat.x()).arg(lonLat.y())));
        if (onTheMask)
            QVERIFY2(fineLandAt(lonLat.y(), lonLat.x()), "the point lies in the water");
    }
};

// No window is needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestGlobeTables)
#include "tst_globetables.moc"
