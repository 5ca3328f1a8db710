/*
 * Tests the pure functions that read a breach report. parseReport turns a JSON object into an
 * optional BreachReport, and the tests check which inputs it rejects, which fields fall back to
 * defaults, and how numbers, outside texts and data-class lists are bounded. Other tests read the
 * parsed result through reportState, reportToMap, safeDescriptions, exposedDataClasses, findBreach
 * and the time helpers. The anonymous-namespace helpers build report objects from small parts, so
 * each data row changes one thing against a finished watch. Each data-driven test pairs a _data
 * slot that adds rows with a slot that fetches them, so column names and types must match in both.
 */
#include "breach/breachreport.h"
#include "breach/descriptionsanitizer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

// Registers the enum as a metatype, so QTest::addColumn<Breach::State> and QFETCH can carry it in
// the stateRules rows.
Q_DECLARE_METATYPE(Breach::State)

namespace {

// Parses literal test JSON into an object for parseReport.
QJsonObject json(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    // Q_ASSERT is compiled out of release builds. There, text that is not an object reaches the
    // next line, and QJsonDocument::object() gives an empty object.
    Q_ASSERT(document.isObject());
    return document.object();
}

// A report with the given watch and breaches; everything else as a real answer has it.
QJsonObject report(const QJsonObject &watch, const QJsonArray &breaches, bool eligible = true)
{
    // Email is fixed and eligible defaults to true, so a row only states the watch, the breaches
    // and, where it matters, eligibility.
    return QJsonObject { { "eligible", eligible }, { "email", "demo@marlune.test" }, { "watch", watch },
        { "breaches", breaches } };
}

// An omitted acknowledgedAt is still written, as an empty string. The state rows count such a
// breach as unreviewed (oneNew gives Found).
QJsonObject breach(const QString &name, const QString &acknowledgedAt = QString(), const QJsonArray &classes = {})
{
    return QJsonObject { { "name", name }, { "acknowledged_at", acknowledgedAt }, { "data_classes", classes } };
}

// The baseline watch: enabled, with a finished check and no pending flag. With no breaches it
// reads as Clean.
const QJsonObject finished { { "enabled", true }, { "status", "done" } };

} // namespace

class TestBreachReport : public QObject
{
    Q_OBJECT

private slots:
    void rejectsWhatIsNotAReport_data();
    void rejectsWhatIsNotAReport();
    void membersTakeTheirDefaults();
    void numbersAreWholeOrZero_data();
    void numbersAreWholeOrZero();
    void stateRules_data();
    void stateRules();
    void mapsForThePages();
    void outsideTextsAreBounded_data();
    void outsideTextsAreBounded();
    void dataClassesAreBounded();
    void descriptionsCleanedOnceAcrossReports_data();
    void descriptionsCleanedOnceAcrossReports();
    void descriptionCutAtALink();
    void exposureList_data();
    void exposureList();
    void sensitiveClassesAreExact();
    void lookupTakesTheFirstOfAName();
    void instantsAndDays_data();
    void instantsAndDays();
    void canCheckAtOnlyInTheFuture();
};

// Each row breaks one structural rule, and the whole report must then be rejected: eligible must
// be a JSON bool, watch an object, each breach an object with a string name, and each summary data
// class an object with a string class and a numeric n. The "one good, one broken" row shows that a
// bad entry is not skipped. Wrong-typed optional fields, by contrast, only fall back to defaults
// (see membersTakeTheirDefaults).
void TestBreachReport::rejectsWhatIsNotAReport_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no eligible") << QByteArray(R"({"watch": {}})");
    QTest::newRow("eligible as a string") << QByteArray(R"({"eligible": "true", "watch": {}})");
    QTest::newRow("no watch") << QByteArray(R"({"eligible": true})");
    QTest::newRow("watch as an array") << QByteArray(R"({"eligible": true, "watch": []})");
    QTest::newRow("breach without a name")
        << QByteArray(R"({"eligible": true, "watch": {}, "breaches": [{"title": "A"}]})");
    QTest::newRow("breach name as a number")
        << QByteArray(R"({"eligible": true, "watch": {}, "breaches": [{"name": 5}]})");
    QTest::newRow("breach that is not an object") << QByteArray(R"({"eligible": true, "watch": {}, "breaches": [1]})");
    QTest::newRow("one good, one broken breach")
        << QByteArray(R"({"eligible": true, "watch": {}, "breaches": [{"name": "A"}, "B"]})");
    // A string count rejects a summary class. The same string as a breach's pwn_count only reads
    // as 0 (see numbersAreWholeOrZero).
    QTest::newRow("class count as a string") << QByteArray(
        R"({"eligible": true, "watch": {}, "summary": {"data_classes": [{"class": "Names", "n": "3"}]}})");
    QTest::newRow("class without a name")
        << QByteArray(R"({"eligible": true, "watch": {}, "summary": {"data_classes": [{"n": 3}]}})");
    QTest::newRow("class entry that is not an object")
        << QByteArray(R"({"eligible": true, "watch": {}, "summary": {"data_classes": ["Names"]}})");
}

void TestBreachReport::rejectsWhatIsNotAReport()
{
    QFETCH(QByteArray, body);
    // The body doubles as the failure message, so a report that is wrongly accepted names its
    // input.
    QVERIFY2(!parseReport(QJsonDocument::fromJson(body).object()), body.constData());
}

void TestBreachReport::membersTakeTheirDefaults()
{
    // Optional fields of the wrong type take defaults instead of failing the report. Unknown keys,
    // such as "unknown key" and "extra", are ignored.
    const std::optional<BreachReport> parsed = parseReport(json(R"({
        "eligible": false, "email": 7, "watch": {"enabled": "yes", "pending": 1},
        "summary": "none",
        "breaches": [{"name": "Quill", "data_classes": ["Passwords", 3, "Names", null], "verified": "no",
                      "found_at": "2024-04-02T09:12:00Z", "unknown key": true}],
        "extra": {}
    })"));
    QVERIFY(parsed);
    QCOMPARE(parsed->eligible, false);
    QCOMPARE(parsed->email, QString());
    QCOMPARE(parsed->enabled, false);
    QCOMPARE(parsed->pending, false);
    // A missing status reads as "new", which the state rules turn into NotChecked.
    QCOMPARE(parsed->status, QStringLiteral("new"));
    QCOMPARE(parsed->total, 0);
    QVERIFY(parsed->dataClasses.isEmpty());
    QCOMPARE(parsed->breaches.size(), 1);
    const BreachRecord &quill = parsed->breaches.first();
    QCOMPARE(quill.title, QStringLiteral("Quill"));
    // Non-string entries (3 and null) are dropped from a breach's classes, and the remaining order
    // is kept.
    QCOMPARE(quill.dataClasses, QStringList({ "Passwords", "Names" }));
    // verified stays true unless it is a JSON bool, so "no" does not turn it off.
    QCOMPARE(quill.verified, true);
    QCOMPARE(quill.sensitive, false);
    QCOMPARE(quill.pwnCount, 0);
    QCOMPARE(quill.foundAt, QStringLiteral("2024-04-02T09:12:00Z"));
    QVERIFY(quill.acknowledgedAt.isEmpty());
}

// One number text goes both into summary.total (qint32) and into a breach's pwn_count (qint64).
// Fractions, strings and values outside 64 bits read as 0, and negatives are kept.
void TestBreachReport::numbersAreWholeOrZero_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<qint64>("pwnCount");
    QTest::addColumn<qint32>("total");
    QTest::newRow("whole") << QByteArray("2350411") << qint64(2350411) << qint32(2350411);
    QTest::newRow("fraction") << QByteArray("1.5") << qint64(0) << qint32(0);
    QTest::newRow("string") << QByteArray("\"7\"") << qint64(0) << qint32(0);
    // 4294967297 is 2^32 + 1. It fits pwn_count whole, while total keeps only the low 32 bits,
    // which hold 1.
    QTest::newRow("beyond 32 bits keeps the low word") << QByteArray("4294967297") << qint64(4294967297) << qint32(1);
    // 1e30 exceeds the qint64 range, so both fields fall back to 0 instead of saturating.
    QTest::newRow("beyond 64 bits") << QByteArray("1e30") << qint64(0) << qint32(0);
    QTest::newRow("negative") << QByteArray("-3") << qint64(-3) << qint32(-3);
}

void TestBreachReport::numbersAreWholeOrZero()
{
    QFETCH(QByteArray, count);
    QFETCH(qint64, pwnCount);
    QFETCH(qint32, total);
    // The count text is pasted in unquoted, so the "\"7\"" row yields a JSON string and "1.5" a
    // JSON double.
    const QByteArray body = R"({"eligible": true, "watch": {}, "summary": {"total": )" + count
        + R"(}, "breaches": [{"name": "A", "pwn_count": )" + count + "}]}";
    const std::optional<BreachReport> parsed = parseReport(QJsonDocument::fromJson(body).object());
    QVERIFY(parsed);
    QCOMPARE(parsed->breaches.first().pwnCount, pwnCount);
    QCOMPARE(parsed->total, total);
}

// The rows fix the precedence between states. Any breaches decide Found or AllReviewed even when
// the account is not eligible. Without breaches, ineligible wins even over pending. pending wins
// over a disabled watch (Checking), and a disabled watch wins over an unreviewed breach (Off). A
// missing status gives NotChecked, and status exactly "error" gives Failed even with a breach.
// Otherwise the result is Found if any breach lacks acknowledged_at, AllReviewed if all have one,
// and Clean with none. "Error" and "" do not match these statuses, so both give Clean.
void TestBreachReport::stateRules_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<Breach::State>("state");
    QTest::addColumn<QString>("word");

    const QJsonArray none;
    const QJsonArray oneNew { breach("A") };
    const QJsonArray allReviewed { breach("A", "2024-01-01T00:00:00Z"), breach("B", "2024-01-02T00:00:00Z") };
    // One reviewed and one unreviewed breach, so the list is Found whatever the eligibility.
    const QJsonArray mixed { breach("A", "2024-01-01T00:00:00Z"), breach("B") };

    // Each row also carries the word stateName must return for the state, so enum and name are
    // checked together.
    QTest::newRow("not eligible, no breaches") << report(finished, none, false) << Breach::Ineligible << "ineligible";
    QTest::newRow("not eligible, pending, no breaches")
        << report({ { "enabled", true }, { "pending", true } }, none, false) << Breach::Ineligible << "ineligible";
    QTest::newRow("not eligible with breaches, found") << report(finished, mixed, false) << Breach::Found << "found";
    QTest::newRow("not eligible with breaches, all reviewed")
        << report(finished, allReviewed, false) << Breach::AllReviewed << "allReviewed";
    QTest::newRow("pending while off") << report({ { "enabled", false }, { "pending", true } }, oneNew)
                                       << Breach::Checking << "checking";
    QTest::newRow("off") << report({ { "enabled", false }, { "status", "done" } }, oneNew) << Breach::Off << "off";
    QTest::newRow("no status is new") << report({ { "enabled", true } }, none) << Breach::NotChecked << "notChecked";
    QTest::newRow("error") << report({ { "enabled", true }, { "status", "error" } }, oneNew) << Breach::Failed
                           << "failed";
    QTest::newRow("Error is not error") << report({ { "enabled", true }, { "status", "Error" } }, none) << Breach::Clean
                                        << "clean";
    QTest::newRow("empty status, no breaches")
        << report({ { "enabled", true }, { "status", "" } }, none) << Breach::Clean << "clean";
    QTest::newRow("one unreviewed") << report(finished, oneNew) << Breach::Found << "found";
    QTest::newRow("every breach reviewed") << report(finished, allReviewed) << Breach::AllReviewed << "allReviewed";
}

void TestBreachReport::stateRules()
{
    QFETCH(QJsonObject, reply);
    QFETCH(Breach::State, state);
    QFETCH(QString, word);
    const std::optional<BreachReport> parsed = parseReport(reply);
    QVERIFY(parsed);
    QCOMPARE(reportState(*parsed), state);
    QCOMPARE(stateName(reportState(*parsed)), word);
}

// reportToMap builds the maps the pages bind to. The watch map gets seven entries, pending
// included even when absent. Summary classes are renamed from class/n to name/count. Each breach
// map gets fifteen entries, among them the derived isReviewed, moreDataClasses and
// descriptionShortened.
void TestBreachReport::mapsForThePages()
{
    const std::optional<BreachReport> parsed = parseReport(json(R"({
        "eligible": true, "email": "demo@marlune.test",
        "watch": {"enabled": true, "email_alerts": true, "status": "done", "checked_at": "2026-12-15T10:00:00Z",
                  "can_check_at": "2026-12-15T11:00:00Z"},
        "summary": {"total": 2, "unreviewed": 5, "data_classes": [{"class": "Names", "n": 2}]},
        "breaches": [{"name": "A", "pwn_count": 9007199254740993, "acknowledged_at": "2026-01-01T00:00:00Z",
                      "description": "<img src=\"https://t.example/p.gif\">Leak"},
                     {"name": "B"}]
    })"));
    QVERIFY(parsed);
    // safeDescriptions supplies the sanitised text for each breach. In the map, the img tag in A's
    // description is gone and only "Leak" is left.
    const QVariantMap map = reportToMap(*parsed, safeDescriptions(*parsed));
    // QVariantMap keys come sorted, so this fixes both the set of keys and their order.
    QCOMPARE(map.keys(), QStringList({ "breaches", "eligible", "email", "summary", "watch" }));
    const QVariantMap watch = map["watch"].toMap();
    QCOMPARE(watch.size(), 7);
    QCOMPARE(watch["can_check_at"].toString(), QStringLiteral("2026-12-15T11:00:00Z"));
    QCOMPARE(watch["pending"].toBool(), false);
    const QVariantMap summary = map["summary"].toMap();
    QCOMPARE(summary["unreviewed"].toInt(), 5);
    QCOMPARE(summary["data_classes"].toList().first().toMap(), (QVariantMap { { "name", "Names" }, { "count", 2 } }));

    const QVariantList breaches = map["breaches"].toList();
    QCOMPARE(breaches.size(), 2);
    const QVariantMap first = breaches.first().toMap();
    QCOMPARE(first.size(), 15);
    QCOMPARE(first["isReviewed"].toBool(), true);
    QCOMPARE(first["moreDataClasses"].toInt(), 0);
    QCOMPARE(first["descriptionShortened"].toBool(), false);
    QCOMPARE(breaches.last().toMap()["isReviewed"].toBool(), false);
    // 9007199254740993 is 2^53 + 1. In the map the count travels as a double, not as an integer
    // type.
    QCOMPARE(first["pwn_count"].typeId(), QMetaType::Double);
    QCOMPARE(first["description"].toString(), QStringLiteral("Leak"));
    // Summary counts are the server's; the count of breaches to review is the list's own.
    QCOMPARE(unreviewedBreaches(*parsed), 1);
}

namespace {

// A report whose one field holds value; the fields of a breach go in its only breach.
QJsonObject reportWithField(const QString &field, const QString &value)
{
    QJsonObject watch = finished;
    QJsonObject breachObject { { "name", "Hostile" }, { "title", "T" } };
    QJsonObject top { { "eligible", true }, { "email", "demo@marlune.test" } };
    QJsonArray summaryClasses;
    // Routes the value by field: email at the top level, the three watch times into the watch, a
    // summary class entry, the breach's only data class, or any other breach key. The breach keeps
    // the name "Hostile" except in "title from name".
    if (field == "email")
        top["email"] = value;
    else if (field == "checked_at" || field == "next_check" || field == "can_check_at")
        watch[field] = value;
    else if (field == "summary class")
        summaryClasses.append(QJsonObject { { "class", value }, { "n", 1 } });
    else if (field == "data class")
        breachObject["data_classes"] = QJsonArray { value };
    else if (field == "title from name") {
        breachObject.remove("title");
        breachObject["name"] = value;
    } else
        breachObject[field] = value;
    top["watch"] = watch;
    // summary is always written, with an empty class list for fields outside it, so the same
    // report shape serves every row.
    top["summary"] = QJsonObject { { "data_classes", summaryClasses } };
    top["breaches"] = QJsonArray { breachObject };
    return top;
}

// Maps each field key to the parsed member where its bounded text ends up. Both title rows read
// breach.title, and value(0) yields an empty text when a list is empty.
QString shownField(const BreachReport &report, const QString &field)
{
    const BreachRecord &breach = report.breaches.first();
    const QHash<QString, QString> texts {
        { "email", report.email },
        { "checked_at", report.lastCheck },
        { "next_check", report.nextCheck },
        { "can_check_at", report.canCheckAt },
        { "summary class", report.dataClasses.value(0).name },
        { "data class", breach.dataClasses.value(0) },
        { "title", breach.title },
        { "title from name", breach.title },
        { "domain", breach.domain },
        { "breach_date", breach.breachDate },
        { "found_at", breach.foundAt },
        { "acknowledged_at", breach.acknowledgedAt },
        { "description", breach.description },
    };
    return texts.value(field);
}

} // namespace

void TestBreachReport::outsideTextsAreBounded_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<qsizetype>("limit");

    // megabyte is 1048576. Adding 524288 two-unit characters after "x" gives 1048577 UTF-16 units,
    // each pair starting at an odd index.
    constexpr qsizetype megabyte = 1 << 20;
    // After one "x" every pair starts at an odd place, so an even limit falls inside a pair.
    const QString pairs = QStringLiteral("x") + QString::fromUtf8("\U0001F600").repeated(megabyte / 2);
    const struct
    {
        const char *field;
        qsizetype limit;
    } fields[] = {
        { "description", Breach::descriptionLimit },
        { "title", Breach::titleLimit },
        { "title from name", Breach::titleLimit },
        { "domain", Breach::titleLimit },
        { "email", Breach::emailLimit },
        { "data class", Breach::dataClassLimit },
        { "summary class", Breach::dataClassLimit },
        { "breach_date", Breach::dateLimit },
        { "found_at", Breach::dateLimit },
        { "acknowledged_at", Breach::dateLimit },
        { "checked_at", Breach::dateLimit },
        { "next_check", Breach::dateLimit },
        { "can_check_at", Breach::dateLimit },
    };
    // Every outside text field gets the pairs text, and its limit comes from the constant for its
    // kind (description, title, email, data class or date).
    for (const auto &field : fields)
        QTest::addRow("%s, 1 MB of surrogate pairs", field.field) << field.field << pairs << field.limit;
    // The description has extra rows aimed at the sanitiser: each & grows when escaped, and "<a
    // href=\"" is 9 units, repeated 116508 times. "leak " is 5 units, repeated 209715 times, a
    // plain text that must still be cut.
    QTest::newRow("description, 1 MB of ampersands")
        << "description" << QString(megabyte, QLatin1Char('&')) << Breach::descriptionLimit;
    QTest::newRow("description, 1 MB of link openings")
        << "description" << QStringLiteral("<a href=\"").repeated(megabyte / 9) << Breach::descriptionLimit;
    QTest::newRow("description, 1 MB of words")
        << "description" << QStringLiteral("leak ").repeated(megabyte / 5) << Breach::descriptionLimit;
}

void TestBreachReport::outsideTextsAreBounded()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(qsizetype, limit);

    const std::optional<BreachReport> parsed = parseReport(reportWithField(field, value));
    QVERIFY(parsed);
    const QString shown = shownField(*parsed, field);
    // With the ellipsis counted, the shown text is within one unit of the limit either way. This
    // leaves room for the cut to step back rather than split a surrogate pair.
    QVERIFY2(shown.size() <= limit + 1, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.size() >= limit - 1);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.isValidUtf16());
    // The text before the ellipsis must be an unaltered prefix of the input, so nothing is
    // rewritten before the cut.
    QVERIFY(value.startsWith(shown.chopped(1)));
    // 7 is the length of "Hostile". Only the "title from name" row puts the huge value into the
    // name, and there the name keeps all of it.
    QCOMPARE(parsed->breaches.first().name.size(), field == "title from name" ? value.size() : 7);

    // The page shows the sanitised description: a cut inside a tag or an entity leaves it safe text.
    const QString safe = safeDescriptions(*parsed).first();
    if (field == "description") {
        // Escaping can grow the text, so the bound is five times the cut length, as for & growing
        // to the five characters of &amp;. The regular expression allows only & starting one of
        // the four entities listed.
        QVERIFY(safe.size() <= 5 * (limit + 1));
        QVERIFY(!safe.contains(QLatin1String("<a")));
        QVERIFY(!safe.contains(QRegularExpression(QStringLiteral("&(?!amp;|lt;|gt;|quot;)"))));
    }
}

// A report read again brings the same descriptions, mostly where they were: each keeps the clean
// text of the earlier report, wherever it stood there, and only a new one goes through the sanitiser.
void TestBreachReport::descriptionsCleanedOnceAcrossReports_data()
{
    // Each row lists the breach names of the later report, to set against an earlier report with
    // a, b and c.
    QTest::addColumn<QStringList>("later");
    QTest::newRow("the same order") << QStringList { "a", "b", "c" };
    QTest::newRow("another order") << QStringList { "c", "a", "b" };
    QTest::newRow("one new in the middle") << QStringList { "a", "new", "c" };
    QTest::newRow("one fewer") << QStringList { "b", "c" };
    QTest::newRow("more than before") << QStringList { "a", "b", "c", "new" };
    QTest::newRow("none") << QStringList {};
}

void TestBreachReport::descriptionsCleanedOnceAcrossReports()
{
    QFETCH(QStringList, later);
    // Each description embeds its key in markup, so every name has its own text. The dereference
    // relies on these reports always parsing.
    const auto reportOf = [](const QStringList &keys) {
        QJsonArray breaches;
        for (const QString &key : keys) {
            QJsonObject entry = breach(key);
            entry.insert("description", QStringLiteral("<b>%1</b> & <a href=\"https://%1.test\">more</a>").arg(key));
            breaches.append(entry);
        }
        return *parseReport(report(finished, breaches));
    };
    const BreachReport earlier = reportOf({ "a", "b", "c" });
    const QStringList earlierSafe = safeDescriptions(earlier);
    const BreachReport next = reportOf(later);

    // The earlier report and its safe texts are passed so that a description seen before can be
    // reused instead of sanitised again.
    const QStringList safe = safeDescriptions(next, &earlier, earlierSafe);
    QCOMPARE(safe.size(), later.size());
    for (qsizetype i = 0; i < later.size(); ++i) {
        // Reused or not, each result equals a fresh sanitisation of the later report's own
        // description, so reuse never changes output.
        QCOMPARE(safe.at(i), sanitizeDescription(next.breaches.at(i).description));
        // indexOf gives -1 for "new". earlierSafe.value(-1) is then an empty string, whose data
        // cannot be a fresh non-empty text's, so the comparison must be false.
        const qsizetype before = QStringList({ "a", "b", "c" }).indexOf(later.at(i));
        // Kept from the earlier report, the text is that report's own, not a second one made alike.
        QCOMPARE(safe.at(i).constData() == earlierSafe.value(before).constData(), before >= 0);
    }
}

// Each data class is a chip on a page: a breach naming thousands keeps the first few dozen and how
// many more it named.
void TestBreachReport::dataClassesAreBounded()
{
    // The report has 2000 string classes in one breach and in the summary, with a number inserted
    // at index 3 and a null appended. Because these are dropped, "Class 3" still comes fourth and
    // the kept list runs from Class 0 to Class dataClassesKept-1.
    QJsonArray classes;
    QJsonArray summaryClasses;
    for (int i = 0; i < 2000; ++i) {
        classes.append(QStringLiteral("Class %1").arg(i));
        summaryClasses.append(QJsonObject { { "class", QStringLiteral("Class %1").arg(i) }, { "n", 1 } });
    }
    // What is not a text is no data class, before the bound or after it.
    classes.insert(3, 7);
    classes.append(QJsonValue::Null);
    QJsonObject many = report(finished, { breach("Many", {}, classes), breach("Few", {}, { "Names" }) });
    many["summary"] = QJsonObject { { "data_classes", summaryClasses } };

    const std::optional<BreachReport> parsed = parseReport(many);
    QVERIFY(parsed);
    const BreachRecord &first = parsed->breaches.first();
    QCOMPARE(first.dataClasses.size(), Breach::dataClassesKept);
    QCOMPARE(first.dataClasses.first(), QStringLiteral("Class 0"));
    QCOMPARE(first.dataClasses.last(), QStringLiteral("Class %1").arg(Breach::dataClassesKept - 1));
    // Only string classes past the bound are counted, so the dropped number and null do not change
    // 2000 - dataClassesKept.
    QCOMPARE(first.moreDataClasses, 2000 - Breach::dataClassesKept);
    QCOMPARE(breachToMap(first, {})["moreDataClasses"].toInt(), 2000 - Breach::dataClassesKept);
    QCOMPARE(parsed->breaches.last().moreDataClasses, 0);
    // The summary's class list is cut to the same bound as a breach's.
    QCOMPARE(parsed->dataClasses.size(), Breach::dataClassesKept);

    // Past the bound the summary's classes are still read: a malformed one rejects the report.
    summaryClasses.append(QJsonObject { { "class", "Late" }, { "n", "1" } });
    many["summary"] = QJsonObject { { "data_classes", summaryClasses } };
    // A string n at index 2000, beyond the kept classes, still rejects the whole report.
    QVERIFY(!parseReport(many));
}

// A description cut where a link opens leaves the link out whole, and the page is told it was cut.
void TestBreachReport::descriptionCutAtALink()
{
    // The description has descriptionLimit - 10 x's, then a link much longer than ten units, so
    // the limit falls inside the link.
    const QString link = QString::fromUtf8(R"html(<a href="https://q.example/notice">the notice</a>)html");
    const QString text = QString(Breach::descriptionLimit - 10, QLatin1Char('x')) + link;
    QJsonObject cut = breach("Cut");
    cut["description"] = text;
    QJsonObject whole = breach("Whole");
    whole["description"] = link;
    const std::optional<BreachReport> parsed = parseReport(report(finished, { cut, whole }));
    QVERIFY(parsed);
    // The cut steps back to before the link's opening, so none of its markup is kept, and the
    // ellipsis marks the cut.
    QCOMPARE(parsed->breaches.first().description, text.left(Breach::descriptionLimit - 10) + QChar(0x2026));
    QVERIFY(parsed->breaches.first().descriptionShortened);
    QCOMPARE(breachToMap(parsed->breaches.first(), {})["descriptionShortened"].toBool(), true);
    // The same link alone fits within the limit, so it is kept unchanged and not marked shortened.
    QCOMPARE(parsed->breaches.last().description, link);
    QVERIFY(!parsed->breaches.last().descriptionShortened);
}

// Rows fix how the exposure list is built. With summary classes, the server's order and counts are
// kept even when they differ from the breaches. Otherwise each occurrence is counted, a class
// twice in one breach included, and the list is ordered by count, highest first, then by name with
// case-sensitive comparison. Uppercase sorts first, so "Names" precedes "ages". At most six
// entries remain: of G down to A, G is the one cut.
void TestBreachReport::exposureList_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("counts");

    QJsonObject summarised = report(finished, { breach("A", {}, { "Passwords" }) });
    summarised["summary"] = QJsonObject { { "data_classes",
        QJsonArray { QJsonObject { { "class", "Names" }, { "n", 1 } },
            QJsonObject { { "class", "Passwords" }, { "n", 9 } } } } };
    QTest::newRow("summary order kept") << summarised << QStringList({ "Names", "Passwords" }) << QList<int>({ 1, 9 });

    QTest::newRow("counted over the breaches")
        << report(finished,
               { breach("A", {}, { "Passwords", "Email addresses" }), breach("B", {}, { "Email addresses", "Names" }) })
        << QStringList({ "Email addresses", "Names", "Passwords" }) << QList<int>({ 2, 1, 1 });
    QTest::newRow("a class twice in one breach counts twice")
        << report(finished, { breach("A", {}, { "Names", "Names" }), breach("B", {}, { "Ages" }) })
        << QStringList({ "Names", "Ages" }) << QList<int>({ 2, 1 });
    QTest::newRow("case-sensitive name order") << report(finished, { breach("A", {}, { "names", "Names", "ages" }) })
                                               << QStringList({ "Names", "ages", "names" }) << QList<int>({ 1, 1, 1 });
    QTest::newRow("at most six") << report(finished, { breach("A", {}, { "G", "F", "E", "D", "C", "B", "A" }) })
                                 << QStringList({ "A", "B", "C", "D", "E", "F" }) << QList<int>({ 1, 1, 1, 1, 1, 1 });
    QTest::newRow("no breaches") << report(finished, {}) << QStringList() << QList<int>();
}

void TestBreachReport::exposureList()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, counts);
    // Dereferencing parseReport relies on every row being a valid report.
    const QVariantList exposed = exposedDataClasses(*parseReport(reply));
    QStringList gotNames;
    QList<int> gotCounts;
    for (const QVariant &entry : exposed) {
        const QVariantMap map = entry.toMap();
        gotNames << map["name"].toString();
        gotCounts << map["count"].toInt();
        // label repeats the name in every row, and each entry's sensitive flag must agree with
        // isSensitiveDataClass.
        QCOMPARE(map["label"].toString(), map["name"].toString());
        QCOMPARE(map["sensitive"].toBool(), isSensitiveDataClass(map["name"].toString()));
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotCounts, counts);
}

// Sensitivity is exact string membership in a set of twelve. A different case, a trailing space or
// a longer name containing "passwords" all miss.
void TestBreachReport::sensitiveClassesAreExact()
{
    QCOMPARE(sensitiveDataClasses().size(), 12);
    QVERIFY(isSensitiveDataClass("Passwords"));
    QVERIFY(isSensitiveDataClass("Credit card CVV"));
    QVERIFY(!isSensitiveDataClass("passwords"));
    QVERIFY(!isSensitiveDataClass("Passwords "));
    QVERIFY(!isSensitiveDataClass("Historical passwords"));
}

// Two breaches share the name "Twin". The lookup returns the first in list order and matches the
// name case-sensitively.
void TestBreachReport::lookupTakesTheFirstOfAName()
{
    QJsonObject first = breach("Twin");
    first["title"] = "First";
    QJsonObject second = breach("Twin");
    second["title"] = "Second";
    const std::optional<BreachReport> parsed = parseReport(report(finished, { first, second }));
    QVERIFY(parsed);
    QCOMPARE(findBreach(*parsed, "Twin")->title, QStringLiteral("First"));
    QVERIFY(!findBreach(*parsed, "twin"));
}

// Rows cover whole seconds, milliseconds and a numeric offset, all compared in UTC. Empty and free
// text give an invalid QDateTime.
void TestBreachReport::instantsAndDays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("instant");
    const QDateTime ten(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
    QTest::newRow("whole seconds, UTC") << "2026-12-15T10:00:00Z" << ten;
    QTest::newRow("milliseconds, UTC") << "2026-12-15T10:00:00.123Z" << ten.addMSecs(123);
    // 11:00 at +01:00 is 10:00 UTC, the same instant as the first row.
    QTest::newRow("offset") << "2026-12-15T11:00:00+01:00" << ten;
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("not a time") << "yesterday" << QDateTime();
}

void TestBreachReport::instantsAndDays()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, instant);
    const QDateTime parsed = parseInstant(text);
    QCOMPARE(parsed.isValid(), instant.isValid());
    // Compared only when valid, after toUTC, so the offset row meets the UTC value.
    if (instant.isValid())
        QCOMPARE(parsed.toUTC(), instant);

    // parseDay needs a zero-padded year-month-day. Unpadded month and day, or an empty text, give
    // an invalid date.
    QCOMPARE(parseDay("2024-05-01"), QDate(2024, 5, 1));
    QVERIFY(!parseDay("2024-5-1").isValid());
    QVERIFY(!parseDay("").isValid());
}

// reportCanCheckAt returns can_check_at only while it is still strictly ahead of the given now.
// One second before eleven gives eleven, and at eleven exactly the result is invalid. Text that
// does not parse also gives an invalid value.
void TestBreachReport::canCheckAtOnlyInTheFuture()
{
    BreachReport held;
    held.canCheckAt = QStringLiteral("2026-12-15T11:00:00Z");
    const QDateTime eleven(QDate(2026, 12, 15), QTime(11, 0), Qt::UTC);
    QCOMPARE(reportCanCheckAt(held, eleven.addSecs(-1)), eleven);
    QVERIFY(!reportCanCheckAt(held, eleven).isValid());
    held.canCheckAt = QStringLiteral("soon");
    QVERIFY(!reportCanCheckAt(held, eleven.addSecs(-1)).isValid());
}

// Builds main on QCoreApplication, with no GUI. The moc include supplies the meta-object for the
// Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestBreachReport)
#include "tst_breachreport.moc"
