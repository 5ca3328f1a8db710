#include "breach/breachtexts.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The catalogues built into the application answer the contexts and plural numbers that the code asks with.
class TestShippedCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void scannerTexts_data();
    void scannerTexts();
};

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

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&catalogue);
    const QString found = BreachTexts::foundIn(count);
    const QString open = BreachTexts::notReviewedCount(count);
    const QStringList tips = BreachTexts::tipsForAll(nullptr);
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(found, foundIn);
    QCOMPARE(open, notReviewed);
    QVERIFY(!tips.isEmpty());
    QCOMPARE(tips.constLast(), passwordManagerTip);
}

QTEST_GUILESS_MAIN(TestShippedCatalogues)
#include "tst_shippedcatalogues.moc"
