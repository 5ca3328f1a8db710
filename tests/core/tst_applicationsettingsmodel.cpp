// The settings store's values: its defaults, what a save and a start keep, the recent servers,
// a sign-out, the switch for starting at log-on and the theme.
#include "core/applicationsettingsmodel.h"
#include "core/platform/autostart.h"
#include "core/platform/dataprotection.h"
#include "settingsfixture.h"
#include "temporaryhome.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Device ids must be lowercase, hyphenated UUIDs without braces; both the first-start and the
// sign-out tests check against this pattern.
const QRegularExpression uuidPattern(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

} // namespace

class TestApplicationSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No session bus: the desktop scheme comes from the palette, which the tests control.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        QVERIFY(m_home.isValid());
        // The store is expected to report this four-part version as "3.3.0".
        QCoreApplication::setApplicationVersion("3.3.0.0");
        // The starting palette is kept so that init can undo setDesktopDark before every test.
        m_palette = QGuiApplication::palette();
    }

    // Runs before each test and data row, so every store starts from a cleared home and the
    // original palette.
    void init()
    {
        m_home.clear();
        QGuiApplication::setPalette(m_palette);
    }

    // With no settings file, the store logs the failed open, fills in defaults in memory and
    // writes them. The version and the favourites are not among the stored members, and no
    // autostart entry is created.
    void firstStartWritesDefaults()
    {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Failed to open JSON file: QDir\\(.*AppSettings.json"));
        ApplicationSettingsModel store;

        QCOMPARE(store.value("servername").toString(), QString());
        // Nothing starts it at log-on yet, and the switch says so.
        QCOMPARE(store.value("autostart"), QVariant(0));
        QCOMPARE(store.value("stealthconnection"), QVariant(1));
        QCOMPARE(store.value("blockonlinethreats"), QVariant(1));
        QCOMPARE(store.value("mainscreenglobe"), QVariant(1));
        QCOMPARE(store.value("theme"), QVariant(0));
        QCOMPARE(store.value("appversion").toString(), QString("3.3.0"));
        QVERIFY2(store.value("recentservers").toMap().isEmpty(), "a fresh store has recent servers");
        QVERIFY2(uuidPattern.match(store.value("deviceid").toString()).hasMatch(),
            qPrintable(store.value("deviceid").toString()));
        QVERIFY2(!store.contains("favouriteservers"), "a fresh store has favourites");

        const QJsonObject stored = storedSettings();
        QCOMPARE(stored.value("deviceid").toString(), store.value("deviceid").toString());
        // Values are stored as text, so the saved autostart member is the string "0".
        QCOMPARE(stored.value("autostart").toString(), QString("0"));
        QVERIFY2(!stored.contains("favouriteservers"), "the file holds favourites");
        QVERIFY2(!stored.contains("appversion"), "the file holds the version");
        QVERIFY2(!QFile::exists(platform::autostartEntryPath("Marlune")), "a fresh store wrote an autostart entry");
    }

    // Values written by one store are read by the next, though not always in the type given. true
    // comes back as 1, and blockonlinethreats set to 0 comes back as the text "0".
    void roundTrip()
    {
        {
            ApplicationSettingsModel store;
            QCOMPARE(store.value("blockonlinethreats"), QVariant(1));
            store.update("username", "alice");
            store.update("password", "hunter2");
            store.update("servername", "Oslo");
            store.update("autoconnect", 1);
            store.update("startminimized", true);
            store.update("stealthconnection", 0);
            store.update("blockonlinethreats", 0);
            store.update("language", "de");
            store.update("cryptoid", "c1");
            store.update("wgcryptoid", "w1");
            store.update("favouriteservers", QStringList { "10.0.0.1", "10.0.0.2" });
            // A key outside the stored set can be read in memory but is gone at the next start.
            store.update("unlisted", 7);
            QCOMPARE(store.value("unlisted"), QVariant(7));
            // Kept so that the second store can show the device id survives a restart unchanged.
            m_deviceId = store.value("deviceid").toString();
        }
        ApplicationSettingsModel store;
        QCOMPARE(store.value("username").toString(), QString("alice"));
        QCOMPARE(store.value("password").toString(), QString("hunter2"));
        QCOMPARE(store.value("servername").toString(), QString("Oslo"));
        QCOMPARE(store.value("autoconnect"), QVariant(1));
        QCOMPARE(store.value("startminimized"), QVariant(1));
        QCOMPARE(store.value("stealthconnection"), QVariant(0));
        QCOMPARE(store.value("blockonlinethreats"), QVariant(QString("0")));
        QCOMPARE(store.value("language").toString(), QString("de"));
        QCOMPARE(store.value("cryptoid").toString(), QString("c1"));
        QCOMPARE(store.value("wgcryptoid").toString(), QString("w1"));
        QCOMPARE(store.value("favouriteservers").toStringList(), QStringList({ "10.0.0.1", "10.0.0.2" }));
        // Setting servername also records that title among the recent servers.
        QCOMPARE(store.value("recentservers").toMap().keys(), QStringList { "Oslo" });
        QCOMPARE(store.value("deviceid").toString(), m_deviceId);
        QVERIFY2(!store.contains("unlisted"), "a key outside the list reached the file");
    }

    // Each row reads one key from a file holding only servername, deviceid and appversion. Missing
    // members read fixed fallbacks, the stored appversion "0.1" gives way to the build's own
    // version, and favouriteservers stays absent.
    void absentMembers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("autostart reads 0, not its default 1") << "autostart" << true << QVariant(0);
        QTest::newRow("autoconnect reads 0") << "autoconnect" << true << QVariant(0);
        QTest::newRow("stealthconnection reads 1") << "stealthconnection" << true << QVariant(1);
        QTest::newRow("mainscreenglobe reads 1") << "mainscreenglobe" << true << QVariant(1);
        QTest::newRow("blockonlinethreats reads empty text") << "blockonlinethreats" << true << QVariant(QString());
        QTest::newRow("language reads null text") << "language" << true << QVariant(QString());
        QTest::newRow("appversion is never read") << "appversion" << true << QVariant(QString("3.3.0"));
        QTest::newRow("favouriteservers stays absent") << "favouriteservers" << false << QVariant();
    }

    void absentMembers()
    {
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QVariant, expected);
        writeSettings({ { "servername", "Lima" }, { "deviceid", "d" }, { "appversion", "0.1" } });
        ApplicationSettingsModel store;
        QCOMPARE(store.contains(key), present);
        QCOMPARE(store.value(key), expected);
    }

    // A file without recentservers seeds them with the current servername, stamped with the time
    // of loading.
    void absentRecentsStartWithTheServer()
    {
        writeSettings({ { "servername", "Lima" } });
        const QDateTime before = QDateTime::currentDateTime();
        ApplicationSettingsModel store;
        const QVariantMap recents = store.value("recentservers").toMap();
        QCOMPARE(recents.keys(), QStringList { "Lima" });
        QVERIFY2(recents.value("Lima").toDateTime() >= before.addMSecs(-1), "the seeded time is not now");
    }

    // With no file, loadServerSettings returns an empty document; after a save, it returns the
    // same object. Once the data-protection key file is gone, the saved file can no longer be
    // decrypted, and the result is empty again.
    void serverSettings()
    {
        ApplicationSettingsModel store;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Failed to open JSON file: QDir\\(.*ServerSettings.json"));
        QVERIFY2(store.loadServerSettings().isEmpty(), "no file gave a document");

        const QJsonObject reply { { "username", "u" }, { "servers", QJsonArray { 1, 2 } } };
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Server config JSON data saved QDir\\("));
        QVERIFY(store.updateServerSettings(QJsonDocument(reply)));
        QCOMPARE(store.loadServerSettings().object(), reply);

        // Removing the key file alone is enough to make the next load fail to decrypt.
        QFile::remove(platform::dataProtectionKeyPath());
        QTest::ignoreMessage(QtDebugMsg, "Failed to decrypt server config.");
        QVERIFY2(store.loadServerSettings().isEmpty(), "a reply was read without its key");
    }

    // The sign-in's reply is the cached one at once and is held in memory: nothing writes it until
    // the main page has settled, or until the hold runs out without one. A quit writes it, a newer
    // reply or an update replaces it, and a sign-out leaves nothing, not even from a write under way.
    void heldLoginReply_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("kept"); // what the next start reads: "reply", "next", "update" or ""

        QTest::newRow("the main page settles") << "settle"
                                               << "reply";
        QTest::newRow("no main page comes") << "hold runs out"
                                            << "reply";
        QTest::newRow("a quit") << ""
                                << "reply";
        QTest::newRow("a quit without the event loop") << "flush"
                                                       << "reply";
        QTest::newRow("a newer reply") << "cache next"
                                       << "next";
        QTest::newRow("an update") << "update"
                                   << "update";
        QTest::newRow("a sign-out") << "sign out"
                                    << "";
        QTest::newRow("a sign-out while it is written") << "settle, sign out"
                                                        << "";
    }

    void heldLoginReply()
    {
        QFETCH(QString, step);
        QFETCH(QString, kept);

        // Big enough that its write takes a while on the worker.
        QJsonArray servers;
        for (int i = 0; i < 20000; ++i)
            servers.append(QJsonObject { { "title", QString("Server %1").arg(i) }, { "address", "a.example" } });
        const QHash<QString, QJsonObject> replies {
            { "reply", { { "username", "u" }, { "password", "p" }, { "servers", servers } } },
            { "next", { { "username", "next" } } },
            { "update", { { "username", "updated" } } },
        };
        // Every store in this test, including the one that reads the result, signs in the same
        // way, so rows differ only in the step taken.
        const auto signedInStore = [] {
            auto store = std::make_unique<ApplicationSettingsModel>();
            store->update("username", "demo@marlune.test");
            store->update("password", "demo-password");
            return store;
        };
        const QString file = dataFile("ServerSettings.json");

        {
            auto store = signedInStore();
            // cacheServerSettings signals synchronously with the reply and serves it from memory
            // at once, before any file exists.
            QSignalSpy changed(store.get(), &ApplicationSettingsModel::serverSettingsChanged);
            store->cacheServerSettings(replies["reply"]);
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.at(0).at(0).toJsonObject(), replies["reply"]);
            QCOMPARE(store->loadServerSettings().object(), replies["reply"]);
            QVERIFY2(!QFile::exists(file), "the reply was written before the main page settled");

            // settle writes on a worker, so the plain row waits up to 30 s for the file. "settle,
            // sign out" goes straight on to logout while that write may still be running.
            if (step.startsWith("settle")) {
                store->writeHeldServerSettings();
                if (step == "settle")
                    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(file), "the settled page did not write the reply", 30000);
            } else if (step == "hold runs out") {
                // A 50 ms hold that runs out with no settled page also writes the reply.
                store->setServerSettingsHoldMs(50);
                QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(file), "the held reply was never written", 30000);
            } else if (step == "flush") {
                // flushServerSettings writes before it returns, without the event loop, so the
                // file is checked at once.
                store->flushServerSettings();
                QVERIFY2(QFile::exists(file), "the quit did not write the held reply");
            } else if (step == "cache next") {
                store->cacheServerSettings(replies["next"]);
            } else if (step == "update") {
                QVERIFY(store->updateServerSettings(QJsonDocument(replies["update"])));
            }
            // logout must remove the file at once, including one that a pending write would
            // create.
            if (step.endsWith("sign out")) {
                store->logout();
                QVERIFY2(!QFile::exists(file), "the reply outlived the sign-out");
            }
        }
        // The store is destroyed at the end of the block. In the quit row, which takes no step,
        // that destruction is what writes the held reply.
        QCOMPARE(QFile::exists(file), !kept.isEmpty());
        // replies.value("") is an empty object, so after a sign-out the next start must read
        // nothing.
        QCOMPARE(signedInStore()->loadServerSettings().object(), replies.value(kept));
    }

    // Five recent titles are seeded with times. Each row selects a title and lists the titles
    // left, in QJsonObject's sorted key order.
    void recents_data()
    {
        QTest::addColumn<QJsonObject>("seeded");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("expected");
        const QJsonObject past { { "Alpha", "2024-03-02T10:00:00.000" }, { "Bravo", "2024-03-04T10:00:00.000" },
            { "Charlie", "2024-03-01T10:00:00.000" }, { "Delta", "2024-03-05T10:00:00.000" },
            { "Echo", "2024-03-03T10:00:00.000" } };
        QJsonObject future;
        for (const QString &title : past.keys())
            future.insert(title, "2999-01-01T00:00:00.000");
        // Charlie has the earliest time, so adding a sixth title drops Charlie.
        QTest::newRow("sixth title drops the one used longest ago")
            << past << "Foxtrot" << QStringList { "Alpha", "Bravo", "Delta", "Echo", "Foxtrot" };
        // With every seed at the same far-future time, none is earlier than another, and the first
        // title in key order, Alpha, is the one that goes.
        QTest::newRow("no earlier time drops the first title")
            << future << "Foxtrot" << QStringList { "Bravo", "Charlie", "Delta", "Echo", "Foxtrot" };
        // Re-selecting a listed title keeps all five and only refreshes that title's time.
        QTest::newRow("re-selecting only refreshes")
            << past << "Charlie" << QStringList { "Alpha", "Bravo", "Charlie", "Delta", "Echo" };
        // An empty title is stored as the servername but adds and drops nothing, though
        // recentsUpdated still fires once.
        QTest::newRow("empty title leaves them alone")
            << past << "" << QStringList { "Alpha", "Bravo", "Charlie", "Delta", "Echo" };
    }

    void recents()
    {
        QFETCH(QJsonObject, seeded);
        QFETCH(QString, selected);
        QFETCH(QStringList, expected);
        writeSettings({ { "servername", "Alpha" }, { "recentservers", seeded } });
        ApplicationSettingsModel store;
        QSignalSpy updated(&store, &ApplicationSettingsModel::recentsUpdated);
        const QDateTime before = QDateTime::currentDateTime();

        store.update("servername", selected);

        QCOMPARE(updated.count(), 1);
        QCOMPARE(store.value("servername").toString(), selected);
        const QVariantMap recents = store.value("recentservers").toMap();
        QCOMPARE(recents.keys(), expected);
        // Only the selected title may carry a time from this run. Refreshed means not before the
        // test began and not the far-future seed, and each kept seed fails one of those two.
        for (const QString &title : expected) {
            const QDateTime used = recents.value(title).toDateTime();
            const bool refreshed = used >= before.addMSecs(-1) && used.date().year() < 2999;
            QVERIFY2(refreshed == (title == selected), qPrintable(title + " at " + used.toString(Qt::ISODateWithMs)));
        }
        // The saved file must hold the same titles as memory.
        QCOMPARE(storedSettings().value("recentservers").toObject().keys(), expected);
    }

    // The rows cover favourites both kept and never present, and autostart both off and on, since
    // a sign-out must leave each as it was.
    void logout_data()
    {
        QTest::addColumn<bool>("withFavourites");
        QTest::addColumn<int>("autostart");
        QTest::newRow("with favourites, not started at log-on") << true << 0;
        QTest::newRow("never had favourites, started at log-on") << false << 1;
    }

    void logout()
    {
        QFETCH(bool, withFavourites);
        QFETCH(int, autostart);
        ApplicationSettingsModel store;
        store.update("username", "alice");
        store.update("password", "hunter2");
        store.update("servername", "Oslo");
        store.update("cryptoid", "c1");
        store.update("autoconnect", 1);
        store.update("adblocker", 1);
        store.update("autostart", autostart);
        store.update("theme", 2);
        store.update("language", "fr");
        store.update("mainscreenglobe", 0);
        if (withFavourites)
            store.update("favouriteservers", QStringList { "10.0.0.9" });
        const QString oldDeviceId = store.value("deviceid").toString();

        // The loggedOut handler reads the file, so the cleared values and the new device id must
        // already be saved when the signal fires.
        QJsonObject storedWhenSignalled;
        connect(&store, &ApplicationSettingsModel::loggedOut, this, [&] { storedWhenSignalled = storedSettings(); });
        store.logout();

        // Display choices survive a sign-out: the theme, the language, the globe switch and the
        // favourites.
        QCOMPARE(store.value("theme"), QVariant(2));
        QCOMPARE(store.value("language").toString(), QString("fr"));
        QCOMPARE(store.value("mainscreenglobe"), QVariant(0));
        QCOMPARE(store.contains("favouriteservers"), withFavourites);
        if (withFavourites)
            QCOMPARE(store.value("favouriteservers").toStringList(), QStringList { "10.0.0.9" });
        // Account values are emptied and the auto switches turned off.
        for (const char *key : { "username", "password", "servername", "cryptoid" })
            QVERIFY2(store.value(key).toString().isEmpty(), key);
        QCOMPARE(store.value("autoconnect"), QVariant(0));
        QCOMPARE(store.value("adblocker"), QVariant(0));
        // The user's choice of starting at log-on outlives the account, and the switch still says it.
        QCOMPARE(store.value("autostart"), QVariant(autostart));
        // Recent servers are cleared, and a new device id, still a UUID, replaces the old one.
        QVERIFY2(store.value("recentservers").toMap().isEmpty(), "recent servers survived");
        const QString newDeviceId = store.value("deviceid").toString();
        QVERIFY2(uuidPattern.match(newDeviceId).hasMatch() && newDeviceId != oldDeviceId, qPrintable(newDeviceId));

        QCOMPARE(storedWhenSignalled.value("deviceid").toString(), newDeviceId);
        QCOMPARE(storedWhenSignalled.value("username").toString(), QString());
        QCOMPARE(storedWhenSignalled.value("theme").toString(), QString("2"));
        QCOMPARE(storedWhenSignalled.contains("favouriteservers"), withFavourites);
        QCOMPARE(storedWhenSignalled.value("autostart").toString(), QString::number(autostart));
        // The autostart entry on disk remains exactly when autostart was on.
        QCOMPARE(QFile::exists(platform::autostartEntryPath("Marlune")), autostart == 1);
    }

    // What the file says of starting at log-on gives way to what the desktop will do.
    void autostartSwitchReadsTheDesktop_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("entry");
        QTest::newRow("on, and the entry is there") << "1" << true;
        QTest::newRow("on, but the entry was removed") << "1" << false;
        QTest::newRow("off, but an install put an entry there") << "0" << true;
        QTest::newRow("off, and no entry") << "0" << false;
    }

    // The first store creates the file. Its autostart text is then overwritten while the entry is
    // written or removed directly, so in two rows they disagree. The next store reports whether
    // the entry exists, rewrites the file to match, and leaves the entry as it found it.
    void autostartSwitchReadsTheDesktop()
    {
        QFETCH(QString, stored);
        QFETCH(bool, entry);
        {
            ApplicationSettingsModel store;
            store.update("autostart", stored.toInt());
        }
        QJsonObject settings = storedSettings();
        settings.insert("autostart", stored);
        writeSettings(settings);
        if (entry)
            QVERIFY(platform::writeAutostartEntry("Marlune", QCoreApplication::applicationFilePath()));
        else
            QVERIFY(platform::disableAutostartEntry("Marlune"));

        ApplicationSettingsModel store;
        QCOMPARE(store.value("autostart"), QVariant(entry ? 1 : 0));
        QCOMPARE(storedSettings().value("autostart").toString(), entry ? QString("1") : QString("0"));
        QCOMPARE(QFile::exists(platform::autostartEntryPath("Marlune")), entry);
    }

    // update writes an autostart entry whose Exec line quotes this executable's path, and
    // switching it off removes the entry.
    void autostartFollowsUpdate()
    {
        const QString entry = platform::autostartEntryPath("Marlune");
        ApplicationSettingsModel store;
        store.update("autostart", 1);
        QVERIFY2(readFile(entry).contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"),
            readFile(entry).constData());
        store.update("autostart", 0);
        QVERIFY2(!QFile::exists(entry), "the autostart entry stayed");
    }

    // Assigning properties from QML only saves the values: the autostart entry written by update
    // stays, and setting theme 2 emits no darkThemeChanged.
    void qmlAssignmentOnlySaves()
    {
        const QString entry = platform::autostartEntryPath("Marlune");
        ApplicationSettingsModel store;
        store.update("autostart", 1);
        QSignalSpy themeSpy(&store, &ApplicationSettingsModel::darkThemeChanged);

        QQmlEngine engine;
        engine.rootContext()->setContextProperty("ApplicationSettings", &store);
        QQmlComponent component(&engine);
        // Both assignments run in Component.onCompleted, so they are finished by the time create
        // returns.
        component.setData("import QtQml\nQtObject { Component.onCompleted: { ApplicationSettings.autostart = 0; "
                          "ApplicationSettings.theme = 2 } }",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        QCOMPARE(storedSettings().value("autostart").toString(), QString("0"));
        QCOMPARE(storedSettings().value("theme").toString(), QString("2"));
        QVERIFY2(QFile::exists(entry), "a QML assignment touched the autostart entry");
        QCOMPARE(themeSpy.count(), 0);
    }

    // With a dark desktop, theme 1 forces light, theme 2 forces dark and theme 0 follows the
    // desktop.
    void darkTheme_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light overrides a dark desktop") << 1 << false;
        QTest::newRow("dark") << 2 << true;
        QTest::newRow("follow a dark desktop") << 0 << true;
    }

    void darkTheme()
    {
        QFETCH(int, theme);
        QFETCH(bool, dark);
        setDesktopDark(true);
        ApplicationSettingsModel store;
        store.update("theme", theme);
        QCOMPARE(store.darkTheme(), dark);
    }

    // Under theme 1, a desktop change emits nothing. Switching to theme 0 emits because the result
    // turns dark, and a later desktop change to light emits again.
    void desktopSwitchWhileFollowing()
    {
        ApplicationSettingsModel store;
        store.update("theme", 1);
        QSignalSpy changed(&store, &ApplicationSettingsModel::darkThemeChanged);
        setDesktopDark(true);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!store.darkTheme());

        store.update("theme", 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(store.darkTheme());

        setDesktopDark(false);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!store.darkTheme());
    }

private:
    // Dark means a dark window colour under light text; the light case swaps the two colours.
    void setDesktopDark(bool dark)
    {
        QPalette palette = m_palette;
        palette.setColor(QPalette::Window, dark ? QColor(20, 20, 20) : QColor(240, 240, 240));
        palette.setColor(QPalette::WindowText, dark ? QColor(240, 240, 240) : QColor(20, 20, 20));
        QGuiApplication::setPalette(palette);
    }

    TemporaryHome m_home;
    // The application palette as it was at the start of the run.
    QPalette m_palette;
    // Device id carried from the first store to the second within roundTrip.
    QString m_deviceId;
};

QTEST_MAIN(TestApplicationSettingsModel)
#include "tst_applicationsettingsmodel.moc"
