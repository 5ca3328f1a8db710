/*
 * Turns the globe's text tables, read from Qt resources, into sphere points, border polylines and
 * name look-ups, and places servers by them. Loading splits a resource into lines, pure parsers
 * build each structure, and function-local statics build each process-wide copy once. A server is
 * located by its host label through the address and city tables, else by a city named in its
 * title, else by its flag's country. Located servers that round to one half-degree cell then share
 * one place. Placement can take its own tables, so parsing and locating also run without the
 * resources.
 */
#include "globe/globedata.h"

#include <QDebug>
#include <QFile>

namespace {

std::optional<double> decimal(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok); // QString::toDouble is always the C locale
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QStringList loadGlobeTable(const QString &name)
{
    QFile file(QStringLiteral(":/ui/globe/data/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Globe: no table" << name;
        return {};
    }
    return splitGlobeTable(file.readAll());
}

QStringList splitGlobeTable(const QByteArray &bytes)
{
    // Empty parts are kept because parseFineLandDots counts a blank line as a row with no land;
    // dropping it would shift the latitude of every later row.
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Text that ends in a line break yields one trailing empty string, and only that one is
    // removed: "a\n\n" gives "a" and "".
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

SphereDots parseLandDots(const QStringList &lines)
{
    QStringList rowsText = lines;
    // Unlike the fine table, blank lines here are not rows, so they add no latitude band.
    rowsText.removeAll(QString());
    SphereDots dots;
    if (rowsText.isEmpty())
        return dots;
    const int rows = int(rowsText.size());
    // The first row fixes the width: a shorter row reads as sea past its end, and a longer one is
    // cut off.
    const int columns = int(rowsText.constFirst().size());
    std::vector<bool> mask(size_t(columns), false);
    for (int i = 0; i < rows; ++i) {
        const QString &line = rowsText.at(i);
        for (int j = 0; j < columns; ++j)
            mask[size_t(j)] = j < line.size() && line.at(j) == QLatin1Char('#');
        // Each row is sampled at its band's centre: with 180 rows, row 0 lies at 89.5 and row 179
        // at -89.5.
        sampleDotRow(90 - (i + 0.5) * 180 / rows, columns, mask, dots);
    }
    return dots;
}

SphereDots parseFineLandDots(const QStringList &lines)
{
    SphereDots dots;
    const int rows = int(lines.size());
    if (rows == 0)
        return dots;
    const double rowHeight = 180.0 / rows;
    // The columns keep the cells square and are truncated: 360 rows give a height of 0.5 and 720
    // columns.
    const int columns = int(360 / rowHeight);
    std::vector<bool> mask(size_t(columns), false);
    for (int i = 0; i < rows; ++i) {
        // The mask is cleared for each row because the runs below only ever set cells.
        std::fill(mask.begin(), mask.end(), false);
        // A row is a comma-separated list of inclusive "first-last" column runs: "3-5,10-10" marks
        // columns 3, 4, 5 and 10.
        const QList<QStringView> runs = QStringView(lines.at(i)).split(u',', Qt::SkipEmptyParts);
        for (QStringView run : runs) {
            const QList<QStringView> ends = run.split(u'-', Qt::KeepEmptyParts);
            if (ends.size() != 2)
                continue;
            bool firstOk = false;
            bool lastOk = false;
            const int first = ends.at(0).toInt(&firstOk, 10);
            const int last = ends.at(1).toInt(&lastOk, 10);
            // A run that is malformed, reversed or beyond the width is skipped whole, not clipped.
            if (!firstOk || !lastOk || first < 0 || first > last || last >= columns)
                continue;
            std::fill(mask.begin() + first, mask.begin() + last + 1, true);
        }
        sampleDotRow(90 - (i + 0.5) * rowHeight, columns, mask, dots);
    }
    return dots;
}

BorderLines parseBorders(const QStringList &lines)
{
    BorderLines result;
    for (const QString &line : lines) {
        std::vector<SpherePoint> polyline;
        // Each line is one polyline of "lat,lon" points separated by ';'; a bad point is dropped
        // and the rest still join up.
        const QList<QStringView> points = QStringView(line).split(u';', Qt::SkipEmptyParts);
        polyline.reserve(size_t(points.size()));
        for (QStringView point : points) {
            const QList<QStringView> numbers = point.split(u',', Qt::KeepEmptyParts);
            if (numbers.size() != 2)
                continue;
            const std::optional<double> lat = decimal(numbers.at(0));
            const std::optional<double> lon = decimal(numbers.at(1));
            if (lat && lon)
                polyline.push_back(latLonToVector(*lat, *lon));
        }
        // A line left with fewer than two good points has no segment to draw, so it is dropped.
        if (polyline.size() >= 2)
            result.push_back(std::move(polyline));
    }
    return result;
}

PlaceTable parsePlaceTable(const QStringList &lines, int latColumn)
{
    PlaceTable table;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        // Column 0 is the key, with latitude at latColumn and longitude in the column after it; a
        // row too short for both is skipped.
        if (latColumn < 0 || parts.size() <= latColumn + 1)
            continue;
        const std::optional<double> lat = decimal(parts.at(latColumn));
        const std::optional<double> lon = decimal(parts.at(latColumn + 1));
        if (lat && lon)
            table.insert(parts.at(0), latLonToVector(*lat, *lon));
    }
    return table;
}

ServerAddressTable parseServerAddresses(const QStringList &lines)
{
    ServerAddressTable table;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        // Only rows with exactly two fields count; with a repeated key the last row wins.
        if (parts.size() == 2)
            table.insert(parts.at(0), parts.at(1));
    }
    return table;
}

SphereDots readLandDots()
{
    return parseLandDots(loadGlobeTable(QStringLiteral("land")));
}

SphereDots readFineLandDots()
{
    return parseFineLandDots(loadGlobeTable(QStringLiteral("fineLand")));
}

BorderLines readBorders()
{
    return parseBorders(loadGlobeTable(QStringLiteral("borders")));
}

PlaceTable readPlaceTable(const QString &name, int latColumn)
{
    return parsePlaceTable(loadGlobeTable(name), latColumn);
}

ServerAddressTable readServerAddresses()
{
    return parseServerAddresses(loadGlobeTable(QStringLiteral("serverAddresses")));
}

// Function-local statics: C++ initialises them once, and a second thread that asks during the
// build waits for it, so the render thread may be the first user.
const SphereDots &landDots()
{
    static const SphereDots dots = readLandDots();
    return dots;
}

const SphereDots &fineLandDots()
{
    static const SphereDots dots = readFineLandDots();
    return dots;
}

const BorderLines &borderLines()
{
    static const BorderLines lines = readBorders();
    return lines;
}

const PlaceTable &cityTable()
{
    static const PlaceTable table = readPlaceTable(QStringLiteral("cities"), 1);
    return table;
}

const PlaceTable &countryTable()
{
    static const PlaceTable table = readPlaceTable(QStringLiteral("countries"), 2);
    return table;
}

const ServerAddressTable &serverAddressTable()
{
    static const ServerAddressTable table = readServerAddresses();
    return table;
}

std::optional<SpherePoint> locateServer(const QString &title, const QString &address, const QString &flagName)
{
    return locateServer(title, address, flagName, { cityTable(), countryTable(), serverAddressTable() });
}

std::optional<SpherePoint> locateServer(
    const QString &title, const QString &address, const QString &flagName, const ServerPlaceTables &tables)
{
    // Views and one lower-cased copy per look-up: a big catalogue runs this for every server.
    const QString label = address.left(address.indexOf(QLatin1Char('.'))).toLower();
    // The label is the lower-cased text before the first dot, or the whole address when there is
    // none (left(-1) returns everything): "ab1.host.net" gives "ab1".
    const auto city = tables.serverAddresses.constFind(label);
    if (city != tables.serverAddresses.cend()) {
        const auto point = tables.cities.constFind(*city);
        if (point != tables.cities.cend())
            return *point;
    }

    // A title such as "Name - Lyon, Rhône" gives the name "lyon", taken between " - " and the
    // first comma.
    const qsizetype separator = title.indexOf(QLatin1String(" - "));
    if (separator >= 0) {
        const QStringView rest = QStringView(title).mid(separator + 3);
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        const QString name = (comma >= 0 ? rest.left(comma) : rest).trimmed().toString().toLower();
        if (!name.isEmpty()) {
            auto point = tables.cities.constFind(name);
            if (point == tables.cities.cend())
                point = tables.cities.constFind(name + QLatin1Char(' ') + flagName.toLower());
            if (point != tables.cities.cend())
                return *point;
        }
    }

    // Unlike the city keys, the country key is the flag name as written, without lower-casing.
    const auto country = tables.countries.constFind(flagName);
    if (country != tables.countries.cend())
        return *country;
    return std::nullopt;
}

QString flagBaseName(const QString &flagFile)
{
    // The test ignores case, so "France.PNG" gives "France".
    if (flagFile.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return flagFile.chopped(4);
    return flagFile;
}

bool LocatedServer::samePlaceAs(const GlobeServer &other) const
{
    // Point and cell are not compared; they follow from these three fields and the tables alone.
    return server.title == other.title && server.address == other.address && server.flagFile == other.flagFile;
}

LocatedServer locateGlobeServer(const GlobeServer &server)
{
    return locateGlobeServer(server, { cityTable(), countryTable(), serverAddressTable() });
}

LocatedServer locateGlobeServer(const GlobeServer &server, const ServerPlaceTables &tables)
{
    // The cell stays empty when the server cannot be located.
    LocatedServer located { server, flagBaseName(server.flagFile), std::nullopt, QString() };
    located.point = locateServer(server.title, server.address, located.flagName, tables);
    if (located.point)
        located.cell = halfDegreeCellKey(*located.point);
    return located;
}

QList<GlobePlace> buildGlobePlaces(const QList<GlobeServer> &servers)
{
    return buildGlobePlaces(servers, { cityTable(), countryTable(), serverAddressTable() });
}

QList<GlobePlace> buildGlobePlaces(const QList<GlobeServer> &servers, const ServerPlaceTables &tables)
{
    std::vector<LocatedServer> located;
    located.reserve(size_t(servers.size()));
    for (const GlobeServer &server : servers)
        located.push_back(locateGlobeServer(server, tables));
    return placesOfServers(located);
}

QList<GlobePlace> placesOfServers(const std::vector<LocatedServer> &servers)
{
    // Favourites first, so that a favourite represents its cell whenever the cell has one.
    QList<GlobePlace> places;
    QSet<QString> cells;
    // Two passes over the list, favourites and then the rest, keep the list order within each
    // group.
    for (bool favourites : { true, false }) {
        for (const LocatedServer &located : servers) {
            if (!located.point || located.server.favourite != favourites)
                continue;
            // The first server to reach a cell owns its place, and later servers in that cell add
            // no place.
            if (cells.contains(located.cell))
                continue;
            cells.insert(located.cell);
            // The representative is not made a member here; the loop below adds it along with
            // every other located server.
            places.append({ located.server.address, located.server.title, located.flagName, *located.point,
                located.server.favourite, {} });
        }
    }
    std::vector<SpherePoint> points;
    points.reserve(size_t(places.size()));
    for (const GlobePlace &place : std::as_const(places))
        points.push_back(place.point);
    // Each located server joins the place whose point has the largest dot product with its own.
    // That is the nearest place, which need not be its cell's representative.
    for (const LocatedServer &located : servers) {
        if (!located.point)
            continue;
        int nearest = -1;
        double best = -2;
        for (int i = 0; i < int(points.size()); ++i) {
            const double d = points[size_t(i)].dot(*located.point);
            if (d > best) {
                best = d;
                nearest = i;
            }
        }
        if (nearest >= 0)
            places[nearest].memberAddresses.insert(located.server.address);
    }
    return places;
}
