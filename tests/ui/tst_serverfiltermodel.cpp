/*
 * Tests ServerFilterModel as a proxy over a ServerModel holding six servers, covering a text query
 * on titles, a favourites-only switch, and both at once. The fixture's m_servers is shared by
 * every test slot, and init resets it before each one. Each test builds its own filter, points it
 * at m_servers, and then changes either the filter or the source model. Results are read back as
 * titles in proxy row order, so both the matching and the catalogue ordering are checked.
 */
#include "connection/servermodel.h"
#include "ui/serverfiltermodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// The server list's two views of a real catalogue: the search and the pinned favourites.
class TestServerFilterModel : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test slot, so each test starts with the six servers and no
    // favourites, whatever the previous test toggled or replaced.
    void init();

    void queryMatchesTitles_data();
    void queryMatchesTitles();
    void blanksAreNoQuery();
    void favouritesFollowTheModel();
    void favouritesAndQueryTogether();

private:
    // Reads column 0 of each row, in row order, through TitleRole, so a comparison fails on a
    // wrong order as well as on a wrong set.
    static QStringList titles(const QAbstractItemModel &model);

    ServerModel m_servers;
};

void TestServerFilterModel::init()
{
    QJsonArray catalogue;
    for (const auto &[title, address] :
        { std::pair { "Austria - Vienna", "10.0.0.1" }, std::pair { "Germany - Frankfurt", "10.0.0.2" },
            std::pair { "Vietnam - Hanoi", "10.0.0.3" }, std::pair { "United States - New York", "10.0.0.4" },
            std::pair { "Japan - Tokyo", "10.0.0.5" }, std::pair { "Switzerland - Zürich", "10.0.0.6" } })
        catalogue.append(QJsonObject { { "title", title }, { "address", address }, { "flag", "Austria.png" } });
    // Replaces any catalogue left by an earlier test, such as the two-server list set in
    // favouritesAndQueryTogether.
    m_servers.setItems(catalogue);
    m_servers.setFavourites({});
}

QStringList TestServerFilterModel::titles(const QAbstractItemModel &model)
{
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row)
        found.append(model.index(row, 0).data(ServerModel::TitleRole).toString());
    return found;
}

void TestServerFilterModel::queryMatchesTitles_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    const QStringList all { "Austria - Vienna", "Germany - Frankfurt", "Vietnam - Hanoi", "United States - New York",
        "Japan - Tokyo", "Switzerland - Zürich" };
    QTest::newRow("empty") << "" << all;
    // "vIE" matches Vienna and Vietnam regardless of case, and they come back in catalogue order
    // rather than sorted.
    QTest::newRow("any letter case, catalogue order") << "vIE" << QStringList { "Austria - Vienna", "Vietnam - Hanoi" };
    QTest::newRow("blanks around the words") << "  new york " << QStringList { "United States - New York" };
    QTest::newRow("letters beyond ASCII") << "ZÜR" << QStringList { "Switzerland - Zürich" };
    QTest::newRow("inside a word") << "kyo" << QStringList { "Japan - Tokyo" };
    // " - " trims to "-", which every title contains, so all six rows pass.
    QTest::newRow("the separator") << " - " << all;
    QTest::newRow("nothing matches") << "Atlantis" << QStringList {};
}

void TestServerFilterModel::queryMatchesTitles()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    ServerFilterModel found;
    found.setSourceModel(&m_servers);
    found.setQuery(query);
    QCOMPARE(titles(found), expected);
    // The stored query is the trimmed text, so "  new york " reads back as "new york".
    QCOMPARE(found.query(), query.trimmed());
}

void TestServerFilterModel::blanksAreNoQuery()
{
    ServerFilterModel found;
    found.setSourceModel(&m_servers);
    QSignalSpy changed(&found, &ServerFilterModel::queryChanged);
    found.setQuery(QStringLiteral("   \t "));
    // Blanks trim to an empty string, which equals the initial query, so no change signal is
    // emitted.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(found.query(), QString());
    QCOMPARE(found.rowCount(), 6);

    found.setQuery(QStringLiteral("tokyo"));
    // " tokyo  " trims to "tokyo", the query already set, so this call adds no second signal.
    found.setQuery(QStringLiteral(" tokyo  "));
    QCOMPARE(changed.count(), 1);
    found.setQuery(QStringLiteral(" "));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(found.rowCount(), 6);
}

void TestServerFilterModel::favouritesFollowTheModel()
{
    ServerFilterModel favourites;
    favourites.setSourceModel(&m_servers);
    QSignalSpy changed(&favourites, &ServerFilterModel::favouritesOnlyChanged);
    favourites.setFavouritesOnly(true);
    // Setting the same value again emits nothing, so the spy counts one.
    favourites.setFavouritesOnly(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(favourites.rowCount(), 0);

    // A heart toggled on the catalogue reaches the pinned block at once, in catalogue order.
    m_servers.toggleFavourite(QStringLiteral("10.0.0.5"));
    m_servers.toggleFavourite(QStringLiteral("10.0.0.2"));
    QCOMPARE(titles(favourites), (QStringList { "Germany - Frankfurt", "Japan - Tokyo" }));
    m_servers.toggleFavourite(QStringLiteral("10.0.0.5"));
    QCOMPARE(titles(favourites), QStringList { "Germany - Frankfurt" });

    // Favourites stored at sign-in count as well.
    m_servers.setFavourites({ QStringLiteral("10.0.0.1"), QStringLiteral("192.0.2.9") });
    QCOMPARE(titles(favourites), QStringList { "Austria - Vienna" });

    favourites.setFavouritesOnly(false);
    QCOMPARE(favourites.rowCount(), 6);
}

void TestServerFilterModel::favouritesAndQueryTogether()
{
    ServerFilterModel filter;
    filter.setSourceModel(&m_servers);
    m_servers.setFavourites({ QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2") });
    filter.setFavouritesOnly(true);
    filter.setQuery(QStringLiteral("GER"));
    // Both criteria must hold: of the favourites Vienna and Frankfurt, only Frankfurt contains
    // "GER".
    QCOMPARE(titles(filter), QStringList { "Germany - Frankfurt" });
    // A new catalogue at the next sign-in is filtered by the same criteria.
    m_servers.setItems({ QJsonObject { { "title", "Germany - Berlin" }, { "address", "10.0.0.2" } },
        QJsonObject { { "title", "Germany - Munich" }, { "address", "10.0.0.9" } } });
    QCOMPARE(titles(filter), QStringList { "Germany - Berlin" });
}

// Runs the tests under a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestServerFilterModel)

#include "tst_serverfiltermodel.moc"
