/*
 * Checks CryptoModel, a list model that turns a JSON array of key objects into rows with id,
 * private key and address roles. Each test fills the model through setItems first. It then reads
 * the rows back through rowCount, data, roleNames, currentItem, getCurrentItem, setCurrentIndex
 * and indexOfId. The shared three-key array gives fixed rows to count and search. The data tables
 * cover non-text members, non-object elements and out-of-range current indices, and a separate
 * test checks logging for unknown roles.
 */
#include "connection/cryptomodel.h"
#include "logcapture.h"

#include <QJsonObject>
#include <QTest>

namespace {

// Builds one array element with the three members the model reads; the arguments are QJsonValue so
// tests can pass numbers or null where text is expected.
QJsonObject key(const QJsonValue &id, const QJsonValue &privateKey, const QJsonValue &ip)
{
    return { { "id", id }, { "privatekey", privateKey }, { "ip", ip } };
}

// Row order matters: k1 becomes the current item after setItems, and k3 is row 2.
const QJsonArray threeKeys { key("k1", "priv1", "10.64.0.1/32"), key("k2", "priv2", "10.64.0.2/32"),
    key("k3", "priv3", "10.65.0.3/32") };

} // namespace

class TestCryptoModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndRoles()
    {
        CryptoModel model;
        model.setItems(threeKeys);
        QCOMPARE(model.rowCount(), 3);
        const QModelIndex second = model.index(1);
        QCOMPARE(model.data(second, CryptoModel::IdRole), "k2");
        QCOMPARE(model.data(second, CryptoModel::PrivateKeyRole), "priv2");
        QCOMPARE(model.data(second, CryptoModel::IpRole), "10.64.0.2/32");
        // Role numbers start right after Qt::UserRole (256), so IdRole is 257, PrivateKeyRole 258
        // and IpRole 259; 260 is the first number the model does not know.
        const QHash<int, QByteArray> names { { 257, "id" }, { 258, "privatekey" }, { 259, "ip" } };
        QCOMPARE(model.roleNames(), names);
        // After setItems the current item is the first row, both as a CryptoItem and as a map
        // keyed by the role names.
        QCOMPARE(model.currentItem().id, "k1");
        const QVariantMap current { { "id", "k1" }, { "privatekey", "priv1" }, { "ip", "10.64.0.1/32" } };
        QCOMPARE(model.getCurrentItem(), current);
    }

    void elementsAreReadAsTexts_data()
    {
        QTest::addColumn<QJsonArray>("array");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("ip");
        // A number in the id member reads as an empty text, not as "7", so the row exists but
        // cannot be found by id.
        QTest::newRow("numeric id") << QJsonArray { key(7, "p", "10.64.0.1/32") } << 1 << ""
                                    << "10.64.0.1/32";
        QTest::newRow("missing members") << QJsonArray { QJsonObject {} } << 1 << ""
                                         << "";
        // The string and the number in the array are dropped, so only the object makes a row; its
        // null ip reads as empty.
        QTest::newRow("non-objects skipped") << QJsonArray { "k", 3, key("k", "p", QJsonValue::Null) } << 1 << "k"
                                             << "";
    }

    void elementsAreReadAsTexts()
    {
        QFETCH(QJsonArray, array);
        QFETCH(int, rows);
        QFETCH(QString, id);
        QFETCH(QString, ip);
        CryptoModel model;
        model.setItems(array);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.currentItem().id, id);
        QCOMPARE(model.currentItem().ip, ip);
        // No row in any case matches "7", so numbers are not turned into id text.
        QVERIFY(!model.indexOfId("7").isValid());
    }

    void emptyArrayLeavesNoCurrentKey()
    {
        CryptoModel model;
        model.setItems(threeKeys);
        // setItems replaces rather than appends, so the previous three rows are gone and there is
        // no current key to return.
        model.setItems({});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.getCurrentItem().isEmpty());
        const CryptoItem item = model.currentItem();
        QVERIFY(item.id.isEmpty() && item.privatekey.isEmpty() && item.ip.isEmpty());
    }

    void setCurrentIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::newRow("last row") << 2 << "k3";
        // Any index outside 0 to rowCount minus one, including exactly the row count and -1, is
        // ignored and leaves k1 current.
        QTest::newRow("beyond the rows") << 5 << "k1";
        QTest::newRow("row count") << 3 << "k1";
        QTest::newRow("negative") << -1 << "k1";
    }

    void setCurrentIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, id);
        CryptoModel model;
        model.setItems(threeKeys);
        model.setCurrentIndex(index);
        QCOMPARE(model.currentItem().id, id);
    }

    void indexOfId()
    {
        CryptoModel model;
        model.setItems(threeKeys);
        QCOMPARE(model.indexOfId("k3").row(), 2);
        // Id lookup is case-sensitive, and an empty id matches no row.
        QVERIFY(!model.indexOfId("K3").isValid());
        QVERIFY(!model.indexOfId("").isValid());
    }

    void unknownRoleLogsWithoutTheValue()
    {
        CryptoModel model;
        model.setItems(threeKeys);
        QVariant unknownRole, invalidIndex, outsideRow;
        QStringList lines;
        {
            LogCapture capture;
            unknownRole = model.data(model.index(0), 260);
            invalidIndex = model.data(QModelIndex(), 260);
            outsideRow = model.data(model.index(7), CryptoModel::IdRole);
            lines = capture.lines();
        }
        QVERIFY(!unknownRole.isValid() && !invalidIndex.isValid() && !outsideRow.isValid());
        // Only the unknown role on a real row logs, and that single line carries no key text; the
        // invalid index and the row past the end return silently.
        QCOMPARE(lines, QStringList { "return empty value " });
    }
};

QTEST_GUILESS_MAIN(TestCryptoModel)
#include "tst_cryptomodel.moc"
