/*
 * Turns the crash records left by earlier runs into events and writes those and captured events as
 * envelopes in a database folder, and exposes the C-style entry points that configure and drive
 * this. sentry_init takes the options, prepares the "pending" and "crashes" folders, installs the
 * signal handler with a fresh record path, a scope line and module lines, then converts any old
 * records and starts an upload thread when a DSN is usable. All of this shared state sits in one
 * Sdk object guarded by its mutex. Tags and user changes render the scope again so the next crash
 * carries them.
 */
#include "core/platform/crashsdk/crashreportsdk.h"

#include "core/platform/crashsdk/crashhandler.h"
#include "core/platform/crashsdk/envelopeuploader.h"
#include "core/platform/crashsdk/loadedmodules.h"
#include "core/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSysInfo>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/sysmacros.h>

// What sentry_init copies into the SDK state; the setters store null strings as empty ones.
struct sentry_options_s
{
    QByteArray dsn;
    QByteArray release;
    QByteArray environment;
    QByteArray databasePath;
    QByteArray handlerPath;
    bool autoSessionTracking = true;
};

struct sentry_value_s
{
    QJsonObject object;
};

namespace {

// A crash record is a few hundred lines; anything much bigger is not one of ours.
constexpr qint64 maximumRecordBytes = 1 << 20;

// The single process-wide state; every entry point locks its mutex before reading or changing it.
struct Sdk
{
    // A process that never closed the SDK must not end with its upload thread running.
    ~Sdk()
    {
        if (uploadThread) {
            uploadThread->quit();
            uploadThread->wait();
        }
    }

    QMutex mutex;
    bool running = false;
    sentry_options_s options;
    QString database;
    QJsonObject tags;
    QJsonObject user;
    std::unique_ptr<QThread> uploadThread;
    // Owned by its thread rather than by this struct: the thread's finished signal deletes it, and
    // sentry_close only forgets the pointer.
    EnvelopeUploader *uploader = nullptr;
};

Sdk &sdk()
{
    static Sdk instance;
    return instance;
}

QString eventIdText(const QUuid &id)
{
    // Id128 gives 32 hex digits with no braces or dashes, which is used both in the event and in
    // file names.
    return id.toString(QUuid::Id128);
}

QString timestamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject scopeOf(const Sdk &state)
{
    // Release, environment and tags are always present, even when empty; user only when it has
    // members.
    QJsonObject scope { { QStringLiteral("release"), QString::fromUtf8(state.options.release) },
        { QStringLiteral("environment"), QString::fromUtf8(state.options.environment) },
        { QStringLiteral("tags"), state.tags } };
    if (!state.user.isEmpty())
        scope.insert(QStringLiteral("user"), state.user);
    return scope;
}

void renderScopeForCrashes(const Sdk &state)
{
    CrashHandler::setScope(QJsonDocument(scopeOf(state)).toJson(QJsonDocument::Compact));
}

// Fills in what every event carries and writes it as an envelope in "pending/"; the event's id, or a
// null one when it could not be written.
QUuid writeEnvelope(Sdk &state, QJsonObject event, const QJsonObject &scope)
{
    const QUuid id = QUuid::createUuid();
    const QString eventId = eventIdText(id);
    event.insert(QStringLiteral("event_id"), eventId);
    if (!event.contains(QStringLiteral("timestamp")))
        event.insert(QStringLiteral("timestamp"), timestamp(QDateTime::currentDateTimeUtc()));
    event.insert(QStringLiteral("platform"), QStringLiteral("native"));
    // Scope keys only fill gaps, so a crash event keeps the release and tags it had at crash time
    // rather than the current ones.
    for (auto it = scope.constBegin(); it != scope.constEnd(); ++it) {
        if (!event.contains(it.key()))
            event.insert(it.key(), it.value());
    }
    event.insert(QStringLiteral("sdk"),
        QJsonObject { { QStringLiteral("name"), QStringLiteral("marlune.crashreport") },
            { QStringLiteral("version"), QStringLiteral("1.0") } });
    event.insert(QStringLiteral("contexts"),
        QJsonObject { { QStringLiteral("os"),
            QJsonObject { { QStringLiteral("name"), QSysInfo::kernelType() },
                { QStringLiteral("kernel_version"), QSysInfo::kernelVersion() } } } });

    QJsonObject header { { QStringLiteral("event_id"), eventId },
        { QStringLiteral("sent_at"), timestamp(QDateTime::currentDateTimeUtc()) } };
    if (!state.options.dsn.isEmpty())
        header.insert(QStringLiteral("dsn"), QString::fromUtf8(state.options.dsn));
    const QByteArray payload = QJsonDocument(event).toJson(QJsonDocument::Compact);
    const QJsonObject itemHeader { { QStringLiteral("type"), QStringLiteral("event") },
        { QStringLiteral("content_type"), QStringLiteral("application/json") },
        { QStringLiteral("length"), payload.size() } };
    // Three newline-terminated lines: envelope header, item header with the payload's byte length,
    // then the compact JSON event.
    const QByteArray envelope = QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n'
        + QJsonDocument(itemHeader).toJson(QJsonDocument::Compact) + '\n' + payload + '\n';

    const QString path = state.database + QStringLiteral("/pending/") + eventId + QStringLiteral(".envelope");
    QString error;
    if (saveFileAtomically(path, envelope, error) != SaveFailure::None) {
        qWarning().noquote() << "Crash reporting: a report could not be written:" << error;
        return {};
    }
    // Owner-only permissions, set after the atomic save has put the file in place.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The call is queued to the uploader's thread; without an uploader the file stays in
    // "pending/" for a later start.
    if (EnvelopeUploader *uploader = state.uploader)
        QMetaObject::invokeMethod(
            uploader, [uploader] { uploader->uploadPending(); }, Qt::QueuedConnection);
    return id;
}

QString signalName(int number)
{
    switch (number) {
    case SIGSEGV:
        return QStringLiteral("SIGSEGV");
    case SIGBUS:
        return QStringLiteral("SIGBUS");
    case SIGILL:
        return QStringLiteral("SIGILL");
    case SIGFPE:
        return QStringLiteral("SIGFPE");
    case SIGABRT:
        return QStringLiteral("SIGABRT");
    case SIGTRAP:
        return QStringLiteral("SIGTRAP");
    }
    return QStringLiteral("signal %1").arg(number);
}

// One line of /proc/self/maps: "start-end perms offset major:minor inode path".
struct Mapping
{
    quint64 start = 0;
    quint64 end = 0;
    quint64 offset = 0;
    bool executable = false;
    ModuleFile file;
    QString path;
};

std::optional<Mapping> mappingFromLine(const QByteArray &line)
{
    QByteArrayList fields;
    qsizetype position = 0;
    // Collects five fields, skipping runs of blanks as the kernel pads them; a short line yields
    // empty fields that fail the checks below. Afterwards position sits just past the inode, so
    // the rest is the path.
    for (int i = 0; i < 5; ++i) {
        while (position < line.size() && line.at(position) == ' ')
            ++position;
        qsizetype end = line.indexOf(' ', position);
        if (end < 0)
            end = line.size();
        fields.append(line.mid(position, end - position));
        position = end;
    }
    const QByteArrayList range = fields[0].split('-');
    const QByteArrayList device = fields[3].split(':');
    // Permissions must be exactly four characters, as in "r-xp", because the code test below reads
    // index 2.
    if (range.size() != 2 || device.size() != 2 || fields[1].size() != 4)
        return std::nullopt;
    bool ok[6] = {};
    Mapping mapping;
    mapping.start = range[0].toULongLong(&ok[0], 16);
    mapping.end = range[1].toULongLong(&ok[1], 16);
    mapping.offset = fields[2].toULongLong(&ok[2], 16);
    const unsigned major = device[0].toUInt(&ok[3], 16);
    const unsigned minor = device[1].toUInt(&ok[4], 16);
    mapping.file = ModuleFile { quint64(makedev(major, minor)), fields[4].toULongLong(&ok[5]) };
    // Example: "7f00-7f10 r-xp 00001000 08:01 1234 /usr/lib/x.so" gives start 0x7f00, end 0x7f10,
    // offset 0x1000, device makedev(8, 1), inode 1234, executable. A failed number or an empty
    // range rejects the line.
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || mapping.end <= mapping.start)
        return std::nullopt;
    mapping.executable = fields[1].at(2) == 'x';
    QByteArray path = line.mid(position).trimmed();
    // A file removed (or replaced by an update) while mapped; what is on disk now is another one.
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    mapping.path = QFile::decodeName(path);
    return mapping;
}

// The images among the mappings: a file mapped from its start (its ELF header) with the segments
// that follow, one of them code. Data files mapped by the process have no code and are left out.
QList<LoadedModule> imagesInMappings(const QList<Mapping> &mappings)
{
    QList<LoadedModule> images;
    std::optional<LoadedModule> current;
    bool executable = false;
    for (const Mapping &mapping : mappings) {
        // A continuation must directly follow the group, have a non-zero offset and share both
        // file identity and path; any other mapping in between ends the group.
        if (current && mapping.offset != 0 && mapping.file == current->file && mapping.path == current->path) {
            // Size runs from the group's base to the end of its latest segment. For example, a
            // base of 0x1000 and a segment ending at 0x5000 give 0x4000.
            current->size = mapping.end - current->base;
            executable = executable || mapping.executable;
            continue;
        }
        if (current && executable)
            images.append(*current);
        current.reset();
        // Only mappings of absolute paths from offset 0 start an image, which leaves out anonymous
        // and bracketed regions such as "[heap]".
        if (mapping.offset == 0 && mapping.path.startsWith(QLatin1Char('/'))) {
            current = LoadedModule { mapping.start, mapping.end - mapping.start, mapping.file, {}, mapping.path };
            executable = mapping.executable;
        }
    }
    if (current && executable)
        images.append(*current);
    return images;
}

// The record's line on a module loaded when crash reporting started:
// "module <base> <size> <build id or -> <path>".
QByteArray moduleLine(const LoadedModule &module)
{
    // Written before the handler is installed, because the handler only copies these bytes.
    return "module 0x" + QByteArray::number(module.base, 16) + " 0x" + QByteArray::number(module.size, 16) + ' '
        + (module.buildId.isEmpty() ? QByteArray("-") : module.buildId.toHex()) + ' ' + QFile::encodeName(module.path)
        + '\n';
}

std::optional<LoadedModule> moduleFromLine(const QByteArray &line)
{
    // The path, last, may hold blanks: it is what follows the fourth.
    qsizetype blank = -1;
    // Splitting on every blank would break paths that contain blanks, so only the first four are
    // located and the path is everything after the fourth.
    for (int i = 0; i < 4; ++i) {
        blank = line.indexOf(' ', blank + 1);
        if (blank < 0)
            return std::nullopt;
    }
    const QByteArrayList fields = line.left(blank).split(' ');
    bool baseOk = false;
    bool sizeOk = false;
    LoadedModule module;
    // mid(2) drops the "0x" written by moduleLine; a field without it fails to parse and rejects
    // the line.
    module.base = fields[1].mid(2).toULongLong(&baseOk, 16);
    module.size = fields[2].mid(2).toULongLong(&sizeOk, 16);
    if (!baseOk || !sizeOk)
        return std::nullopt;
    // "-" stands for a module whose build id was not known when reporting started.
    if (fields[3] != "-")
        module.buildId = QByteArray::fromHex(fields[3]);
    module.path = QFile::decodeName(line.mid(blank + 1));
    return module;
}

QByteArray moduleLinesOfThisProcess()
{
    QByteArray lines;
    for (const LoadedModule &module : LoadedModules::ofThisProcess()) {
        // The record is parsed line by line, so a path with a newline would split into garbage
        // lines; such modules are left out.
        if (!module.path.contains(QLatin1Char('\n')))
            lines += moduleLine(module);
    }
    return lines;
}

// The images at the time of the crash, as its mappings show them; the build id of each is the one
// read when crash reporting started, or, for an image loaded later, the one in its file when that
// is still the file that was mapped.
QJsonArray imagesOfCrash(const QList<Mapping> &mappings, const QList<LoadedModule> &modulesAtStart)
{
    QList<LoadedModule> images = imagesInMappings(mappings);
    // A record without usable maps still gets the modules known at start.
    if (images.isEmpty())
        images = modulesAtStart;
    QJsonArray list;
    for (LoadedModule &image : images) {
        // A module is the same image when both its base and its path match; its recorded size may
        // be larger than the mapping group, so the larger one is kept.
        const auto known = std::find_if(modulesAtStart.cbegin(), modulesAtStart.cend(),
            [&image](const LoadedModule &module) { return module.base == image.base && module.path == image.path; });
        if (known != modulesAtStart.cend()) {
            image.size = std::max(image.size, known->size);
            image.buildId = known->buildId;
        } else {
            // The file identity from the mapping goes along, so the lookup can tell whether the
            // file now on disk is the one that was mapped.
            image.buildId = LoadedModules::buildIdOfFile(image.path, image.file);
        }
        QJsonObject entry { { QStringLiteral("type"), QStringLiteral("elf") },
            { QStringLiteral("code_file"), image.path },
            { QStringLiteral("image_addr"), QStringLiteral("0x%1").arg(image.base, 0, 16) },
            { QStringLiteral("image_size"), qint64(image.size) } };
        if (!image.buildId.isEmpty()) {
            entry.insert(QStringLiteral("code_id"), QString::fromLatin1(image.buildId.toHex()));
            entry.insert(QStringLiteral("debug_id"), LoadedModules::debugId(image.buildId));
        }
        list.append(entry);
    }
    return list;
}

// A crash record of an earlier run as a fatal event; the scope is the one the crash carried.
std::optional<QJsonObject> eventFromCrashRecord(const QByteArray &record, const QDateTime &time, QJsonObject &scope)
{
    const QList<QByteArray> lines = record.split('\n');
    // The first line must be exactly the header the handler writes; anything else, including an
    // empty or truncated read, is not a record.
    if (lines.value(0) != "marlune-crash 1")
        return std::nullopt;
    int signalNumber = 0;
    qint64 code = 0;
    QString address;
    QJsonArray frames;
    QList<Mapping> mappings;
    QList<LoadedModule> modulesAtStart;
    bool inMaps = false;
    for (const QByteArray &line : lines) {
        // Once the "maps" line is seen, every later line, including the trailing empty one, is
        // tried only as a mapping.
        if (inMaps) {
            if (const std::optional<Mapping> mapping = mappingFromLine(line))
                mappings.append(*mapping);
        } else if (line.startsWith("module ")) {
            if (const std::optional<LoadedModule> module = moduleFromLine(line))
                modulesAtStart.append(*module);
        } else if (line.startsWith("scope ")) {
            // The caller's scope stays in place unless this line parses as a JSON object.
            const QJsonDocument document = QJsonDocument::fromJson(line.mid(6));
            if (document.isObject())
                scope = document.object();
        } else if (line.startsWith("signal ")) {
            signalNumber = line.mid(7).toInt();
        } else if (line.startsWith("code ")) {
            // The handler writes negative codes with a leading minus, so toLongLong gives them
            // back signed.
            code = line.mid(5).toLongLong();
        } else if (line.startsWith("address ")) {
            address = QString::fromLatin1(line.mid(8));
        } else if (line.startsWith("frame ")) {
            // Innermost first in the record, outermost first in the event.
            frames.prepend(QJsonObject { { QStringLiteral("instruction_addr"), QString::fromLatin1(line.mid(6)) } });
        } else if (line == "maps") {
            inMaps = true;
        }
    }
    // A record without a positive signal number is treated as unreadable.
    if (signalNumber <= 0)
        return std::nullopt;

    const QString name = signalName(signalNumber);
    QJsonObject exception { { QStringLiteral("type"), name },
        // A signal sent by a process (a code of 0 or less) has no fault address.
        { QStringLiteral("value"),
            code > 0 ? QStringLiteral("Fatal signal %1 (%2) at %3").arg(name).arg(signalNumber).arg(address)
                     : QStringLiteral("Fatal signal %1 (%2)").arg(name).arg(signalNumber) },
        { QStringLiteral("mechanism"),
            QJsonObject { { QStringLiteral("type"), QStringLiteral("signalhandler") },
                { QStringLiteral("handled"), false },
                { QStringLiteral("meta"),
                    QJsonObject { { QStringLiteral("signal"),
                        QJsonObject {
                            { QStringLiteral("number"), signalNumber }, { QStringLiteral("code"), code } } } } } } } };
    if (!frames.isEmpty())
        exception.insert(QStringLiteral("stacktrace"), QJsonObject { { QStringLiteral("frames"), frames } });
    QJsonObject event { { QStringLiteral("level"), QStringLiteral("fatal") },
        { QStringLiteral("timestamp"), timestamp(time) },
        { QStringLiteral("exception"), QJsonObject { { QStringLiteral("values"), QJsonArray { exception } } } } };
    // Images are added only when there are some, so an event never carries an empty debug_meta.
    const QJsonArray images = imagesOfCrash(mappings, modulesAtStart);
    if (!images.isEmpty())
        event.insert(QStringLiteral("debug_meta"), QJsonObject { { QStringLiteral("images"), images } });
    return event;
}

void convertCrashRecords(Sdk &state)
{
    QDir crashes(state.database + QStringLiteral("/crashes"));
    // Sorted by modification time with the newest first; that time also becomes the event's
    // timestamp.
    const QFileInfoList records = crashes.entryInfoList({ QStringLiteral("*.crash") }, QDir::Files, QDir::Time);
    for (const QFileInfo &info : records) {
        QFile file(info.filePath());
        QByteArray record;
        // At most 1 MiB is read; a larger file loses its tail, which can only drop mapping lines.
        if (file.open(QIODevice::ReadOnly))
            record = file.read(maximumRecordBytes);
        file.close();
        // Starts from the current scope so that a record whose scope line is missing or broken
        // still gets one.
        QJsonObject scope = scopeOf(state);
        const std::optional<QJsonObject> event = eventFromCrashRecord(record, info.lastModified(), scope);
        if (event) {
            // The record stays on disk when its envelope could not be written, so the next start
            // tries again.
            if (writeEnvelope(state, *event, scope).isNull())
                continue;
            QString error;
            // Each converted record overwrites "last_crash" with its own modification time.
            saveFileAtomically(
                state.database + QStringLiteral("/last_crash"), timestamp(info.lastModified()).toUtf8(), error);
        } else {
            qWarning().noquote() << "Crash reporting: an unreadable crash record was dropped:" << info.fileName();
        }
        // Reached both after a successful conversion and for an unreadable record, which would
        // otherwise be retried on every start.
        QFile::remove(info.filePath());
    }
}

void startUploads(Sdk &state)
{
    if (state.options.dsn.isEmpty())
        return;
    QUrl endpoint;
    QByteArray authorization;
    // Without a usable endpoint no thread is started, and envelopes simply accumulate in
    // "pending/".
    if (!EnvelopeUploader::endpointFromDsn(state.options.dsn, endpoint, authorization)) {
        qWarning("Crash reporting: the DSN is not usable, reports stay on this computer");
        return;
    }
    state.uploadThread = std::make_unique<QThread>();
    state.uploadThread->setObjectName(QStringLiteral("Crash reports"));
    state.uploader = new EnvelopeUploader(state.database + QStringLiteral("/pending"),
        state.database + QStringLiteral("/upload_not_before"), endpoint, authorization);
    // The uploader has no parent so it can be moved; from here on it is used only through queued
    // calls and signals.
    state.uploader->moveToThread(state.uploadThread.get());
    EnvelopeUploader *uploader = state.uploader;
    QObject::connect(state.uploadThread.get(), &QThread::started, uploader, [uploader] { uploader->uploadPending(); });
    // deleteLater runs on the uploader's own thread as the thread winds down, before sentry_close
    // resets the QThread.
    QObject::connect(state.uploadThread.get(), &QThread::finished, uploader, &QObject::deleteLater);
    state.uploadThread->start();
}

} // namespace

sentry_options_t *sentry_options_new()
{
    return new sentry_options_s;
}

void sentry_options_set_dsn(sentry_options_t *options, const char *dsn)
{
    options->dsn = QByteArray(dsn ? dsn : "");
}

void sentry_options_set_release(sentry_options_t *options, const char *release)
{
    options->release = QByteArray(release ? release : "");
}

void sentry_options_set_environment(sentry_options_t *options, const char *environment)
{
    options->environment = QByteArray(environment ? environment : "");
}

void sentry_options_set_auto_session_tracking(sentry_options_t *options, int value)
{
    options->autoSessionTracking = value != 0;
}

void sentry_options_set_database_path(sentry_options_t *options, const char *path)
{
    options->databasePath = QByteArray(path ? path : "");
}

void sentry_options_set_handler_path(sentry_options_t *options, const char *path)
{
    options->handlerPath = QByteArray(path ? path : "");
}

int sentry_init(sentry_options_t *options)
{
    // Takes ownership at once, so the options are freed on every return path, failures included.
    const std::unique_ptr<sentry_options_s> owned(options);
    // Called before this function locks the mutex, because sentry_close locks it itself and a
    // QMutex is not recursive.
    sentry_close();

    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    if (!options || options->databasePath.isEmpty())
        return 1;
    const QString database = QDir::cleanPath(QFile::decodeName(options->databasePath));
    QDir folder;
    // Both subfolders are needed: the handler writes records into "crashes/" and writeEnvelope
    // writes into "pending/".
    if (!folder.mkpath(database + QStringLiteral("/pending")) || !folder.mkpath(database + QStringLiteral("/crashes")))
        return 1;
    for (const QString &path :
        { database, database + QStringLiteral("/pending"), database + QStringLiteral("/crashes") })
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    state.options = *options;
    state.database = database;
    state.tags = {};
    state.user = {};
    // A fresh name per run, so this run's crash never overwrites a record that has not been
    // converted yet.
    const QByteArray recordPath = QFile::encodeName(
        database + QStringLiteral("/crashes/") + eventIdText(QUuid::createUuid()) + QStringLiteral(".crash"));
    // On failure the state keeps the new options but running stays false, so the other entry
    // points do nothing.
    if (!CrashHandler::install(
            recordPath, QJsonDocument(scopeOf(state)).toJson(QJsonDocument::Compact), moduleLinesOfThisProcess()))
        return 1;
    state.running = true;

    // Runs after the handler is installed, so a crash during conversion is recorded too.
    convertCrashRecords(state);
    startUploads(state);
    return 0;
}

int sentry_close()
{
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    if (!state.running)
        return 1;
    // Cleared first so that calls made after this point see a stopped SDK.
    state.running = false;
    CrashHandler::uninstall();
    if (state.uploadThread) {
        // What is not sent yet stays in "pending/" for the next start.
        state.uploadThread->quit();
        state.uploadThread->wait();
        state.uploadThread.reset();
        state.uploader = nullptr;
    }
    return 0;
}

void sentry_set_tag(const char *key, const char *value)
{
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    if (!state.running || !key)
        return;
    // A null value is stored as an empty string; setting the same key again replaces it.
    state.tags.insert(QString::fromUtf8(key), QString::fromUtf8(value ? value : ""));
    // Every change renders the whole scope again into the handler's other buffer.
    renderScopeForCrashes(state);
}

sentry_value_t sentry_value_new_user(const char *id, const char *username, const char *email, const char *ip_address)
{
    auto *user = new sentry_value_s;
    const std::pair<const char *, const char *> members[]
        = { { "id", id }, { "username", username }, { "email", email }, { "ip_address", ip_address } };
    for (const auto &[name, value] : members) {
        // Null arguments leave their member out instead of adding an empty string.
        if (value)
            user->object.insert(QLatin1String(name), QString::fromUtf8(value));
    }
    return user;
}

void sentry_set_user(sentry_value_t user)
{
    // The value is freed here whether or not it is used.
    const std::unique_ptr<sentry_value_s> owned(user);
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    if (!state.running || !user)
        return;
    state.user = user->object;
    renderScopeForCrashes(state);
}

sentry_value_t sentry_value_new_message_event(sentry_level_t level, const char *logger, const char *text)
{
    static const char *const levels[] = { "debug", "info", "warning", "error", "fatal" };
    auto *event = new sentry_value_s;
    // The level is shifted by one: -1 gives "debug", 0 "info" and 3 "fatal", and values outside
    // that range are clamped to the nearest end.
    const int index = std::clamp(int(level) + 1, 0, 4);
    event->object.insert(QStringLiteral("level"), QLatin1String(levels[index]));
    if (logger)
        event->object.insert(QStringLiteral("logger"), QString::fromUtf8(logger));
    if (text)
        event->object.insert(
            QStringLiteral("message"), QJsonObject { { QStringLiteral("formatted"), QString::fromUtf8(text) } });
    return event;
}

sentry_uuid_t sentry_capture_event(sentry_value_t event)
{
    const std::unique_ptr<sentry_value_s> owned(event);
    sentry_uuid_t id {};
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    if (!state.running || !event)
        return id;
    // A failed write yields a null QUuid, so the caller gets an all-zero id, the same as when the
    // SDK is not running.
    const QByteArray bytes = writeEnvelope(state, event->object, scopeOf(state)).toRfc4122();
    std::memcpy(id.bytes, bytes.constData(), std::min(sizeof(id.bytes), size_t(bytes.size())));
    return id;
}
