#include "app/marluneapplication.h"
#include "breach/breachscanner.h"
#include "connection/vpnconnection.h"
#include "pagesession.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QHash>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>

using State = Vpn::ConnectionState;

// The window held in one state for the rendering benchmark: the real pages and controllers, the
// account API stand-in, and the worker's signals played as the tests play them. Prints "READY" once
// the state is reached and then idles until it is ended.
//
//   marlune_pagebench stories|stories-hidden|login|main-disconnected|main-connected|main-hidden|servers|
//                     menu|language|hidden|breach-found|breach-checking
int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    const QString scenario = QCoreApplication::arguments().value(1);
    const QStringList known = { QStringLiteral("stories"), QStringLiteral("stories-hidden"), QStringLiteral("login"),
        QStringLiteral("main-disconnected"), QStringLiteral("main-connected"), QStringLiteral("main-hidden"),
        QStringLiteral("servers"), QStringLiteral("menu"), QStringLiteral("language"), QStringLiteral("hidden"),
        QStringLiteral("breach-found"), QStringLiteral("breach-checking") };
    if (!known.contains(scenario)) {
        std::fprintf(stderr, "usage: marlune_pagebench %s\n", qPrintable(known.join('|')));
        return 2;
    }

    PageSession::prepareProcess(app);
    app.loadFonts();
    PageSession session;
    const bool breach = scenario.startsWith(QLatin1String("breach"));
    // The pages a signed-in user opens from the main page.
    const QHash<QString, PageLoader::PageEnum> overMain = { { QStringLiteral("servers"), PageLoader::PageServers },
        { QStringLiteral("menu"), PageLoader::PageMenuMain },
        { QStringLiteral("language"), PageLoader::PageLanguage } };
    const bool signedIn = scenario.startsWith(QLatin1String("main")) || overMain.contains(scenario) || breach;
    if (!session.start(signedIn))
        return 1;
    const QString wanted = signedIn ? session.pagePath(PageLoader::PageMain) : session.storiesPath();
    if (!QTest::qWaitFor([&] { return session.currentPath() == wanted && session.settled(); }, 15000))
        return 1;
    // A signed-out user opens the login form over the stories.
    if (scenario == QLatin1String("login") && !session.backToLogin())
        return 1;

    VpnConnection *connection = session.harness().vpnConnection();
    if (scenario == QLatin1String("main-connected") || scenario == QLatin1String("main-hidden")) {
        for (State state : { State::Preparing, State::Connecting, State::Connected })
            emit connection->connectionStateChanged(state);
    }
    if (overMain.contains(scenario)) {
        emit session.harness().pageController()->goToPage(overMain.value(scenario), false);
        const QString page = session.pagePath(overMain.value(scenario));
        if (!QTest::qWaitFor([&] { return session.currentPath() == page && session.settled(); }, 15000))
            return 1;
    }
    if (breach) {
        // The scanner page over the main page, with the demo account's report; a check that
        // stays pending keeps the radar turning.
        auto *scanner = qobject_cast<BreachScanner *>(session.harness().contextObject(QStringLiteral("BreachScanner")));
        if (scenario == QLatin1String("breach-checking"))
            session.accountApi().setScenario({ { "breach_check_seconds", 3600 } });
        emit session.harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
        const QString page = session.pagePath(PageLoader::PageDataBreach);
        if (!QTest::qWaitFor([&] { return session.currentPath() == page && scanner->hasReport(); }, 15000))
            return 1;
        if (scenario == QLatin1String("breach-checking")) {
            scanner->check();
            if (!QTest::qWaitFor([&] { return scanner->stateName() == QLatin1String("checking"); }, 15000))
                return 1;
        }
    }
    if (scenario.endsWith(QLatin1String("hidden")))
        session.harness().window()->hide();

    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}
