#include "app/marluneapplication.h"
#include "framemeasures.h"
#include "pagesession.h"
#include "ui/pageloader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

// The server list in the real window against the account API stand-in with a catalogue of N
// servers: the time from the click on the login button to the main page, the memory on the main page
// and with the list open, the time from the click on the server pill to the list's first frame and
// to the end of its push, the time of each frame while the list scrolls 30 px a frame from top to
// bottom and back, and the time from the close button to the main page. Around the sign-in and the
// way back, what a user sees stutter: the longest frame of the page change and the longest the
// window is held from the click until half a second after the change. Prints one line of figures;
// scripts/benchmark-serverlist.sh runs it for several catalogues.
//
//   marlune_serverlist_benchmark N
using namespace framemeasures;

namespace {

constexpr int scrollStep = 30;

} // namespace

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    const int count = QCoreApplication::arguments().value(1).toInt();
    if (count <= 0) {
        std::fprintf(stderr, "usage: marlune_serverlist_benchmark N\n");
        return 2;
    }
    PageSession::prepareProcess(app);
    app.loadFonts();
    PageSession session;
    if (!session.accountApi().setScenario({ { "server_count", count } }))
        return 1;
    // Signed in through the login form, as a user does.
    if (!session.start(false) || !session.backToLogin())
        return 1;
    session.typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    QQuickWindow *window = session.harness().window();
    const QString mainPage = session.pagePath(PageLoader::PageMain);
    StallMeter signInStalls(window);
    signInStalls.start();
    // The frames of the page change to the main page, from the moment the stack starts it.
    QTimer changeStarts;
    changeStarts.setSingleShot(true);
    changeStarts.setInterval(0);
    QObject::connect(&changeStarts, &QTimer::timeout, window, [&] {
        if (session.stack()->property("busy").toBool())
            signInStalls.restartFrames();
    });
    const auto changing = QObject::connect(session.stack(), SIGNAL(busyChanged()), &changeStarts, SLOT(start()));
    QElapsedTimer signIn;
    signIn.start();
    session.click(session.child(QStringLiteral("loginButton")));
    if (!QTest::qWaitFor([&] { return session.currentPath() == mainPage && session.settled(); }, 120000))
        return 1;
    const double signedIn = signIn.nsecsElapsed() / 1e6;
    QObject::disconnect(changing);
    signInStalls.stopFrames();
    QTest::qWait(500);
    signInStalls.stop();
    // The sign-in's confetti and the favourites tour run out before the figures are taken.
    QTest::qWait(14500);
    const double mainMemory = residentMiB();

    QQuickItem *pill = session.child(QStringLiteral("serverPill"));
    if (!pill)
        return 1;
    QElapsedTimer pushed;
    pushed.start();
    const double firstFrame = untilNextFrame(window, [&] { session.click(pill); });
    const QString listPage = session.pagePath(PageLoader::PageServers);
    if (!QTest::qWaitFor([&] { return session.currentPath() == listPage && session.settled(); }, 120000))
        return 1;
    const double settled = pushed.nsecsElapsed() / 1e6;
    QTest::qWait(1000);
    const double listMemory = residentMiB();

    auto *list = session.child(QStringLiteral("serverList"));
    if (!list)
        return 1;
    // Away from the pill, so that no row is under the pointer.
    QTest::mouseMove(window, QPoint(5, 690));
    QList<double> frames;
    auto scrollTo = [&](qreal to) { scrollFrames(window, list, to, scrollStep, frames); };
    // Down one stretch of 300 frames (some 140 rows) and back up.
    const qreal start = list->property("contentY").toReal();
    const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
    scrollTo(qMin(end, start + 300.0 * scrollStep));
    scrollTo(start);
    QTest::qWait(500);

    QQuickItem *close = session.child(QStringLiteral("closeButton"));
    if (!close)
        return 1;
    StallMeter backStalls(window);
    backStalls.start();
    QElapsedTimer back;
    back.start();
    session.click(close);
    if (!QTest::qWaitFor([&] { return session.currentPath() == mainPage && session.settled(); }, 120000))
        return 1;
    const double backSettled = back.nsecsElapsed() / 1e6;
    backStalls.stopFrames();
    QTest::qWait(500);
    backStalls.stop();

    std::printf("%d %.1f %.1f %.1f %.1f %.1f %d %.2f %.2f %.2f %.1f %.1f %.1f %.1f %.1f\n", count, signedIn, firstFrame,
        settled, mainMemory, listMemory, int(frames.size()), percentile(frames, 0.5), percentile(frames, 0.95),
        percentile(frames, 1.0), signInStalls.longestFrameMs(), signInStalls.longestHoldMs(), backSettled,
        backStalls.longestFrameMs(), backStalls.longestHoldMs());
    return 0;
}
