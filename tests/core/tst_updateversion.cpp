/*
 * Tests how update feed versions are parsed and ordered, and how the newest update is chosen from
 * a list of feed items. compare checks each pair in both directions, so a swap must flip the sign.
 * notAVersion lists text that fromString must reject. newestUpdate offers only an item newer than
 * the running version.
 */
#include "core/platform/updateframework/appcast.h"
#include "core/platform/updateframework/updateversion.h"

#include <QTest>

// The feed's versions against each other and against the running one.
class TestUpdateVersion : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a, b and the expected sign of compare(a, b).
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");

        QTest::newRow("same") << "3.3.0"
                              << "3.3.0" << 0;
        // Missing or trailing zero parts do not change a version.
        QTest::newRow("a fourth part of 0 is the same version") << "3.3.0.0"
                                                                << "3.3.0" << 0;
        QTest::newRow("a missing part counts as 0") << "3.3"
                                                    << "3.3.0" << 0;
        QTest::newRow("a fourth part above 0 is newer") << "3.3.0.1"
                                                        << "3.3.0" << 1;
        QTest::newRow("parts compare as numbers") << "3.10.0"
                                                  << "3.9.0" << 1;
        // A pre-release label ranks below its release, whether or not a dash comes before it.
        QTest::newRow("a pre-release is below its release") << "3.4.0-beta"
                                                            << "3.4.0" << -1;
        QTest::newRow("a pre-release without a dash too") << "3.4.0beta"
                                                          << "3.4.0" << -1;
        QTest::newRow("a pre-release is above the release before") << "3.4.0-beta"
                                                                   << "3.3.0" << 1;
        // Numeric label parts compare as numbers: 2 < 10.
        QTest::newRow("pre-releases compare part by part") << "3.4.0-beta.2"
                                                           << "3.4.0-beta.10" << -1;
        // Within labels, a number ranks below a word, words follow their text, and fewer parts
        // rank lower.
        QTest::newRow("a number is below a word") << "3.4.0-1"
                                                  << "3.4.0-alpha" << -1;
        QTest::newRow("words by their text") << "3.4.0-alpha"
                                             << "3.4.0-beta" << -1;
        QTest::newRow("a shorter label is below") << "3.4.0-beta"
                                                  << "3.4.0-beta.1" << -1;
        // Anything after + is ignored.
        QTest::newRow("build metadata does not count") << "3.4.0+linux.7"
                                                       << "3.4.0" << 0;
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const UpdateVersion first = UpdateVersion::fromString(a);
        const UpdateVersion second = UpdateVersion::fromString(b);
        // A null version means the text did not parse; both must parse for the order to mean
        // anything.
        QVERIFY(!first.isNull() && !second.isNull());
        QCOMPARE(UpdateVersion::compare(first, second), order);
        // For example, 3.10.0 against 3.9.0 gives 1, and swapped gives -1.
        QCOMPARE(UpdateVersion::compare(second, first), -order);
    }

    void notAVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("a word") << "latest";
        // A leading letter is refused even when a valid version follows it.
        QTest::newRow("a leading letter") << "v3.4.0";
    }

    void notAVersion()
    {
        QFETCH(QString, text);
        QVERIFY(UpdateVersion::fromString(text).isNull());
    }

    void newestUpdate_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("expected");

        QTest::newRow("the running version with a fourth part") << QStringList { "3.3.0.0" } << "";
        QTest::newRow("the release over its pre-release") << QStringList { "3.4.0-beta", "3.4.0" } << "3.4.0";
        QTest::newRow("the release over its pre-release, in the other order")
            << QStringList { "3.4.0", "3.4.0-beta" } << "3.4.0";
        // 3.4.0-rc.1 is above 3.3.0, so the pre-release of the next version is offered.
        QTest::newRow("a pre-release of the next version") << QStringList { "3.3.0", "3.4.0-rc.1" } << "3.4.0-rc.1";
        // 3.3.0-beta ranks below the running 3.3.0, so nothing is offered.
        QTest::newRow("a pre-release of the running version") << QStringList { "3.3.0-beta" } << "";
    }

    void newestUpdate()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, expected);
        QList<AppcastItem> items;
        for (const QString &version : offered) {
            AppcastItem item;
            item.version = UpdateVersion::fromString(version);
            item.url = QUrl(QStringLiteral("https://www.example.com/Marlune-%1.deb").arg(version));
            items << item;
        }
        // Picks for the "linux" platform against a running 3.3.0.
        const auto update = ::newestUpdate(items, QStringLiteral("linux"), UpdateVersion::fromString("3.3.0"));
        // No update compares as an empty string, matching the empty expected rows.
        QCOMPARE(update ? update->version.toString() : QString(), expected);
    }
};

QTEST_MAIN(TestUpdateVersion)
#include "tst_updateversion.moc"
