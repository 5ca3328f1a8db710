// The settings store's files on disk: what an unreadable file gives, that no secret and no other
// user reads them, and that a save cut short at any moment leaves the old file or the new one.
#include "core/applicationsettingsmodel.h"
#include "core/platform/dataprotection.h"
#include "settingsfixture.h"
#include "temporaryhome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Each test starts from the cleared temporary home, so every store built here reads and writes
// only files the test itself left there.
class TestApplicationSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any store is built, so every store in every test sees the same bus address
    // and application version.
    void initTestCase()
    {
        // No session bus, as in the values' test: the store asks nothing of the desktop.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        QVERIFY(m_home.isValid());
        QCoreApplication::setApplicationVersion("3.3.0.0");
    }

    // QTest calls this before every test function and every data row, so no row sees the files,
    // key or leftovers of another.
    void init() { m_home.clear(); }

    // Each row names a way to spoil the saved file, with the log line the store must print on
    // reading it; detail, when not empty, is a second debug line expected after decryption fails.
    // The first three break the seal (a changed bit, another key, no key), the last two seal
    // readable bytes that are not a JSON object.
    void unreadableFileGivesDefaults_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("detail");
        QTest::newRow("changed byte") << "flip" << QtWarningMsg << "Error in CryptUnprotectData: 74 - Bad message"
                                      << "failed to decrypt data.";
        QTest::newRow("foreign key") << "key" << QtWarningMsg << "Error in CryptUnprotectData: 74 - Bad message"
                                     << "failed to decrypt data.";
        QTest::newRow("copied without its key")
            << "nokey" << QtWarningMsg << "Error in CryptUnprotectData: 2 - No such file or directory"
            << "failed to decrypt data.";
        QTest::newRow("not JSON") << "text" << QtDebugMsg << "Failed to parse JSON document: \"illegal value\""
                                  << QString();
        QTest::newRow("array") << "array" << QtDebugMsg << "JSON document is not an object." << QString();
    }

    // Saves once, spoils the file or the key as the row says, then checks that a fresh store falls
    // back to defaults, makes a new device id and writes that id back to disk.
    void unreadableFileGivesDefaults()
    {
        QFETCH(QString, damage);
        QFETCH(QtMsgType, type);
        QFETCH(QString, line);
        QFETCH(QString, detail);

        // The first store lives only inside the block below, so its destructor runs, and any save
        // it makes is done, before the file is spoiled.
        QString oldDeviceId;
        {
            ApplicationSettingsModel store;
            store.update("username", "alice");
            oldDeviceId = store.value("deviceid").toString();
        }
        const QString path = dataFile("AppSettings.json");
        if (damage == "flip") {
            QByteArray bytes = readFile(path);
            // Flips the lowest bit of the middle byte, e.g. 0x41 becomes 0x40; a single changed
            // bit must be enough for the seal to refuse the file.
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
            writeFile(path, bytes);
        } else if (damage == "key") {
            // Opening write-only truncates the key, and 32 'k' bytes replace it, so the file was
            // sealed with a key that is no longer there.
            QFile key(platform::dataProtectionKeyPath());
            QVERIFY(key.open(QIODevice::WriteOnly));
            key.write(QByteArray(32, 'k'));
        } else if (damage == "nokey") {
            QVERIFY(QFile::remove(platform::dataProtectionKeyPath()));
        } else if (damage == "text") {
            // Sealed with the current key, so decryption succeeds and only the JSON step fails.
            writeSealed("username=alice");
        } else {
            writeSealed("[\"alice\"]");
        }

        // ignoreMessage both silences and demands these lines: the test fails if the store never
        // prints them.
        QTest::ignoreMessage(type, qPrintable(line));
        if (!detail.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(detail));
        ApplicationSettingsModel store;
        QCOMPARE(store.value("username").toString(), QString());
        QCOMPARE(store.value("autostart"), QVariant(0));
        QVERIFY2(store.value("deviceid").toString() != oldDeviceId, "the device id survived the reset");
        // storedSettings reads back the file the new store wrote, so the fresh id must be on disk
        // and not only in memory.
        QCOMPARE(storedSettings().value("deviceid").toString(), store.value("deviceid").toString());
    }

    // Puts a user name and a password into both files, then searches the raw bytes for each secret
    // in several encodings, so a plain or lightly encoded copy anywhere in either file is caught.
    void noSecretsOnDisk()
    {
        const QString user = QStringLiteral("alice.w@example.com");
        const QString password = QStringLiteral("S3cret-Pässwörd");
        {
            ApplicationSettingsModel store;
            store.update("username", user);
            store.update("password", password);
            QJsonObject reply { { "username", user }, { "password", password }, { "servers", QJsonArray() } };
            QVERIFY(store.updateServerSettings(QJsonDocument(reply)));
        }
        for (const QString &name : { QStringLiteral("AppSettings.json"), QStringLiteral("ServerSettings.json") }) {
            const QByteArray bytes = readFile(dataFile(name));
            QVERIFY2(!bytes.isEmpty(), qPrintable(name));
            for (const QString &secret : { user, password }) {
                const QByteArray utf8 = secret.toUtf8();
                // UTF-16 as QString holds it, two bytes per code unit; the non-ASCII letters make
                // this differ from the UTF-8 form.
                const QByteArray utf16(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
                // Plain, Base64, hex, percent-encoded and JSON-quoted forms, the last with the
                // brackets and escaping QJsonDocument adds; finding any of them in a file fails
                // the test.
                for (const QByteArray &form : { utf8, utf16, utf8.toBase64(), utf8.toHex(), utf8.toPercentEncoding(),
                         QJsonDocument(QJsonArray { secret }).toJson(QJsonDocument::Compact) }) {
                    QVERIFY2(!bytes.contains(form), qPrintable(name + " holds " + QString::fromLatin1(form)));
                }
            }
        }
        // dataFile of an empty name is the data folder itself; the key must lie outside it, so
        // copying the folder alone does not carry the key along.
        QVERIFY2(!platform::dataProtectionKeyPath().startsWith(dataFile(QString())), "the key lies in the data folder");
    }

    // Created under the usual umask, and over a folder and files an earlier build left readable.
    void dataFilesAreTheUsersAlone_data()
    {
        // True when a first store's folder and files are opened up to everyone before the store
        // under test saves.
        QTest::addColumn<bool>("leftByEarlierBuild");
        QTest::newRow("first start") << false;
        QTest::newRow("folder and files readable by everyone") << true;
    }

    void dataFilesAreTheUsersAlone()
    {
        QFETCH(bool, leftByEarlierBuild);
        // Under umask 022, new files come out readable by group and others unless the store sets
        // their modes itself; the old mask is restored once the stores are gone.
        const mode_t previousMask = ::umask(022);
        // Mode 0644; with the three execute bits added the folder gets 0755.
        const QFileDevice::Permissions everyone
            = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (leftByEarlierBuild) {
            ApplicationSettingsModel store;
            QVERIFY(store.updateServerSettings(QJsonDocument(QJsonObject { { "servers", QJsonArray() } })));
            QVERIFY(QFile::setPermissions(
                dataFile(QString()), everyone | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
            QVERIFY(QFile::setPermissions(dataFile("AppSettings.json"), everyone));
            QVERIFY(QFile::setPermissions(dataFile("ServerSettings.json"), everyone));
        }
        {
            // This store saves both files again and has to tighten modes it finds too open.
            ApplicationSettingsModel store;
            store.update("username", "alice");
            QVERIFY(store.updateServerSettings(QJsonDocument(QJsonObject { { "servers", QJsonArray() } })));
        }
        ::umask(previousMask);

        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QFileDevice::Permissions folder = QFile::permissions(dataFile(QString()));
        // Only owner bits may remain; Qt's User flags stand for the owner as this process sees it,
        // so they are allowed as well.
        QVERIFY2((folder
                     & ~(ownerOnly | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                         | QFileDevice::ExeUser))
                == 0,
            qPrintable(QString::number(folder, 16)));
        for (const QString &name : { QStringLiteral("AppSettings.json"), QStringLiteral("ServerSettings.json") }) {
            const QFileDevice::Permissions file = QFile::permissions(dataFile(name));
            QVERIFY2((file & ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) == 0,
                qPrintable(name + " has mode " + QString::number(file, 16)));
        }
    }

    // What a sign-out cut short, or a settings file removed by hand, leaves beside the cached reply.
    void startRemovesTheCacheOfASignedOutStore_data()
    {
        // settings is the settings file written before start, empty for none; kept says whether
        // the cached reply should survive the start.
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<bool>("kept");
        QTest::newRow("signed in") << QJsonObject { { "username", "vpn-user" }, { "password", "vpn-secret" } } << true;
        // Empty credentials count as signed out even with other keys set.
        QTest::newRow("signed out") << QJsonObject { { "username", "" }, { "password", "" }, { "theme", "2" } }
                                    << false;
        QTest::newRow("no settings file") << QJsonObject() << false;
    }

    void startRemovesTheCacheOfASignedOutStore()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(bool, kept);
        if (!settings.isEmpty())
            writeSettings(settings);
        const QJsonObject reply { { "username", "vpn-user" }, { "password", "vpn-secret" } };
        QByteArray sealed;
        // Sealed with the platform key, so the store can open the reply and only the sign-in state
        // decides whether it stays.
        QVERIFY2(platform::protectData(QJsonDocument(reply).toJson(), sealed), "could not seal the fixture");
        writeFile(dataFile("ServerSettings.json"), sealed);

        if (!kept)
            QTest::ignoreMessage(QtInfoMsg, "Removed the cached login reply");
        ApplicationSettingsModel store;
        // Building the store alone must keep or remove the cache; loadServerSettings then gives
        // the reply, or an empty object once it is gone.
        QCOMPARE(QFile::exists(dataFile("ServerSettings.json")), kept);
        QCOMPARE(store.loadServerSettings().object(), kept ? reply : QJsonObject());
    }

    // Once sealing fails, the new value must stay in memory while the file keeps its old bytes.
    void encryptionFailureKeepsTheFile()
    {
        ApplicationSettingsModel store;
        store.update("username", "first");
        const QByteArray before = readFile(dataFile("AppSettings.json"));
        // A key others could read is refused, so nothing can be sealed.
        QFile::setPermissions(platform::dataProtectionKeyPath(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        QTest::ignoreMessage(QtWarningMsg, "Data encryption failed");
        store.update("username", "second");
        QCOMPARE(store.value("username").toString(), QString("second"));
        QCOMPARE(readFile(dataFile("AppSettings.json")), before);
    }

    void saveCutShortKeepsTheOldFile()
    {
        ApplicationSettingsModel store;
        store.update("username", "first");
        const QByteArray before = readFile(dataFile("AppSettings.json"));

        // A full disk, as far as this process goes: writes past 4 KiB fail.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Zero-initialised, then filled by getrlimit so the limit can be put back.
        struct rlimit previousLimit
        {
        };
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        struct rlimit limit = previousLimit;
        limit.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not write file: "));
        // 8192 characters make a file well past the 4096-byte limit, so this save cannot complete.
        store.update("username", QString(8192, u'x'));
        // Limit and handler are restored before any check, since a failing QCOMPARE returns at
        // once and would leave later tests unable to write.
        setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(readFile(dataFile("AppSettings.json")), before);
        // No partly written file may be left beside the settings file.
        QCOMPARE(QDir(dataFile(QString())).entryList(QDir::Files), QStringList { "AppSettings.json" });
        QCOMPARE(ApplicationSettingsModel().value("username").toString(), QString("first"));
    }

    void leftoversOfInterruptedSavesAreRemovedAtStart()
    {
        // A whole settings file, which must still load after the leftovers are removed.
        writeSettings({ { "username", "kept" } });
        // What a kill between writing and renaming leaves, beside files that are no such thing.
        const QStringList leftovers { "AppSettings.json.zBElfC", "ServerSettings.json.Q1w2E3" };
        // These differ from the leftovers in the length of their suffix or in their base name, and
        // must be left alone.
        const QStringList others { "AppSettings.json.bak", "AppSettings.json.toolong", "Other.json.zBElfC" };
        for (const QString &name : leftovers + others)
            writeFile(dataFile(name), "{");

        QTest::ignoreMessage(QtInfoMsg, "Removed the leftover of an interrupted save: AppSettings.json.zBElfC");
        QTest::ignoreMessage(QtInfoMsg, "Removed the leftover of an interrupted save: ServerSettings.json.Q1w2E3");
        ApplicationSettingsModel store;
        QCOMPARE(store.value("username").toString(), QString("kept"));
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(dataFile(name)), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(QFile::exists(dataFile(name)), qPrintable(name));
    }

    // Each round starts a separate writer given the next number to save, waits for a reported
    // save, kills it at a random moment, and checks that the file holds the last reported value or
    // the next one, whose save may have finished unreported.
    void savesKilledAtRandomMomentsLeaveTheOldOrTheNewValue()
    {
        ApplicationSettingsModel().update("username", "value-0");
        qint64 lastSaved = 0;
        // The seed goes into the failure message, so a failing order of kill moments can be
        // replayed.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(MARLUNE_SETTINGS_WRITER), { QString::number(lastSaved + 1) });
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            QByteArray output;
            // Reads until at least one SAVED line arrives, so the kill lands while saves are
            // running; each read waits up to 10 s.
            while (!output.contains("SAVED ") && writer.waitForReadyRead(10000))
                output += writer.readAllStandardOutput();
            QVERIFY2(output.contains("SAVED "), "the writer saved nothing");
            // The moment of the kill is the point of the test; nothing waits on it.
            QTest::qWait(int(random.bounded(30)));
            writer.kill();
            writer.waitForFinished();
            // Output still in the pipe after the kill is read too, so the last reported save
            // counts.
            output += writer.readAllStandardOutput();

            const QList<QByteArray> lines = output.trimmed().split('\n');
            for (const QByteArray &line : lines) {
                // The last SAVED line wins, e.g. "SAVED 5" then "SAVED 6" gives 6; mid(6) skips
                // the prefix.
                if (line.startsWith("SAVED "))
                    lastSaved = line.mid(6).toLongLong();
            }
            const QString loaded = ApplicationSettingsModel().value("username").toString();
            const QStringList whole { QStringLiteral("value-%1").arg(lastSaved),
                QStringLiteral("value-%1").arg(lastSaved + 1) };
            QVERIFY2(whole.contains(loaded),
                qPrintable(QStringLiteral("round %1 (seed %2): loaded \"%3\" after saving %4")
                               .arg(round)
                               .arg(seed)
                               .arg(loaded)
                               .arg(lastSaved)));
            // A save that reached the disk before the kill becomes the base of the next round, so
            // the next writer starts one past it.
            if (loaded == whole.last())
                ++lastSaved;
            const QStringList files = QDir(dataFile(QString())).entryList(QDir::Files);
            // After each round the folder may hold the settings file alone.
            QCOMPARE(files, QStringList { "AppSettings.json" });
        }
    }

    // Runs the writer with a file system too small for the save, without privileges, and expects
    // the old value and file to survive.
    void saveOnAFullFileSystemKeepsTheOldFile()
    {
        // A file system of its own, 256 KiB, in a mount namespace of the writer's own.
        QProcess writer;
        // unshare -r maps the caller to root in a new user namespace and -m gives a new mount
        // namespace, so a 256 KiB tmpfs can be mounted over $HOME; exec then runs the writer,
        // passed as $0, with --full-disk.
        writer.start(QStringLiteral("unshare"),
            { QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$HOME\" && exec \"$0\" --full-disk"),
                QStringLiteral(MARLUNE_SETTINGS_WRITER) });
        QVERIFY2(writer.waitForFinished(30000), "the writer did not finish");
        const QString output = QString::fromUtf8(writer.readAllStandardOutput());
        // A non-zero exit with no LOADED line means the namespace or mount could not be set up, so
        // the test is skipped rather than failed.
        if (writer.exitCode() != 0 && !output.contains(QStringLiteral("LOADED ")))
            QSKIP(qPrintable(
                QStringLiteral("no mount namespace here: ") + QString::fromUtf8(writer.readAllStandardError())));
        // "first" as the loaded value and the settings file alone in the folder mean the failed
        // save left the old file whole.
        QVERIFY2(output.contains(QStringLiteral("LOADED first\n")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("FILES AppSettings.json\n")), qPrintable(output));
    }

private:
    // One home for all tests; init clears it before each.
    TemporaryHome m_home;
};

// Generates main, which runs the private slots in the order they are declared.
QTEST_MAIN(TestApplicationSettingsFiles)
#include "tst_applicationsettingsmodel_files.moc"
