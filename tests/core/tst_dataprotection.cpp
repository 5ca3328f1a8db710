#include "core/platform/dataprotection.h"
#include "core/platform/keyguard.h"
#include "temporaryhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <type_traits>

// A copy of the guard would be a second key in memory, wiped or not depending on where it went.
static_assert(!std::is_copy_constructible_v<platform::KeyGuard> && !std::is_copy_assignable_v<platform::KeyGuard>,
    "the key guard can be copied");
static_assert(!std::is_move_constructible_v<platform::KeyGuard> && !std::is_move_assignable_v<platform::KeyGuard>,
    "the key guard can be moved out of its scope");

class TestDataProtection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void init() { QFile::remove(platform::dataProtectionKeyPath()); }

    void keyMadeOnFirstProtectOnly()
    {
        const QString keyPath = platform::dataProtectionKeyPath();
        QByteArray plain;
        int error = 0;
        QVERIFY2(!platform::unprotectData(QByteArray(64, 'x'), plain, error), "opened data with no key");
        QVERIFY2(!QFile::exists(keyPath), "opening made a key");

        QByteArray sealed;
        QVERIFY(platform::protectData("secret", sealed));
        const QFileInfo key(keyPath);
        QCOMPARE(key.size(), 32);
        QCOMPARE(key.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(QFileInfo(key.absolutePath()).permissions(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                | QFile::ExeUser);
        QVERIFY2(!keyPath.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
            "the key lies in the data folder");
        QVERIFY2(QDir(key.absolutePath()).entryList(QDir::Files).size() == 1, "a temporary key file was left");
    }

    void roundTripWithOneKey()
    {
        QByteArray first;
        QByteArray second;
        QVERIFY(platform::protectData("secret", first));
        const QByteArray key = readKey();
        QVERIFY(platform::protectData("secret", second));
        QCOMPARE(readKey(), key);
        QVERIFY2(first != second, "two seals of the same text are equal");
        QVERIFY2(!first.contains("secret"), "the text is in the clear");

        QByteArray plain;
        int error = -1;
        QVERIFY(platform::unprotectData(first, plain, error));
        QCOMPARE(plain, QByteArray("secret"));
        QCOMPARE(error, 0);
    }

    void changedDataIsRefused_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("error");
        QTest::newRow("format mark") << 0 << int(EINVAL);
        QTest::newRow("nonce") << 10 << int(EBADMSG);
        QTest::newRow("tag") << 30 << int(EBADMSG);
        QTest::newRow("last text byte") << -1 << int(EBADMSG);
        QTest::newRow("cut short") << -2 << int(EBADMSG);
    }

    void changedDataIsRefused()
    {
        QFETCH(int, position);
        QFETCH(int, error);
        QByteArray sealed;
        QVERIFY(platform::protectData("a longer secret text", sealed));
        if (position == -2)
            sealed.chop(1);
        else {
            const int at = position < 0 ? sealed.size() - 1 : position;
            sealed[at] = char(sealed.at(at) ^ 0x40);
        }
        QByteArray plain;
        int reported = 0;
        QVERIFY2(!platform::unprotectData(sealed, plain, reported), "changed data was opened");
        QCOMPARE(reported, error);
    }

    void unsafeKeyIsRefused_data()
    {
        QTest::addColumn<QFile::Permissions>("permissions");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
        QTest::newRow("readable by the group") << (owner | QFile::ReadGroup) << QByteArray(32, 'k') << int(EPERM);
        QTest::newRow("readable by others") << (owner | QFile::ReadOther) << QByteArray(32, 'k') << int(EPERM);
        QTest::newRow("short") << owner << QByteArray(31, 'k') << int(EINVAL);
    }

    void unsafeKeyIsRefused()
    {
        QFETCH(QFile::Permissions, permissions);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QByteArray sealed;
        QVERIFY(platform::protectData("secret", sealed));
        QFile key(platform::dataProtectionKeyPath());
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write(content);
        key.close();
        QVERIFY(key.setPermissions(permissions));

        QByteArray plain;
        int reported = 0;
        QVERIFY2(!platform::unprotectData(sealed, plain, reported), "opened with an unsafe key");
        QCOMPARE(reported, error);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Data protection key not usable: "));
        QVERIFY2(!platform::protectData("secret", sealed), "sealed with an unsafe key");
    }

private:
    static QByteArray readKey()
    {
        QFile key(platform::dataProtectionKeyPath());
        return key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
    }

    TemporaryHome m_home;
};

QTEST_GUILESS_MAIN(TestDataProtection)
#include "tst_dataprotection.moc"
