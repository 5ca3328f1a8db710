/*
 * Checks the country flag images in the resources. Every flag named by the stories and by the
 * login reply fixture's server catalogue must exist. CountryFlags must resolve catalogue names
 * given as URLs, with spaces, dashes, underscores or other capitals, to the stored file, or to
 * none. Three sample flags must be 256 by 256, with a transparent border around an opaque disc.
 */
#include "connection/servermodel.h"
#include "jsonfixtures.h"
#include "ui/countryflags.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The flag images in the resources: the names the pages and the stand-in's catalogue ask for, and
// the frame the server list cuts the disc out of.
class TestCountryFlags : public QObject
{
    Q_OBJECT

private slots:
    void namedFlagsExist_data();
    void namedFlagsExist();
    void catalogueFlagsExist();
    void flagFoundWhateverTheSeparator_data();
    void flagFoundWhateverTheSeparator();
    void discInsideTheBorder_data();
    void discInsideTheBorder();
};

static QString flagPath(const QString &fileName)
{
    // Flag files lie flat under this folder; fileName carries its own extension.
    return QStringLiteral(":/images/countryFlags/") + fileName;
}

void TestCountryFlags::namedFlagsExist_data()
{
    // Each name is also its row's tag.
    QTest::addColumn<QString>("name");
    // The intro stories' rings of flags, by name.
    for (const char *name :
        { "United_States", "United_Kingdom", "France", "Germany", "Japan", "Canada", "Singapore", "Switzerland",
            "Brazil", "Italy", "Spain", "Netherlands", "Sweden", "Australia", "Hong_Kong", "South_Korea", "India",
            "Mexico", "Argentina", "Turkey", "United_Arab_Emirates", "South_Africa", "Poland", "Norway" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCountryFlags::namedFlagsExist()
{
    QFETCH(QString, name);
    // The extension is added here, so the list above names flags without it.
    QVERIFY2(QFile::exists(flagPath(name + QStringLiteral(".png"))), qPrintable(name + " has no flag"));
}

void TestCountryFlags::catalogueFlagsExist()
{
    ServerModel servers;
    // No flag lookup is set, unlike the separator test, so each filenameFlag is checked as the
    // model leaves it.
    servers.setItems(fixtureObject(QStringLiteral("login_reply.json")).value(QLatin1String("servers")).toArray());
    // An empty catalogue would pass the loop below trivially.
    QVERIFY(servers.rowCount() > 0);
    QStringList missing;
    // All misses are gathered into one failure message rather than stopping at the first.
    for (const ServerItem &server : servers.items()) {
        if (!QFile::exists(flagPath(server.filenameFlag)))
            missing.append(server.title + ": " + server.filenameFlag);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void TestCountryFlags::flagFoundWhateverTheSeparator_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("fileName");
    // From a URL only the last path segment counts, without its query.
    QTest::newRow("the file's own name") << "https://cdn.example/flags/Austria.png?v=3"
                                         << "Austria.png";
    QTest::newRow("an encoded space") << "https://cdn.example/flags/United%20States.png"
                                      << "United_States.png";
    QTest::newRow("spaces") << "Bosnia and Herzegovina.png"
                            << "Bosnia_and_Herzegovina.png";
    QTest::newRow("a space for a dash") << "Guinea Bissau.png"
                                        << "Guinea-Bissau.png";
    QTest::newRow("an underscore for a dash") << "Timor_Leste.png"
                                              << "Timor-Leste.png";
    QTest::newRow("a dash for an underscore") << "Hong-Kong.png"
                                              << "Hong_Kong.png";
    QTest::newRow("other capitals") << "united kingdom.png"
                                    << "United_Kingdom.png";
    // Names with no flag expect an empty result; those rows skip the image check below.
    QTest::newRow("no such flag") << "Atlantis.png"
                                  << "";
    // Encoded slashes and a wrong extension must find nothing either.
    QTest::newRow("no such flag, no warning either") << "https://cdn.example/a/..%2F..%2FAustria.png.txt"
                                                     << "";
    QTest::newRow("no flag") << ""
                             << "";
}

// The catalogue's name for a flag finds the file the resources hold, or none at all.
void TestCountryFlags::flagFoundWhateverTheSeparator()
{
    QFETCH(QString, flag);
    QFETCH(QString, fileName);
    const CountryFlags flags;
    ServerModel servers;
    // Each catalogue name goes through resourceName, so filenameFlag holds what it returned.
    servers.setFlagLookup([&flags](const QString &name) { return flags.resourceName(name); });
    servers.setItems(
        { QJsonObject { { "title", "Somewhere" }, { "address", "somewhere.example" }, { "flag", flag } } });
    QCOMPARE(servers.currentItem().filenameFlag, fileName);
    if (!fileName.isEmpty())
        QVERIFY2(!QImage(flagPath(fileName)).isNull(), "the name found is not an image");
}

void TestCountryFlags::discInsideTheBorder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Japan (white disc)") << "Japan";
    QTest::newRow("Austria (red top)") << "Austria";
    QTest::newRow("Kosovo (outside ISO 3166-1)") << "Kosovo";
}

void TestCountryFlags::discInsideTheBorder()
{
    QFETCH(QString, name);
    const QImage flag(flagPath(name + QStringLiteral(".png")));
    // The fixed size keeps the fixed pixel coordinates below meaningful for every flag.
    QCOMPARE(flag.size(), QSize(256, 256));
    // The disc spans 22 to 234 across and down; the border around it is clear.
    for (const QPoint clear : { QPoint(0, 0), QPoint(128, 20), QPoint(20, 128), QPoint(236, 128), QPoint(128, 236) })
        QVERIFY2(qAlpha(flag.pixel(clear)) == 0,
            qPrintable(QStringLiteral("(%1, %2) is not clear").arg(clear.x()).arg(clear.y())));
    // The solid points lie 2 px inside those edges, at 24 and 232, plus the centre at 128.
    for (const QPoint solid :
        { QPoint(128, 128), QPoint(128, 24), QPoint(24, 128), QPoint(232, 128), QPoint(128, 232) })
        QVERIFY2(qAlpha(flag.pixel(solid)) == 255,
            qPrintable(QStringLiteral("(%1, %2) is not solid").arg(solid.x()).arg(solid.y())));
}

// The test runs under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TestCountryFlags)

#include "tst_countryflags.moc"
