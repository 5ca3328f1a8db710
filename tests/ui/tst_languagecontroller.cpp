/*
 * Tests LanguageController against a real ApplicationSettingsModel kept in a temporary home. The
 * stored "language" value is the choice; an absent, empty, unsupported or wrongly cased one makes
 * the controller follow the desktop's first supported language from LANGUAGE. init empties the
 * home, makes fresh settings and resets the default locale to C before each test, so QLocale()
 * shows only what the controller under test set. makeController writes the stored value first and
 * then builds the controller, which reads the choice and logs as it is made. Expected log lines
 * are declared with ignoreMessage before the call that emits them, and each declared line must
 * appear.
 */
#include "core/applicationsettingsmodel.h"
#include "temporaryhome.h"
#include "ui/languagecontroller.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

// The language choice against a real settings store. This test runs with LANGUAGE=de_CH:en_US, as
// a Swiss desktop with English second would, and without the catalogues, which the client's
// executable carries: every language but English logs that it has none.
class TestLanguageController : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void desktopListChoosesTheFirstSupported();
    void storedChoiceAndLocale_data();
    void storedChoiceAndLocale();
    void setLanguageWritesAndApplies_data();
    void setLanguageWritesAndApplies();
    void theSameChoiceChangesNothing();
    void englishNeedsNoCatalogue();
    void languagesFollowTheCollationOfTheLanguageInUse();
    void nativeNames();
    void wordsKeptWhole_data();
    void wordsKeptWhole();

private:
    std::unique_ptr<LanguageController> makeController(const QVariant &stored);

    // Emptied in init, so no test sees settings written by an earlier one.
    TemporaryHome m_home;
    // Shared with the controller; tests read it back to see what setLanguage wrote.
    QSharedPointer<ApplicationSettingsModel> m_settings;
};

void TestLanguageController::init()
{
    m_home.clear();
    m_settings = QSharedPointer<ApplicationSettingsModel>::create();
    // Without this reset, one test's chosen locale would leak into the next test's
    // QLocale().name().
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<LanguageController> TestLanguageController::makeController(const QVariant &stored)
{
    // For the "absent" row, a null QVariant is written under the key.
    m_settings->update(QStringLiteral("language"), stored);
    return std::make_unique<LanguageController>(m_settings, nullptr);
}

void TestLanguageController::desktopListChoosesTheFirstSupported()
{
    // Guards the premise the whole test rests on: the runner must set this list.
    QCOMPARE(qgetenv("LANGUAGE"), QByteArray("de_CH:en_US"));
    // "de_CH" gives "de": the region is dropped and German, first in the list, is supported.
    QCOMPARE(LanguageController::desktopLanguage(), QStringLiteral("de"));
}

void TestLanguageController::storedChoiceAndLocale_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("log");

    // language() is empty when following the desktop, while current() names the language in use.
    // The locale comes from the language alone: the desktop's de_CH still yields de_DE.
    QTest::newRow("absent follows the desktop") << QVariant() << ""
                                                << "de"
                                                << "de_DE"
                                                << "(the desktop's)";
    QTest::newRow("empty follows the desktop") << QVariant(QString()) << ""
                                               << "de"
                                               << "de_DE"
                                               << "(the desktop's)";
    QTest::newRow("unsupported follows the desktop") << QVariant("xx") << ""
                                                     << "de"
                                                     << "de_DE"
                                                     << "(the desktop's)";
    // Codes match case-sensitively: "RU" is not "ru", so it falls back like any unsupported code.
    QTest::newRow("wrong case is unsupported") << QVariant("RU") << ""
                                               << "de"
                                               << "de_DE"
                                               << "(the desktop's)";
    QTest::newRow("chosen") << QVariant("ru") << "ru"
                            << "ru"
                            << "ru_RU"
                            << "(chosen)";
    // Each language maps to one set locale, such as pt to pt_BR and zh to zh_CN.
    QTest::newRow("Portuguese of Brazil") << QVariant("pt") << "pt"
                                          << "pt"
                                          << "pt_BR"
                                          << "(chosen)";
    QTest::newRow("simplified Chinese of China") << QVariant("zh") << "zh"
                                                 << "zh"
                                                 << "zh_CN"
                                                 << "(chosen)";
}

void TestLanguageController::storedChoiceAndLocale()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, language);
    QFETCH(QString, current);
    QFETCH(QString, locale);
    QFETCH(QString, log);

    // The info line quotes the language in use, then says whether it was chosen or follows the
    // desktop.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Language: \"%1\" %2").arg(current, log)));
    // The warning is declared for every row because none of these languages is English, and no
    // catalogue is present.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No translation for \"%1\"").arg(current)));
    const auto controller = makeController(stored);

    QCOMPARE(controller->language(), language);
    QCOMPARE(controller->current(), current);
    QCOMPARE(QLocale().name(), locale);
}

void TestLanguageController::setLanguageWritesAndApplies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::newRow("a supported code") << "fr"
                                      << "fr"
                                      << "fr";
    // An unsupported code is stored as empty, which resets the choice to following the desktop, so
    // current becomes "de".
    QTest::newRow("an unsupported code follows the desktop") << "sv"
                                                             << ""
                                                             << "de";
    QTest::newRow("the empty code follows the desktop") << ""
                                                        << ""
                                                        << "de";
}

void TestLanguageController::setLanguageWritesAndApplies()
{
    QFETCH(QString, code);
    QFETCH(QString, stored);
    QFETCH(QString, current);

    // Starting from "ja" makes every row a real change, so languageChanged fires exactly once.
    QTest::ignoreMessage(QtWarningMsg, "No translation for \"ja\"");
    const auto controller = makeController(QStringLiteral("ja"));
    QSignalSpy changed(controller.get(), &LanguageController::languageChanged);
    // The warning names the language now in use, which is "de" for both rows that fall back.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No translation for \"%1\"").arg(current)));
    controller->setLanguage(code);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_settings->value(QStringLiteral("language")).toString(), stored);
    QCOMPARE(controller->language(), stored);
    QCOMPARE(controller->current(), current);
}

void TestLanguageController::theSameChoiceChangesNothing()
{
    QTest::ignoreMessage(QtWarningMsg, "No translation for \"de\"");
    const auto controller = makeController(QString());
    QSignalSpy changed(controller.get(), &LanguageController::languageChanged);
    // Counts every write to the settings store, to prove nothing was written.
    QSignalSpy written(m_settings.get(), &QQmlPropertyMap::valueChanged);

    // Both the empty code and the unsupported "xx" come down to following the desktop, which is
    // already the state, so neither emits nor writes.
    controller->setLanguage(QString());
    controller->setLanguage(QStringLiteral("xx"));

    QCOMPARE(changed.count(), 0);
    QCOMPARE(written.count(), 0);
}

void TestLanguageController::englishNeedsNoCatalogue()
{
    QTest::ignoreMessage(QtWarningMsg, "No translation for \"de\"");
    const auto controller = makeController(QString());
    // From here on, any "No translation" warning fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No translation")));
    controller->setLanguage(QStringLiteral("en"));
    QCOMPARE(controller->current(), QStringLiteral("en"));
    // English brings the en_US locale.
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
}

void TestLanguageController::languagesFollowTheCollationOfTheLanguageInUse()
{
    QTest::ignoreMessage(QtWarningMsg, "No translation for \"ru\"");
    const auto controller = makeController(QStringLiteral("ru"));
    const auto names = [&] {
        QStringList list;
        for (const QVariant &entry : controller->languages())
            list << entry.toMap().value(QStringLiteral("name")).toString();
        return list;
    };
    // Each entry is a map with "code" and "name"; 15 languages are offered.
    QCOMPARE(controller->languages().size(), 15);
    // With Russian in use, the names sort by Russian collation, so the Cyrillic names come first.
    QCOMPARE(names().mid(0, 2), QStringList({ QStringLiteral("Русский"), QStringLiteral("Українська") }));

    controller->setLanguage(QStringLiteral("en"));
    // Under English collation, "Čeština" sorts among the C names, ahead of everything else
    // offered.
    QCOMPARE(names().constFirst(), QStringLiteral("Čeština"));
    QCOMPARE(names().indexOf(QStringLiteral("English")), names().indexOf(QStringLiteral("Deutsch")) + 1);
    // The first entry's code, "cs", shows that codes travel with their names through the sort.
    QCOMPARE(
        controller->languages().constFirst().toMap().value(QStringLiteral("code")).toString(), QStringLiteral("cs"));
}

void TestLanguageController::nativeNames()
{
    QTest::ignoreMessage(QtWarningMsg, "No translation for \"de\"");
    const auto controller = makeController(QString());
    QCOMPARE(controller->nativeName(QStringLiteral("uk")), QStringLiteral("Українська"));
    // An unknown code comes back as its own name.
    QCOMPARE(controller->nativeName(QStringLiteral("xx")), QStringLiteral("xx"));
}

void TestLanguageController::wordsKeptWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The expected output joins the letters inside each word with a word joiner and keeps the
    // zero-width spaces as the only places to break.
    const QString joiner(QChar(0x2060));
    const QString wordBreak(QChar(0x200B));
    // Text with no zero-width space is returned as it is, even when it holds spaces.
    QTest::newRow("without a word break, as it is")
        << QStringLiteral("Private in one tap") << QStringLiteral("Private in one tap");
    QTest::newRow("kana, joined inside each word")
        << QString::fromUtf8("保護を") + wordBreak + QString::fromUtf8("する")
        << QString::fromUtf8("保") + joiner + QString::fromUtf8("護") + joiner + QString::fromUtf8("を") + wordBreak
            + QString::fromUtf8("す") + joiner + QString::fromUtf8("る");
    // A voiced mark written apart stays on its kana.
    QTest::newRow("a combining mark stays with its letter") << QString::fromUtf8("がな")
            + wordBreak << QString::fromUtf8("が") + joiner + QString::fromUtf8("な") + wordBreak;
    // A space and the zero-width space stay places to break; only letters within a run, such as
    // "VPN", get joiners.
    QTest::newRow("a space stays a place to break")
        << QString::fromUtf8("他の VPN が") + wordBreak + QString::fromUtf8("場所")
        << QString::fromUtf8("他") + joiner + QString::fromUtf8("の V") + joiner + QStringLiteral("P") + joiner
            + QString::fromUtf8("N が") + wordBreak + QString::fromUtf8("場") + joiner + QString::fromUtf8("所");
}

void TestLanguageController::wordsKeptWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QTest::ignoreMessage(QtWarningMsg, "No translation for \"de\"");
    const auto controller = makeController(QString());
    QCOMPARE(controller->wordsKeptWhole(text), expected);
}

// Runs without a GUI application; the controller only needs the core application and locale setup.
QTEST_GUILESS_MAIN(TestLanguageController)
#include "tst_languagecontroller.moc"
