/*
 * Checks boundedText against a data-driven QtTest table. Each row gives a text, a limit and the
 * exact string expected back, and the one test function compares the call's result with that
 * string.
 */
#include "core/boundedtext.h"

#include <QTest>

// Outside texts are cut for the pages: what is left must read as the start of the text, with no
// half of a character as a reader sees it.
class TestBoundedText : public QObject
{
    Q_OBJECT

private slots:
    void cutsBetweenCharactersAsReadersSeeThem_data();
    void cutsBetweenCharactersAsReadersSeeThem();
};

void TestBoundedText::cutsBetweenCharactersAsReadersSeeThem_data()
{
    QTest::addColumn<QString>("text");
    // The limit counts UTF-16 units. The ellipsis is appended after the kept text and does not
    // count toward the limit, and a text that fits gets no ellipsis.
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QString>("shown");

    const QString ellipsis(QChar(0x2026));
    const QString germany = QString::fromUtf8("\U0001F1E9\U0001F1EA");
    const QString france = QString::fromUtf8("\U0001F1EB\U0001F1F7");
    QTest::newRow("fits") << "Quill" << qsizetype(5) << "Quill";
    // "Quillfeather" cut at 5 keeps "Quill" and then adds the ellipsis after it.
    QTest::newRow("plain letters") << "Quillfeather" << qsizetype(5) << "Quill" + ellipsis;
    // The emoji takes two units, so a limit of 3 ends between its halves, and both halves are
    // dropped.
    QTest::newRow("inside a surrogate pair")
        << "ab" + QString::fromUtf8("\U0001F600") << qsizetype(3) << "ab" + ellipsis;
    // Two flags are four regional indicators: cut after the third, a lone one would show.
    QTest::newRow("inside the second flag") << germany + france << qsizetype(6) << germany + ellipsis;
    // A limit of 4 ends exactly after the first flag, so nothing is backed off.
    QTest::newRow("after a whole flag") << germany + france << qsizetype(4) << germany + ellipsis;
    // A limit of 4 ends after the "e" but before its accent, so the whole accented letter goes.
    QTest::newRow("before a combining accent")
        << QString::fromUtf8("Cafe\u0301 Noir") << qsizetype(4) << QStringLiteral("Caf") + ellipsis;
    QTest::newRow("between two combining marks")
        << QString::fromUtf8("xe\u0301\u0302y") << qsizetype(3) << "x" + ellipsis;
    QTest::newRow("inside a family joined by zero-width joiners")
        << "a" + QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467") << qsizetype(4) << "a" + ellipsis;
    QTest::newRow("before a skin tone") << "a" + QString::fromUtf8("\U0001F44D\U0001F3FD") << qsizetype(3)
                                        << "a" + ellipsis;
    // The digit, the variation selector and the keycap mark read as one character, so a limit of 3
    // drops all of them.
    QTest::newRow("inside a keycap") << QString::fromUtf8("a1\uFE0F\u20E3") << qsizetype(3) << "a" + ellipsis;
    // A CR LF pair counts as one character, so it is never split.
    QTest::newRow("inside a line break") << "a\r\nb" << qsizetype(2) << "a" + ellipsis;
    // When even the first character is longer than the limit, only the ellipsis is left.
    QTest::newRow("one character longer than the limit")
        << QString::fromUtf8("e\u0301\u0301\u0301") << qsizetype(2) << ellipsis;
    QTest::newRow("no room") << "Quill" << qsizetype(0) << ellipsis;
}

void TestBoundedText::cutsBetweenCharactersAsReadersSeeThem()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, limit);
    QFETCH(QString, shown);
    QCOMPARE(marlune::boundedText(text, limit), shown);
}

QTEST_GUILESS_MAIN(TestBoundedText)
#include "tst_boundedtext.moc"
