// Crash reporting in the client and in a child that links the same SDK: the reports each run
// writes, what a crash leaves for the next start, the images a crash names, and what no report holds.
#include "clientenvironment.h"
#include "clientprocess.h"
#include "core/platform/crashsdk/crashreportsdk.h"
#include "core/platform/crashsdk/loadedmodules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace {

// These credentials are handed to the crash child on its command line. noPasswordInAnyReport then
// scans every file the reports leave for either of them.
const QByteArray password = QByteArrayLiteral("Secret-Passw0rd-7781");
const QByteArray userName = QByteArrayLiteral("Alice@Example.com");

QString hashOf(const QByteArray &name)
{
    return QString::fromLatin1(QCryptographicHash::hash(name.trimmed().toLower(), QCryptographicHash::Sha256).toHex());
}

// One envelope of the database: its header, its item header and its event.
struct Envelope
{
    QJsonObject header;
    QJsonObject itemHeader;
    QJsonObject event;
    // Byte length of the event line, without its newline. It is compared with the item header's
    // "length".
    qsizetype payloadSize = 0;
};

std::optional<Envelope> readEnvelope(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Splits on newlines only and takes the first three pieces as header, item header and event.
    // Unparsable JSON yields an empty object rather than a failure.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // A file with fewer than three lines is reported as no envelope, just like an unreadable file.
    if (lines.size() < 3)
        return std::nullopt;
    return Envelope { QJsonDocument::fromJson(lines[0]).object(), QJsonDocument::fromJson(lines[1]).object(),
        QJsonDocument::fromJson(lines[2]).object(), lines[2].size() };
}

// The GNU build id of an ELF file as binutils reads it, in hex.
QString buildIdOf(const QString &path)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), { QStringLiteral("--notes"), QStringLiteral("--wide"), path });
    // Returns an empty string after 30 seconds without an answer, the same as when readelf prints
    // no build id. Callers treat an empty result as failure.
    if (!readelf.waitForFinished(30000))
        return {};
    static const QRegularExpression buildId(QStringLiteral("Build ID: ([0-9a-f]+)"));
    return buildId.match(QString::fromLatin1(readelf.readAllStandardOutput())).captured(1);
}

quint64 addressOf(const QJsonValue &text)
{
    // Drops the first two characters (the "0x" prefix) and reads the rest as hex, so
    // "0x7f0000004000" gives 0x7f0000004000. Anything unreadable gives 0.
    return text.toString().mid(2).toULongLong(nullptr, 16);
}

// The function that binutils names for each address of an ELF file, with the arguments' types.
QStringList functionsAt(const QString &path, const QList<quint64> &addresses)
{
    // Addresses are passed as hex offsets inside the file, so callers subtract the image's load
    // base first.
    QStringList arguments { QStringLiteral("--functions"), QStringLiteral("--demangle"), QStringLiteral("-e"), path };
    for (const quint64 address : addresses)
        arguments << QStringLiteral("0x%1").arg(address, 0, 16);
    QProcess addr2line;
    addr2line.start(QStringLiteral("addr2line"), arguments);
    if (!addr2line.waitForFinished(30000))
        return {};
    QStringList names;
    const QStringList lines = QString::fromUtf8(addr2line.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Two lines for each address: the function, then its file and line.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        names << lines[i];
    // Names come back in the order the addresses were given. A timeout gives an empty list.
    return names;
}

QJsonObject imageNamed(const QJsonArray &images, const std::function<bool(const QString &)> &matches)
{
    // Returns the first image whose code_file the predicate accepts, or an empty object if none
    // does. Callers check for that with isEmpty.
    for (const QJsonValue &image : images) {
        if (matches(image.toObject().value("code_file").toString()))
            return image.toObject();
    }
    return {};
}

} // namespace

// Each test runs in a fresh temporary root that holds the client's user folders. It starts
// processes through startClient or startChild and reads the reports they leave under
// databaseFolder.
class TestCrashReporting : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY2(m_root->isValid(), "no temporary folder");
        // Points the client's user folders into the temporary root, so the reports land under
        // databaseFolder.
        m_environment = clientEnvironment(m_root->path());
        QVERIFY2(!m_environment.isEmpty(), "no user folders for the client");
        // Removed by default, so a process enters a test mode only when a test inserts this
        // variable.
        m_environment.remove("MARLUNE_SENTRY_TEST");
        // Uses a bus address at a path that does not exist, so the children cannot reach a session
        // bus.
        m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    }

    void cleanup()
    {
        // The children go before the temporary root that holds their folders.
        m_children.clear();
        m_root.reset();
    }

    void testMessageWritesOneEnvelope()
    {
        m_environment.insert("MARLUNE_SENTRY_TEST", "message");
        ClientProcess &client = startClient();
        QVERIFY2(client.waitForLine(QStringLiteral("Started Marlune version")), qPrintable(client.log()));

        const QStringList envelopes = files(QStringLiteral("pending"), QStringLiteral("*.envelope"));
        // Message mode must leave exactly one envelope in pending.
        QCOMPARE(envelopes.size(), 1);
        const auto envelope = readEnvelope(envelopes.constFirst());
        QVERIFY(envelope);
        const QJsonObject &event = envelope->event;
        QCOMPARE(envelope->header.value("event_id"), event.value("event_id"));
        QCOMPARE(event.value("event_id").toString().size(), 32);
        QCOMPARE(envelope->itemHeader.value("type").toString(), QStringLiteral("event"));
        // The item header's length must equal the event line's byte count, or a reader of the
        // envelope would cut the event in the wrong place.
        QCOMPARE(envelope->itemHeader.value("length").toInteger(), envelope->payloadSize);
        QCOMPARE(event.value("level").toString(), QStringLiteral("info"));
        QCOMPARE(event.value("logger").toString(), QStringLiteral("test"));
        QCOMPARE(event.value("message").toObject().value("formatted").toString(),
            QStringLiteral("Marlune crash reporting test"));
        QCOMPARE(event.value("release").toString(), QStringLiteral("marlune-desktop@3.3.0"));
        QCOMPARE(event.value("environment").toString(), QStringLiteral("production"));
        QCOMPARE(
            event.value("tags").toObject(), (QJsonObject { { "process", "app" }, { "channel", "windows_direct" } }));
        // No one is signed in, so the user holds only the address field and no id.
        QCOMPARE(event.value("user").toObject(), (QJsonObject { { "ip_address", "0.0.0.0" } }));
    }

    void crashEndsTheProcessAndTheNextStartReportsIt()
    {
        skipUnderThreadSanitizer();
        m_environment.insert("MARLUNE_SENTRY_TEST", "crash");
        ClientProcess &crashing = startClient();
        QVERIFY(crashing.finish());
        QCOMPARE(crashing.process().exitStatus(), QProcess::CrashExit);
        // The exit code of the crashed process is compared with the number of the signal that
        // ended it.
        QCOMPARE(crashing.process().exitCode(), SIGSEGV);
        QVERIFY(
            crashing.log().contains(QStringLiteral("Crash reporting: crashing on purpose, MARLUNE_SENTRY_TEST=crash")));
        QVERIFY2(!crashing.log().contains(QStringLiteral("Started Marlune version")), "the crash came after the QML");
        // The crash leaves one record in crashes and no envelope yet. The record becomes a report
        // only on the next start.
        QCOMPARE(files(QStringLiteral("crashes"), QStringLiteral("*.crash")).size(), 1);
        QCOMPARE(files(QStringLiteral("pending"), QStringLiteral("*.envelope")).size(), 0);

        m_environment.remove("MARLUNE_SENTRY_TEST");
        ClientProcess &next = startClient();
        QVERIFY2(next.waitForLine(QStringLiteral("Started Marlune version")), qPrintable(next.log()));
        // The next start consumes the record, leaving none, and writes one fatal envelope in its
        // place.
        QCOMPARE(files(QStringLiteral("crashes"), QStringLiteral("*.crash")).size(), 0);
        const QStringList envelopes = files(QStringLiteral("pending"), QStringLiteral("*.envelope"));
        QCOMPARE(envelopes.size(), 1);
        const QJsonObject event = readEnvelope(envelopes.constFirst())->event;
        QCOMPARE(event.value("level").toString(), QStringLiteral("fatal"));
        const QJsonObject exception = event.value("exception").toObject().value("values").toArray().at(0).toObject();
        QCOMPARE(exception.value("type").toString(), QStringLiteral("SIGSEGV"));
        // Defaulting to true makes a missing handled flag fail the check instead of passing as
        // false.
        QCOMPARE(exception.value("mechanism").toObject().value("handled").toBool(true), false);
        QVERIFY(!exception.value("stacktrace").toObject().value("frames").toArray().isEmpty());
        QCOMPARE(event.value("release").toString(), QStringLiteral("marlune-desktop@3.3.0"));
        QCOMPARE(event.value("tags").toObject().value("process").toString(), QStringLiteral("app"));
    }

    // A crash server finds a frame's function from its address, the base of the image it is in and
    // the file that the image's build id names: here binutils does, against the unstripped child.
    void crashReportIsSymbolicated()
    {
        skipUnderThreadSanitizer();
        ClientProcess &crashing = startChild(QStringLiteral("fault"));
        QVERIFY(crashing.finish());
        QCOMPARE(crashing.process().exitStatus(), QProcess::CrashExit);
        QCOMPARE(crashing.process().exitCode(), SIGSEGV);
        ClientProcess &next = startChild(QStringLiteral("message"));
        QVERIFY2(next.finish(), qPrintable(next.log()));

        QJsonObject event;
        for (const QString &path : files(QStringLiteral("pending"), QStringLiteral("*.envelope"))) {
            // The second child's own message envelope is skipped. Only the fatal one, built from
            // the crash record, is kept.
            if (readEnvelope(path)->event.value("level").toString() == QLatin1String("fatal"))
                event = readEnvelope(path)->event;
        }
        QVERIFY2(!event.isEmpty(), "no report of the crash");
        const QJsonArray images = event.value("debug_meta").toObject().value("images").toArray();
        // The canonical path is used because the image's code_file is compared as an exact string.
        const QString program = QFileInfo(QStringLiteral(MARLUNE_CRASH_CHILD)).canonicalFilePath();
        const QJsonObject image = imageNamed(images, [&](const QString &path) { return path == program; });
        QVERIFY2(!image.isEmpty(), qPrintable("no image of the program among " + QJsonDocument(images).toJson()));
        QCOMPARE(image.value("type").toString(), QStringLiteral("elf"));
        const QString buildId = buildIdOf(program);
        QVERIFY2(!buildId.isEmpty(), "readelf found no build id in the program");
        QCOMPARE(image.value("code_id").toString(), buildId);
        // debug_id must be derived from the build id that readelf reports, in the same way
        // debugIdOfAnElfImage checks.
        QCOMPARE(image.value("debug_id").toString(), LoadedModules::debugId(QByteArray::fromHex(buildId.toLatin1())));

        // An image loaded after crash reporting started has its build id too, from its file.
        const QJsonObject plugin
            = imageNamed(images, [](const QString &path) { return path.contains(QLatin1String("/imageformats/")); });
        QVERIFY2(!plugin.isEmpty(), "no image plug-in among the images");
        QCOMPARE(plugin.value("code_id").toString(), buildIdOf(plugin.value("code_file").toString()));

        const quint64 base = addressOf(image.value("image_addr"));
        const quint64 size = quint64(image.value("image_size").toInteger());
        QList<quint64> addresses;
        // Outermost first: the last frame is where the crash happened.
        const QJsonArray frames = event.value("exception")
                                      .toObject()
                                      .value("values")
                                      .toArray()
                                      .at(0)
                                      .toObject()
                                      .value("stacktrace")
                                      .toObject()
                                      .value("frames")
                                      .toArray();
        for (const QJsonValue &frame : frames) {
            const quint64 address = addressOf(frame.toObject().value("instruction_addr"));
            // The comparison address >= base comes first so that address - base cannot wrap
            // around. Frames outside the program, such as those in libraries, are left out.
            if (address >= base && address - base < size)
                addresses << address - base;
        }
        QVERIFY(!frames.isEmpty());
        const quint64 top = addressOf(frames.last().toObject().value("instruction_addr"));
        // The last frame, where the crash happened, must lie inside the program for addr2line to
        // name it.
        QVERIFY2(top >= base && top - base < size, "the crash's own frame is not in the program");
        const QStringList functions = functionsAt(program, addresses);
        // A collector groups crashes by their first frame: the faulting function's, not the handler's.
        QCOMPARE(functionsAt(program, { top - base }), QStringList { QStringLiteral("crashThroughNullPointer()") });
        // main must appear among the frames, which shows the stack was walked past the faulting
        // function.
        QVERIFY2(functions.contains(QStringLiteral("main")), qPrintable(functions.join(", ")));
        // No frame may belong to the crash handler itself.
        for (const QString &function : functions)
            QVERIFY2(!function.contains(QLatin1String("handleCrash")), qPrintable(functions.join(", ")));
    }

    // The images of a crash come from its mappings, each at the mapping of its file's start; the
    // build id read at start, else the file's own while it is the file that was mapped.
    void crashRecordImages_data()
    {
        QTest::addColumn<QByteArray>("modules");
        QTest::addColumn<QByteArray>("maps");
        QTest::addColumn<QString>("codeId");

        // The maps lines below name this test binary with its real device and inode. That is the
        // identity compared against the file on disk.
        const QByteArray path
            = QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        struct stat status;
        QCOMPARE(::stat(path.constData(), &status), 0);
        const QByteArray inode = QByteArray::number(quint64(status.st_ino));
        const QByteArray mapsDevice
            = QByteArray::number(major(status.st_dev), 16) + ':' + QByteArray::number(minor(status.st_dev), 16);
        // Three mappings of one file, at file offsets 0, 0x3000 and 0x9000, span 0x7f0000000000 to
        // 0x7f000000a000. So the image starts at the offset-0 mapping and has size 0xa000. The
        // last line is anonymous, with inode 0, and gives no image.
        const QByteArray maps = "7f0000000000-7f0000003000 r--p 00000000 " + mapsDevice + ' ' + inode + "  " + path
            + "\n7f0000003000-7f0000009000 r-xp 00003000 " + mapsDevice + ' ' + inode + "  " + path
            + "\n7f0000009000-7f000000a000 rw-p 00009000 " + mapsDevice + ' ' + inode + "  " + path
            + "\n7f000000a000-7f000000b000 rw-p 00000000 00:00 0\n";
        const QString ownBuildId = buildIdOf(QString::fromUtf8(path));
        QVERIFY(!ownBuildId.isEmpty());

        // A module line written at the start supplies the build id, and it wins over the file's
        // own.
        QTest::newRow("loaded before the start")
            << QByteArray("module 0x7f0000000000 0xa000 00112233445566778899 " + path + '\n') << maps
            << "00112233445566778899";
        // With no module line, the build id is read from the file, since its inode still matches.
        QTest::newRow("loaded later, its file unchanged") << QByteArray() << maps << ownBuildId;
        QByteArray replaced = maps;
        // One more than the real inode, so the file on disk is no longer the one that was mapped,
        // and no build id is given.
        replaced.replace(' ' + inode + ' ', ' ' + QByteArray::number(status.st_ino + 1) + ' ');
        QTest::newRow("loaded later, its file replaced since") << QByteArray() << replaced << QString();
    }

    void crashRecordImages()
    {
        QFETCH(QByteArray, modules);
        QFETCH(QByteArray, maps);
        QFETCH(QString, codeId);
        const QString database = m_root->filePath("database");
        QVERIFY(QDir().mkpath(database + "/crashes"));
        QFile record(database + "/crashes/earlier.crash");
        QVERIFY(record.open(QIODevice::WriteOnly));
        // A font the process had mapped, with no code in it, is no image.
        record.write("marlune-crash 1\nsignal 11\ncode 1\naddress 0x0\nframe 0x7f0000004000\n" + modules
            + "maps\n7e0000000000-7e0000001000 r--p 00000000 fd:01 99  /usr/share/fonts/a font.ttf\n" + maps);
        record.close();

        // Starting the SDK on this database must turn the earlier record into one pending
        // envelope. sentry_close is checked before the folder is read.
        startSdk(database, QByteArray());
        QCOMPARE(sentry_close(), 0);
        const QStringList envelopes = QDir(database + "/pending").entryList({ "*.envelope" }, QDir::Files);
        QCOMPARE(envelopes.size(), 1);
        const QJsonArray images = readEnvelope(database + "/pending/" + envelopes.constFirst())
                                      ->event.value("debug_meta")
                                      .toObject()
                                      .value("images")
                                      .toArray();
        // Only the test binary is left. The font mapping has no executable part, and the anonymous
        // mapping gives no image.
        QCOMPARE(images.size(), 1);
        const QJsonObject image = images.at(0).toObject();
        QCOMPARE(image.value("code_file").toString(),
            QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QCOMPARE(image.value("image_addr").toString(), QStringLiteral("0x7f0000000000"));
        QCOMPARE(image.value("image_size").toInteger(), 0xa000);
        QCOMPARE(image.value("code_id").toString(), codeId);
        QCOMPARE(image.value("debug_id").toString(), LoadedModules::debugId(QByteArray::fromHex(codeId.toLatin1())));
    }

    void debugIdOfAnElfImage_data()
    {
        QTest::addColumn<QByteArray>("buildId");
        QTest::addColumn<QString>("debugId");

        // The first 16 bytes are laid out in GUID order. The first four bytes are reversed
        // (f1c3bcc0 becomes c0bcc3f1), the next two pairs are each reversed (2798 to 9827, 65fe to
        // fe65), and the next eight are kept. The last four of the 20 bytes are dropped.
        QTest::newRow("a SHA-1 build id") << QByteArray::fromHex("f1c3bcc0279865fe3058404b2831d9e64135386c")
                                          << "c0bcc3f1-9827-fe65-3058-404b2831d9e6";
        // Eight bytes are padded with zeros to sixteen, then reordered the same way.
        QTest::newRow("a short build id, padded")
            << QByteArray::fromHex("0123456789abcdef") << "67452301-ab89-efcd-0000-000000000000";
        // No build id gives no debug id.
        QTest::newRow("none") << QByteArray() << QString();
    }

    void debugIdOfAnElfImage()
    {
        QFETCH(QByteArray, buildId);
        QFETCH(QString, debugId);
        QCOMPARE(LoadedModules::debugId(buildId), debugId);
    }

    void unusableFolderWarnsOnceAndTheClientRuns()
    {
        // The reports' folder would be "<data>/Marlune/sentry/app": make its first step a file.
        QFile blocker(m_root->filePath("data/Marlune"));
        // A file placed where the first folder should be makes creating the reports' folder fail.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_environment.insert("MARLUNE_SENTRY_TEST", "message");

        ClientProcess &client = startClient();
        QVERIFY2(client.waitForLine(QStringLiteral("Started Marlune version")), qPrintable(client.log()));
        // The warning appears once and is the only crash-reporting line, and the client still
        // reaches its start line.
        QCOMPARE(client.log().count(QStringLiteral("Crash reporting: no folder for the reports")), 1);
        QCOMPARE(client.log().count(QStringLiteral("Crash reporting")), 1);
    }

    void secondInstanceWritesNothing()
    {
        ClientProcess &first = startClient();
        QVERIFY2(first.waitForLine(QStringLiteral("Started Marlune version")), qPrintable(first.log()));

        m_environment.insert("MARLUNE_SENTRY_TEST", "message");
        ClientProcess &second = startClient();
        QVERIFY(second.finish());
        // The second instance stops with the already-running message and writes no envelope, even
        // in message mode.
        QVERIFY(second.log().contains(QStringLiteral("Marlune is already running")));
        QCOMPARE(files(QStringLiteral("pending"), QStringLiteral("*.envelope")).size(), 0);
    }

    void userIdFollowsSignInAndSignOut()
    {
        ClientProcess &child = startChild(QStringLiteral("signinout"));
        QVERIFY2(child.finish(), qPrintable(child.log()));
        QCOMPARE(child.process().exitCode(), 0);

        QHash<QString, QJsonObject> users;
        for (const QString &path : files(QStringLiteral("pending"), QStringLiteral("*.envelope"))) {
            const QJsonObject event = readEnvelope(path)->event;
            // Keyed by message text, so three distinct keys also mean three distinct messages.
            users.insert(
                event.value("message").toObject().value("formatted").toString(), event.value("user").toObject());
        }
        QCOMPARE(users.size(), 3);
        // The signed-in report carries the hashed name as its id. After sign-out no id remains.
        // Signing in as bob gives bob's hash.
        QCOMPARE(users.value("signed in"), (QJsonObject { { "id", hashOf(userName) }, { "ip_address", "0.0.0.0" } }));
        QCOMPARE(users.value("signed out"), (QJsonObject { { "ip_address", "0.0.0.0" } }));
        QCOMPARE(users.value("bob"), (QJsonObject { { "id", hashOf("bob") }, { "ip_address", "0.0.0.0" } }));
    }

    void nothingAfterClose()
    {
        skipUnderThreadSanitizer();
        ClientProcess &child = startChild(QStringLiteral("afterclose"));
        QVERIFY(child.finish());
        // The handler before ours is back (the default action, or a sanitizer's report): the crash
        // ends the process and leaves nothing.
        QVERIFY2(child.process().exitStatus() == QProcess::CrashExit || child.process().exitCode() != 0,
            "the process survived its crash");
        // Neither a crash record nor an envelope is left after close.
        QCOMPARE(files(QStringLiteral("crashes"), QStringLiteral("*")).size(), 0);
        QCOMPARE(files(QStringLiteral("pending"), QStringLiteral("*")).size(), 0);
    }

    // The process holds the account's password; no report, live or crashed, may carry it.
    void noPasswordInAnyReport()
    {
        skipUnderThreadSanitizer();
        ClientProcess &crashing = startChild(QStringLiteral("crash"));
        QVERIFY(crashing.finish());
        QCOMPARE(crashing.process().exitStatus(), QProcess::CrashExit);
        QCOMPARE(files(QStringLiteral("crashes"), QStringLiteral("*.crash")).size(), 1);

        ClientProcess &next = startChild(QStringLiteral("message"));
        QVERIFY2(next.finish(), qPrintable(next.log()));
        const QStringList envelopes = files(QStringLiteral("pending"), QStringLiteral("*.envelope"));
        // One envelope comes from the crash record and one from the second child's message.
        QCOMPARE(envelopes.size(), 2);
        bool fatalSeen = false;
        for (const QString &path : envelopes) {
            const QJsonObject event = readEnvelope(path)->event;
            // The crash carried the user it had when it happened.
            QCOMPARE(event.value("user").toObject().value("id").toString(), hashOf(userName));
            fatalSeen = fatalSeen || event.value("level").toString() == QLatin1String("fatal");
        }
        QVERIFY(fatalSeen);

        // Reads every file left under the database, hidden ones included, as raw bytes.
        QDirIterator all(databaseFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int read = 0;
        while (all.hasNext()) {
            QFile file(all.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(!bytes.contains(password), qPrintable("the password is in " + file.fileName()));
            // The name is compared lower-cased, so any capitalisation of it fails the test.
            QVERIFY2(
                !bytes.toLower().contains(userName.toLower()), qPrintable("the user name is in " + file.fileName()));
            ++read;
        }
        // At least two files must have been read, so an empty or missing folder cannot pass the
        // scan.
        QVERIFY(read >= 2);
    }

private:
    // GCC marks ThreadSanitizer with __SANITIZE_THREAD__ and Clang through __has_feature. Either
    // one defines the macro that makes the calling test skip.
    static void skipUnderThreadSanitizer()
    {
#if defined(__SANITIZE_THREAD__)
#define MARLUNE_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MARLUNE_THREAD_SANITIZER
#endif
#endif
#if defined(MARLUNE_THREAD_SANITIZER)
        QSKIP("ThreadSanitizer defers signals to its own handler; the crash handler's record is not tested under it");
#endif
    }

    static void startSdk(const QString &database, const QByteArray &dsn)
    {
        // Sets up the SDK on the given database folder, with the release string the reports are
        // expected to carry. The QCOMPARE fails the calling test if sentry_init does not return 0.
        sentry_options_t *options = sentry_options_new();
        sentry_options_set_dsn(options, dsn.constData());
        sentry_options_set_release(options, "marlune-desktop@3.3.0");
        sentry_options_set_database_path(options, QFile::encodeName(database).constData());
        QCOMPARE(sentry_init(options), 0);
    }

    QString databaseFolder() const
    {
        // Where the client keeps its reports under the data folder.
        // unusableFolderWarnsOnceAndTheClientRuns blocks the first step of this path.
        return m_root->filePath("data/Marlune/sentry/app");
    }

    QStringList files(const QString &subfolder, const QString &pattern) const
    {
        QStringList paths;
        const QDir folder(databaseFolder() + QLatin1Char('/') + subfolder);
        // Hidden files are included. A folder that does not exist gives an empty list.
        for (const QString &name : folder.entryList({ pattern }, QDir::Files | QDir::Hidden))
            paths << folder.filePath(name);
        return paths;
    }

    ClientProcess &startClient()
    {
        m_children.push_back(std::make_unique<ClientProcess>(QStringLiteral(MARLUNE_CLIENT), m_environment));
        // The returned reference stays valid as more children are added, because the vector moves
        // only the owning pointers.
        return *m_children.back();
    }

    ClientProcess &startChild(const QString &mode)
    {
        // The child gets its mode, then the user name and the password, so it holds both while it
        // runs.
        m_children.push_back(std::make_unique<ClientProcess>(QStringLiteral(MARLUNE_CRASH_CHILD), m_environment,
            QStringList { mode, QString::fromLatin1(userName), QString::fromLatin1(password) }));
        return *m_children.back();
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QProcessEnvironment m_environment;
    // Owns every process a test starts. It is cleared in cleanup, before the temporary root is
    // removed.
    std::vector<std::unique_ptr<ClientProcess>> m_children;
};

QTEST_GUILESS_MAIN(TestCrashReporting)
#include "tst_crashreporting.moc"
