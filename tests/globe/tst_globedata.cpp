/*
 * Checks the globe's table parsing and server placement, comparing sphere points within 1e-9 per
 * axis. loadGlobeTable reads a named table into lines. The parse functions turn those lines into
 * land dots, border polylines, place tables and an address table. locateServer and
 * buildGlobePlaces then use the three tables together to put each server on the sphere and to
 * merge servers that share a cell.
 */
#include "globe/globedata.h"
#include "logcapture.h"

#include <QTest>

// Registered so that a data column can hold an optional point, with an empty value meaning no
// place.
Q_DECLARE_METATYPE(std::optional<SpherePoint>)

namespace {

bool near(const SpherePoint &a, const SpherePoint &b)
{
    // Each axis must agree within 1e-9.
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

bool near(const std::optional<SpherePoint> &a, const std::optional<SpherePoint> &b)
{
    // Both empty, or both set and near each other.
    return a.has_value() == b.has_value() && (!a || near(*a, *b));
}

// A land mask of 4 rows (45 degrees each) and 8 columns.
QStringList smallLand(const QString &second)
{
    // Only the second row varies; the other three are all water.
    return { QStringLiteral("........"), second, QStringLiteral("........"), QStringLiteral("........") };
}

} // namespace

class TestGlobeData : public QObject
{
    Q_OBJECT

private slots:
    void tablesReadWithEitherLineEnd_data()
    {
        QTest::addColumn<QString>("name");
        // Both line endings must give the same records.
        QTest::newRow("CR LF, final break") << "crlfSample";
        QTest::newRow("LF, final break") << "lfSample";
    }
    void tablesReadWithEitherLineEnd()
    {
        QFETCH(QString, name);
        // A blank line inside the table is kept as an empty record, while the final break adds
        // none.
        QCOMPARE(loadGlobeTable(name), (QStringList { "a|1|2", "b|3|4", "", "c|5|6" }));
    }

    void lastLineWithoutBreakIsARecord()
    {
        // The last line is kept even without a closing break.
        QCOMPARE(loadGlobeTable("noFinalBreak"), (QStringList { "a|1|2", "b|3|4" }));
    }

    void missingTableWarnsAndIsEmpty()
    {
        LogCapture log;
        QVERIFY(loadGlobeTable("noSuchTable").isEmpty());
        // The log message is part of the behaviour, so its wording is checked.
        QVERIFY2(log.contains("Globe: no table \"noSuchTable\""), qPrintable(log.lines().join('\n')));
        // Reading places from a missing table gives an empty table, not an error.
        QVERIFY(readPlaceTable("noSuchTable", 1).isEmpty());
    }

    void landRowsBecomeDots_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<double>>("longitudes");
        // Row 1 is centred at 22.5 N: int(cos(22.5) x 8) = 7 samples, 360 / 7 degrees apart.
        QTest::newRow("one land cell") << smallLand("#.......") << QList<double> { -180 + 360.0 / 14 };
        // A line shorter than eight columns counts as water in the columns it lacks.
        QTest::newRow("a short line is water beyond its end") << smallLand("#") << QList<double> { -180 + 360.0 / 14 };
        // Only '#' is land. The expected longitude, 154.29, is the centre of the last of the 7
        // samples and lies in the eighth column (135 to 180), where the '#' stands.
        QTest::newRow("other characters are water")
            << smallLand("x*.-_ o#") << QList<double> { -180 + 360.0 / 14 * 13 };
        // Blank lines are dropped before rows are counted, so "#......." is still row 1 and lies
        // at 22.5 N.
        QTest::newRow("empty lines are no rows") << QStringList { "", "........", "", "#.......", "........",
            "........" } << QList<double> { -180 + 360.0 / 14 };
        QTest::newRow("no lines") << QStringList() << QList<double> {};
    }
    void landRowsBecomeDots()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<double>, longitudes);
        const SphereDots dots = parseLandDots(lines);
        QCOMPARE(int(dots.size()), int(longitudes.size()));
        for (size_t i = 0; i < dots.size(); ++i) {
            QVERIFY(std::abs(vectorLatitude(dots[i]) - 22.5) < 1e-9);
            QVERIFY(std::abs(vectorLongitude(dots[i]) - longitudes.at(qsizetype(i))) < 1e-9);
        }
    }

    void fineLandRunsSetColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("dots");
        // 360 rows, 720 columns; the row at the equator samples every column once.
        QTest::newRow("7-7 sets one column") << "7-7" << 1;
        // Ten columns plus twenty columns make 30 dots.
        QTest::newRow("two runs") << "0-9,700-719" << 30;
        QTest::newRow("reversed run") << "5-3" << 0;
        QTest::newRow("negative start") << "-1-4" << 0;
        // Columns run from 0 to 719, so a run reaching 720 is dropped as a whole.
        QTest::newRow("past the last column") << "700-720" << 0;
        QTest::newRow("one number") << "12" << 0;
        QTest::newRow("not numbers") << "a-b,1-x" << 0;
        // "5-3" is reversed, the empty piece and "9" are no runs, and only "10-11" sets columns:
        // 2.
        QTest::newRow("bad runs beside a good one") << "5-3,,10-11,9" << 2;
        QTest::newRow("empty line") << "" << 0;
    }
    void fineLandRunsSetColumns()
    {
        QFETCH(QString, line);
        QFETCH(int, dots);
        QStringList lines(360);
        // Every other row is empty, so only this run can produce dots.
        lines[179] = line; // centred at 0.25 N
        QCOMPARE(int(parseFineLandDots(lines).size()), dots);
    }

    void fineLandColumnMatchesItsLongitude()
    {
        QStringList lines(360);
        // Half-degree columns start at -180, so column 360 begins at 360 * 0.5 - 180 = 0.
        lines[179] = QStringLiteral("360-360");
        const SphereDots dots = parseFineLandDots(lines);
        QCOMPARE(dots.size(), size_t(1));
        // Column 360 covers the longitudes 0 to 0.5.
        QVERIFY(vectorLongitude(dots[0]) >= 0 && vectorLongitude(dots[0]) < 0.5);
        // Row 179 covers latitudes 0 to 0.5, and its centre is 0.25.
        QVERIFY(std::abs(vectorLatitude(dots[0]) - 0.25) < 1e-9);
    }

    void bordersKeepGoodPoints_data()
    {
        QTest::addColumn<QString>("line");
        // A polyline needs at least two good points; bad pieces are skipped rather than ending the
        // line.
        QTest::addColumn<int>("points"); // -1: no polyline
        QTest::newRow("two points") << "10,20;11,21" << 2;
        QTest::newRow("a single good point") << "10,20" << -1;
        QTest::newRow("one good point and a bad one") << "10,20;11" << -1;
        QTest::newRow("a point of one number is skipped") << "10,20;12;11,21" << 2;
        QTest::newRow("text that is no number is skipped") << "10,20;a,b;11,21" << 2;
        QTest::newRow("three numbers are skipped") << "10,20;1,2,3;11,21" << 2;
        QTest::newRow("empty pieces are dropped") << ";10,20;;11,21;" << 2;
        QTest::newRow("empty line") << "" << -1;
    }
    void bordersKeepGoodPoints()
    {
        QFETCH(QString, line);
        QFETCH(int, points);
        const BorderLines lines = parseBorders({ line });
        if (points < 0) {
            QVERIFY(lines.empty());
            return;
        }
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(int(lines[0].size()), points);
        // The last good point is always 11,21, so skipped pieces never shift the coordinates.
        QVERIFY(near(lines[0].back(), latLonToVector(11, 21)));
    }

    void placeTablesReadTheirColumns()
    {
        const PlaceTable cities
            = parsePlaceTable({ "paris|48.86|2.35", "short|1", "bad|x|2", "paris|1|2", "|0|0", "extra|3|4|more" }, 1);
        QCOMPARE(cities.size(), 3);
        // The later "paris" line's coordinates are the ones expected; the message is only printed
        // on failure.
        QVERIFY2(near(cities.value("paris"), latLonToVector(1, 2)), "a later line does not replace an earlier one");
        QVERIFY(near(cities.value("extra"), latLonToVector(3, 4)));
        QVERIFY(cities.contains(""));

        // The second argument is the field where latitude begins; "Japan" has no longitude, so it
        // is dropped.
        const PlaceTable countries = parsePlaceTable({ "France|FR|46.6|2.4", "Japan|JP|36" }, 2);
        QCOMPARE(countries.keys(), QStringList { "France" });
        QVERIFY(near(countries.value("France"), latLonToVector(46.6, 2.4)));
    }

    void serverAddressesNeedTwoFields()
    {
        // A line needs exactly two fields: "x|y|z" and "lonely" are rejected, while "|empty" gives
        // an empty key.
        const ServerAddressTable table = parseServerAddresses({ "par-1|paris", "x|y|z", "lonely", "|empty" });
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.value("par-1"), "paris");
        QCOMPARE(table.value(""), "empty");
    }

    void serversAreLocatedByThreeRules_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<std::optional<SpherePoint>>("expected");
        const SpherePoint paris = latLonToVector(48.86, 2.35);
        const SpherePoint frankfurt = latLonToVector(50.11, 8.68);
        const SpherePoint mediaFrance = latLonToVector(45.76, 4.84);
        const SpherePoint france = latLonToVector(46.6, 2.4);
        const SpherePoint b = latLonToVector(1, 1);
        // The address's first label, lowercased, maps through the address table to a city, and it
        // wins over both the title and the flag.
        QTest::newRow("address label, any case") << "Nowhere"
                                                 << "PARIS-2.vpn.example"
                                                 << "Japan" << std::make_optional(paris);
        QTest::newRow("address without a dot") << ""
                                               << "paris-2"
                                               << "" << std::make_optional(paris);
        // "ghost-1" maps to a city the table lacks, so the title's city is used instead.
        QTest::newRow("label naming a missing city falls to the title") << "Germany - Frankfurt"
                                                                        << "ghost-1.vpn.example"
                                                                        << "Germany" << std::make_optional(frankfurt);
        // The city is the title's text after " - " up to a comma, trimmed and lowercased.
        QTest::newRow("title city, a comma and a region") << "Germany - Frankfurt, Hesse"
                                                          << "10.0.0.1"
                                                          << "Germany" << std::make_optional(frankfurt);
        QTest::newRow("title city in capitals, blanks around") << "Germany -   FRANKFURT  , Hesse"
                                                               << ""
                                                               << "" << std::make_optional(frankfurt);
        // Only the first " - " splits the title, so the city key is "b - c".
        QTest::newRow("two separators: the text after the first") << "A - B - C"
                                                                  << ""
                                                                  << "" << std::make_optional(b);
        // A city key can join the city and country names, as "media france".
        QTest::newRow("city and country row") << "France - Media"
                                              << ""
                                              << "France" << std::make_optional(mediaFrance);
        QTest::newRow("no separator: the country") << "France"
                                                   << ""
                                                   << "France" << std::make_optional(france);
        // Without blanks around it, the hyphen does not split the title, and the country is used.
        QTest::newRow("separator without blanks is no separator") << "France-Paris"
                                                                  << ""
                                                                  << "France" << std::make_optional(france);
        QTest::newRow("unknown city: the country") << "France - Lille"
                                                   << ""
                                                   << "France" << std::make_optional(france);
        // The country is looked up by the flag name exactly as written, so "france" misses
        // "France".
        QTest::newRow("wrong-case flag name") << "Somewhere"
                                              << ""
                                              << "france" << std::optional<SpherePoint>();
        QTest::newRow("nothing matches") << ""
                                         << ""
                                         << "" << std::optional<SpherePoint>();
    }
    void serversAreLocatedByThreeRules()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(QString, flag);
        QFETCH(std::optional<SpherePoint>, expected);
        const PlaceTable cities = parsePlaceTable(
            { "paris|48.86|2.35", "frankfurt|50.11|8.68", "media france|45.76|4.84", "b - c|1|1" }, 1);
        const PlaceTable countries = parsePlaceTable({ "France|FR|46.6|2.4" }, 2);
        const ServerAddressTable addresses = parseServerAddresses({ "paris-2|paris", "ghost-1|atlantis" });
        QVERIFY(near(locateServer(title, address, flag, { cities, countries, addresses }), expected));
    }

    void serversOfOneCellShareAPlace()
    {
        // Paris and "paris b" round to one half-degree cell; the favourite of the two shows it.
        const PlaceTable cities
            = parsePlaceTable({ "paris|48.86|2.35", "paris b|48.9|2.4", "frankfurt|50.11|8.68" }, 1);
        const PlaceTable countries = parsePlaceTable({ "France|FR|46.6|2.4" }, 2);
        const ServerAddressTable addresses = parseServerAddresses({ "fra-1|frankfurt" });
        // "Nowhere" has no city, no known address and no country, so it gets no place, even though
        // it is a favourite.
        const QList<GlobeServer> servers { { "France - Paris", "par-1.vpn.example", "France.PNG", false },
            { "Germany", "fra-1.vpn.example", "Germany.png", false },
            { "Nowhere", "lost-1.vpn.example", "Atlantis.png", true },
            { "France - Paris B", "par-2.vpn.example", "France.png", true } };
        const QList<GlobePlace> places = buildGlobePlaces(servers, { cities, countries, addresses });

        // One place for the shared Paris cell and one for Frankfurt.
        QCOMPARE(places.size(), 2);
        // The place takes the address, title and point of its favourite member, par-2.
        QCOMPARE(places.at(0).address, "par-2.vpn.example");
        QCOMPARE(places.at(0).title, "France - Paris B");
        // The ".PNG" ending is removed whatever its case.
        QCOMPARE(places.at(0).flagName, "France");
        QVERIFY(places.at(0).favourite);
        QVERIFY(near(places.at(0).point, latLonToVector(48.9, 2.4)));
        // The cell's place keeps both servers' addresses.
        QCOMPARE(places.at(0).memberAddresses, (QSet<QString> { "par-1.vpn.example", "par-2.vpn.example" }));
        QCOMPARE(places.at(1).address, "fra-1.vpn.example");
        QCOMPARE(places.at(1).flagName, "Germany");
        QVERIFY(!places.at(1).favourite);
        QCOMPARE(places.at(1).memberAddresses, QSet<QString> { "fra-1.vpn.example" });
        // No servers give no places.
        QVERIFY(buildGlobePlaces({}, { cities, countries, addresses }).isEmpty());
    }

    void flagNamesLoseOnlyAFinalPng()
    {
        QCOMPARE(flagBaseName("France.png"), "France");
        QCOMPARE(flagBaseName("France.PNG"), "France");
        // Only a final ".png" is removed, so a ".png" in the middle stays.
        QCOMPARE(flagBaseName("France.png.bak"), "France.png.bak");
        QCOMPARE(flagBaseName("France"), "France");
    }
};

QTEST_GUILESS_MAIN(TestGlobeData)
#include "tst_globedata.moc"
