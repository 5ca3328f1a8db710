/*
 * Exercises the analytics queue against a local events server. Most tests build a fresh instance
 * with makeAnalytics, often after seedState has saved numbered events (e0, e1, …). They drive it
 * through track, flushIfIdle, send or flush. Then they check what the server recorded
 * (eventRequests, batches, batchSizes) against the instance's queue, in-flight count, back-off and
 * the state file read back through readState. The server is started once for the whole run, while
 * prepare and release bracket every test function and data row.
 */
#include "analyticsfixture.h"

// The queue and its transport: batches, answers, back-off, the state file and the flush at quit.
class TestAnalyticsTransport : public QObject, private AnalyticsFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startEventsServer(); }
    // Qt Test calls init before and cleanup after every test function and each of its data rows,
    // so prepare and release run around every single case.
    void init() { prepare(); }
    void cleanup() { release(); }

    // Three events tracked in one go reach the server as one POST whose compact body holds only an
    // events array. The first event carries all twelve fields, and the other two, one given an
    // empty map and one given no map, carry no properties member.
    void batchEnvelopeAndHeaders()
    {
        auto analytics = makeAnalytics();
        // before and after bracket the track calls, so the event's time field, in epoch
        // milliseconds, must fall between them.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        analytics->track("connect_button_pressed", { { "source", "button" } });
        analytics->track("sign_out_pressed", {});
        analytics->track("sign_out_pressed");
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        analytics->flushIfIdle();
        // QTRY_COMPARE keeps running the event loop while it polls, which lets the request started
        // by flushIfIdle actually go out.
        QTRY_COMPARE(eventRequests().size(), 1);

        const QJsonObject request = eventRequests().at(0).toObject();
        QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
        const QJsonObject headers = request.value("headers").toObject();
        QCOMPARE(headers.value("content-type").toString(), QStringLiteral("application/json"));
        QCOMPARE(headers.value("x-marlune-version").toString(), QStringLiteral("3.3.0"));
        QCOMPARE(headers.value("x-marlune-channel").toString(), QStringLiteral("windows_direct"));
        QCOMPARE(headers.value("x-marlune-platform").toString(), QStringLiteral("windows"));

        const QByteArray body = request.value("body").toString().toUtf8();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        // Serializing the parsed body compactly must give back the same bytes, which rules out any
        // indentation or spacing in what was sent.
        QVERIFY2(document.toJson(QJsonDocument::Compact) == body, "the body is not compact JSON");
        QCOMPARE(document.object().keys(), QStringList { "events" });

        const QJsonArray events = document.object().value("events").toArray();
        QCOMPARE(
            eventNames(events), (QStringList { "connect_button_pressed", "sign_out_pressed", "sign_out_pressed" }));
        const QJsonObject first = events.at(0).toObject();
        QStringList expectedKeys { "event", "properties", "device_id", "time", "insert_id", "platform", "os_name",
            "os_version", "app_version", "language", "channel", "form_factor" };
        // QJsonObject::keys returns its keys sorted, so the expected list is sorted to compare the
        // two as sets.
        expectedKeys.sort();
        QCOMPARE(first.keys(), expectedKeys);
        QCOMPARE(first.value("properties").toObject(), (QJsonObject { { "source", "button" } }));
        // device_id is the deviceid value from the shared settings object, and it must not be
        // empty.
        QCOMPARE(first.value("device_id").toString(), m_settings->value("deviceid").toString());
        QVERIFY(!first.value("device_id").toString().isEmpty());
        const qint64 time = qint64(first.value("time").toDouble());
        QVERIFY2(time >= before && time <= after, "the event time is not the time of tracking");
        // insert_id must be lowercase, hyphenated and without braces, and it must differ between
        // events even when they share a name.
        static const QRegularExpression uuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
        QVERIFY2(uuid.match(first.value("insert_id").toString()).hasMatch(), "insert_id is not a bare UUID");
        QVERIFY(first.value("insert_id") != events.at(1).toObject().value("insert_id"));
        QCOMPARE(first.value("platform").toString(), QStringLiteral("windows"));
        QCOMPARE(first.value("os_name").toString(), QSysInfo::productType());
        QCOMPARE(first.value("os_version").toString(), QSysInfo::productVersion());
        QCOMPARE(first.value("app_version").toString(), QStringLiteral("3.3.0"));
        QCOMPARE(first.value("language").toString(), AnalyticsEvent::languageTag(QLocale::system()));
        QCOMPARE(first.value("channel").toString(), QStringLiteral("windows_direct"));
        QCOMPARE(first.value("form_factor").toString(), QStringLiteral("desktop"));
        // Both the empty map and the omitted map leave the properties member out entirely.
        for (int i : { 1, 2 })
            QVERIFY2(!events.at(i).toObject().contains("properties"), "an event without properties carries them");

        // Once the server accepts the batch, the queue empties and the state file still exists,
        // holding an empty events array.
        QTRY_VERIFY(analytics->queue().isEmpty());
        QCOMPARE(readState().value("events").toArray(), QJsonArray());
    }

    // 250 saved events leave in order as 100, 100 and 50. The second batch starts at e100, the
    // third ends at e249, and a clean run leaves no back-off.
    void batchesOfAHundred()
    {
        seedState(250);
        auto analytics = makeAnalytics();
        analytics->flushIfIdle();
        QTRY_COMPARE(batchSizes(), (QList<int> { 100, 100, 50 }));
        const QList<QJsonArray> sent = batches();
        QCOMPARE(eventNames(sent.at(1)).first(), QStringLiteral("e100"));
        QCOMPARE(eventNames(sent.at(2)).last(), QStringLiteral("e249"));
        QTRY_VERIFY(analytics->queue().isEmpty());
        QCOMPARE(analytics->backOffSeconds(), 0);
    }

    // Each row seeds queued events and answers the requests in order with replies. It lists the
    // size and first event of every batch the server should see, plus a warning pattern the run
    // must print (empty for none).
    void answers_data()
    {
        QTest::addColumn<int>("queued");
        QTest::addColumn<QJsonArray>("replies");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QStringList>("firstEvents");
        QTest::addColumn<QString>("warning");

        // 150 queued: a batch of 100 gets 413, then 50 gets 413, then 25 is accepted. The limit
        // returns to 100, so e25 to e124 go next and e125 to e149 last.
        QTest::newRow("413 halves the batch until it fits, a 200 restores 100")
            << 150
            << QJsonArray { QJsonObject { { "status", 413 } }, QJsonObject { { "status", 413 } },
                   QJsonObject { { "status", 200 } } }
            << QList<int> { 100, 50, 25, 100, 25 } << QStringList { "e0", "e0", "e0", "e25", "e125" } << QString();
        // Thirty events go as one batch. A 413 halves that 30 to 15, rather than halving the limit
        // of 100 to 50.
        QTest::newRow("413 halves the batch that was sent, not the limit")
            << 30 << QJsonArray { QJsonObject { { "status", 413 } }, QJsonObject { { "status", 200 } } }
            << QList<int> { 30, 15, 15 } << QStringList { "e0", "e0", "e15" } << QString();
        // A single event cannot be split further, so a 413 drops it with a warning and nothing is
        // resent.
        QTest::newRow("413 on one event drops it")
            << 1 << QJsonArray { QJsonObject { { "status", 413 } } } << QList<int> { 1 } << QStringList { "e0" }
            << "Analytics: one event over the size limit, dropped";
        // The refused batch of 100 is dropped, and the remaining 50, starting at e100, go straight
        // away without any back-off.
        QTest::newRow("400 drops the batch and sends the next at once")
            << 150 << QJsonArray { QJsonObject { { "status", 400 } }, QJsonObject { { "status", 200 } } }
            << QList<int> { 100, 50 } << QStringList { "e0", "e100" }
            << "Analytics: request refused with 400 .*, batch of 100 dropped";
        // A 200 whose body lists dropped events still counts as delivered. The list is only
        // logged, printed here as a QJsonArray.
        QTest::newRow("events the endpoint dropped are logged")
            << 3
            << QJsonArray { QJsonObject {
                   { "status", 200 }, { "body", QJsonObject { { "dropped", QJsonArray { "e1" } } } } } }
            << QList<int> { 3 } << QStringList { "e0" } << "Analytics: the Worker dropped QJsonArray\\(\\[\"e1\"\\]\\)";
    }

    // Whatever the answers, each row ends with the queue and state file empty, nothing in flight
    // and the batch limit back at 100.
    void answers()
    {
        QFETCH(int, queued);
        QFETCH(QJsonArray, replies);
        QFETCH(QList<int>, sizes);
        QFETCH(QStringList, firstEvents);
        QFETCH(QString, warning);

        seedState(queued);
        setAnswers(replies);
        // The warning is matched as a regular expression, which is why the data escapes the
        // parentheses in the dropped-events line.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        auto analytics = makeAnalytics();
        analytics->flushIfIdle();
        QTRY_COMPARE(batchSizes(), sizes);
        QStringList firsts;
        for (const QJsonArray &batch : batches())
            firsts << eventNames(batch).first();
        QCOMPARE(firsts, firstEvents);
        QTRY_VERIFY(analytics->queue().isEmpty());
        QCOMPARE(analytics->inFlightCount(), 0);
        QCOMPARE(analytics->batchLimit(), 100);
        QCOMPARE(readState().value("events").toArray(), QJsonArray());
    }

    void failuresBackOff_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("no answer") << QJsonObject { { "action", "close" } };
        QTest::newRow("503") << QJsonObject { { "status", 503 } };
        QTest::newRow("429 without Retry-After") << QJsonObject { { "status", 429 } };
    }

    // The same failure, repeated over six sends, must grow the back-off as 60, 120, 240, 480, 900,
    // 900. Each step doubles the last, and 960 is cut to the 900 cap.
    void failuresBackOff()
    {
        QFETCH(QJsonObject, answer);
        QVERIFY(m_server->setScenario(answer));
        seedState(3);
        auto analytics = makeAnalytics();

        const QList<int> expected { 60, 120, 240, 480, 900, 900 };
        for (int i = 0; i < expected.size(); ++i) {
            if (i == 0) {
                analytics->flushIfIdle();
            } else {
                // While the retry timer runs the idle flush keeps quiet; the timer's own send goes.
                analytics->flushIfIdle();
                QCOMPARE(analytics->inFlightCount(), 0);
                analytics->send();
            }
            // send marks all three queued events in flight at once, before any answer arrives.
            QCOMPARE(analytics->inFlightCount(), 3);
            QTRY_VERIFY(analytics->retryPending());
            // The back-off is held in seconds and the retry timer in milliseconds, so a back-off
            // of 60 means an interval of 60000.
            QCOMPARE(analytics->backOffSeconds(), expected.at(i));
            QCOMPARE(analytics->retryInterval(), expected.at(i) * 1000);
            // Failed events stay queued, and in the state file, until a send succeeds.
            QCOMPARE(analytics->queue().size(), 3);
        }
        QCOMPARE(eventNames(readState().value("events").toArray()), (QStringList { "e0", "e1", "e2" }));
    }

    // A positive whole number of seconds in Retry-After sets the first wait. The next failure
    // without the header doubles that wait, capped at 900 s.
    void retryAfter_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("nextDelay");

        QTest::newRow("503 asks for 120 s") << 503 << "120" << 120 << 240;
        QTest::newRow("429 asks for 7 s") << 429 << "7" << 7 << 14;
        // Zero, a negative count or a date text are all ignored, so the default 60 s applies and
        // the next failure gives 120.
        QTest::newRow("zero is no advice") << 503 << "0" << 60 << 120;
        QTest::newRow("negative is no advice") << 503 << "-30" << 60 << 120;
        QTest::newRow("an HTTP date is no advice") << 503 << "Wed, 21 Oct 2026 07:28:00 GMT" << 60 << 120;
        // 31536000 s is cut to 86400 s. The following failure gives 900, because doubling 86400
        // still runs into the 900 cap.
        QTest::newRow("a year is cut to a day") << 429 << "31536000" << 86400 << 900;
        // 2147484 s is 2147484000 ms, just over the 2147483647 an int holds; it must still be cut
        // to a day rather than wrap around.
        QTest::newRow("more milliseconds than an int holds") << 503 << "2147484" << 86400 << 900;
        // A count too long for any 64-bit integer is treated as too large, not as unreadable, so
        // it also gives a day rather than 60 s.
        QTest::newRow("beyond 64 bits") << 503 << "999999999999999999999999" << 86400 << 900;
    }

    void retryAfter()
    {
        QFETCH(int, status);
        QFETCH(QString, header);
        QFETCH(int, delay);
        QFETCH(int, nextDelay);

        // The scenario sets both the status and the Retry-After text that the server answers with.
        QVERIFY(m_server->setScenario({ { "status", status }, { "retry_after", header } }));
        seedState(1);
        auto analytics = makeAnalytics();
        analytics->flushIfIdle();
        QTRY_VERIFY(analytics->retryPending());
        QCOMPARE(analytics->backOffSeconds(), delay);
        QCOMPARE(analytics->retryInterval(), delay * 1000);

        // Without the header the next failure doubles what the server asked for, up to 15 minutes.
        QVERIFY(m_server->setScenario({ { "retry_after", QJsonValue::Null } }));
        analytics->send();
        QTRY_COMPARE(analytics->backOffSeconds(), nextDelay);
        QCOMPARE(analytics->retryInterval(), nextDelay * 1000);
    }

    // A 503 followed by a 200: setSecondLength(1) is what lets the 60 s back-off run out within
    // QTRY's wait. The retry sends exactly the batch that failed, insert ids included, and then
    // clears the back-off.
    void retryDeliversTheKeptEvents()
    {
        setAnswers({ QJsonObject { { "status", 503 } }, QJsonObject { { "status", 200 } } });
        seedState(3);
        auto analytics = makeAnalytics();
        analytics->setSecondLength(1);
        analytics->flushIfIdle();
        QTRY_VERIFY(analytics->queue().isEmpty());
        const QList<QJsonArray> sent = batches();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0), sent.at(1));
        QCOMPARE(analytics->backOffSeconds(), 0);
    }

    // Events are written to the state file as they are queued, so a second instance built on the
    // same files starts with the same queue.
    void queueSurvivesRestart()
    {
        QJsonArray queued;
        // A umask of 022 alone would leave group and others able to read the file, so the mode
        // check shows the file is restricted explicitly. The old mask is put back before any
        // check, so a failing comparison cannot leave the process running with it.
        const mode_t previousMask = ::umask(022);
        {
            // The inner scope destroys the first instance before the state file is read.
            auto analytics = makeAnalytics();
            analytics->recordStartup();
            analytics->track("sign_out_pressed");
            queued = analytics->queue();
        }
        ::umask(previousMask);
        QCOMPARE(eventNames(readState().value("events").toArray()), (QStringList { "app_opened", "sign_out_pressed" }));
        // ReadUser and WriteUser depend on who runs the test, so they are masked out; what remains
        // must be exactly owner read and owner write.
        QCOMPARE(QFile::permissions(statePath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        auto analytics = makeAnalytics();
        QCOMPARE(analytics->queue(), queued);
        // The second startup appends its own app_opened event, whose properties mark first_open as
        // false.
        analytics->recordStartup();
        const QJsonArray events = analytics->queue();
        QCOMPARE(eventNames(events), (QStringList { "app_opened", "sign_out_pressed", "app_opened" }));
        QCOMPARE(events.at(2).toObject().value("properties").toObject().value("first_open"), QJsonValue(false));

        analytics->flushIfIdle();
        QTRY_VERIFY(analytics->queue().isEmpty());
        // All three events leave together as one batch, in queue order.
        QCOMPARE(batches().value(0), events);
    }

    // Text that does not parse, or a top-level array, counts as unreadable: it logs a warning and
    // starts with an empty queue. An object without events, or with entries that are not objects,
    // loads quietly and keeps only the object entries.
    void loadState_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("unreadable");

        QTest::newRow("not JSON") << QByteArray("{\"events\": [") << QStringList() << true;
        QTest::newRow("an array") << QByteArray("[{\"event\":\"e0\"}]") << QStringList() << true;
        QTest::newRow("no events member") << QByteArray("{\"last_version\":\"3.3.0\"}") << QStringList() << false;
        QTest::newRow("entries that are not events")
            << QByteArray("{\"events\":[1,{\"event\":\"e0\"},\"x\",null,{\"event\":\"e1\"}]}")
            << QStringList { "e0", "e1" } << false;
    }

    void loadState()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, events);
        QFETCH(bool, unreadable);

        QDir().mkpath(dataFolder());
        writeState(content);
        if (unreadable)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("^Analytics state unreadable, starting over: \".*analytics.json\"$"));
        auto analytics = makeAnalytics();
        QCOMPARE(eventNames(analytics->queue()), events);
    }

    // 520 saved events exceed the 500 cap, so loading drops the oldest 20 and the queue starts at
    // e20.
    void loadKeepsTheNewest500()
    {
        seedState(520);
        auto analytics = makeAnalytics();
        QCOMPARE(analytics->queue().size(), 500);
        QCOMPARE(eventNames(analytics->queue()).first(), QStringLiteral("e20"));
    }

    // With the server hanging, e0 to e99 stay in flight. The 501st event evicts the oldest event
    // not in flight, e100, so the names jump from e99 to e101, and the state file is rewritten at
    // once to match.
    void capSparesTheBatchInFlight()
    {
        QVERIFY(m_server->setScenario({ { "action", "hang" } }));
        seedState(500);
        auto analytics = makeAnalytics();
        analytics->flushIfIdle();
        QTRY_COMPARE(eventRequests().size(), 1);
        QCOMPARE(analytics->inFlightCount(), 100);

        analytics->track("sign_out_pressed");
        const QStringList names = eventNames(analytics->queue());
        QCOMPARE(names.size(), 500);
        QCOMPARE(names.at(99), QStringLiteral("e99"));
        QCOMPARE(names.at(100), QStringLiteral("e101"));
        QCOMPARE(names.last(), QStringLiteral("sign_out_pressed"));
        QCOMPARE(eventNames(readState().value("events").toArray()), names);
    }

    // Nineteen waiting events are held back for the flush tick. The twentieth starts a send right
    // inside track, with all twenty in flight.
    void twentyWaitingEventsSend()
    {
        auto analytics = makeAnalytics();
        for (int i = 0; i < 19; ++i)
            analytics->track("sign_out_pressed");
        QVERIFY2(analytics->inFlightCount() == 0, "19 waiting events were sent before the flush tick");
        analytics->track("sign_out_pressed");
        QCOMPARE(analytics->inFlightCount(), 20);
        QTRY_COMPARE(batchSizes(), QList<int> { 20 });
    }

    // A lone event is sent by the periodic flush tick, which setSecondLength(1) brings within
    // QTRY's wait.
    void flushTickSendsWhatWaits()
    {
        auto analytics = makeAnalytics();
        analytics->setSecondLength(1);
        analytics->track("sign_out_pressed");
        QTRY_COMPARE(batchSizes(), QList<int> { 1 });
    }

    // A directory sitting at the state path makes every save fail. The failure is only a warning,
    // and the event stays queued in memory.
    void unwritableStateFileOnlyLogs()
    {
        QDir().mkpath(statePath());
        auto analytics = makeAnalytics();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Analytics state not saved: "));
        analytics->track("sign_out_pressed");
        QCOMPARE(analytics->queue().size(), 1);
    }

    // flush(limit) must return within about its limit. With a 503 back-off pending, it still makes
    // one attempt, which succeeds and empties the queue. Against a hanging server it gives up,
    // leaving all five events queued and saved.
    void flushAtQuit_data()
    {
        QTest::addColumn<QJsonArray>("replies");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("left");

        QTest::newRow("a back-off pending still tries once")
            << QJsonArray { QJsonObject { { "status", 503 } }, QJsonObject { { "status", 200 } } } << 2000 << 2 << 0;
        QTest::newRow("a hanging endpoint is given up")
            << QJsonArray { QJsonObject { { "action", "hang" } } } << 300 << 1 << 5;
    }

    void flushAtQuit()
    {
        QFETCH(QJsonArray, replies);
        QFETCH(int, limit);
        QFETCH(int, requests);
        QFETCH(int, left);

        setAnswers(replies);
        seedState(5);
        auto analytics = makeAnalytics();
        // Only the back-off row sends first, to receive its 503 and have a 60 s retry pending
        // before the quit.
        if (requests > 1) {
            analytics->flushIfIdle();
            QTRY_VERIFY(analytics->retryPending());
            QCOMPARE(analytics->retryInterval(), 60000);
        }

        QElapsedTimer clock;
        clock.start();
        analytics->flush(limit);
        const qint64 elapsed = clock.elapsed();
        // A hung request would otherwise hold the quit for its 20 s transfer time-out.
        QVERIFY2(elapsed < limit + 1000, qPrintable(QStringLiteral("flush took %1 ms").arg(elapsed)));

        // Whether the events were delivered or abandoned, nothing is left in flight after flush,
        // and the state file matches the queue.
        QCOMPARE(analytics->inFlightCount(), 0);
        QCOMPARE(analytics->queue().size(), left);
        QCOMPARE(readState().value("events").toArray().size(), left);
        QTRY_COMPARE(eventRequests().size(), requests);
    }

    // With an empty queue, flush sends nothing and does not create the state file.
    void flushWithNothingQueuedReturnsAtOnce()
    {
        auto analytics = makeAnalytics();
        analytics->flush(2000);
        QCOMPARE(analytics->inFlightCount(), 0);
        QVERIFY(!QFile::exists(statePath()));
    }

    // An empty origin stands for a build without analytics and is not refused. A remote plain-http
    // or a non-http origin is refused with a warning. Either way analytics is off.
    void refusedOriginSendsNothing_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no origin: a build without analytics") << QString() << false;
        QTest::newRow("plain http to a remote host") << "http://events.example.com" << true;
        QTest::newRow("another scheme") << "ftp://127.0.0.1" << true;
    }

    void refusedOriginSendsNothing()
    {
        QFETCH(QString, origin);
        QFETCH(bool, refused);

        seedState(3);
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Analytics: events origin refused: " + origin));
        QTest::ignoreMessage(QtInfoMsg, "Analytics off in this build; events are logged, not sent");
        Analytics analytics(m_settings, nullptr, QUrl(origin));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Analytics \\(not sent\\): sign_out_pressed"));
        analytics.track("sign_out_pressed");
        analytics.recordStartup();
        analytics.flush(2000);
        QCOMPARE(analytics.inFlightCount(), 0);
        // With analytics off, tracked events are only logged. Neither they nor the startup event
        // reach the state file, which still holds just the three seeded events.
        QCOMPARE(eventNames(readState().value("events").toArray()), (QStringList { "e0", "e1", "e2" }));
        QCOMPARE(eventRequests().size(), 0);
    }
};

QTEST_MAIN(TestAnalyticsTransport)
#include "tst_analytics_transport.moc"
