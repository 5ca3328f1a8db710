/*
 * Qt Test cases that drive the application's real window through a page session, switching the
 * interface language and checking the visible result. They cover translated titles and sorted
 * language lists, the saved choice, which font faces Arabic, Persian and Latin letters are drawn
 * from, bold ink measured in pixels, language-aware capitals, plural forms from the catalogues,
 * and the IP-information page's busy and answered states. The session is made once in
 * initTestCase. init and cleanup reset each case to English and the main page, and any warning a
 * case raises fails it in cleanup.
 */
#include "app/marluneapplication.h"
#include "breach/breachreport.h"
#include "breach/breachtexts.h"
#include "connection/apiclient.h"
#include "core/applicationsettingsmodel.h"
#include "jsonfixtures.h"
#include "pagesession.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

namespace {

// The faces the letters of one script in a text are drawn from, laid out in the item's font as
// the item lays it out, and the lightest of their weights.
struct ScriptFaces
{
    // Faces in the order they are first met, each named by family and style, so each face appears
    // only once.
    QStringList faces;
    // Starts at the heaviest weight so any face found lowers it; it stays Black when the text has
    // no letter of the script, so callers check faces first.
    int lightest = QFont::Black;
};

// Lays the whole text out and, for each letter of the script, asks which glyph runs draw that one
// character.
ScriptFaces facesOf(const QString &text, const QFont &font, QChar::Script script)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    // A very wide line keeps the whole text on one line, so no wrapping splits runs.
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    ScriptFaces found;
    for (int index = 0; index < text.size(); ++index) {
        if (!text.at(index).isLetter() || text.at(index).script() != script)
            continue;
        for (const QGlyphRun &run : layout.glyphRuns(index, 1)) {
            const QRawFont face = run.rawFont();
            const QString name = face.familyName() + u' ' + face.styleName();
            if (!found.faces.contains(name))
                found.faces << name;
            // Example: a Light face (300) and a Normal face (400) leave lightest at 300.
            found.lightest = std::min(found.lightest, face.weight());
        }
    }
    return found;
}

} // namespace

// The language page and the IP-information page in the real window, signed in to the account API
// stand-in, with the real translations.
class TestPageLanguage : public QObject
{
    Q_OBJECT

public:
    // The application is held by reference and must outlive the test object, as it does in main.
    explicit TestPageLanguage(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languageAppliesAtOnceWithoutReload();
    void systemDefaultClearsTheChoice();
    void pickingTheCheckedLanguageChangesNothing();
    void openPageFollowsTheScriptAtOnce();
    void boldTextsDrawTheirLatinWordsBold_data();
    void boldTextsDrawTheirLatinWordsBold();
    void lightTextsDrawTheirLatinLettersLight_data();
    void lightTextsDrawTheirLatinLettersLight();
    void capitalsFollowTheLanguage_data();
    void capitalsFollowTheLanguage();
    void breachTextsComeFromTheCatalogues_data();
    void breachTextsComeFromTheCatalogues();
    void ipPageWaitsForTheAnswer();
    void ipPageStopsWaitingAtTheDeadline();

private:
    LanguageController *language() const;
    QStringList listedNames() const;
    QQuickItem *openPage(PageLoader::PageEnum page);

    MarluneApplication &m_app;
    // Created in initTestCase and shared by every case, so state left by one case is reset in init
    // and cleanup.
    std::unique_ptr<PageSession> m_session;
};

void TestPageLanguage::initTestCase()
{
    // The process is prepared and the fonts loaded before the session starts, so the window is
    // built with them.
    PageSession::prepareProcess(m_app);
    m_app.loadFonts();
    m_session = std::make_unique<PageSession>();
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    // Waits until the window has reached the main page before any case runs.
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
}

void TestPageLanguage::init()
{
    // Each case starts in English with the geolocation scenario set back to null, and earlier
    // warnings are discarded so cleanup judges only this case.
    language()->setLanguage(QStringLiteral("en"));
    QVERIFY(m_session->accountApi().setScenario({ { QStringLiteral("geolocate"), QJsonValue::Null } }));
    m_session->harness().takeWarnings();
}

void TestPageLanguage::cleanup()
{
    // Returns to the main page and English before reading the warnings, so warnings raised by
    // these steps also fail the case.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    language()->setLanguage(QStringLiteral("en"));
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

LanguageController *TestPageLanguage::language() const
{
    // Yields null if the context object is missing or is not a LanguageController.
    return qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")));
}

QStringList TestPageLanguage::listedNames() const
{
    QStringList names;
    // The list's model is read as a list of maps, and only each entry's "name" is kept, in display
    // order.
    const QVariantList model = m_session->child(QStringLiteral("languageList"))->property("model").toList();
    for (const QVariant &entry : model)
        names << entry.toMap().value(QStringLiteral("name")).toString();
    return names;
}

QQuickItem *TestPageLanguage::openPage(PageLoader::PageEnum page)
{
    emit m_session->harness().pageController()->goToPage(page, false);
    // Returns null when the page does not settle within qWaitFor's default wait or a different
    // page ends up current.
    if (!QTest::qWaitFor([this] { return m_session->settled(); })
        || m_session->currentPath() != m_session->pagePath(page))
        return nullptr;
    return m_session->currentPage();
}

void TestPageLanguage::languageAppliesAtOnceWithoutReload()
{
    QQuickItem *page = openPage(PageLoader::PageLanguage);
    QVERIFY(page);
    QCOMPARE(
        m_session->child(QStringLiteral("languageTitle"))->property("text").toString(), QStringLiteral("Language"));
    QCOMPARE(listedNames().constFirst(), QStringLiteral("System default"));
    // Latin names first in English.
    QCOMPARE(listedNames().at(1), QStringLiteral("Čeština"));

    // Clicking a row must store the code and retranslate the open page in place: the current page
    // object stays the same.
    m_session->click(m_session->child(QStringLiteral("language_de")));
    QCOMPARE(m_session->currentPage(), page);
    QCOMPARE(m_session->settings()->value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    QCOMPARE(m_session->child(QStringLiteral("languageTitle"))->property("text").toString(), QStringLiteral("Sprache"));
    QCOMPARE(listedNames().constFirst(), QStringLiteral("Systemstandard"));

    language()->setLanguage(QStringLiteral("ru"));
    QCOMPARE(m_session->child(QStringLiteral("languageTitle"))->property("text").toString(), QStringLiteral("Язык"));
    const QStringList names = listedNames();
    QCOMPARE(names.constFirst(), QStringLiteral("Системный язык"));
    // The Russian collation puts Cyrillic first.
    QCOMPARE(names.at(1), QStringLiteral("Русский"));
    QCOMPARE(names.at(2), QStringLiteral("Українська"));
}

void TestPageLanguage::systemDefaultClearsTheChoice()
{
    language()->setLanguage(QStringLiteral("de"));
    QVERIFY(openPage(PageLoader::PageLanguage));
    QQuickItem *german = m_session->child(QStringLiteral("language_de"));
    QVERIFY(german->findChild<QQuickItem *>(QStringLiteral("languageCheck"))->isVisible());

    // The "System default" row's object name ends with an empty code.
    m_session->click(m_session->child(QStringLiteral("language_")));

    // Choosing it stores an empty string, so the language falls back to the desktop's.
    QCOMPARE(m_session->settings()->value(QStringLiteral("language")).toString(), QString());
    QCOMPARE(language()->language(), QString());
    // The test process runs under the C locale, so the desktop gives English.
    QCOMPARE(language()->current(), LanguageController::desktopLanguage());
    QVERIFY(m_session->child(QStringLiteral("language_"))
                ->findChild<QQuickItem *>(QStringLiteral("languageCheck"))
                ->isVisible());
    QVERIFY(!m_session->child(QStringLiteral("language_de"))
                 ->findChild<QQuickItem *>(QStringLiteral("languageCheck"))
                 ->isVisible());
}

void TestPageLanguage::pickingTheCheckedLanguageChangesNothing()
{
    language()->setLanguage(QStringLiteral("fr"));
    QVERIFY(openPage(PageLoader::PageLanguage));
    // Only changes after the click are counted, so a second selection of "fr" must emit nothing.
    QSignalSpy changed(language(), &LanguageController::languageChanged);
    m_session->click(m_session->child(QStringLiteral("language_fr")));
    QCOMPARE(changed.count(), 0);
}

// Arabic script joins only inside one face, a regular one (the desktop has no light Arabic face),
// and without letter spacing; the page already open must follow the switch, not only the pages
// built after it.
void TestPageLanguage::openPageFollowsTheScriptAtOnce()
{
    QVERIFY(openPage(PageLoader::PageMain));
    int arabicTexts = 0;
    // Walks every item under the window's content item and collects the texts whose Arabic letters
    // break the rules above; arabicTexts counts the texts that hold any Arabic letter.
    const auto brokenJoins = [this, &arabicTexts] {
        QStringList found;
        arabicTexts = 0;
        QList<QQuickItem *> items { m_session->harness().window()->contentItem() };
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            items.append(item->childItems());
            const QString text = item->property("text").toString();
            if (!item->inherits("QQuickText") || text.isEmpty())
                continue;
            const QFont font = item->property("font").value<QFont>();
            // A light text's Arabic letters as a regular text's; a heavier one keeps its own.
            QFont regular = font;
            // Example: a Light text (300) is compared with the same text at 400, while a Bold one
            // (700) is compared with itself, so only light texts must avoid a light Arabic face.
            regular.setWeight(std::max(font.weight(), QFont::Normal));
            const ScriptFaces arabic = facesOf(text, font, QChar::Script_Arabic);
            const QStringList regularFaces = facesOf(text, regular, QChar::Script_Arabic).faces;
            arabicTexts += arabic.faces.isEmpty() ? 0 : 1;
            // Flagged when Arabic letters come from more than one face, from faces other than the
            // regular-weight ones, or when the font has letter spacing.
            if (arabic.faces.size() > 1 || arabic.faces != regularFaces || font.letterSpacing() != 0)
                found << QStringLiteral("%1 (in %2, regular in %3, spacing %4)")
                             .arg(text, arabic.faces.join(QLatin1String(" and ")),
                                 regularFaces.join(QLatin1String(" and ")))
                             .arg(font.letterSpacing());
        }
        return found;
    };
    for (const PageLoader::PageEnum page : { PageLoader::PageMain, PageLoader::PageMenuMain, PageLoader::PageDataBreach,
             PageLoader::PageServers, PageLoader::PageUserIPInfo, PageLoader::PageLanguage }) {
        // Each page is opened in English and only then switched, so it is the page already open
        // that must follow the script.
        language()->setLanguage(QStringLiteral("en"));
        QVERIFY(openPage(page));
        for (const char *code : { "ar", "fa" }) {
            language()->setLanguage(QString::fromLatin1(code));
            const QStringList broken = brokenJoins();
            QVERIFY2(broken.isEmpty(),
                qPrintable(QStringLiteral("%1 on %2: %3").arg(code, m_session->currentPath(), broken.join(", "))));
            // At least one Arabic text must be found, so an empty walk does not pass by default.
            QVERIFY2(arabicTexts > 0, qPrintable(m_session->currentPath()));
        }
    }
    QVERIFY(openPage(PageLoader::PageMain));
    language()->setLanguage(QStringLiteral("de"));
    // After the Arabic scripts, the Latin label on the main page must be Light again.
    QCOMPARE(m_session->child(QStringLiteral("capsuleLabel"))->property("font").value<QFont>().weight(), QFont::Light);
}

namespace {

// How much ink the word takes in the font: the sum of its coverage, drawn black on white.
double inkOf(const QString &word, const QFont &font)
{
    const QFontMetrics metrics(font);
    // Four pixels of margin on each side keep overhanging strokes inside the image; the baseline
    // sits at the top margin plus the ascent.
    QImage image(metrics.horizontalAdvance(word) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), word);
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Each pixel adds its darkness: white adds 0, black adds 255, and a pixel of gray 128 adds
        // 127.
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

} // namespace

void TestPageLanguage::boldTextsDrawTheirLatinWordsBold_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    for (const char *code : { "ar", "fa" }) {
        // The platforms card's heading names the client in Latin letters; the next breach's card
        // the demo breach.
        QTest::addRow("%s menu", code) << code << int(PageLoader::PageMenuMain) << "Marlune";
        QTest::addRow("%s breach page", code) << code << int(PageLoader::PageDataBreach) << "Quillfeather";
    }
}

// A bold Arabic or Persian text takes its letters from a face that has a bold; the Latin words in
// it come from the body face, which must be drawn bold too and not in its regular weight.
void TestPageLanguage::boldTextsDrawTheirLatinWordsBold()
{
    QFETCH(QString, code);
    QFETCH(int, page);
    QFETCH(QString, expected);
    language()->setLanguage(code);
    QVERIFY(openPage(PageLoader::PageEnum(page)));
    // Words of three or more ASCII letters; shorter runs are skipped.
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    QStringList checked;
    const auto boldLatin = [&] {
        checked.clear();
        QStringList thin;
        QList<QQuickItem *> items { m_session->currentPage() };
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            items.append(item->childItems());
            if (!item->inherits("QQuickText") || !item->isVisible())
                continue;
            const QFont font = item->property("font").value<QFont>();
            // Only texts heavier than Medium (500) count as bold here.
            if (font.weight() <= QFont::Medium)
                continue;
            QFont regular = font;
            regular.setWeight(QFont::Normal);
            auto words = latinWord.globalMatch(item->property("text").toString());
            while (words.hasNext()) {
                const QString word = words.next().captured();
                checked << word;
                // Example: a bold word with 1.35 times the ink of its regular form passes; at 1.1
                // it is listed as thin.
                const double ratio = inkOf(word, font) / inkOf(word, regular);
                if (ratio < 1.2)
                    thin << QStringLiteral("%1 (weight %2, %3 times the regular ink)")
                                .arg(word)
                                .arg(font.weight())
                                .arg(ratio);
            }
        }
        return thin;
    };
    // The late blocks (the scanner's report) come in after the page.
    QStringList thin;
    // The comma expression recomputes the list on each try and succeeds once the expected word has
    // been checked, within 15 s; the last try's list is then judged.
    QTRY_VERIFY_WITH_TIMEOUT((thin = boldLatin(), checked.contains(expected)), 15000);
    QVERIFY2(thin.isEmpty(), qPrintable(thin.join(", ")));
}

void TestPageLanguage::lightTextsDrawTheirLatinLettersLight_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("typed");
    for (const char *code : { "en", "ar", "fa" }) {
        // An empty typed value leaves the item's own text; a non-empty one is written into the
        // item before measuring.
        QTest::addRow("%s server pill", code) << code << int(PageLoader::PageMain) << "serverTitle" << QString();
        QTest::addRow("%s server rows", code) << code << int(PageLoader::PageServers) << "rowTitle" << QString();
        QTest::addRow("%s search field", code) << code << int(PageLoader::PageServers) << "searchField"
                                               << "Vienna";
        // The sign-in form lies under the main page that it opened.
        QTest::addRow("%s sign-in field", code) << code << int(PageLoader::PageMain) << "usernameField"
                                                << "demo@marlune.test";
    }
}

// The light title texts draw a Latin name (a server, a typed address) in the light face in every
// language, Arabic and Persian too, while their Arabic letters keep a regular face.
void TestPageLanguage::lightTextsDrawTheirLatinLettersLight()
{
    QFETCH(QString, code);
    QFETCH(int, page);
    QFETCH(QString, objectName);
    QFETCH(QString, typed);
    language()->setLanguage(code);
    QVERIFY(openPage(PageLoader::PageEnum(page)));
    QStringList checked;
    QStringList heavy;
    // Searches from the window's content item, not the current page, so items outside the page are
    // found too.
    QList<QQuickItem *> items { m_session->harness().window()->contentItem() };
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeLast();
        items.append(item->childItems());
        if (item->objectName() != objectName)
            continue;
        if (!typed.isEmpty())
            item->setProperty("text", typed);
        const QString text = item->property("text").toString();
        const ScriptFaces latin = facesOf(text, item->property("font").value<QFont>(), QChar::Script_Latin);
        // Texts without Latin letters are skipped; at least one match must hold some, or the case
        // fails.
        if (latin.faces.isEmpty())
            continue;
        checked << text;
        // Heavy when even the lightest face drawing the Latin letters is Normal (400) or heavier.
        if (latin.lightest >= QFont::Normal)
            heavy << QStringLiteral("%1 (in %2)").arg(text, latin.faces.join(QLatin1String(" and ")));
    }
    QVERIFY2(!checked.isEmpty(), qPrintable(objectName));
    QVERIFY2(heavy.isEmpty(), qPrintable(heavy.join(", ")));
}

void TestPageLanguage::capitalsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("capitals");
    QTest::newRow("English") << "en"
                             << "CONNECT";
    QTest::newRow("Turkish dotted capital I") << "tr" << QString::fromUtf8("BAĞLAN");
    QTest::newRow("German") << "de"
                            << "VERBINDEN";
}

void TestPageLanguage::capitalsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, capitals);
    QVERIFY(openPage(PageLoader::PageMain));
    language()->setLanguage(code);
    QCOMPARE(m_session->child(QStringLiteral("capsuleLabel"))->property("text").toString(), capitals);
    // A name from the server list, untranslated, takes the language's capitals too.
    const QString title = m_session->currentPage()->property("currentTitle").toString();
    QVERIFY(!title.isEmpty());
    QCOMPARE(m_session->child(QStringLiteral("serverTitle"))->property("text").toString(),
        language()->upperCase(title, code));
    QCOMPARE(language()->upperCase(QStringLiteral("Berlin - Izmir"), code),
        code == QLatin1String("tr") ? QString::fromUtf8("BERLİN - IZMİR") : QStringLiteral("BERLIN - IZMIR"));
}

void TestPageLanguage::breachTextsComeFromTheCatalogues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("foundIn");
    QTest::addColumn<QString>("bankTip");
    QTest::newRow("German") << "de" << QList<int> { 1, 3 }
                            << QStringList { "In 1 Datenleck gefunden", "In 3 Datenlecks gefunden" }
                            << "Prüfe deine Kontoauszüge.";
    QTest::newRow("Russian, three plural forms")
        << "ru" << QList<int> { 1, 3, 5 }
        << QStringList { "Найдено в 1 утечке", "Найдено в 3 утечках", "Найдено в 5 утечках" }
        << "Проверьте банковские выписки.";
    // French uses the singular form for 0 as well as for 1.
    QTest::newRow("French counts 0 as one")
        << "fr" << QList<int> { 0, 2 } << QStringList { "Trouvée dans 0 fuite", "Trouvée dans 2 fuites" }
        << "Vérifiez vos relevés bancaires.";
}

void TestPageLanguage::breachTextsComeFromTheCatalogues()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, foundIn);
    QFETCH(QString, bankTip);
    language()->setLanguage(code);

    // Checks each count against its expected sentence, so every plural form of the language is
    // reached.
    for (int i = 0; i < counts.size(); ++i)
        QCOMPARE(BreachTexts::foundIn(counts.at(i)), foundIn.at(i));
    const std::optional<BreachReport> report = parseReport(QJsonDocument::fromJson(R"({"eligible": true, "watch": {},
        "breaches": [{"name": "bank", "title": "Lumen", "data_classes": ["Bank account numbers"]}]})")
                                                               .object());
    QVERIFY(report);
    // The advice written outside the texts' namespace is in the catalogue too.
    const QStringList tips = BreachTexts::tipsForBreach(&*report, "bank");
    // The first tip for the "bank" breach must begin with the catalogue's sentence in the chosen
    // language, and the last must name the breach's title.
    QVERIFY2(tips.constFirst().startsWith(bankTip), qPrintable(tips.constFirst()));
    QVERIFY(tips.constLast().contains("Lumen"));
}

void TestPageLanguage::ipPageWaitsForTheAnswer()
{
    // With "hang" the geolocation request gets no answer, so all four rows show busy indicators
    // and hide their values.
    QVERIFY(m_session->accountApi().setScenario({ { QStringLiteral("geolocate"), QStringLiteral("hang") } }));
    QVERIFY(openPage(PageLoader::PageUserIPInfo));
    for (int row = 0; row < 4; ++row) {
        QVERIFY2(m_session->child(QStringLiteral("ipBusy%1").arg(row))->isVisible(), "busy until the answer");
        QVERIFY(!m_session->child(QStringLiteral("ipValue%1").arg(row))->isVisible());
    }

    // The poll asks again by itself; the stand-in's answer arrives in its order.
    QVERIFY(m_session->accountApi().setScenario({ { QStringLiteral("geolocate"), QJsonValue::Null } }));
    // Resetting the scenario lets the next poll answer; this waits up to 10 s for the first value.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->child(QStringLiteral("ipValue0"))->isVisible(), 10000);
    const QJsonObject served
        = fixtureObject(QStringLiteral("account_api.json")).value(QStringLiteral("geolocation")).toObject();
    int row = 0;
    // Rows 0 to 3 must show the fixture's ip, location, isp and status in that order.
    for (const char *key : { "ip", "location", "isp", "status" }) {
        QVERIFY(!m_session->child(QStringLiteral("ipBusy%1").arg(row))->isVisible());
        QCOMPARE(m_session->child(QStringLiteral("ipValue%1").arg(row++))->property("text").toString(),
            served.value(QLatin1String(key)).toString());
    }

    // What the account API client hands the page shows in the same order.
    const QStringList values { QStringLiteral("198.51.100.4"), QStringLiteral("Lille, France"),
        QStringLiteral("A provider name long enough to need the smallest size and then an ellipsis"),
        QStringLiteral("Protected") };
    // Emitting the client's signal directly fills the rows without a request.
    emit m_session->apiClient()->userIPDataFetched(values.at(0), values.at(1), values.at(2), values.at(3));
    for (int row = 0; row < 4; ++row) {
        QVERIFY(!m_session->child(QStringLiteral("ipBusy%1").arg(row))->isVisible());
        QQuickItem *value = m_session->child(QStringLiteral("ipValue%1").arg(row));
        QVERIFY(value->isVisible());
        QCOMPARE(value->property("text").toString(), values.at(row));
    }
    QQuickItem *provider = m_session->child(QStringLiteral("ipValue2"));
    // The long provider name shrinks to 12 px and, still too wide, is elided.
    QTRY_COMPARE(provider->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt(), 12);
    QVERIFY2(provider->property("truncated").toBool(), "a name too long even at 12 px is elided");
}

// A poll that ends at its deadline with no answer leaves nothing to wait for: the values read as
// unknown and no indicator turns any more.
void TestPageLanguage::ipPageStopsWaitingAtTheDeadline()
{
    QVERIFY(m_session->accountApi().setScenario({ { QStringLiteral("geolocate"), QStringLiteral("hang") } }));
    // Short poll timings make the deadline pass within the 20 s wait below; the usual timings are
    // set again at the end of the case.
    m_session->apiClient()->setIpPollTimings(1500, 300, 100);
    QVERIFY(openPage(PageLoader::PageUserIPInfo));
    QVERIFY2(m_session->child(QStringLiteral("ipBusy0"))->property("running").toBool(), "busy until the deadline");

    QTRY_VERIFY_WITH_TIMEOUT(m_session->child(QStringLiteral("ipValue0"))->isVisible(), 20000);
    for (int row = 0; row < 4; ++row) {
        QQuickItem *busy = m_session->child(QStringLiteral("ipBusy%1").arg(row));
        QVERIFY2(!busy->isVisible() && !busy->property("running").toBool(), "an indicator still turns");
        QQuickItem *value = m_session->child(QStringLiteral("ipValue%1").arg(row));
        QVERIFY(value->isVisible());
        // Every row reads "—" once the deadline has passed without an answer.
        QCOMPARE(value->property("text").toString(), QStringLiteral("—"));
    }
    m_session->apiClient()->setIpPollTimings(15000, 3000, 500);
}

int main(int argc, char **argv)
{
    // The application object must exist before the test object and the window are made.
    MarluneApplication app(argc, argv);
    TestPageLanguage test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagelanguage.moc"
