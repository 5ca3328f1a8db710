#include "breach/breachreport.h"
#include "breach/descriptionsanitizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <ctime>

// The breach description sanitiser over hostile markup of 256 KB, 512 KB and 1 MB: each pattern
// repeated to the size, its median time over the runs beside a bare loop that copies the same text
// character by character (the least any pass over it does), and the growth from one size to the next
// (2.00 is linear); and the cut a report makes of the megabyte before the sanitiser sees it.
namespace {

constexpr int runs = 7;

const char *const patterns[] = {
    "<a", // tag openings that never end
    "<a ", // ... with attributes between them
    "<a x=\"", // quotes that never close
    "<a href=\"", // link addresses that never close
    "<b><i>", // nesting to the end
    "<b></i>", // nesting with stray closings
    "&", // ampersands without an end
    "&#x41", // character references without an end
    "<", // stray openings
    "<a href=\"https://x.example/\">", // kept links, each one checked
    "<i x='<b>'", // tags inside a broken tag's quotes
};

QString repeatedTo(const char *pattern, qsizetype size)
{
    const QString unit = QString::fromLatin1(pattern);
    QString text = unit.repeated(size / unit.size() + 1);
    text.truncate(size);
    return text;
}

double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The median of the runs of step, in milliseconds of the thread's processor time (a busy machine
// then counts less of other work).
template<typename Step> double medianMilliseconds(Step step)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = threadMilliseconds();
        step();
        times.append(threadMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times.at(runs / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype sizes[] = { 256 * 1024, 512 * 1024, 1024 * 1024 };
    std::printf("Description sanitiser over hostile markup, median of %d runs (ms of processor time)\n", runs);
    std::printf("%-32s%10s%10s%10s%10s%8s%8s%10s\n", "pattern repeated", "256 KB", "512 KB", "1 MB", "bare 1MB",
        "ratio", "growth", "cut 1MB");
    double worst = 0;
    for (const char *pattern : patterns) {
        double times[3] = {};
        double bare = 0;
        double cut = 0;
        for (int k = 0; k < 3; ++k) {
            const QString html = repeatedTo(pattern, sizes[k]);
            qsizetype length = 0;
            times[k] = medianMilliseconds([&] { length += sanitizeDescription(html).size(); });
            if (k == 2) {
                bare = medianMilliseconds([&] {
                    QString copy;
                    copy.reserve(html.size());
                    for (const QChar c : html)
                        copy += c;
                    length += copy.size();
                });
                cut = medianMilliseconds([&] { length += boundedDescription(html, Breach::descriptionLimit).size(); });
            }
            if (length == 0)
                std::fprintf(stderr, "no output for %s\n", pattern);
        }
        worst = std::max(worst, times[2]);
        const QString label = QStringLiteral("\"%1\"").arg(QString::fromLatin1(pattern));
        std::printf("%-32s%10.2f%10.2f%10.2f%10.2f%8.1f%8.2f%10.2f\n", qPrintable(label), times[0], times[1], times[2],
            bare, times[2] / std::max(bare, 0.001), times[2] / std::max(times[1], 0.001), cut);
    }
    std::printf("worst 1 MB: %.2f ms (goal: under 50 ms)\n", worst);
    return 0;
}
