#include "app/marluneapplication.h"
#include "breach/breachscanner.h"
#include "framemeasures.h"
#include "pagesession.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cstdio>

// "All breaches" in the real window against the account API stand-in with a report of N breaches:
// the time from the click on the link to the first frame of the list and to the end of its push,
// the time of each frame while the list scrolls 30 px a frame from top to bottom and back, and the
// time from the click on the back button to the first frame of the scanner page and to the end of
// the page change, the longest frame of that change, and the longest the window is held until the
// report that page then asks for shows. Prints one line of figures;
// scripts/benchmark-breachlist.sh runs it for a short and a long report.
//
//   marlune_breachlist_benchmark N
using namespace framemeasures;

namespace {

constexpr int scrollStep = 30;

} // namespace

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    const int count = QCoreApplication::arguments().value(1).toInt();
    if (count <= 0) {
        std::fprintf(stderr, "usage: marlune_breachlist_benchmark N\n");
        return 2;
    }
    PageSession::prepareProcess(app);
    app.loadFonts();
    PageSession session;
    if (!session.start(true))
        return 1;
    auto *scanner = qobject_cast<BreachScanner *>(session.harness().contextObject(QStringLiteral("BreachScanner")));
    QQuickWindow *window = session.harness().window();
    if (!QTest::qWaitFor(
            [&] { return session.currentPath() == session.pagePath(PageLoader::PageMain) && session.settled(); },
            30000))
        return 1;
    session.accountApi().setScenario({ { "breach_count", count } });
    emit session.harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    const QString scannerPage = session.pagePath(PageLoader::PageDataBreach);
    if (!QTest::qWaitFor(
            [&] {
                scanner->refresh();
                return session.currentPath() == scannerPage && session.settled() && scanner->breachCount() == count;
            },
            120000))
        return 1;
    QTest::qWait(1000);

    QQuickItem *link = session.child(QStringLiteral("breachAllLink"));
    auto *page = session.currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"));
    if (!link || !page)
        return 1;
    // The link sits under the hero: scroll it into view as a user would.
    const qreal linkTop = link->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF()).y();
    page->setProperty("contentY", qMax<qreal>(0, linkTop - 100));
    QTest::qWait(500);
    QElapsedTimer pushed;
    pushed.start();
    const double firstFrame = untilNextFrame(window, [&] { session.click(link); });
    if (!QTest::qWaitFor([&] { return session.currentPath().isEmpty() && session.settled(); }, 120000))
        return 1;
    const double settled = pushed.nsecsElapsed() / 1e6;
    QTest::qWait(500);

    auto *list = session.currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"));
    if (!list)
        return 1;
    QList<double> frames;
    auto scrollTo = [&](qreal to) { scrollFrames(window, list, to, scrollStep, frames); };
    // Down one long stretch (at most 2,000 frames) and back up.
    const qreal start = list->property("contentY").toReal();
    const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
    scrollTo(qMin(end, start + 2000.0 * scrollStep));
    scrollTo(start);

    QQuickItem *back = session.currentPage()->findChild<QQuickItem *>(QStringLiteral("breachBackButton"));
    // The scanner page asks for the report as it comes back and applies the answer some time after
    // its first frame: the longest the event loop is held from the click until that answer is
    // applied and half a second more is what the user feels as a freeze.
    bool answered = false;
    const auto changed = QObject::connect(scanner, &BreachScanner::reportChanged, window, [&] { answered = true; });
    StallMeter stalls(window);
    stalls.start();
    QElapsedTimer popped;
    popped.start();
    const double backFrame = untilNextFrame(window, [&] { session.click(back); });
    if (!QTest::qWaitFor([&] { return session.currentPath() == scannerPage && session.settled(); }, 120000))
        return 1;
    const double backSettled = popped.nsecsElapsed() / 1e6;
    stalls.stopFrames();
    if (!QTest::qWaitFor([&] { return answered; }, 120000))
        return 1;
    QTest::qWait(500);
    stalls.stop();
    QObject::disconnect(changed);

    std::printf("%d %.1f %.1f %d %.2f %.2f %.2f %.1f %.1f %.1f %.1f\n", count, firstFrame, settled, int(frames.size()),
        percentile(frames, 0.5), percentile(frames, 0.95), percentile(frames, 1.0), backFrame, backSettled,
        stalls.longestFrameMs(), stalls.longestHoldMs());
    return 0;
}
