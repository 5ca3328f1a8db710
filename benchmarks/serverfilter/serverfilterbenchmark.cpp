/*
 * Builds a catalogue of 5000 servers, loads it into a ServerModel, and times how long a
 * ServerFilterModel takes to re-filter when its query changes. Each timing is set beside a plain
 * loop that runs a case-insensitive substring test over the same titles. Each figure is the median
 * of 201 runs, and an untimed step before each run restores the previous query, so every timed
 * change starts from the same state. After the search rows, a second filter model restricted to
 * favourites times a heart being toggled on one server.
 */
#include "connection/servermodel.h"
#include "ui/serverfiltermodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

// Typing into the server list's search over a large catalogue: the time from the new query to the
// re-filtered model, beside a bare loop that tests the same titles (the least any filter does).
namespace {

// Large enough that a per-row cost in the filter shows clearly next to the loop's.
constexpr int catalogueSize = 5000;
// An odd count makes runs / 2 = 100 the exact middle of the sorted times, with 100 runs on either
// side.
constexpr int runs = 201;

// Paired with cities by index, so both arrays must stay the same length; catalogue() takes its
// modulus from this array alone.
const char *const countries[]
    = { "Austria", "Germany", "Netherlands", "United States", "Japan", "France", "United Kingdom", "Canada",
          "Singapore", "Switzerland", "Brazil", "Italy", "Spain", "Sweden", "Australia", "Hong Kong", "South Korea",
          "India", "Mexico", "Argentina", "Turkey", "United Arab Emirates", "South Africa", "Poland", "Norway" };
const char *const cities[] = { "Vienna", "Frankfurt", "Amsterdam", "New York", "Tokyo", "Paris", "London", "Toronto",
    "Marina Bay", "Zurich", "Sao Paulo", "Milan", "Madrid", "Stockholm", "Sydney", "Kowloon", "Seoul", "Mumbai",
    "Mexico City", "Buenos Aires", "Istanbul", "Dubai", "Johannesburg", "Warsaw", "Oslo" };

// Server i gets the country and city at i % 25 and the number i / 25 + 1, so every title is
// unique; for example, i = 27 gives "Netherlands - Amsterdam 2". Addresses stay distinct while i
// is below 65536.
QJsonArray catalogue()
{
    QJsonArray servers;
    const int kinds = int(std::size(countries));
    for (int i = 0; i < catalogueSize; ++i) {
        // Cycles 0..24 through the paired arrays.
        const int kind = i % kinds;
        servers.append(QJsonObject {
            { "title", QStringLiteral("%1 - %2 %3").arg(countries[kind], cities[kind]).arg(i / kinds + 1) },
            { "address", QStringLiteral("10.%1.%2.1").arg(i / 256).arg(i % 256) },
            { "flag", QString::fromLatin1(countries[kind]).replace(' ', '_') + QStringLiteral(".png") } });
    }
    return servers;
}

// The median of the runs, in microseconds; prepare runs untimed before each timed step.
double medianMicroseconds(const std::function<void()> &prepare, const std::function<void()> &step)
{
    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        // Kept outside the timer, so restoring the starting query never counts toward the figure.
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        // Nanoseconds here, converted to microseconds only after sorting.
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    // Divides by 1000 to give microseconds; the division must come after the sort so it does not
    // disturb the ordering.
    return times.at(runs / 2) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ServerModel servers;
    servers.setItems(catalogue());
    QStringList titles;
    // The loop compares the very strings the model holds, so its match count can be checked
    // against the filter's row count.
    for (const ServerItem &item : servers.items())
        titles.append(item.title);

    ServerFilterModel found;
    found.setSourceModel(&servers);
    ServerFilterModel favourites;
    favourites.setSourceModel(&servers);
    // Shares the source with found, so a favourite change reaches both models.
    favourites.setFavouritesOnly(true);

    std::printf("Server search over %d servers, median of %d runs (microseconds)\n", catalogueSize, runs);
    std::printf("%-30s%8s%12s%10s%8s\n", "typing", "rows", "filter", "bare loop", "ratio");
    const struct
    {
        const char *label;
        QString from;
        QString to;
    } steps[] = {
        { "first letter: \"\" -> \"a\"", QString(), QStringLiteral("a") },
        { "next letter: \"a\" -> \"am\"", QStringLiteral("a"), QStringLiteral("am") },
        { "next letter: \"am\" -> \"ams\"", QStringLiteral("am"), QStringLiteral("ams") },
        { "rare letter: \"\" -> \"q\"", QString(), QStringLiteral("q") },
        { "backspace: \"ams\" -> \"am\"", QStringLiteral("ams"), QStringLiteral("am") },
        { "cleared: \"ams\" -> \"\"", QStringLiteral("ams"), QString() },
    };
    for (const auto &step : steps) {
        int rows = 0;
        // The row count is read inside the timed step, so the figure covers the whole change up to
        // a usable result.
        const double filter = medianMicroseconds([&] { found.setQuery(step.from); },
            [&] {
                found.setQuery(step.to);
                rows = found.rowCount();
            });
        int matches = 0;
        // matches is reset before each run, so after the last run it holds a single pass's count.
        const double bare = medianMicroseconds([&] { matches = 0; },
            [&] {
                for (const QString &title : titles)
                    matches += step.to.isEmpty() || title.contains(step.to, Qt::CaseInsensitive);
            });
        std::printf("%-30s%8d%12.1f%10.1f%8.2f\n", step.label, rows, filter, bare, filter / bare);
        // A mismatch is only reported; the timings still print.
        if (rows != matches)
            std::fprintf(stderr, "the filter found %d rows, the loop %d\n", rows, matches);
    }

    // A heart on one row re-filters that row alone in the pinned favourites.
    const QString address = servers.items().at(catalogueSize / 2).address;
    // Each run toggles the same address again, and nothing undoes it between runs. With index
    // 2500, the address is 10.9.196.1.
    const double heart = medianMicroseconds([] {}, [&] { servers.toggleFavourite(address); });
    // The row count is read after all 201 toggles.
    std::printf("%-30s%8d%12.1f\n", "heart toggled", favourites.rowCount(), heart);
    return 0;
}
