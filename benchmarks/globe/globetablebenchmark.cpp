// The first-use cost of the globe's six tables: the real first use of the accessors in this fresh
// process, then the median of repeated parses beside reading the same bytes without parsing.

#include "globe/globedata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The upper middle of the sorted times. With 21 runs that is index 10, the true median.
double median(const std::function<void()> &work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(milliseconds(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

qsizetype readBytes(const QString &name)
{
    QFile file(QStringLiteral(":/ui/globe/data/%1.txt").arg(name));
    // A missing resource counts as 0 bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll().size() : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = 21;

    // This is timed before the loop below parses anything, so these are the accessors' first calls
    // in this process.
    const double firstUse = milliseconds([] {
        landDots();
        fineLandDots();
        borderLines();
        cityTable();
        countryTable();
        serverAddressTable();
    });

    // Pairs a resource name with a parse that returns its record count.
    struct Table
    {
        const char *name;
        std::function<size_t()> parse;
    };
    const std::vector<Table> tables {
        { "land", [] { return readLandDots().size(); } },
        { "fineLand", [] { return readFineLandDots().size(); } },
        { "borders", [] { return readBorders().size(); } },
        { "cities", [] { return size_t(readPlaceTable(QStringLiteral("cities"), 1).size()); } },
        { "countries", [] { return size_t(readPlaceTable(QStringLiteral("countries"), 2).size()); } },
        { "serverAddresses", [] { return size_t(readServerAddresses().size()); } },
    };

    std::printf("%-16s %9s %9s %10s %10s %8s\n", "table", "bytes", "records", "read ms", "parse ms", "ratio");
    double readTotal = 0;
    double parseTotal = 0;
    for (const Table &table : tables) {
        const QString name = QString::fromLatin1(table.name);
        const qsizetype bytes = readBytes(name);
        // This untimed call supplies the record count, so the timed medians below start after one
        // parse has already run.
        const size_t records = table.parse();
        const double read = median([&] { readBytes(name); }, runs);
        const double parse = median([&] { table.parse(); }, runs);
        readTotal += read;
        parseTotal += parse;
        // ratio is parse time per read time. std::max keeps a read median of 0 ms from dividing by
        // zero.
        std::printf("%-16s %9lld %9zu %10.3f %10.3f %8.1f\n", table.name, qint64(bytes), records, read, parse,
            parse / std::max(read, 1e-6));
    }
    // The totals are sums of each table's medians, not the median of whole passes.
    std::printf("%-16s %9s %9s %10.3f %10.3f %8.1f\n", "all six", "", "", readTotal, parseTotal,
        parseTotal / std::max(readTotal, 1e-6));
    std::printf("first use of all six accessors in this process: %.3f ms\n", firstUse);
    std::printf("(median of %d runs; read = the resource's bytes, parse = loading, splitting and building)\n", runs);
    return 0;
}
