/*
 * Checks the translation catalogues compiled into the application's resources against the exact
 * strings its code produces. Each test loads ":/translations/marlune_<code>.qm" into a
 * QTranslator, installs it, calls the code under test, then removes the translator before
 * comparing. The code under test is the BreachTexts helpers, QCoreApplication::translate with a
 * context and count, or TrafficMonitor's formatters. Because removal comes before comparing, a
 * failed comparison never leaves a catalogue installed. Tests that print numbers first set the
 * default QLocale, which picks the digits, and most reset it to US English afterwards. The data
 * rows choose counts that fall into different plural forms of each language.
 */
#include "breach/breachtexts.h"
#include "connection/vpnconnection.h"
#include "ui/trafficmonitor.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTranslator>

// The catalogues built into the application answer the contexts and plural numbers that the code asks with.
class TestShippedCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void scannerTexts_data();
    void scannerTexts();
    void accountsTakeThePluralOfTheCount_data();
    void accountsTakeThePluralOfTheCount();
    void dataLineCountsInTheLanguage_data();
    void dataLineCountsInTheLanguage();
    void timeStaysWithItsWord_data();
    void timeStaysWithItsWord();
    void trafficBytesTakeThePluralOfTheCount_data();
    void trafficBytesTakeThePluralOfTheCount();
    void trafficFiguresReadInOneOrder_data();
    void trafficFiguresReadInOneOrder();
};

// Each row names a language, a count and three expected texts. Czech 1 and 3 land in different
// forms. Arabic 1 and 2 are written as words with no digit, while Arabic 5 uses Arabic-Indic
// digits. Turkish uses one form for every count.
void TestShippedCatalogues::scannerTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("foundIn");
    QTest::addColumn<QString>("notReviewed");
    QTest::addColumn<QString>("passwordManagerTip");
    QTest::newRow("Czech, one")
        << "cs" << 1 << "Nalezeno v 1 úniku"
        << "1 neprohlédnutý únik"
        << "Zapněte dvoufázové ověření všude, kde ho služba nabízí, a používejte správce hesel.";
    QTest::newRow("Czech, few")
        << "cs" << 3 << "Nalezeno v 3 únicích"
        << "3 neprohlédnuté úniky"
        << "Zapněte dvoufázové ověření všude, kde ho služba nabízí, a používejte správce hesel.";
    QTest::newRow("Polish, many") << "pl" << 12 << "Znaleziono w 12 wyciekach"
                                  << "12 nieprzejrzanych wycieków"
                                  << "Włącz weryfikację dwuetapową wszędzie, gdzie serwis ją oferuje, i korzystaj z "
                                     "menedżera haseł.";
    QTest::newRow("Ukrainian, twenty-one") << "uk" << 21 << "Знайдено в 21 витоку"
                                           << "21 непереглянутий витік"
                                           << "Увімкніть двоетапну перевірку всюди, де сервіс її пропонує, і "
                                              "користуйтеся менеджером паролів.";
    QTest::newRow("Arabic, one, said in words")
        << "ar" << 1 << QString::fromUtf8("موجود في تسريب واحد") << QString::fromUtf8("تسريب واحد لم تتم مراجعته")
        << QString::fromUtf8("فعّل التحقق بخطوتين حيثما توفّره الخدمة، واستخدم مدير كلمات مرور.");
    QTest::newRow("Arabic, two, said in words")
        << "ar" << 2 << QString::fromUtf8("موجود في تسريبين") << QString::fromUtf8("تسريبان لم تتم مراجعتهما")
        << QString::fromUtf8("فعّل التحقق بخطوتين حيثما توفّره الخدمة، واستخدم مدير كلمات مرور.");
    QTest::newRow("Arabic, five, in Arabic digits")
        << "ar" << 5 << QString::fromUtf8("موجود في ٥ تسريبات") << QString::fromUtf8("٥ تسريبات لم تتم مراجعتها")
        << QString::fromUtf8("فعّل التحقق بخطوتين حيثما توفّره الخدمة، واستخدم مدير كلمات مرور.");
    QTest::newRow("Turkish, one form") << "tr" << 2 << "2 ihlalde bulundu"
                                       << "2 incelenmemiş ihlal"
                                       << "Sunan her hizmette iki adımlı doğrulamayı açın ve bir parola yöneticisi "
                                          "kullanın.";
}

void TestShippedCatalogues::scannerTexts()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, foundIn);
    QFETCH(QString, notReviewed);
    QFETCH(QString, passwordManagerTip);

    // The language's locale too, as the language controller sets it: its digits write the counts.
    QLocale::setDefault(QLocale(code));
    QTranslator catalogue;
    // The catalogue must exist in the resources; a failed load ends the row before anything is
    // installed.
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    // All three texts are produced while the catalogue is installed; it is removed before any
    // comparison.
    const QString found = BreachTexts::foundIn(count);
    const QString open = BreachTexts::notReviewedCount(count);
    const QStringList tips = BreachTexts::tipsForAll(nullptr);
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(found, foundIn);
    QCOMPARE(open, notReviewed);
    // Checked first because constLast on an empty list is undefined; every row compares the last
    // tip.
    QVERIFY(!tips.isEmpty());
    QCOMPARE(tips.constLast(), passwordManagerTip);
}

void TestShippedCatalogues::accountsTakeThePluralOfTheCount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    // The count only picks the plural form, while the shown figure is always "21". So Russian 21,
    // 22 and 1000000 expect three different words after the same figure. Arabic rows use an en
    // dash where the others use a middle dot.
    QTest::newRow("Russian, twenty-one") << "ru" << 21 << QString::fromUtf8("Dec 2025 · 21 аккаунт");
    QTest::newRow("Russian, twenty-two") << "ru" << 22 << QString::fromUtf8("Dec 2025 · 21 аккаунта");
    QTest::newRow("Russian, a shortened million") << "ru" << 1000000 << QString::fromUtf8("Dec 2025 · 21 аккаунтов");
    QTest::newRow("Polish, three") << "pl" << 3 << QString::fromUtf8("Dec 2025 · 21 konta");
    QTest::newRow("Czech, one") << "cs" << 1 << QString::fromUtf8("Dec 2025 · 21 účet");
    QTest::newRow("Ukrainian, eleven") << "uk" << 11 << QString::fromUtf8("Dec 2025 · 21 облікових записів");
    QTest::newRow("Arabic, five") << "ar" << 5 << QString::fromUtf8("Dec 2025 – 21 حسابات");
    QTest::newRow("Arabic, the dual") << "ar" << 2 << QString::fromUtf8("Dec 2025 – 21 حسابان");
    QTest::newRow("German, one") << "de" << 1 << QString::fromUtf8("Dec 2025 · 21 Konto");
}

// The page passes the count for the form and fills in the figure (exact or shortened) itself.
void TestShippedCatalogues::accountsTakeThePluralOfTheCount()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, line);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    // The fourth argument is the plural number. The source has no %n, so the count selects the
    // form and writes nothing; the figure enters through %2 below.
    const QString text = QCoreApplication::translate("PageDataBreach", "%1 \u00B7 %2 account(s)", nullptr, count);
    QCoreApplication::removeTranslator(&catalogue);

    // %1 gets the date and %2 the figure the page would show, the same "21" in every row.
    QCOMPARE(text.arg(QStringLiteral("Dec 2025"), QStringLiteral("21")), line);
}

void TestShippedCatalogues::dataLineCountsInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("line");
    // dataLine names the first two classes and counts the rest. Four classes leave 2, eight leave
    // 6, and the French row's three leave 1, each written in the locale's digits.
    const QStringList two { "Passwords", "Names", "Phone numbers", "Usernames" };
    const QStringList six { "Passwords", "Names", "Phone numbers", "Usernames", "Genders", "Ages", "Avatars", "Bios" };
    // The count is written in the locale's digits and held to its word by a no-break space or a word
    // joiner, so a line break never parts them.
    QTest::newRow("Arabic, six") << "ar" << six << QString::fromUtf8("كلمات المرور, الأسماء و٦ أخرى");
    QTest::newRow("Persian, six") << "fa" << six
                                  << QString::fromUtf8(
                                         "گذرواژه‌ها, نام‌ها و ۶ مورد دیگر");
    QTest::newRow("Japanese, two") << "ja" << two << QString::fromUtf8("パスワード, 氏名 ほか⁠2⁠件");
    QTest::newRow("Russian, two") << "ru" << two << QString::fromUtf8("Пароли, имена и ещё 2");
    QTest::newRow("French, one and two") << "fr" << QStringList { "Passwords", "Names", "Ages" }
                                         << QString::fromUtf8("Mots de passe, noms et 1 autre");
}

void TestShippedCatalogues::dataLineCountsInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, classes);
    QFETCH(QString, line);

    // Set before the call so the count comes out in the language's digits, and reset afterwards so
    // later rows start from US English.
    QLocale::setDefault(QLocale(code));
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    const QString text = BreachTexts::dataLine(classes);
    QCoreApplication::removeTranslator(&catalogue);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCOMPARE(text, line);
}

void TestShippedCatalogues::timeStaysWithItsWord_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("source");
    // All four sources are looked up in German, including the two-argument form used for other
    // dates.
    for (const char *source : { "today at %1", "tomorrow at %1", "yesterday at %1", "%1 at %2" })
        QTest::addRow("German, %s", source) << "de" << source;
}

// A line break never parts the time from the word before it ("um / 09:25").
void TestShippedCatalogues::timeStaysWithItsWord()
{
    QFETCH(QString, code);
    QFETCH(QString, source);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    // Looked up under the BreachTexts context, with no disambiguation and no plural number.
    const QString text = QCoreApplication::translate("BreachTexts", source.toUtf8().constData());
    QCoreApplication::removeTranslator(&catalogue);

    const QString time = QStringLiteral("09:25");
    // Only "%1 at %2" takes a date first, here "17. Dez.", then the time; the other sources take
    // the time alone.
    const QString filled
        = source.contains(QLatin1String("%2")) ? text.arg(QStringLiteral("17. Dez."), time) : text.arg(time);
    // An untranslated result would equal the source filled the same way, so this rules out a
    // missing entry before the break check means anything.
    QVERIFY2(filled != source.arg(time), "not translated");
    // A line boundary at the first character of "09:25" would let a line end just before the time.
    // There must be none, so whatever joins the time to the preceding word cannot be a breakable
    // space.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, filled);
    lines.setPosition(filled.indexOf(time));
    QVERIFY2(!lines.isAtBoundary(), qPrintable(filled));
}

void TestShippedCatalogues::trafficBytesTakeThePluralOfTheCount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("total");
    // Rate gets the per-second suffix and total does not. Russian 1, 3 and 512 hit three different
    // forms. Arabic 509 ends in 09 and takes the same form as 5, while 500 takes another.
    QTest::newRow("Russian, one") << "ru" << 1.0 << QString::fromUtf8("1 байт/с") << QString::fromUtf8("1 байт");
    QTest::newRow("Russian, few") << "ru" << 3.0 << QString::fromUtf8("3 байта/с") << QString::fromUtf8("3 байта");
    QTest::newRow("Russian, many") << "ru" << 512.0 << QString::fromUtf8("512 байт/с") << QString::fromUtf8("512 байт");
    QTest::newRow("Ukrainian, few") << "uk" << 22.0 << QString::fromUtf8("22 байти/с") << QString::fromUtf8("22 байти");
    QTest::newRow("Ukrainian, many") << "uk" << 512.0 << QString::fromUtf8("512 байтів/с")
                                     << QString::fromUtf8("512 байтів");
    QTest::newRow("Czech, few") << "cs" << 4.0 << QString::fromUtf8("4 bajty/s") << QString::fromUtf8("4 bajty");
    QTest::newRow("Arabic, few, in Arabic digits")
        << "ar" << 5.0 << QString::fromUtf8("٥ بايتات/ث") << QString::fromUtf8("٥ بايتات");
    QTest::newRow("Arabic, few by the last two digits")
        << "ar" << 509.0 << QString::fromUtf8("٥٠٩ بايتات/ث") << QString::fromUtf8("٥٠٩ بايتات");
    QTest::newRow("Arabic, many") << "ar" << 12.0 << QString::fromUtf8("١٢ بايتًا/ث") << QString::fromUtf8("١٢ بايتًا");
    QTest::newRow("Arabic, hundreds") << "ar" << 500.0 << QString::fromUtf8("٥٠٠ بايت/ث")
                                      << QString::fromUtf8("٥٠٠ بايت");
    QTest::newRow("Persian, in Persian digits")
        << "fa" << 509.0 << QString::fromUtf8("۵۰۹ بایت/ثانیه") << QString::fromUtf8("۵۰۹ بایت");
    // The Latin units stay whole and untranslated, as one left-to-right run in a right-to-left language.
    QTest::newRow("Russian kilobytes") << "ru" << 2500.0 << QString::fromUtf8("3 KB/s") << QString::fromUtf8("3 KB");
    // 2500 bytes comes out as 3 KB and 509000 as 509 KB, so these rows expect units of 1000
    // rounded to a whole number. In Arabic the figure and unit sit in a right-to-left isolate
    // (U+2067). The unit sits inside its own left-to-right isolate (U+2066), and each isolate is
    // closed by U+2069.
    QTest::newRow("Arabic kilobytes") << "ar" << 509'000.0 << QString::fromUtf8("\u2067٥٠٩ \u2066KB/s\u2069\u2069")
                                      << QString::fromUtf8("\u2067٥٠٩ \u2066KB\u2069\u2069");
}

void TestShippedCatalogues::trafficBytesTakeThePluralOfTheCount()
{
    QFETCH(QString, code);
    QFETCH(double, bytes);
    QFETCH(QString, rate);
    QFETCH(QString, total);

    // The monitor needs a connection to be built, but only its formatters are called here.
    VpnConnection connection;
    TrafficMonitor monitor(&connection);
    QLocale::setDefault(QLocale(code));
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    // Both texts are formatted while the locale and catalogue are in place; the locale is reset
    // right after for later rows.
    const QString rateText = monitor.formatRate(bytes);
    const QString totalText = monitor.formatBytes(bytes);
    QCoreApplication::removeTranslator(&catalogue);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCOMPARE(rateText, rate);
    QCOMPARE(totalText, total);
}

void TestShippedCatalogues::trafficFiguresReadInOneOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::LayoutDirection>("paragraph");
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
    // Arabic runs twice, once inside a left-to-right paragraph, to show the figure's order does
    // not depend on the surrounding direction.
    QTest::newRow("Arabic, in a left-to-right paragraph") << "ar" << Qt::LeftToRight;
    QTest::newRow("Persian") << "fa" << Qt::RightToLeft;
}

// A byte count in the language's own words reads with its number first, on the right; a count in
// the Latin units, the same way, however the paragraph around it runs.
void TestShippedCatalogues::trafficFiguresReadInOneOrder()
{
    QFETCH(QString, code);
    QFETCH(Qt::LayoutDirection, paragraph);

    VpnConnection connection;
    TrafficMonitor monitor(&connection);
    QLocale::setDefault(QLocale(code));
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    // Figures in the language's own byte words (509) and in larger Latin units (509000, 2.5e6,
    // 1.25e9), each as a rate and as a total.
    const QStringList figures { monitor.formatRate(509), monitor.formatBytes(509), monitor.formatRate(509'000),
        monitor.formatBytes(509'000), monitor.formatRate(2.5e6), monitor.formatBytes(1.25e9) };
    QCoreApplication::removeTranslator(&catalogue);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    for (const QString &figure : figures) {
        QTextLayout layout(figure, QGuiApplication::font());
        QTextOption option;
        option.setTextDirection(paragraph);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(1000);
        layout.endLayout();
        // Where the characters that pass the test are drawn, as the middle of their glyphs.
        const auto middleOf = [&figure, &layout](bool (*test)(char32_t)) {
            // Finds the first and last index whose character passes the test. It then unites the
            // bounding boxes of every glyph run over that span, and the x of that box's centre
            // gives where the group is drawn.
            qsizetype first = -1;
            qsizetype last = -1;
            for (qsizetype i = 0; i < figure.size(); ++i) {
                if (test(figure.at(i).unicode())) {
                    first = first < 0 ? i : first;
                    last = i;
                }
            }
            QRectF drawn;
            for (const QGlyphRun &run : layout.glyphRuns(int(first), int(last - first + 1)))
                drawn |= run.boundingRect();
            return drawn.center().x();
        };
        // QChar::isDigit also accepts Arabic-Indic and Persian digits, and isLetter takes the
        // unit's letters. The number's centre must lie right of the unit's, e.g. ٥٠٩ must be drawn
        // to the right of its unit.
        const qreal number = middleOf(QChar::isDigit);
        const qreal unit = middleOf(QChar::isLetter);
        QVERIFY2(number > unit, qPrintable(QStringLiteral("%1: the number is drawn left of its unit").arg(figure)));
    }
}

// QTEST_MAIN builds the application object, and QTextLayout and QGuiApplication::font above need
// it to be a GUI one.
QTEST_MAIN(TestShippedCatalogues)
#include "tst_shippedcatalogues.moc"
