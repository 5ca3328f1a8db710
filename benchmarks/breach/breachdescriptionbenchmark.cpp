#include "app/marluneapplication.h"
#include "breach/breachscanner.h"
#include "pagesession.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

// A breach whose description is 1 MB of one text repeated (the account API stand-in's
// "breach_description_fill"; none: the demo's own description), or that names N data classes, in
// the real window: the longest the event loop is held while the report with it arrives, and from
// the call that opens the breach's page until that page has settled and half a second more, with
// the time to settled, the length of the description the page shows and the number of data-class
// chips it built. Prints one line of figures; scripts/benchmark-breachdescription.sh runs it for the
// worst fills and for thousands of data classes.
//
//   marlune_breachdescription_benchmark [FILL | --data-classes N]
namespace {

// The longest the event loop is held while work runs and until done() holds and 500 ms more; -1
// when done() does not come within 300 s.
double longestHold(const std::function<void()> &work, const std::function<bool()> &done)
{
    QElapsedTimer tick;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = qMax(longest, tick.nsecsElapsed() / 1e6);
        tick.start();
    });
    tick.start();
    ticker.start();
    work();
    if (!QTest::qWaitFor(done, 300000))
        return -1;
    QTest::qWait(500);
    return qMax(longest, tick.nsecsElapsed() / 1e6);
}

// The data-class chips built under the item, shown or not.
int chipsUnder(QQuickItem *item)
{
    int chips = 0;
    for (QQuickItem *child : item->childItems())
        chips += QByteArray(child->metaObject()->className()).startsWith("BreachChip_") + chipsUnder(child);
    return chips;
}

} // namespace

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int dataClasses = arguments.value(1) == QLatin1String("--data-classes") ? arguments.value(2).toInt() : 0;
    const QString fill = dataClasses > 0 ? QString() : arguments.value(1);
    PageSession::prepareProcess(app);
    app.loadFonts();
    PageSession session;
    if (!session.start(true))
        return 1;
    auto *scanner = qobject_cast<BreachScanner *>(session.harness().contextObject(QStringLiteral("BreachScanner")));
    if (!QTest::qWaitFor(
            [&] { return session.currentPath() == session.pagePath(PageLoader::PageMain) && session.settled(); },
            30000))
        return 1;
    emit session.harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    const QString scannerPage = session.pagePath(PageLoader::PageDataBreach);
    if (!QTest::qWaitFor([&] { return session.currentPath() == scannerPage && session.settled(); }, 60000))
        return 1;
    QTest::qWait(1000);

    if (!fill.isEmpty())
        session.accountApi().setScenario({ { "breach_description_fill", fill } });
    if (dataClasses > 0) {
        QJsonArray classes;
        for (int i = 0; i < dataClasses; ++i)
            classes.append(QStringLiteral("Class %1").arg(i));
        session.accountApi().setScenario({ { "breach_first", QJsonObject { { "data_classes", classes } } } });
    }
    bool answered = false;
    QObject::connect(scanner, &BreachScanner::reportChanged, [&] { answered = true; });
    const double arrivalHold = longestHold([&] { scanner->refresh(); }, [&] { return answered; });
    if (arrivalHold < 0)
        return 1;

    QElapsedTimer opened;
    double settledMs = 0;
    const double openingHold = longestHold(
        [&] {
            opened.start();
            QMetaObject::invokeMethod(
                session.currentPage(), "openBreach", Q_ARG(QVariant, QStringLiteral("Quillfeather")));
        },
        [&] {
            const bool done = session.currentPage()
                && session.currentPage()->property("breachName").toString() == QLatin1String("Quillfeather")
                && session.settled();
            if (done && settledMs == 0)
                settledMs = opened.nsecsElapsed() / 1e6;
            return done;
        });
    if (openingHold < 0)
        return 1;
    QQuickItem *description = session.child(QStringLiteral("breachDescription"));
    const int shown = description ? int(description->property("text").toString().size()) : -1;
    std::printf(
        "result %.1f %.1f %.1f %d %d\n", arrivalHold, openingHold, settledMs, shown, chipsUnder(session.currentPage()));
    return 0;
}
