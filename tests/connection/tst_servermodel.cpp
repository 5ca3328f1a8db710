/*
 * Unit tests for ServerModel. Each test loads JSON arrays of server objects through setItems, then
 * checks the rows, roles, current item, favourites and selection, and how often dataChanged,
 * favouritesChanged and currentServerChanged fire. Every test builds its own model, so no state
 * passes between tests. Each QSignalSpy is attached after the setup calls, so it counts only the
 * step under test.
 */
#include "connection/servermodel.h"
#include "jsonfixtures.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Pairs the list two entries at a time into {title, address} objects. The condition i + 1 < size
// drops a trailing unpaired entry, so { "A", "a", "B" } gives one object.
QJsonArray servers(const QStringList &titlesAndAddresses)
{
    QJsonArray array;
    for (int i = 0; i + 1 < titlesAndAddresses.size(); i += 2)
        array.append(
            QJsonObject { { "title", titlesAndAddresses.at(i) }, { "address", titlesAndAddresses.at(i + 1) } });
    return array;
}

} // namespace

class TestServerModel : public QObject
{
    Q_OBJECT

private slots:
    // The first fixture row becomes the current item right after setItems. The flag role yields
    // only a file name, and the reserved role gives an invalid QVariant. getCurrentServer exposes
    // three keys, and wgpubkey is not among them, although currentItem carries it.
    void fixtureReplyFillsTheRows()
    {
        const QJsonArray fixture = fixtureObject("login_reply.json").value("servers").toArray();

        ServerModel model;
        model.setItems(fixture);
        QCOMPARE(model.rowCount(), fixture.size());
        const ServerItem first = model.currentItem();
        QCOMPARE(first.title, fixture.at(0)["title"].toString());
        QCOMPARE(first.address, fixture.at(0)["address"].toString());
        QCOMPARE(first.wgpubkey, fixture.at(0)["wgpubkey"].toString());
        QCOMPARE(model.data(model.index(0), ServerModel::FilenameFlagRole), "Austria.png");
        QCOMPARE(model.data(model.index(0), ServerModel::ReservedRole), QVariant());
        QCOMPARE(model.getCurrentServer().keys(), (QStringList { "address", "filenameFlag", "title" }));
    }

    // Each row maps a "flag" value to the expected file name. The query and fragment are dropped
    // and percent-encoding is decoded. After decoding, only the text after the last slash is kept,
    // so "..%2F..%2Fsecret.png" yields "secret.png" with no ".." left. A non-string value gives an
    // empty name, the same as an empty string.
    void flagFileName_data()
    {
        QTest::addColumn<QJsonValue>("flag");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("url with a query")
            << QJsonValue("https://cdn.example/img/flags/Austria.png?v=2#x") << "Austria.png";
        QTest::newRow("bare name") << QJsonValue("Austria.png") << "Austria.png";
        QTest::newRow("encoded name") << QJsonValue("https://cdn.example/United%20States.png") << "United States.png";
        QTest::newRow("encoded slashes stay inside the name")
            << QJsonValue("https://cdn.example/a/..%2F..%2Fsecret.png") << "secret.png";
        QTest::newRow("empty") << QJsonValue("") << "";
        QTest::newRow("not a string") << QJsonValue(3) << "";
    }

    void flagFileName()
    {
        QFETCH(QJsonValue, flag);
        QFETCH(QString, fileName);
        ServerModel model;
        // The object has no address, yet it still becomes the current row whose flag name is
        // checked.
        model.setItems({ QJsonObject { { "title", "T" }, { "flag", flag } } });
        QCOMPARE(model.currentItem().filenameFlag, fileName);
    }

    // The title is one ASCII letter followed by 2^19 emoji of two UTF-16 units each, so it is 1 +
    // 2^20 units long. The shown title must be exactly serverTitleLimit units long, end in U+2026
    // and be valid UTF-16, so no lone surrogate may remain at the cut.
    void titleFromOutsideIsBounded()
    {
        // After one "x" every pair starts at an odd place, so the even limit falls inside a pair.
        const QString hostile = QStringLiteral("x") + QString::fromUtf8("\U0001F600").repeated(1 << 19);
        ServerModel model;
        model.setItems({ QJsonObject { { "title", hostile }, { "address", "a" } } });
        const QString shown = model.data(model.index(0), ServerModel::TitleRole).toString();
        QCOMPARE(shown.size(), ServerModel::serverTitleLimit);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(shown.isValidUtf16());
        // With the ellipsis chopped off, the rest must be an unchanged prefix of the original: the
        // cut only shortens the title.
        QVERIFY(hostile.startsWith(shown.chopped(1)));
    }

    void emptyOrForeignArraysLeaveNoCurrentServer_data()
    {
        QTest::addColumn<QJsonArray>("array");
        QTest::newRow("empty") << QJsonArray();
        QTest::newRow("strings and numbers") << QJsonArray { "a", 1, QJsonValue::Null, QJsonArray {} };
    }

    // Replacing the rows with an empty array, or with one holding no objects, leaves zero rows and
    // an all-empty currentItem. data() on an index past the end gives an invalid QVariant.
    // currentServerChanged stays silent even though a server was current before.
    void emptyOrForeignArraysLeaveNoCurrentServer()
    {
        QFETCH(QJsonArray, array);
        ServerModel model;
        model.setItems(servers({ "A", "a" }));
        QSignalSpy current(&model, &ServerModel::currentServerChanged);
        model.setItems(array);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.getCurrentServer().isEmpty());
        const ServerItem item = model.currentItem();
        QVERIFY(
            item.title.isEmpty() && item.address.isEmpty() && item.filenameFlag.isEmpty() && item.wgpubkey.isEmpty());
        QCOMPARE(model.data(model.index(0), ServerModel::TitleRole), QVariant());
        QCOMPARE(current.count(), 0);
    }

    // The list holds "a" twice, an empty entry and "gone", which no row carries. The duplicate and
    // the empty entry are dropped, while "gone" is kept. setFavourites emits no favouritesChanged,
    // and its row changes arrive as one dataChanged spanning rows 0 to 1.
    void setFavouritesDropsEmptiesAndDuplicates()
    {
        ServerModel model;
        model.setItems(servers({ "A", "a", "B", "b" }));
        QSignalSpy favourites(&model, &ServerModel::favouritesChanged);
        QSignalSpy changed(&model, &ServerModel::dataChanged);
        model.setFavourites({ "a", "", "b", "a", "gone" });
        QVERIFY(model.isFavourite("a") && model.isFavourite("b") && model.isFavourite("gone"));
        QVERIFY(!model.isFavourite(""));
        QCOMPARE(favourites.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);

        model.toggleFavourite("c");
        // The toggle appends "c" after the cleaned list, giving four entries in insertion order.
        QCOMPARE(favourites.takeLast().at(0).toStringList(), (QStringList { "a", "b", "gone", "c" }));
    }

    // Loading favourites (the starter ones of a sign-in) touches only the rows whose mark changes:
    // one change from the first of them to the last, none when no mark changes.
    void setFavouritesChangesOnlyTheRowsWhoseMarkChanged_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        // firstRow and lastRow are the span of the single dataChanged, or -1 when none is
        // expected. Example: "b" is row 1 and "d" is row 3, so "one added, one dropped" spans rows
        // 1 to 3, including the unchanged row 2.
        QTest::newRow("the same list") << QStringList { "b", "d" } << QStringList { "b", "d" } << -1 << -1;
        QTest::newRow("another order") << QStringList { "b", "d" } << QStringList { "d", "b" } << -1 << -1;
        QTest::newRow("an address no row carries") << QStringList { "b" } << QStringList { "b", "gone" } << -1 << -1;
        QTest::newRow("one added") << QStringList { "b" } << QStringList { "b", "d" } << 3 << 3;
        QTest::newRow("one added, one dropped") << QStringList { "b" } << QStringList { "d" } << 1 << 3;
        QTest::newRow("all dropped") << QStringList { "a", "e" } << QStringList {} << 0 << 4;
    }

    void setFavouritesChangesOnlyTheRowsWhoseMarkChanged()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        ServerModel model;
        // Addresses a to e sit at rows 0 to 4, so each address letter gives its row directly.
        model.setItems(servers({ "A", "a", "B", "b", "C", "c", "D", "d", "E", "e" }));
        model.setFavourites(before);
        // The spy is attached after the first setFavourites, so it counts only the change from
        // before to after.
        QSignalSpy changed(&model, &ServerModel::dataChanged);
        model.setFavourites(after);
        QCOMPARE(changed.count(), firstRow < 0 ? 0 : 1);
        if (firstRow >= 0) {
            QCOMPARE(changed.at(0).at(0).toModelIndex().row(), firstRow);
            QCOMPARE(changed.at(0).at(1).toModelIndex().row(), lastRow);
        }
        // Every row's favourite mark must equal whether its address is in the new list.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(model.data(index, ServerModel::FavouriteRole).toBool(),
                after.contains(model.data(index, ServerModel::AddressRole).toString()));
        }
    }

    // rowChanges counts dataChanged signals, one per changed row. Toggling "b" changes rows 1 and
    // 3, giving 2, and toggling it twice gives 4. An unknown address, or "A" against "a", is still
    // stored and emitted but matches no row, so addresses compare case-sensitively.
    void toggleFavourite_data()
    {
        QTest::addColumn<QStringList>("initial");
        QTest::addColumn<QStringList>("toggles");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("rowChanges");
        QTest::newRow("add") << QStringList {} << QStringList { "b" } << QStringList { "b" } << 1 << 2;
        QTest::newRow("add at the end") << QStringList { "a" } << QStringList { "c" } << QStringList { "a", "c" } << 1
                                        << 1;
        QTest::newRow("remove") << QStringList { "a", "b" } << QStringList { "a" } << QStringList { "b" } << 1 << 1;
        QTest::newRow("twice restores") << QStringList { "a" } << QStringList { "b", "b" } << QStringList { "a" } << 2
                                        << 4;
        QTest::newRow("empty does nothing")
            << QStringList { "a" } << QStringList { "" } << QStringList { "a" } << 0 << 0;
        QTest::newRow("unknown address") << QStringList {} << QStringList { "x" } << QStringList { "x" } << 1 << 0;
        QTest::newRow("letter case differs")
            << QStringList { "a" } << QStringList { "A" } << QStringList { "a", "A" } << 1 << 0;
    }

    void toggleFavourite()
    {
        QFETCH(QStringList, initial);
        QFETCH(QStringList, toggles);
        QFETCH(QStringList, result);
        QFETCH(int, emitted);
        QFETCH(int, rowChanges);

        ServerModel model;
        // Two rows share the address "b", so one toggle changes both.
        model.setItems(servers({ "A", "a", "B1", "b", "C", "c", "B2", "b" }));
        model.setFavourites(initial);
        QSignalSpy favourites(&model, &ServerModel::favouritesChanged);
        QSignalSpy changed(&model, &ServerModel::dataChanged);
        for (const QString &address : toggles)
            model.toggleFavourite(address);

        QCOMPARE(favourites.count(), emitted);
        if (emitted)
            QCOMPARE(favourites.last().at(0).toStringList(), result);
        QCOMPARE(changed.count(), rowChanges);
        // Every dataChanged covers a single row: its top-left and bottom-right indexes are equal.
        for (const QList<QVariant> &change : changed)
            QCOMPARE(change.at(0).toModelIndex(), change.at(1).toModelIndex());
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(model.data(index, ServerModel::FavouriteRole).toBool(),
                result.contains(model.data(index, ServerModel::AddressRole).toString()));
        }
    }

    // Titles match case-sensitively, and for a repeated title the first row wins ("Same" gives
    // address "first"). A failed selectServerByName leaves the current row as it was and emits
    // nothing.
    void selection()
    {
        ServerModel model;
        model.setItems(servers({ "Same", "first", "Other", "o", "Same", "second" }));
        QSignalSpy current(&model, &ServerModel::currentServerChanged);

        QCOMPARE(model.indexOfTitle("Same").row(), 0);
        QVERIFY(!model.indexOfTitle("same").isValid());
        QVERIFY(model.selectServerByName("Other"));
        QCOMPARE(model.currentItem().address, "o");
        QVERIFY(model.selectServerByName("Same"));
        QCOMPARE(model.currentItem().address, "first");
        QVERIFY(!model.selectServerByName("None"));
        QCOMPARE(model.currentItem().address, "first");
        QCOMPARE(current.count(), 2);

        // Both out-of-range indexes are ignored without a signal. The following setCurrentIndex(0)
        // emits even though row 0 is already current.
        model.setCurrentIndex(-1);
        model.setCurrentIndex(model.rowCount());
        QCOMPARE(current.count(), 2);
        model.setCurrentIndex(0);
        QCOMPARE(current.count(), 3);
        model.setCurrentIndex(2);
        QCOMPARE(model.getCurrentServer().value("address"), "second");
        QCOMPARE(current.count(), 4);
    }

    void roles()
    {
        ServerModel model;
        // Role numbers start at Qt::UserRole + 1, which is 257. Number 260 has no name in this
        // table.
        const QHash<int, QByteArray> names { { 257, "title" }, { 258, "address" }, { 259, "filenameFlag" },
            { 261, "favourite" } };
        QCOMPARE(model.roleNames(), names);
    }
};

QTEST_GUILESS_MAIN(TestServerModel)
#include "tst_servermodel.moc"
