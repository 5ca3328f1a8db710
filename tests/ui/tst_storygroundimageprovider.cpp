#include "ui/storygroundimageprovider.h"

#include <QTest>
#include <cstdlib>

namespace {

// Equal to a few steps of a gradient's ramp.
bool near(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3
        && std::abs(actual.blue() - expected.blue()) <= 3;
}

} // namespace

// The stories' ground picture: opaque, with the glows where the ground's layout puts them, and
// nothing for an address it cannot read.
class TestStoryGroundImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheGroundOpaque();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

void TestStoryGroundImageProvider::drawsTheGroundOpaque()
{
    StoryGroundImageProvider provider;
    QSize size;
    // The dark theme's colours; the middle glow's radius is three quarters of the width.
    const QImage image
        = provider.requestImage(QStringLiteral("0b1030/e63a55a8/b35f7fc6/243166/0.75"), &size, QSize(100, 175));
    QCOMPARE(size, QSize(100, 175));
    QCOMPARE(image.size(), size);
    QVERIFY2(!image.hasAlphaChannel(), "a picture with alpha is blended over the window at every frame");
    // The bottom-left corner lies outside every glow.
    QCOMPARE(image.pixelColor(0, 174), QColor(0x0b, 0x10, 0x30));
    // The middle glow is opaque at its centre, over the others.
    const QColor middle = image.pixelColor(50, 65);
    QVERIFY2(near(middle, QColor(0x24, 0x31, 0x66)), qPrintable(middle.name()));
    // At the corner glow's centre, its colour at 90 % over the ground.
    const QColor corner = image.pixelColor(15, 0);
    QVERIFY2(near(corner, QColor(0x35, 0x4e, 0x9c)), qPrintable(corner.name()));
}

void TestStoryGroundImageProvider::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    const QString good = QStringLiteral("f8fcff/b395b9fd/e1ebfe/ffffff/0.75");
    QTest::newRow("no size asked") << good << QSize();
    QTest::newRow("larger than any window") << good << QSize(100000, 175);
    QTest::newRow("a colour missing") << QStringLiteral("f8fcff/b395b9fd/e1ebfe/0.75") << QSize(100, 175);
    QTest::newRow("not a colour") << QStringLiteral("f8fcff/b395b9fd/e1ebfe/nocolour/0.75") << QSize(100, 175);
    QTest::newRow("a radius that is no number")
        << QStringLiteral("f8fcff/b395b9fd/e1ebfe/ffffff/wide") << QSize(100, 175);
    QTest::newRow("a negative radius") << QStringLiteral("f8fcff/b395b9fd/e1ebfe/ffffff/-1") << QSize(100, 175);
}

void TestStoryGroundImageProvider::refusesWhatItCannotRead()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    StoryGroundImageProvider provider;
    QSize size;
    QVERIFY(provider.requestImage(id, &size, requested).isNull());
}

QTEST_GUILESS_MAIN(TestStoryGroundImageProvider)
#include "tst_storygroundimageprovider.moc"
