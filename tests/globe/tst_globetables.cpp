#include "connection/servermodel.h"
#include "globe/globedata.h"
#include "jsonfixtures.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSet>
#include <QTest>
#include <thread>

// The shipped tables against each other, the flag images and the account stand-in's catalogue.
class TestGlobeTables : public QObject
{
    Q_OBJECT

private slots:
    // First, so that the tables are first used here, from several threads at once.
    void firstUseFromManyThreadsBuildsOnce()
    {
        std::vector<const void *> seen(16 * 6);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < 16; ++t) {
            threads.emplace_back([&seen, t] {
                const void *used[] = { &landDots(), &fineLandDots(), &borderLines(), &cityTable(), &countryTable(),
                    &serverAddressTable() };
                std::copy(std::begin(used), std::end(used), seen.begin() + qsizetype(t * 6));
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (size_t i = 6; i < seen.size(); ++i)
            QCOMPARE(seen[i], seen[i % 6]);
        QVERIFY(!fineLandDots().empty());
    }

    void everyTableHasRealContent()
    {
        QVERIFY2(landDots().size() > 1000 && landDots().size() < 4000, qPrintable(QString::number(landDots().size())));
        QVERIFY2(fineLandDots().size() > 30000 && fineLandDots().size() < 80000,
            qPrintable(QString::number(fineLandDots().size())));
        QVERIFY2(borderLines().size() > 500, qPrintable(QString::number(borderLines().size())));
        QVERIFY(cityTable().size() >= 24);
        QVERIFY(countryTable().size() >= 200);
        QVERIFY(serverAddressTable().size() >= 30);
        for (const SpherePoint &dot : fineLandDots())
            QVERIFY(std::abs(dot.dot(dot) - 1) < 1e-9);
    }

    void landLiesWhereTheContinentsAre_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<bool>("land");
        QTest::newRow("central Africa") << 5.0 << 20.0 << true;
        QTest::newRow("Siberia") << 62.0 << 100.0 << true;
        QTest::newRow("the Amazon") << -5.0 << -60.0 << true;
        QTest::newRow("Antarctica") << -85.0 << 0.0 << true;
        QTest::newRow("mid Pacific") << 0.0 << -150.0 << false;
        QTest::newRow("mid Atlantic") << 30.0 << -40.0 << false;
        QTest::newRow("Indian Ocean") << -20.0 << 80.0 << false;
    }
    void landLiesWhereTheContinentsAre()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(bool, land);
        const SpherePoint here = latLonToVector(lat, lon);
        double nearest = -1;
        for (const SpherePoint &dot : fineLandDots())
            nearest = std::max(nearest, dot.dot(here));
        // Within about 0.6 degrees of a fine dot means land.
        QCOMPARE(nearest > std::cos(0.6 * degreesToRadians), land);
    }

    void everyFlagHasACountryRow()
    {
        QStringList missing;
        int flags = 0;
        QDirIterator it(QStringLiteral(":/images/countryFlags"), { QStringLiteral("*.png") });
        while (it.hasNext()) {
            it.next();
            ++flags;
            if (!countryTable().contains(it.fileInfo().completeBaseName()))
                missing << it.fileName();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // The names the intro stories and the server list rely on, flag images or not.
        const QStringList named { "United_States", "United_Kingdom", "France", "Germany", "Japan", "Canada",
            "Singapore", "Switzerland", "Brazil", "Italy", "Spain", "Netherlands", "Sweden", "Australia", "Hong_Kong",
            "South_Korea", "India", "Mexico", "Argentina", "Turkey", "United_Arab_Emirates", "South_Africa", "Poland",
            "Norway" };
        for (const QString &name : named)
            QVERIFY2(countryTable().contains(name), qPrintable(name));
        if (flags == 0)
            qInfo("No flag images in this build's resources; only the named countries were checked");
    }

    void everyServerAddressNamesAKnownCity()
    {
        for (auto it = serverAddressTable().cbegin(); it != serverAddressTable().cend(); ++it)
            QVERIFY2(cityTable().contains(it.value()), qPrintable(it.key() + " -> " + it.value()));
    }

    void everyCatalogueServerLocates()
    {
        ServerModel servers;
        servers.setItems(fixtureObject(QStringLiteral("login_reply.json")).value("servers").toArray());
        QVERIFY(servers.rowCount() >= 60);
        QSet<QString> countries;
        for (int row = 0; row < servers.rowCount(); ++row) {
            const QModelIndex index = servers.index(row);
            const QString title = index.data(ServerModel::TitleRole).toString();
            QString flag = index.data(ServerModel::FilenameFlagRole).toString();
            flag.chop(4);
            countries.insert(flag);
            const std::optional<SpherePoint> point
                = locateServer(title, index.data(ServerModel::AddressRole).toString(), flag);
            QVERIFY2(point, qPrintable(title));
            QVERIFY2(countryTable().contains(flag), qPrintable(flag));
        }
        QVERIFY(countries.size() >= 30);
    }

    void aServerIsPlacedInItsCountry_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::newRow("by address") << "United States - Silicon Valley"
                                    << "us-sjc-01.vpn.marlune.test"
                                    << "United_States" << 37.34 << -121.89;
        QTest::newRow("by title") << "Japan - Tokyo"
                                  << "127.0.0.5"
                                  << "Japan" << 35.68 << 139.69;
        QTest::newRow("by title, second language") << "Austria - Wien"
                                                   << ""
                                                   << "Austria" << 48.21 << 16.37;
        QTest::newRow("by media row") << "France - Media"
                                      << "fr-media-01.vpn.marlune.test"
                                      << "France" << 48.86 << 2.35;
    }
    void aServerIsPlacedInItsCountry()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(QString, flag);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const std::optional<SpherePoint> point = locateServer(title, address, flag);
        QVERIFY(point);
        QVERIFY(std::abs(vectorLatitude(*point) - lat) < 1e-6);
        QVERIFY(std::abs(vectorLongitude(*point) - lon) < 1e-6);
    }

    void countryPointsLieInTheirCountry_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QRectF>("box"); // lon, lat
        QTest::newRow("France") << "France" << QRectF(-5, 42, 13, 9);
        QTest::newRow("United States") << "United_States" << QRectF(-125, 25, 58, 24);
        QTest::newRow("Japan") << "Japan" << QRectF(129, 30, 17, 16);
        QTest::newRow("Iceland") << "Iceland" << QRectF(-25, 63, 12, 4);
        QTest::newRow("Gibraltar, typed in") << "Gibraltar" << QRectF(-5.5, 36, 0.5, 0.3);
    }
    void countryPointsLieInTheirCountry()
    {
        QFETCH(QString, flag);
        QFETCH(QRectF, box);
        QVERIFY(countryTable().contains(flag));
        const SpherePoint point = countryTable().value(flag);
        const QPointF lonLat(vectorLongitude(point), vectorLatitude(point));
        QVERIFY2(box.contains(lonLat), qPrintable(QStringLiteral("%1, %2").arg(lonLat.x()).arg(lonLat.y())));
    }
};

QTEST_GUILESS_MAIN(TestGlobeTables)
#include "tst_globetables.moc"
