#include "analyticsfixture.h"

// Events and user properties: the user id and its digest, the properties, the start-up events and
// the event catalogue.
class TestAnalyticsEvents : public QObject, private AnalyticsFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startEventsServer(); }
    void init() { prepare(); }
    void cleanup() { release(); }

    // Names that differ only in case and surrounding whitespace share one id; a name of only
    // spaces, or no name, gives no id at all.
    void userId_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("userId");

        QTest::newRow("plain") << "alice@example.com" << aliceDigest;
        QTest::newRow("capitals and surrounding spaces") << "  Alice@Example.COM\t" << aliceDigest;
        QTest::newRow("non-ASCII letters as UTF-8")
            << QString::fromUtf8("J\u00dcRGEN ") << "19b720a911fced55aecd96bf4ddcada1c69be5a96dc523d5be336b8efbde3109";
        QTest::newRow("only spaces") << "   " << QString();
        QTest::newRow("nobody signed in") << QString() << QString();
    }

    // The name is stored before construction, so hasUserId reflects the stored username; setUserId
    // with the same name must then give the same id. For example, with "   " neither event has a
    // user_id key.
    void userId()
    {
        QFETCH(QString, storedName);
        QFETCH(QString, userId);

        m_settings->update("username", storedName);
        auto analytics = makeAnalytics();
        QCOMPARE(analytics->hasUserId(), !userId.isEmpty());
        analytics->track("sign_out_pressed");
        analytics->setUserId(storedName);
        analytics->track("sign_out_pressed");
        for (const QJsonValue &event : analytics->queue()) {
            const QJsonObject object = event.toObject();
            QCOMPARE(object.contains("user_id"), !userId.isEmpty());
            QCOMPARE(object.value("user_id").toString(), userId);
        }
    }

    // Queues three events, signed in, signed out and signed in again with a different case and
    // spaces, then sends them in one request.
    void onlyTheDigestLeaves()
    {
        m_settings->update("username", "Alice@Example.com");
        auto analytics = makeAnalytics();
        analytics->track("sign_out_pressed");
        analytics->clearUser();
        analytics->track("sign_out_pressed");
        analytics->setUserId(" alice@EXAMPLE.com");
        analytics->track("sign_out_pressed");
        analytics->flushIfIdle();
        // The post is asynchronous, so QTRY_COMPARE polls until one request arrives or its default
        // timeout passes.
        QTRY_COMPARE(eventRequests().size(), 1);

        const QString body = eventRequests().at(0).toObject().value("body").toString();
        // Checks the raw body, so the name must not appear anywhere, in any case.
        QVERIFY2(!body.contains("alice", Qt::CaseInsensitive), "the user name left the machine");
        // A copy: a range over a member of a temporary list would read freed memory.
        const QJsonArray batch = batches().at(0);
        QStringList ids;
        for (const QJsonValue &event : batch)
            ids << event.toObject().value("user_id").toString();
        // The cleared middle event has no user_id, which reads as an empty string.
        QCOMPARE(ids, (QStringList { aliceDigest, QString(), aliceDigest }));
    }

    // The two calls merge, and the later favorites_count wins; the merged properties ride on the
    // first tracked event only.
    void userPropertiesTravelOnce()
    {
        auto analytics = makeAnalytics();
        analytics->setUserProperties({ { "logged_in", true }, { "favorites_count", 1 } });
        analytics->setUserProperties({ { "favorites_count", 2 } });
        analytics->track("sign_out_pressed");
        analytics->track("sign_out_pressed");
        const QJsonArray events = analytics->queue();
        QCOMPARE(events.at(0).toObject().value("user_properties").toObject(),
            (QJsonObject { { "logged_in", true }, { "favorites_count", 2 } }));
        QVERIFY2(!events.at(1).toObject().contains("user_properties"), "user properties were sent twice");

        // The expected warning must be registered before the call that emits it.
        QTest::ignoreMessage(QtWarningMsg, "Analytics: user properties not in the catalogue: favourites");
        analytics->setUserProperties({ { "favourites", 3 } });
    }

    // stealthconnection 1 gives protocol amneziawg with stealth true, and 0 gives wireguard.
    // autoconnect gives always_on. A theme of 1 gives light and 2 gives dark. favorites_count
    // counts favouriteservers, which is 0 when the setting is absent.
    void userPropertyValues_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QVariantMap>("expected");

        QTest::newRow("stealth, light theme, two favourites")
            << QVariantMap { { "stealthconnection", 1 }, { "autoconnect", 0 }, { "theme", 1 },
                   { "favouriteservers", QStringList { "a.example", "b.example" } } }
            << QVariantMap { { "protocol", "amneziawg" }, { "stealth", true }, { "always_on", false },
                   { "theme", "light" }, { "theme_shown", "light" }, { "favorites_count", 2 } };
        QTest::newRow("wireguard, auto connect, dark theme, no favourites")
            << QVariantMap { { "stealthconnection", 0 }, { "autoconnect", 1 }, { "theme", 2 } }
            << QVariantMap { { "protocol", "wireguard" }, { "stealth", false }, { "always_on", true },
                   { "theme", "dark" }, { "theme_shown", "dark" }, { "favorites_count", 0 } };
    }

    void userPropertyValues()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QVariantMap, expected);

        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            m_settings->update(it.key(), it.value());
        auto analytics = makeAnalytics();
        // Passing true makes logged_in true, and app_version is added as well, so both are put
        // into the expected map.
        analytics->updateUserProperties(true);
        analytics->track("sign_out_pressed");
        const QJsonObject properties = analytics->queue().at(0).toObject().value("user_properties").toObject();
        expected.insert("logged_in", true);
        expected.insert("app_version", "3.3.0");
        QCOMPARE(properties, QJsonObject::fromVariantMap(expected));
    }

    // The theme is set to 1 before Analytics exists and to 2 after it does. The first event must
    // then carry only the two theme properties, and no others.
    void themeChangeSendsThemeProperties()
    {
        m_settings->update("theme", 1);
        auto analytics = makeAnalytics();
        QSignalSpy darkThemeChanged(m_settings.data(), &ApplicationSettingsModel::darkThemeChanged);
        m_settings->update("theme", 2);
        QCOMPARE(darkThemeChanged.count(), 1);
        analytics->track("sign_out_pressed");
        QCOMPARE(analytics->queue().at(0).toObject().value("user_properties").toObject(),
            (QJsonObject { { "theme", "dark" }, { "theme_shown", "dark" } }));
    }

    // A row gives the saved state (empty means no file), whether a ServerSettings.json exists, the
    // stored name, the expected event names and the expected first_open value.
    void startupEvents_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("cachedLogin");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("firstOpen");

        const auto state = [](const char *version, bool sent) {
            return QJsonDocument(
                QJsonObject { { "events", QJsonArray() }, { "last_version", version }, { "first_open_sent", sent } })
                .toJson(QJsonDocument::Compact);
        };
        // No state file and no cached login: this is the only row where first_open is true.
        QTest::newRow("first start") << QByteArray() << false << QString() << QStringList { "app_opened" } << true;
        // No state file, but a server settings file is present, so the start counts as a reinstall
        // and first_open is false.
        QTest::newRow("reinstall with a cached login")
            << QByteArray() << true << "alice@example.com" << QStringList { "app_opened" } << false;
        // A last_version of 3.2.0 queues update_installed before app_opened.
        QTest::newRow("update from 3.2.0") << state("3.2.0", true) << false << "alice@example.com"
                                           << QStringList { "update_installed", "app_opened" } << false;
        QTest::newRow("later start") << state("3.3.0", true) << false << QString() << QStringList { "app_opened" }
                                     << false;
    }

    void startupEvents()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, cachedLogin);
        QFETCH(QString, storedName);
        QFETCH(QStringList, events);
        QFETCH(bool, firstOpen);

        if (!state.isEmpty())
            writeState(state);
        if (cachedLogin) {
            // The file is left empty; only its presence sets this row apart.
            QFile reply(dataFolder() + "/ServerSettings.json");
            QVERIFY(reply.open(QIODevice::WriteOnly));
        }
        m_settings->update("username", storedName);

        auto analytics = makeAnalytics();
        // hasUserId is true only when a name is stored, so logged_in follows storedName.
        analytics->updateUserProperties(analytics->hasUserId());
        analytics->recordStartup();

        const QJsonArray queued = analytics->queue();
        QCOMPARE(eventNames(queued), events);
        const QJsonObject first = queued.at(0).toObject();
        // The first event carries all eight user properties, whichever row runs.
        QCOMPARE(first.value("user_properties").toObject().keys().size(), 8);
        QCOMPARE(first.value("user_properties").toObject().value("logged_in").toBool(), !storedName.isEmpty());
        if (events.size() == 2)
            QCOMPARE(first.value("properties").toObject(),
                (QJsonObject { { "from_version", "3.2.0" }, { "to_version", "3.3.0" } }));
        // The last event is always app_opened, and its only property is first_open.
        QCOMPARE(
            queued.last().toObject().value("properties").toObject(), (QJsonObject { { "first_open", firstOpen } }));

        // recordStartup also writes the state file: last_version becomes 3.3.0, first_open_sent
        // becomes true, and the saved events equal the queue.
        const QJsonObject saved = readState();
        QCOMPARE(saved.value("last_version").toString(), QStringLiteral("3.3.0"));
        QCOMPARE(saved.value("first_open_sent").toBool(), true);
        QCOMPARE(saved.value("events").toArray(), queued);
    }

    // Times are in milliseconds, and a return counts after 1800000 of them. The absence is timed
    // from its first non-active state, so in the third row Suspended at 1000000 does not restart
    // it. In the fourth row, the second absence lasts 2800000 - 1000001 = 1799999, which is one
    // short, so no event is queued.
    void returnAfterLongAbsence_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<int>("opened");

        QTest::newRow("30 minutes away") << QList<int> { Qt::ApplicationInactive, Qt::ApplicationActive }
                                         << QList<int> { 0, 1800000 } << 1;
        QTest::newRow("a millisecond short")
            << QList<int> { Qt::ApplicationHidden, Qt::ApplicationActive } << QList<int> { 0, 1799999 } << 0;
        QTest::newRow("the first moment of absence counts")
            << QList<int> { Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive }
            << QList<int> { 0, 1000000, 1800000 } << 1;
        QTest::newRow("each absence counts on its own") << QList<int> { Qt::ApplicationInactive, Qt::ApplicationActive,
            Qt::ApplicationInactive, Qt::ApplicationActive }
                                                        << QList<int> { 0, 1000000, 1000001, 2800000 } << 0;
        QTest::newRow("active without an absence")
            << QList<int> { Qt::ApplicationActive } << QList<int> { 5000000 } << 0;
    }

    void returnAfterLongAbsence()
    {
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, times);
        QFETCH(int, opened);

        auto analytics = makeAnalytics();
        qint64 now = 0;
        // The lambda captures now by reference, so setting now before each state change moves the
        // clock exactly.
        analytics->setClock([&now] { return now; });
        for (int i = 0; i < states.size(); ++i) {
            now = times.at(i);
            analytics->onApplicationStateChanged(Qt::ApplicationState(states.at(i)));
        }
        const QJsonArray events = analytics->queue();
        QCOMPARE(events.size(), opened);
        if (opened)
            QCOMPARE(events.at(0).toObject().value("properties").toObject(), (QJsonObject { { "first_open", false } }));
    }

    // Names outside the catalogue still get queued, but they raise a warning that names them.
    void catalogue_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("warning");

        QTest::newRow("a listed event with all its properties")
            << "connection_fail"
            << QVariantMap { { "protocol", "wireguard" }, { "stealth", false }, { "server", "a.example" },
                   { "reason", "timeout" }, { "duration_ms", 30000 }, { "error_message", "Timed out (305)" } }
            << QString();
        QTest::newRow("a listed event without properties") << "sign_out_pressed" << QVariantMap() << QString();
        QTest::newRow("an event not listed")
            << "app_crashed" << QVariantMap() << "Analytics: event not in the catalogue: app_crashed";
        // Only the key not listed for login_failed, method, appears in the warning; reason is
        // accepted.
        QTest::newRow("a property of another event")
            << "login_failed" << QVariantMap { { "method", "auto" }, { "reason", "network" } }
            << "Analytics: properties not in the catalogue of login_failed - method";
    }

    void catalogue()
    {
        QFETCH(QString, event);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, warning);

        // Without an expected warning, any warning matching "catalogue" fails the test; otherwise
        // the exact warning must appear.
        if (warning.isEmpty())
            QTest::failOnWarning(QRegularExpression("catalogue"));
        else
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        auto analytics = makeAnalytics();
        analytics->track(event, properties);
        // The event is queued even when it triggers a warning.
        QCOMPARE(eventNames(analytics->queue()), QStringList { event });
    }

    void languageTag_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tag");
        // The C locale maps to "en"; other locales give language and territory joined by a hyphen.
        QTest::newRow("C locale") << QLocale::c() << "en";
        QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << "de-CH";
        QTest::newRow("European Portuguese") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt-PT";
    }

    void languageTag()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, tag);
        QCOMPARE(AnalyticsEvent::languageTag(locale), tag);
    }

    // An empty deviceid still gives a device_id key, holding an empty string, along with a
    // warning.
    void noDeviceId()
    {
        m_settings->update("deviceid", QString());
        auto analytics = makeAnalytics();
        QTest::ignoreMessage(QtWarningMsg, "Analytics: no device id in the settings");
        analytics->track("sign_out_pressed");
        const QJsonObject event = analytics->queue().at(0).toObject();
        QVERIFY(event.contains("device_id"));
        QCOMPARE(event.value("device_id").toString(), QString());
    }
};

QTEST_MAIN(TestAnalyticsEvents)
#include "tst_analytics_events.moc"
