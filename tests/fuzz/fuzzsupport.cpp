/*
 * Prepares each fuzz process once: a message handler that drops everything but fatal messages,
 * home, config, data and runtime folders inside one temporary folder, the framework's test paths,
 * and a QCoreApplication with a fixed name and version. The folder comes from home(), a
 * function-local static made on first use, so setUpProcess and homePath share it for the life of
 * the process. splitFirstByte gives targets a selector byte and the bytes after it.
 */
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Fatal messages are still printed and abort, so the fuzzer sees them as crashes; every other
    // message is dropped.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// In memory where the system has such a folder: the settings store syncs every save to disk.
QString temporaryBase()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
}

QTemporaryDir &home()
{
    // The XXXXXX becomes a unique suffix; as a static the folder lives until the process exits.
    static QTemporaryDir folder(temporaryBase() + QStringLiteral("/marlune-fuzz-XXXXXX"));
    return folder;
}

} // namespace

void setUpProcess()
{
    // Each input calls this; only the first call does the work.
    static bool done = false;
    if (done)
        return;
    done = true;

    qInstallMessageHandler(quietHandler);
    // Set before any standard location is asked for, so those locations resolve inside the
    // temporary folder.
    qputenv("HOME", QFile::encodeName(home().path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home().path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home().path() + QStringLiteral("/.local/share")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home().path()));
    QStandardPaths::setTestModeEnabled(true);

    // Static because QCoreApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "marlune-fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.0.0"));
}

QString homePath()
{
    return home().path();
}

Choice splitFirstByte(const uint8_t *data, size_t size)
{
    // Empty input gives selector 0 and an empty rest; bytes 0x81 'a' give selector 0x81 and rest
    // "a".
    if (size == 0)
        return {};
    return { data[0], bytes(data + 1, size - 1) };
}

} // namespace fuzzing
