// The globe's table parsers over any text: the first byte picks the table (land, fine land,
// borders, cities, countries, server addresses) or a server query over all three place tables
// built from the rest's thirds. Every point that comes out must lie on the unit sphere and every
// border line must have two points.
#include "fuzzsupport.h"
#include "globe/globedata.h"

#include <cmath>
#include <cstdlib>

namespace {

void requireUnit(const SpherePoint &point)
{
    if (!(std::abs(point.dot(point) - 1) < 1e-9))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);
    const QStringList lines = splitGlobeTable(input.rest);

    switch (input.selector % 7) {
    case 0:
        for (const SpherePoint &dot : parseLandDots(lines))
            requireUnit(dot);
        break;
    case 1:
        for (const SpherePoint &dot : parseFineLandDots(lines))
            requireUnit(dot);
        break;
    case 2:
        for (const std::vector<SpherePoint> &line : parseBorders(lines)) {
            if (line.size() < 2)
                std::abort();
            for (const SpherePoint &point : line)
                requireUnit(point);
        }
        break;
    case 3:
    case 4:
        for (const SpherePoint &point : parsePlaceTable(lines, input.selector % 7 == 3 ? 1 : 2))
            requireUnit(point);
        break;
    case 5:
        parseServerAddresses(lines);
        break;
    default: {
        // Cities, countries and addresses from the lines in turn; the first line is the query.
        QStringList parts[3];
        for (qsizetype i = 1; i < lines.size(); ++i)
            parts[i % 3] << lines.at(i);
        const PlaceTable cities = parsePlaceTable(parts[0], 1);
        const PlaceTable countries = parsePlaceTable(parts[1], 2);
        const ServerAddressTable addresses = parseServerAddresses(parts[2]);
        const QStringList query = lines.value(0).split(QLatin1Char('|'));
        const std::optional<SpherePoint> point
            = locateServer(query.value(0), query.value(1), query.value(2), { cities, countries, addresses });
        if (point)
            requireUnit(*point);
    }
    }
    return 0;
}
