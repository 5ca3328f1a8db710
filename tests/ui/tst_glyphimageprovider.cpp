#include "ui/glyphimageprovider.h"

#include <QTest>
#include <QUrl>

// The menus' glyph pictures: the path stroked in the colour at the requested size, transparent
// around it, and nothing for an address it cannot read.
class TestGlyphImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void strokesThePathInTheColour();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

void TestGlyphImageProvider::strokesThePathInTheColour()
{
    GlyphImageProvider provider;
    QSize size;
    // A level line across the middle of the grid, 2 grid units wide, drawn at twice the grid.
    const QString id
        = QStringLiteral("1a6bd6/2/") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("M4 12 H20")));
    const QImage image = provider.requestImage(id, &size, QSize(48, 48));
    QCOMPARE(size, QSize(48, 48));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(24, 24), QColor(0x1a, 0x6b, 0xd6));
    // The round cap reaches a half width beyond the end; the grid's corner stays clear.
    QCOMPARE(image.pixelColor(7, 24).alpha(), 255);
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    QCOMPARE(image.pixelColor(24, 30).alpha(), 0);
    // A colour with alpha strokes translucent.
    const QImage faint = provider.requestImage(QStringLiteral("801a6bd6/2/M4 12 H20"), &size, QSize(48, 48));
    QVERIFY(qAbs(faint.pixelColor(24, 24).alpha() - 128) <= 2);
}

void TestGlyphImageProvider::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("no width") << QStringLiteral("1a6bd6/M4 12 H20");
    QTest::newRow("not a colour") << QStringLiteral("zz/2/M4 12 H20");
    QTest::newRow("no width number") << QStringLiteral("1a6bd6/wide/M4 12 H20");
    QTest::newRow("zero width") << QStringLiteral("1a6bd6/0/M4 12 H20");
    QTest::newRow("empty path") << QStringLiteral("1a6bd6/2/");
    QTest::newRow("markup in the path") << QStringLiteral("1a6bd6/2/M4 12\"/><image href=\"x");
}

void TestGlyphImageProvider::refusesWhatItCannotRead()
{
    QFETCH(QString, id);
    GlyphImageProvider provider;
    QSize size;
    QVERIFY(provider.requestImage(id, &size, QSize(24, 24)).isNull());
}

QTEST_GUILESS_MAIN(TestGlyphImageProvider)
#include "tst_glyphimageprovider.moc"
