/*
 * Tests CoreController's wiring. Most tests build a controller on a fresh VpnConnection and a
 * QQmlApplicationEngine, then reach its objects through the engine's root context by the names the
 * QML uses. Settings live under a temporary HOME with Qt's test-mode paths and are shared by every
 * test of a run. Tests that depend on stored favourites therefore clear the app data folder first,
 * and some reset "username" at their end. Two tests start a Python account API server and point
 * the controller's apiOrigin at it.
 */
#include "app/corecontroller.h"
#include "breach/breachscanner.h"
#include "connection/apiclient.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/updater.h"
#include "logcapture.h"
#include "standinprocess.h"
#include "ui/connectioncontroller.h"
#include "ui/pagecontroller.h"
#include "ui/trafficmonitor.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestCoreController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings store and its key live under the home folder: one of our own per run.
        QVERIFY(m_home.isValid());
        // HOME must be set before any settings store is made. Test mode also moves the standard
        // paths away from the user's own folders.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
    }

    void publishedObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // Each row pairs a context property name with the exact class name expected behind it;
        // some differ, such as Traffic for TrafficMonitor.
        QTest::newRow("ServerModel") << "ServerModel"
                                     << "ServerModel";
        QTest::newRow("CryptoModel") << "CryptoModel"
                                     << "CryptoModel";
        QTest::newRow("ApplicationSettings") << "ApplicationSettings"
                                             << "ApplicationSettingsModel";
        QTest::newRow("Analytics") << "Analytics"
                                   << "Analytics";
        QTest::newRow("ApiClient") << "ApiClient"
                                   << "ApiClient";
        QTest::newRow("ConnectionController") << "ConnectionController"
                                              << "ConnectionController";
        QTest::newRow("Traffic") << "Traffic"
                                 << "TrafficMonitor";
        QTest::newRow("Subscription") << "Subscription"
                                      << "SubscriptionInfo";
        QTest::newRow("BreachScanner") << "BreachScanner"
                                       << "BreachScanner";
        QTest::newRow("Updater") << "Updater"
                                 << "Updater";
    }

    // The QML finds every controller and model by these names.
    void publishedObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QQmlApplicationEngine engine;
        // Constructing the controller alone must publish every object into the engine's root
        // context.
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr);
        // An unpublished name gives an empty QVariant, which converts to a null pointer and fails
        // the check below with that name.
        const QObject *object = engine.rootContext()->contextProperty(name).value<QObject *>();
        QVERIFY2(object, qPrintable(name + " is not published"));
        // The class name is compared exactly, so a subclass or wrapper object would fail.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    }

    void storedFavouritesReachTheServerModel()
    {
        // A temporary store, destroyed at the end of this statement, writes the favourites. The
        // controller built next must read them from storage when it is constructed.
        ApplicationSettingsModel().update("favouriteservers", QStringList { "de1.example", "nl2.example" });

        QQmlApplicationEngine engine;
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr);
        QObject *servers = engine.rootContext()->contextProperty("ServerModel").value<QObject *>();
        QVERIFY(servers);
        for (const QString address : { "de1.example", "nl2.example" }) {
            bool favourite = false;
            // The method is called by name, as QML calls it; the call returns false if isFavourite
            // is not invokable.
            QVERIFY(QMetaObject::invokeMethod(
                servers, "isFavourite", Q_RETURN_ARG(bool, favourite), Q_ARG(QString, address)));
            QVERIFY2(favourite, qPrintable(address + " is not a favourite"));
        }
    }

    void startupEventsAreQueued()
    {
        QQmlApplicationEngine engine;
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr);
        auto *analytics = engine.rootContext()->contextProperty("Analytics").value<Analytics *>();
        QVERIFY(analytics);
        // The start-up event must be the last one queued once construction ends.
        const QJsonObject last = analytics->queue().last().toObject();
        QCOMPARE(last.value("event").toString(), QStringLiteral("app_opened"));
        QVERIFY2(last.value("user_properties").toObject().contains("logged_in"),
            "the start-up event does not carry the user properties");
    }

    void toggledFavouriteIsStoredAndCounted()
    {
        QQmlApplicationEngine engine;
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr);
        auto *servers = engine.rootContext()->contextProperty("ServerModel").value<ServerModel *>();
        auto *analytics = engine.rootContext()->contextProperty("Analytics").value<Analytics *>();
        QVERIFY(servers && analytics);
        // The favourite's state depends on earlier tests, so the check compares against the
        // opposite of what was read, not against a fixed value.
        const bool wasFavourite = servers->isFavourite("fr3.example");
        servers->toggleFavourite("fr3.example");
        QCOMPARE(servers->isFavourite("fr3.example"), !wasFavourite);

        const QStringList stored = core.settings()->value("favouriteservers").toStringList();
        QCOMPARE(stored.contains("fr3.example"), !wasFavourite);
        // A second, separate store reading the same list shows the toggle reached persistent
        // storage, not just the controller's store.
        QCOMPARE(ApplicationSettingsModel().value("favouriteservers").toStringList(), stored);

        analytics->track("sign_out_pressed");
        // Any tracked event carries the user properties; its favourites count must match the
        // stored list.
        const QJsonObject properties = analytics->queue().last().toObject().value("user_properties").toObject();
        QCOMPARE(properties.value("favorites_count").toInt(), int(stored.size()));
    }

    void credentialsProvider_data()
    {
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QJsonObject>("cachedReply");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        const QJsonObject vpnAccount { { "username", "vpn-user" }, { "password", "vpn-secret" } };
        // With no stored user name the provider gives an empty pair even though a reply is cached.
        // A reply lacking a password, or no reply at all, falls back to the typed name and
        // password.
        QTest::newRow("signed out") << "" << vpnAccount << ""
                                    << "";
        QTest::newRow("the login reply's account") << "demo@marlune.test" << vpnAccount << "vpn-user"
                                                   << "vpn-secret";
        QTest::newRow("a reply without a password")
            << "demo@marlune.test" << QJsonObject { { "username", "vpn-user" } } << "demo@marlune.test"
            << "demo-password";
        QTest::newRow("no cached reply") << "demo@marlune.test" << QJsonObject() << "demo@marlune.test"
                                         << "demo-password";
    }

    void credentialsProvider()
    {
        QFETCH(QString, storedUser);
        QFETCH(QJsonObject, cachedReply);
        QFETCH(QString, user);
        QFETCH(QString, password);
        auto settings = QSharedPointer<ApplicationSettingsModel>::create();
        settings->update("username", storedUser);
        settings->update("password", "demo-password");
        // Even an empty reply object must be accepted by updateServerSettings.
        QVERIFY(settings->updateServerSettings(QJsonDocument(cachedReply)));
        const auto provider = CoreController::credentialsProvider(settings);
        QCOMPARE(provider(), qMakePair(user, password));
        // The user name is cleared so the tests after this one start signed out.
        settings->update("username", QString());
    }

    // The cached reply's pair is read once and kept: a file written behind the store's back is not
    // read again, a new sign-in's reply (taken as it is cached, not read back) and a sign-out are
    // followed.
    void credentialsAreKeptUntilTheReplyChanges()
    {
        const auto reply = [](const QString &user, const QString &password) {
            return QJsonDocument(QJsonObject { { "username", user }, { "password", password } });
        };
        // A second store writes the cached reply file, and the provider's own store is never told
        // about it.
        const auto writeBehindTheStoresBack = [&reply](const QString &user) {
            ApplicationSettingsModel other;
            QVERIFY(other.updateServerSettings(reply(user, "other-secret")));
        };
        auto settings = QSharedPointer<ApplicationSettingsModel>::create();
        settings->update("username", "demo@marlune.test");
        settings->update("password", "demo-password");
        QVERIFY(settings->updateServerSettings(reply("vpn-user", "vpn-secret")));
        const auto provider = CoreController::credentialsProvider(settings);
        QCOMPARE(provider(), qMakePair(QString("vpn-user"), QString("vpn-secret")));

        writeBehindTheStoresBack("unseen-user");
        QCOMPARE(provider(), qMakePair(QString("vpn-user"), QString("vpn-secret")));

        // The write that follows must not win: the provider keeps the pair from this call's own
        // reply.
        QVERIFY(settings->updateServerSettings(reply("renewed-user", "renewed-secret")));
        writeBehindTheStoresBack("unseen-user");
        QCOMPARE(provider(), qMakePair(QString("renewed-user"), QString("renewed-secret")));

        settings->logout();
        // A signed-out store gives the empty pair.
        QCOMPARE(provider(), (QPair<QString, QString>()));
        writeBehindTheStoresBack("next-user");
        settings->update("username", "next@marlune.test");
        // After the sign-out the kept pair is gone, so the next read takes the file as the other
        // store left it, including its password.
        QCOMPARE(provider(), qMakePair(QString("next-user"), QString("other-secret")));
        settings->update("username", QString());
    }

    // Signing out clears the scanner; switching its watch is an analytics event.
    void breachScannerIsWired()
    {
        QQmlApplicationEngine engine;
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr);
        auto *scanner = engine.rootContext()->contextProperty("BreachScanner").value<BreachScanner *>();
        auto *analytics = engine.rootContext()->contextProperty("Analytics").value<Analytics *>();
        QVERIFY(scanner && analytics);

        // The signal is emitted directly, as if the scanner had switched its watch.
        emit scanner->featureToggled(false);
        const QJsonObject event = analytics->queue().last().toObject();
        QCOMPARE(event.value("event").toString(), QStringLiteral("feature_toggled"));
        QCOMPARE(event.value("properties").toObject(), (QJsonObject { { "feature", "dbs" }, { "on", false } }));

        core.settings()->update("username", "demo@marlune.test");
        core.settings()->update("password", "demo-password");
        // A refresh with credentials in place leaves the scanner loading until the sign-out clears
        // it.
        scanner->refresh();
        QVERIFY(scanner->isLoading());
        core.settings()->logout();
        QVERIFY2(!scanner->isLoading(), "signing out must clear the scanner");
    }

    // The error handler's nested Disconnected is the state the controller ends in; the account
    // client must end there too, or a later sign-in holds back the starter server as if a tunnel
    // were up.
    void accountClientEndsInTheStateAfterAnError()
    {
        StandInProcess api(StandInProcess::python(), { StandInProcess::supportFile("account_api.py") });
        // On a failed start, the server's output is shown as the failure message.
        QVERIFY2(api.start(), qPrintable(api.output()));
        // Stored favourites of the tests before would keep the starter servers from being asked for.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        {
            // The scoped store writes and is destroyed before the controller reads the settings.
            ApplicationSettingsModel stored;
            stored.update("username", "demo@marlune.test");
            stored.update("servername", QString());
        }

        QQmlApplicationEngine engine;
        CoreController::Hosts hosts;
        hosts.apiOrigin = api.origin();
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr, hosts);
        auto *connection
            = engine.rootContext()->contextProperty("ConnectionController").value<ConnectionController *>();
        auto *client = engine.rootContext()->contextProperty("ApiClient").value<ApiClient *>();
        auto *servers = engine.rootContext()->contextProperty("ServerModel").value<ServerModel *>();
        QVERIFY(connection && client && servers);
        // The service program named here does not exist, and the pid in its name keeps it from
        // matching one. Opening the connection therefore fails, and the controller ends in
        // Disconnected through its error handling.
        connection->setServiceProgram(QStringLiteral("mlnone%1").arg(QCoreApplication::applicationPid() % 100000));

        connection->openConnection();
        QCOMPARE(connection->getCurrentConnectionState(), Vpn::ConnectionState::Disconnected);

        QSignalSpy signedIn(client, &ApiClient::success);
        client->fetchData("demo@marlune.test", "demo-password");
        QVERIFY(signedIn.wait(10000));
        // The server name is stored after the success signal, so the check retries until it
        // arrives or times out.
        QTRY_COMPARE(core.settings()->value("servername").toString(), QStringLiteral("Germany - Frankfurt"));
        QCOMPARE(servers->currentItem().address, QStringLiteral("127.0.0.2"));
    }

    // The tray lists the favourites however they change: the starter ones of a first sign-in, a
    // heart, and after a sign-out and the next sign-in the ones kept.
    void trayFollowsTheFavourites()
    {
        StandInProcess api(StandInProcess::python(), { StandInProcess::supportFile("account_api.py") });
        QVERIFY2(api.start(), qPrintable(api.output()));
        // No favourites stored: the sign-in asks for the starter ones.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();

        QQmlApplicationEngine engine;
        CoreController::Hosts hosts;
        hosts.apiOrigin = api.origin();
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr, hosts);
        auto *client = engine.rootContext()->contextProperty("ApiClient").value<ApiClient *>();
        auto *servers = engine.rootContext()->contextProperty("ServerModel").value<ServerModel *>();
        auto *pages = engine.rootContext()->contextProperty("PageController").value<PageController *>();
        QVERIFY(client && servers && pages);
        // The favourites block of the tray, as the user reads it.
        const auto trayFavourites = [pages] {
            QStringList entries;
            bool inBlock = false;
            for (const QAction *action : pages->trayMenu()->actions()) {
                if (action->isSeparator() || (!action->data().toBool() && inBlock))
                    inBlock = false;
                if (inBlock)
                    entries << action->text();
                if (action->text() == QLatin1String("Favourites") && !action->isEnabled())
                    inBlock = true;
            }
            return entries;
        };
        // An unknown address gives an empty title, which the check after the starters are fetched
        // catches.
        const auto titleOf = [servers](const QString &address) {
            for (const ServerItem &item : servers->items()) {
                if (item.address == address)
                    return item.title;
            }
            return QString();
        };
        // What the main page does once it is made after the sign-in.
        const auto mainPageShown = [pages, &core] {
            pages->updateRecents(
                core.settings()->value("recentservers"), core.settings()->value("servername").toString());
        };

        QSignalSpy signedIn(client, &ApiClient::success);
        client->fetchData("demo@marlune.test", "demo-password");
        QVERIFY(signedIn.wait(10000));
        mainPageShown();
        // The favourites are stored asynchronously after the sign-in, hence the wait up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(core.settings()->contains("favouriteservers"), 10000);
        const QStringList starters { titleOf("127.0.0.3"), titleOf("127.0.0.5") };
        QVERIFY2(!starters.contains(QString()), "the stand-in's starter servers are not in its catalogue");
        QTRY_COMPARE(trayFavourites(), starters);

        // Listed in the catalogue's order, where this one comes after the starters.
        const QString heart = QStringLiteral("at-vie-02.vpn.marlune.test");
        servers->toggleFavourite(heart);
        QCOMPARE(trayFavourites(), starters + QStringList { titleOf(heart) });
        // Removing a starter must drop it from the list while the rest keep their order.
        servers->toggleFavourite("127.0.0.3");
        QCOMPARE(trayFavourites(), (QStringList { titleOf("127.0.0.5"), titleOf(heart) }));

        // The page controller and the settings store both sign out, as a real sign-out does.
        pages->logout();
        core.settings()->logout();
        QCOMPARE(trayFavourites(), QStringList());
        client->fetchData("demo@marlune.test", "demo-password");
        QVERIFY(signedIn.wait(10000));
        mainPageShown();
        // The next sign-in restores the kept favourites instead of asking for the starter ones
        // again.
        QCOMPARE(trayFavourites(), (QStringList { titleOf("127.0.0.5"), titleOf(heart) }));
    }

    // The state and the counters reach the traffic monitor as the worker reports them, and the
    // state the controller itself emits after an error ends the session too.
    void trafficFollowsTheConnection()
    {
        QQmlApplicationEngine engine;
        auto connection = QSharedPointer<VpnConnection>::create();
        CoreController core(connection, &engine, nullptr);
        auto *traffic = engine.rootContext()->contextProperty("Traffic").value<TrafficMonitor *>();
        QVERIFY(traffic);
        // The signals are emitted directly, as the worker would report a tunnel coming up and its
        // byte counters.
        emit connection->connectionStateChanged(Vpn::Connected);
        emit connection->trafficCounted(4096, 1024);
        QVERIFY(traffic->connected());
        QCOMPARE(traffic->sessionReceived(), 4096.0);
        QCOMPARE(traffic->sessionSent(), 1024.0);
        // Error must clear the session as Disconnected does: connected becomes false and the
        // samples are emptied.
        emit connection->connectionStateChanged(Vpn::Error);
        QVERIFY(!traffic->connected());
        QVERIFY(!traffic->hasSession());
    }

    // The tray's check, the prompt's analytics event and the quit for an install.
    void updaterIsWired()
    {
        QQmlApplicationEngine engine;
        CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr);
        auto *updater = engine.rootContext()->contextProperty("Updater").value<Updater *>();
        auto *pages = engine.rootContext()->contextProperty("PageController").value<PageController *>();
        auto *analytics = engine.rootContext()->contextProperty("Analytics").value<Analytics *>();
        QVERIFY(updater && pages && analytics);
        // LogCapture records the log messages that follow, so the wiring is checked through what
        // gets logged.
        LogCapture log;

        // Before the updater has started, a check from the tray can only log that it came too
        // early.
        emit pages->checkForUpdatesTriggered();
        QVERIFY2(log.contains("Update check asked for before the updater started"), "the tray's check went nowhere");

        emit updater->updatePromptShown("3.3.0", "3.4.0");
        const QJsonObject event = analytics->queue().last().toObject();
        QCOMPARE(event.value("event").toString(), QStringLiteral("update_prompt_shown"));
        QCOMPARE(event.value("properties").toObject(),
            (QJsonObject { { "from_version", "3.3.0" }, { "to_version", "3.4.0" } }));

        QSignalSpy closeApp(pages, &PageController::closeApp);
        emit updater->shutdownRequested();
        QVERIFY(log.contains("Quitting for an update"));
        // The quit must reach the pages exactly once.
        QCOMPARE(closeApp.count(), 1);
    }

private:
    // m_home is one home folder for the whole run, removed when the test object is destroyed.
    QTemporaryDir m_home;
};

QTEST_MAIN(TestCoreController)
#include "tst_corecontroller.moc"
