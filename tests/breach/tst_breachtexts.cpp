/*
 * Checks BreachTexts, which turns a parsed BreachReport and raw values into the strings and colour
 * roles the pages show, and the data-class catalogue beside it. reportOf parses JSON text through
 * parseReport. GermanTranslator answers a few keys so that plural forms and capitals can be seen
 * under a translation. init and cleanup reset the default locale to US English, so a test that
 * changes it leaves no trace. main sets TZ to UTC before the application starts, and m_now fixes
 * the instant the relative texts count from, so expected texts can be built from UTC values.
 */
#include "breach/breachdataclasses.h"
#include "breach/breachtexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <ctime>

namespace {

// Parses JSON text into a report through parseReport; Q_ASSERT stops a debug build when
// parseReport gives none.
BreachReport reportOf(const char *text)
{
    const std::optional<BreachReport> parsed = parseReport(QJsonDocument::fromJson(QByteArray(text)).object());
    Q_ASSERT(parsed);
    return *parsed;
}

// A German catalogue of a few texts, with the plural forms of "one" and "other".
class GermanTranslator : public QTranslator
{
public:
    // Reports itself as not empty, as it loads no file.
    bool isEmpty() const override { return false; }
    // Looks up context and source joined by a bar, ignoring the disambiguation; n picks the form,
    // one for 1 and other for any other count. Every other key gets a null string, and Qt then
    // falls back to the source text.
    QString translate(const char *context, const char *source, const char *, int n) const override
    {
        const QByteArray key = QByteArray(context) + '|' + source;
        if (key == "BreachDataClass|Passwords")
            return QStringLiteral("Passwörter");
        // The translation keeps %n, which Qt replaces with the count after translating.
        if (key == "BreachTexts|Found in %n breach(es)")
            return n == 1 ? QStringLiteral("In %n Datenleck gefunden") : QStringLiteral("In %n Datenlecks gefunden");
        return QString();
    }
};

} // namespace

class TestBreachTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resultLine_data();
    void resultLine();
    void plurals();
    void pluralsFromATranslation();
    void dataClassCatalogue();
    void dataClassesInASentence_data();
    void dataClassesInASentence();
    void germanKeepsItsCapitals();
    void turkishLowersItsOwnCapitals();
    void dataLine_data();
    void dataLine();
    void advice();
    void numbers_data();
    void numbers();
    void days_data();
    void days();
    void relativeTimes_data();
    void relativeTimes();
    void checkTimesInArabic();
    void timeStaysOnOneLine_data();
    void timeStaysOnOneLine();
    void checkTimes();

private:
    // A fixed afternoon instant in UTC; relativeTimes and checkTimes count today, yesterday and
    // tomorrow from it.
    const QDateTime m_now { QDate(2026, 12, 15), QTime(14, 30), Qt::UTC };
};

void TestBreachTexts::init()
{
    // Each test starts in US English, whatever the test before it set.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestBreachTexts::cleanup()
{
    // Restores US English so no other locale outlasts the test that set it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestBreachTexts::resultLine_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("ink");

    // Four breaches, all acknowledged.
    const QByteArray fourReviewed = R"({"eligible": true, "watch": {"enabled": true, "status": "done"}, "breaches": [
        {"name": "A", "acknowledged_at": "x"}, {"name": "B", "acknowledged_at": "x"},
        {"name": "C", "acknowledged_at": "x"}, {"name": "D", "acknowledged_at": "x"}]})";
    QByteArray fourFound = fourReviewed;
    // The same reply with D's acknowledgement removed, so one of the four is still to review.
    fourFound.replace(R"({"name": "D", "acknowledged_at": "x"})", R"({"name": "D"})");

    // Without eligibility the line speaks of the service, whatever the watch holds.
    QTest::newRow("ineligible") << QByteArray(R"({"eligible": false, "watch": {}})") << "Comes with an active service"
                                << "faint"
                                << "secondary";
    // A finished status without enabled still reads as off.
    QTest::newRow("off") << QByteArray(R"({"eligible": true, "watch": {"status": "done"}})") << "Off"
                         << "faint"
                         << "secondary";
    // Enabled, but with no status yet.
    QTest::newRow("not checked") << QByteArray(R"({"eligible": true, "watch": {"enabled": true}})") << "Not checked yet"
                                 << "secondary"
                                 << "secondary";
    QTest::newRow("checking") << QByteArray(R"({"eligible": true, "watch": {"enabled": true, "pending": true}})")
                              << QString::fromUtf8("Checking\u2026") << "blue"
                              << "secondary";
    // An error status reads as a failed check, with no colour.
    QTest::newRow("failed") << QByteArray(R"({"eligible": true, "watch": {"enabled": true, "status": "error"}})")
                            << "Last check failed, retrying"
                            << "secondary"
                            << "secondary";
    QTest::newRow("clean") << QByteArray(R"({"eligible": true, "watch": {"enabled": true, "status": "done"}})")
                           << "No breaches found"
                           << "green"
                           << "green";
    // The text counts all four breaches though only one awaits review, and that one is enough to
    // make it red.
    QTest::newRow("found counts every breach") << fourFound << "Found in 4 breaches"
                                               << "red"
                                               << "red";
    // The same count, but with nothing left to review the dot and the text go secondary.
    QTest::newRow("all reviewed") << fourReviewed << "Found in 4 breaches"
                                  << "secondary"
                                  << "secondary";
}

void TestBreachTexts::resultLine()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    QFETCH(QString, dot);
    QFETCH(QString, ink);
    const BreachReport report = reportOf(reply.constData());
    QCOMPARE(BreachTexts::resultText(&report), text);
    QCOMPARE(BreachTexts::resultDotRole(&report), dot);
    QCOMPARE(BreachTexts::resultTextRole(&report), ink);
    // A null report gives empty texts, whichever row runs.
    QVERIFY(BreachTexts::resultText(nullptr).isEmpty());
    QVERIFY(BreachTexts::resultDotRole(nullptr).isEmpty());
}

void TestBreachTexts::plurals()
{
    QCOMPARE(BreachTexts::foundIn(1), QStringLiteral("Found in 1 breach"));
    // Zero takes the plural form in English.
    QCOMPARE(BreachTexts::foundIn(0), QStringLiteral("Found in 0 breaches"));
    QCOMPARE(BreachTexts::foundIn(3), QStringLiteral("Found in 3 breaches"));
    QCOMPARE(BreachTexts::notReviewedCount(1), QStringLiteral("1 breach not reviewed"));
    QCOMPARE(BreachTexts::notReviewedCount(12), QStringLiteral("12 breaches not reviewed"));
}

void TestBreachTexts::pluralsFromATranslation()
{
    GermanTranslator german;
    // Installed application-wide, so it must be removed before it goes out of scope at the end of
    // the function.
    QCoreApplication::installTranslator(&german);
    QCOMPARE(BreachTexts::foundIn(1), QStringLiteral("In 1 Datenleck gefunden"));
    QCOMPARE(BreachTexts::foundIn(3), QStringLiteral("In 3 Datenlecks gefunden"));
    // A text the catalogue lacks still has its English forms.
    QCOMPARE(BreachTexts::notReviewedCount(1), QStringLiteral("1 breach not reviewed"));
    QCoreApplication::removeTranslator(&german);
}

void TestBreachTexts::dataClassCatalogue()
{
    const QStringList names = knownDataClasses();
    // 166 names, and a set of the same size shows that none appears twice.
    QCOMPARE(names.size(), 166);
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 166);
    // Every sensitive class is one of the known names.
    for (const QString &sensitive : sensitiveDataClasses())
        QVERIFY2(names.contains(sensitive), qPrintable(sensitive));
    // Names with parentheses or an apostrophe are kept as written.
    QVERIFY(names.contains(QStringLiteral("School grades (class levels)")));
    QVERIFY(names.contains(QStringLiteral("Driver's licenses")));
}

void TestBreachTexts::dataClassesInASentence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inSentence");
    // The rows expect ordinary names to be lowered for a sentence, even outside the catalogue;
    // names led by two or more capitals (IP, PINs, SMS) keep them, while a lone capital letter is
    // lowered.
    QTest::newRow("ordinary") << "Passwords"
                              << "passwords";
    QTest::newRow("outside the catalogue") << "Fishing licences"
                                           << "fishing licences";
    QTest::newRow("acronym IP") << "IP addresses"
                                << "IP addresses";
    QTest::newRow("acronym PINs") << "PINs"
                                  << "PINs";
    QTest::newRow("acronym SMS") << "SMS messages"
                                 << "SMS messages";
    QTest::newRow("one letter") << "X"
                                << "x";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBreachTexts::dataClassesInASentence()
{
    QFETCH(QString, name);
    QFETCH(QString, inSentence);
    // Without a translator the shown name is the name itself.
    QCOMPARE(BreachTexts::dataClassName(name), name);
    QCOMPARE(BreachTexts::dataClassInSentence(name), inSentence);
}

void TestBreachTexts::germanKeepsItsCapitals()
{
    GermanTranslator german;
    QCoreApplication::installTranslator(&german);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(BreachTexts::dataClassName("Passwords"), QStringLiteral("Passwörter"));
    // German capitalises nouns, so the in-sentence form keeps the translated capital.
    QCOMPARE(BreachTexts::dataClassInSentence("Passwords"), QStringLiteral("Passwörter"));
    // Untranslated, the English name also keeps its capital under the German locale.
    QCOMPARE(BreachTexts::dataClassInSentence("Names"), QStringLiteral("Names"));
    QCoreApplication::removeTranslator(&german);
}

void TestBreachTexts::turkishLowersItsOwnCapitals()
{
    // Turkish pairs I with dotless ı and İ with i; a plain lower-casing would write "irklar".
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCOMPARE(BreachTexts::dataClassInSentence(QStringLiteral("Irklar")), QStringLiteral("ırklar"));
    QCOMPARE(BreachTexts::dataClassInSentence(QStringLiteral("İşverenler")), QStringLiteral("işverenler"));
}

void TestBreachTexts::dataLine_data()
{
    QTest::addColumn<QStringList>("classes");
    // more counts classes beyond the list. In the first row the e-mail class is dropped, three
    // remain, the sensitive Passwords leads, two are named and the third is counted as 1, held to
    // its word by a no-break space.
    QTest::addColumn<int>("more");
    QTest::addColumn<QString>("line");
    // The count keeps with its word: a line never ends in "and 1".
    QTest::newRow("sensitive first, e-mail left out")
        << QStringList({ "Email addresses", "Names", "Passwords", "Phone numbers" }) << 0
        << QString::fromUtf8("Passwords, names and 1\u00A0more");
    // Once the only class, e-mail, is left out, nothing remains and the line is empty.
    QTest::newRow("only e-mail") << QStringList({ "Email addresses" }) << 0 << "";
    // A single class keeps its capital because it starts the line.
    QTest::newRow("one") << QStringList({ "Names" }) << 0 << "Names";
    // Two classes are both named, joined by a comma with no "and"; the second takes its
    // in-sentence form, which keeps the capitals of IP.
    QTest::newRow("two") << QStringList({ "Names", "IP addresses" }) << 0 << "Names, IP addresses";
    // Duplicates are not merged: of three Names, two are shown and the third is counted.
    QTest::newRow("duplicates stay") << QStringList({ "Names", "Names", "Names" }) << 0
                                     << QString::fromUtf8("Names, names and 1\u00A0more");
    QTest::newRow("none") << QStringList() << 0 << "";
    // The count is the classes not named plus more: 0 + 1960.
    QTest::newRow("classes the report left out count")
        << QStringList({ "Names", "Passwords" }) << 1960 << QString::fromUtf8("Passwords, names and 1960\u00A0more");
}

void TestBreachTexts::dataLine()
{
    QFETCH(QStringList, classes);
    QFETCH(int, more);
    QFETCH(QString, line);
    QCOMPARE(BreachTexts::dataLine(classes, more), line);
}

void TestBreachTexts::advice()
{
    // quill's classes bring a password tip and a scam tip, and a phishing tip follows; the
    // expected list keeps that order.
    const BreachReport report = reportOf(R"({"eligible": true, "watch": {}, "breaches": [
        {"name": "quill", "title": "Quillfeather", "data_classes": ["Historical passwords", "Partial phone numbers"]},
        {"name": "bank", "title": "Lumen", "domain": "lumen.example", "data_classes": ["Bank account numbers"]}]})");
    const QString password = QStringLiteral(
        "Change your Quillfeather password, and the password of every other account where you used it.");
    const QString scam = QStringLiteral("Expect scam calls and texts. Never read a code you got by text to a caller.");
    const QString phishing = QStringLiteral(
        "Be careful with e-mails that look like they come from Quillfeather: breached addresses get more phishing.");
    QCOMPARE(BreachTexts::tipsForBreach(&report, "quill"), QStringList({ password, scam, phishing }));
    // bank has a domain, so its last tip is two-step verification there.
    QCOMPARE(BreachTexts::tipsForBreach(&report, "bank").size(), 3);
    QCOMPARE(BreachTexts::tipsForBreach(&report, "bank").last(),
        QStringLiteral("Turn on two-step verification at lumen.example if it offers it."));
    // An unknown name or a null report gives no tips.
    QVERIFY(BreachTexts::tipsForBreach(&report, "nobody").isEmpty());
    QVERIFY(BreachTexts::tipsForBreach(nullptr, "quill").isEmpty());

    // For quill the next tip is its first one.
    QCOMPARE(BreachTexts::nextTip(&report, "quill"), password);
    // For bank the expected next tip is the phishing one.
    QVERIFY(BreachTexts::nextTip(&report, "bank")
                .startsWith("Be careful with e-mails that look like they come from Lumen"));

    // Without a report there are two general tips; with this report, 5.
    const QStringList general = BreachTexts::tipsForAll(nullptr);
    QCOMPARE(general.size(), 2);
    QVERIFY(general.first().startsWith("Be careful with e-mails that look like they come from these services"));
    QCOMPARE(BreachTexts::tipsForAll(&report).size(), 5);

    // A title or domain as long as the report keeps one stays a short name inside its sentence.
    const QString title = QStringLiteral("Quillfeather Writers ").repeated(10).left(200);
    const QString domain = QStringLiteral("quillfeather-writers.").repeated(10).left(200);
    // Built through QJsonDocument so the long strings are written as valid JSON before reportOf
    // parses them back.
    const BreachReport longNames = reportOf(
        QJsonDocument(QJsonObject { { "eligible", true }, { "watch", QJsonObject() },
                          { "breaches",
                              QJsonArray { QJsonObject { { "name", "quill" }, { "title", title }, { "domain", domain },
                                  { "data_classes", QJsonArray { "Passwords" } } } } } })
            .toJson()
            .constData());
    // Cut to 64 characters plus an ellipsis; the domain below is cut the same way.
    const QString shortTitle = title.left(64) + QChar(0x2026);
    // With only Passwords there is no scam tip: the password tip, the phishing tip, then two-step
    // verification at the cut domain.
    QCOMPARE(BreachTexts::tipsForBreach(&longNames, "quill"),
        QStringList({ QString(password).replace("Quillfeather", shortTitle),
            QString(phishing).replace("Quillfeather", shortTitle),
            QStringLiteral("Turn on two-step verification at %1 if it offers it.")
                .arg(domain.left(64) + QChar(0x2026)) }));
}

void TestBreachTexts::numbers_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("compact");
    QTest::addColumn<QString>("full");
    // compact is the short form with a K, M or B suffix; full is the whole number with the
    // locale's group marks.
    QTest::newRow("1000") << QLocale::English << 1000.0 << "1K"
                          << "1,000";
    QTest::newRow("1500") << QLocale::English << 1500.0 << "1.5K"
                          << "1,500";
    // The row expects 12,345 as 12K with no decimal, while 1,500 keeps one as 1.5K.
    QTest::newRow("12345") << QLocale::English << 12345.0 << "12K"
                           << "12,345";
    QTest::newRow("999") << QLocale::English << 999.0 << "999"
                         << "999";
    QTest::newRow("2500000") << QLocale::English << 2500000.0 << "2.5M"
                             << "2,500,000";
    QTest::newRow("3 billion") << QLocale::English << 3e9 << "3B"
                               << "3,000,000,000";
    // Fractions are cut, not rounded: 2500.9 gives 2,500 in full, where rounding would give 2,501.
    QTest::newRow("fraction cut") << QLocale::English << 2500.9 << "2.5K"
                                  << "2,500";
    // The row expects a negative value in its full form for both, with the .7 cut toward zero.
    QTest::newRow("negative") << QLocale::English << -1500.7 << "-1,500"
                              << "-1,500";
    // NaN reads as 0 in both forms.
    QTest::newRow("not a number") << QLocale::English << std::nan("") << "0"
                                  << "0";
    // German swaps the marks: a decimal comma and a group dot.
    QTest::newRow("German 1500") << QLocale::German << 1500.0 << "1,5K"
                                 << "1.500";
    QTest::newRow("German 1000") << QLocale::German << 1000.0 << "1K"
                                 << "1.000";
}

void TestBreachTexts::numbers()
{
    QFETCH(QLocale::Language, language);
    QFETCH(double, value);
    QFETCH(QString, compact);
    QFETCH(QString, full);
    // The country follows the language: Germany for German, the US otherwise.
    QLocale::setDefault(QLocale(language, language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates));
    QCOMPARE(BreachTexts::compactNumber(value), compact);
    QCOMPARE(BreachTexts::fullNumber(value), full);
}

void TestBreachTexts::days_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("longDay");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("month first") << us << "2024-03-08"
                                 << "Mar 2024"
                                 << "Mar 8, 2024";
    QTest::newRow("day first") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "2024-03-08"
                               << "Mar 2024"
                               << "8 Mar 2024";
    QTest::newRow("day with a full stop") << QLocale(QLocale::German, QLocale::Germany) << "2024-03-08"
                                          << QString::fromUtf8("März 2024") << QString::fromUtf8("8. März 2024");
    QTest::newRow("year sign after the year") << QLocale(QLocale::Russian, QLocale::Russia) << "2024-03-08"
                                              << QString::fromUtf8("мар. 2024") << QString::fromUtf8("8 мар. 2024 г.");
    QTest::newRow("weekday last") << QLocale(QLocale::Turkish, QLocale::Turkey) << "2024-03-08"
                                  << "Mar 2024"
                                  << "8 Mar 2024";
    QTest::newRow("year first") << QLocale(QLocale::Japanese, QLocale::Japan) << "2024-03-08"
                                << QString::fromUtf8("2024年3月") << QString::fromUtf8("2024年3月8日");
    // The row expects text that isn't written as yyyy-MM-dd back as given.
    QTest::newRow("not a day") << us << "2024-3-8"
                               << "2024-3-8"
                               << "2024-3-8";
}

void TestBreachTexts::days()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, longDay);
    QLocale::setDefault(locale);
    // monthText gives month and year and longDayText the whole day, each in the default locale's
    // order and words.
    QCOMPARE(BreachTexts::monthText(day), month);
    QCOMPARE(BreachTexts::longDayText(day), longDay);
}

void TestBreachTexts::relativeTimes_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("text");
    const QDate today = m_now.date();
    // %1 is filled with the time in relativeTimes.
    QTest::newRow("today") << QDateTime(today, QTime(9, 5), Qt::UTC) << "today at %1";
    QTest::newRow("yesterday evening") << QDateTime(today.addDays(-1), QTime(20, 0), Qt::UTC) << "yesterday at %1";
    QTest::newRow("tomorrow") << QDateTime(today.addDays(1), QTime(8, 0), Qt::UTC) << "tomorrow at %1";
    // Beyond yesterday and tomorrow the date is written out in full.
    QTest::newRow("another day") << QDateTime(QDate(2026, 11, 2), QTime(17, 45), Qt::UTC) << "Nov 2, 2026 at %1";
    // An invalid time gives empty text, and timeText gives none either.
    QTest::newRow("invalid") << QDateTime() << "";
}

void TestBreachTexts::relativeTimes()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, text);
    // The locale's own short time, in local time (UTC here), held on one line.
    const QString time = date.isValid()
        ? QLocale().toString(date.time(), QLocale::ShortFormat).replace(QLatin1Char(' '), QChar(QChar::Nbsp))
        : QString();
    QCOMPARE(BreachTexts::relativeText(date, m_now), date.isValid() ? text.arg(time) : QString());
    QCOMPARE(BreachTexts::timeText(date), time);
}

// Arabic writes its zero as a dot: a dash, never a middle dot, stands between its two times.
void TestBreachTexts::checkTimesInArabic()
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const BreachReport both = reportOf(R"({"eligible": true, "watch": {"checked_at": "2026-12-15T09:00:00Z",
        "next_check": "2026-12-16T09:00:00.000Z"}})");
    const QString text = BreachTexts::checkTimes(&both, m_now);
    // The times are joined by an en dash between spaces, and no middle dot appears anywhere.
    QVERIFY2(text.contains(QStringLiteral(" \u2013 ")) && !text.contains(QChar(0x00B7)), qPrintable(text));
}

void TestBreachTexts::timeStaysOnOneLine_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("time");
    // The US short time puts a no-break space before PM.
    QTest::newRow("English, after noon") << QLocale(QLocale::English, QLocale::UnitedStates)
                                         << QStringLiteral("12:35\u00A0PM");
    QTest::newRow("German, no mark") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("12:35");
}

void TestBreachTexts::timeStaysOnOneLine()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, time);
    QLocale::setDefault(locale);
    const QString text = BreachTexts::timeText(QDateTime(QDate(2026, 12, 16), QTime(12, 35), Qt::UTC));
    QCOMPARE(text, time);
    // No plain space anywhere, so the time cannot break across lines.
    QVERIFY2(!text.contains(QLatin1Char(' ')), qPrintable(text));
}

void TestBreachTexts::checkTimes()
{
    // A next_check with milliseconds reads as well.
    const BreachReport both = reportOf(R"({"eligible": true, "watch": {"checked_at": "2026-12-15T09:00:00Z",
        "next_check": "2026-12-16T09:00:00.000Z"}})");
    // Built in the default locale set by init; both times are nine o'clock UTC, so one string
    // fills both places.
    const QString nine
        = QLocale().toString(QTime(9, 0), QLocale::ShortFormat).replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    // From 14:30, checked_at falls today and next_check tomorrow, and the two parts are joined by
    // a middle dot.
    QCOMPARE(BreachTexts::checkTimes(&both, m_now),
        QStringLiteral("Last check: today at %1 \u00B7 Next: tomorrow at %1").arg(nine));
    // The first-check text uses the next check time.
    QCOMPARE(BreachTexts::firstCheckText(&both, m_now),
        QStringLiteral("The first check runs by tomorrow at %1. You can also check now.").arg(nine));

    const BreachReport onlyNext = reportOf(R"({"eligible": true, "watch": {"next_check": "2026-12-16T09:00:00Z"}})");
    // Without checked_at only the next part remains.
    QCOMPARE(BreachTexts::checkTimes(&onlyNext, m_now), QStringLiteral("Next: tomorrow at %1").arg(nine));

    // "soon" doesn't read as a time and next_check is absent, so nothing is shown.
    const BreachReport neither = reportOf(R"({"eligible": true, "watch": {"checked_at": "soon"}})");
    QCOMPARE(BreachTexts::checkTimes(&neither, m_now), QString());
    QVERIFY(BreachTexts::checkTimes(nullptr, m_now).isEmpty());
    // With no next time the first check is promised within a day.
    QCOMPARE(BreachTexts::firstCheckText(&neither, m_now),
        QStringLiteral("The first check runs within a day. You can also check now."));

    // instantText writes the date out in full, followed by the time.
    QCOMPARE(BreachTexts::instantText("2026-12-15T09:00:00Z"), QStringLiteral("Dec 15, 2026 at %1").arg(nine));
    QVERIFY(BreachTexts::instantText("").isEmpty());
}

int main(int argc, char **argv)
{
    // Days and times are shown in local time: the tests read them in UTC.
    qputenv("TZ", "UTC");
    // tzset makes the C library take up the new TZ at once, before QCoreApplication starts.
    tzset();
    QCoreApplication app(argc, argv);
    TestBreachTexts test;
    // qExec runs the private slots in order, calling init before each and cleanup after it.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_breachtexts.moc"
