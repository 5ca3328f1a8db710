/*
 * Implements the sentry_ C functions by writing each event as an envelope file in a database
 * folder and uploading those files from a worker thread. sentry_init takes the options, prepares
 * the pending/ and crashes/ folders, installs CrashHandler with a record path of its own and the
 * current scope, turns crash records left by earlier runs into fatal events, then starts uploads
 * when a DSN is set. All state lives in one process-wide Sdk behind its mutex. Tags and the user
 * set later are handed to the crash handler again and merged into each captured event.
 * sentry_close uninstalls the handler and stops the upload thread, leaving unsent envelopes for
 * the next start.
 */
#include "core/platform/crashreportsdk.h"

#include "core/platform/crashhandler.h"
#include "core/platform/envelopeuploader.h"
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

// Gathered by the setters until sentry_init, which takes ownership of the object and copies it
// into the SDK state.
struct sentry_options_s
{
    // A null string passed to a setter is kept as empty; an empty DSN means envelopes are written
    // but no upload thread starts.
    QByteArray dsn;
    QByteArray release;
    QByteArray environment;
    QByteArray databasePath;
    QByteArray handlerPath;
    bool autoSessionTracking = true;
};

// A JSON object handed out as sentry_value_t; sentry_set_user and sentry_capture_event take
// ownership and delete it whether or not they use it.
struct sentry_value_s
{
    QJsonObject object;
};

namespace {

// A crash record is a few hundred lines; anything much bigger is not one of ours.
constexpr qint64 maximumRecordBytes = 1 << 20;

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
    // True only between a successful sentry_init and sentry_close; tags, user and captures are
    // ignored while it is false.
    bool running = false;
    sentry_options_s options;
    // The cleaned database folder, holding pending/ envelopes, crashes/ records and last_crash.
    QString database;
    QJsonObject tags;
    QJsonObject user;
    std::unique_ptr<QThread> uploadThread;
    // Lives on uploadThread; null whenever no uploads run, which writeEnvelope checks before
    // queuing work for it.
    EnvelopeUploader *uploader = nullptr;
};

Sdk &sdk()
{
    static Sdk instance;
    return instance;
}

QString eventIdText(const QUuid &id)
{
    // Id128 gives the 32 hex digits without braces or dashes, used both as event_id and as the
    // envelope's file name.
    return id.toString(QUuid::Id128);
}

QString timestamp(const QDateTime &time)
{
    // Converted to UTC first, so every stamp in an envelope uses one zone.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject scopeOf(const Sdk &state)
{
    // The members each event inherits unless it sets them itself; the user is added only once it
    // has any member.
    QJsonObject scope { { QStringLiteral("release"), QString::fromUtf8(state.options.release) },
        { QStringLiteral("environment"), QString::fromUtf8(state.options.environment) },
        { QStringLiteral("tags"), state.tags } };
    if (!state.user.isEmpty())
        scope.insert(QStringLiteral("user"), state.user);
    return scope;
}

void renderScopeForCrashes(const Sdk &state)
{
    // A crash record carries the scope last handed over here, which eventFromCrashRecord later
    // reads back.
    CrashHandler::setScope(QJsonDocument(scopeOf(state)).toJson(QJsonDocument::Compact));
}

// Fills in what every event carries and writes it as an envelope in "pending/"; the event's id, or a
// null one when it could not be written.
QUuid writeEnvelope(Sdk &state, QJsonObject event, const QJsonObject &scope)
{
    const QUuid id = QUuid::createUuid();
    const QString eventId = eventIdText(id);
    event.insert(QStringLiteral("event_id"), eventId);
    // Crash events bring the time of the crash; only events without a timestamp get the time of
    // writing.
    if (!event.contains(QStringLiteral("timestamp")))
        event.insert(QStringLiteral("timestamp"), timestamp(QDateTime::currentDateTimeUtc()));
    event.insert(QStringLiteral("platform"), QStringLiteral("native"));
    // Scope members never overwrite a member of the same key that the event already has.
    for (auto it = scope.constBegin(); it != scope.constEnd(); ++it) {
        if (!event.contains(it.key()))
            event.insert(it.key(), it.value());
    }
    // sdk and contexts are set on every event, replacing any that the caller gave.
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
    // length counts the bytes of the compact payload, without its trailing newline.
    const QJsonObject itemHeader { { QStringLiteral("type"), QStringLiteral("event") },
        { QStringLiteral("content_type"), QStringLiteral("application/json") },
        { QStringLiteral("length"), payload.size() } };
    // Three newline-terminated lines: envelope header, item header, event.
    const QByteArray envelope = QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n'
        + QJsonDocument(itemHeader).toJson(QJsonDocument::Compact) + '\n' + payload + '\n';

    const QString path = state.database + QStringLiteral("/pending/") + eventId + QStringLiteral(".envelope");
    QString error;
    // On failure the event is lost, nothing is queued and a null id is returned.
    if (saveFileAtomically(path, envelope, error) != SaveFailure::None) {
        qWarning().noquote() << "Crash reporting: a report could not be written:" << error;
        return {};
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Queued to the uploader's own thread rather than called here; with no uploader the file
    // simply waits in pending/.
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

// A crash record of an earlier run as a fatal event; the scope is the one the crash carried.
std::optional<QJsonObject> eventFromCrashRecord(const QByteArray &record, const QDateTime &time, QJsonObject &scope)
{
    const QList<QByteArray> lines = record.split('\n');
    // Any other first line makes the record unreadable; the caller then drops and removes it.
    if (lines.value(0) != "marlune-crash 1")
        return std::nullopt;
    int signalNumber = 0;
    qint64 code = 0;
    QString address;
    QJsonArray frames;
    QJsonArray images;
    bool inMaps = false;
    // Lines are matched by prefix in any order: a repeated signal, code, address or scope line
    // replaces the earlier one, while each frame line adds a frame.
    for (const QByteArray &line : lines) {
        if (inMaps) {
            // "start-end perms offset dev inode path": the code of each loaded file.
            const QList<QByteArray> fields = line.simplified().split(' ');
            // Only readable, executable mappings of a file become images, e.g. "7f00-7f80 r-xp 0
            // 08:01 12 /a/b.so" gives image_addr 0x7f00 and image_size 128.
            if (fields.size() >= 6 && fields[1].startsWith("r-x") && fields[5].startsWith('/')) {
                const QList<QByteArray> range = fields[0].split('-');
                bool startOk = false;
                bool endOk = false;
                const quint64 start = range.value(0).toULongLong(&startOk, 16);
                const quint64 end = range.value(1).toULongLong(&endOk, 16);
                if (startOk && endOk && end > start)
                    images.append(QJsonObject { { QStringLiteral("type"), QStringLiteral("elf") },
                        { QStringLiteral("code_file"), QString::fromUtf8(fields[5]) },
                        { QStringLiteral("image_addr"), QStringLiteral("0x%1").arg(start, 0, 16) },
                        { QStringLiteral("image_size"), qint64(end - start) } });
            }
        } else if (line.startsWith("scope ")) {
            // Replaces the caller's current scope; that scope stays when the record has no scope
            // line or the line is not a JSON object.
            const QJsonDocument document = QJsonDocument::fromJson(line.mid(6));
            if (document.isObject())
                scope = document.object();
        } else if (line.startsWith("signal ")) {
            signalNumber = line.mid(7).toInt();
        } else if (line.startsWith("code ")) {
            code = line.mid(5).toLongLong();
        } else if (line.startsWith("address ")) {
            address = QString::fromLatin1(line.mid(8));
        } else if (line.startsWith("frame ")) {
            // Innermost first in the record, outermost first in the event.
            frames.prepend(QJsonObject { { QStringLiteral("instruction_addr"), QString::fromLatin1(line.mid(6)) } });
        } else if (line == "maps") {
            // Every line after "maps" is read as a mapping, so the other keys only count before
            // it.
            inMaps = true;
        }
    }
    // A record without a positive signal number yields no event.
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
    if (!images.isEmpty())
        event.insert(QStringLiteral("debug_meta"), QJsonObject { { QStringLiteral("images"), images } });
    return event;
}

void convertCrashRecords(Sdk &state)
{
    QDir crashes(state.database + QStringLiteral("/crashes"));
    // Only *.crash files; each record's modification time becomes its event's timestamp.
    const QFileInfoList records = crashes.entryInfoList({ QStringLiteral("*.crash") }, QDir::Files, QDir::Time);
    for (const QFileInfo &info : records) {
        QFile file(info.filePath());
        QByteArray record;
        // An unopenable record reads as empty and so is dropped below; at most maximumRecordBytes
        // are read.
        if (file.open(QIODevice::ReadOnly))
            record = file.read(maximumRecordBytes);
        file.close();
        QJsonObject scope = scopeOf(state);
        const std::optional<QJsonObject> event = eventFromCrashRecord(record, info.lastModified(), scope);
        if (event) {
            // The record is kept for the next start when its envelope cannot be written.
            if (writeEnvelope(state, *event, scope).isNull())
                continue;
            QString error;
            // Rewritten with the record's modification time for each record converted.
            saveFileAtomically(
                state.database + QStringLiteral("/last_crash"), timestamp(info.lastModified()).toUtf8(), error);
        } else {
            qWarning().noquote() << "Crash reporting: an unreadable crash record was dropped:" << info.fileName();
        }
        // Removed once converted or found unreadable.
        QFile::remove(info.filePath());
    }
}

void startUploads(Sdk &state)
{
    // With no DSN, envelopes accumulate in pending/ and no thread starts.
    if (state.options.dsn.isEmpty())
        return;
    QUrl endpoint;
    QByteArray authorization;
    if (!EnvelopeUploader::endpointFromDsn(state.options.dsn, endpoint, authorization)) {
        qWarning("Crash reporting: the DSN is not usable, reports stay on this computer");
        return;
    }
    state.uploadThread = std::make_unique<QThread>();
    state.uploadThread->setObjectName(QStringLiteral("Crash reports"));
    // Made without a parent so that it can be moved to the thread.
    state.uploader = new EnvelopeUploader(state.database + QStringLiteral("/pending"), endpoint, authorization);
    state.uploader->moveToThread(state.uploadThread.get());
    EnvelopeUploader *uploader = state.uploader;
    // With the uploader as context, the lambda runs on the upload thread, which first sends
    // whatever is already in pending/.
    QObject::connect(state.uploadThread.get(), &QThread::started, uploader, [uploader] { uploader->uploadPending(); });
    QObject::connect(state.uploadThread.get(), &QThread::finished, uploader, &QObject::deleteLater);
    state.uploadThread->start();
}

} // namespace

sentry_options_t *sentry_options_new()
{
    // Ownership passes to sentry_init, which deletes the object on every path.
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
    // Owns the options from here, so they are freed on every return, failures included.
    const std::unique_ptr<sentry_options_s> owned(options);
    // Called before the mutex is taken: sentry_close locks it too, and QMutex is not recursive.
    // Any earlier run's handler and upload thread are stopped first.
    sentry_close();

    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    // Fails with 1 and nothing new set up; an earlier run has already been closed.
    if (!options || options->databasePath.isEmpty())
        return 1;
    const QString database = QDir::cleanPath(QFile::decodeName(options->databasePath));
    QDir folder;
    if (!folder.mkpath(database + QStringLiteral("/pending")) || !folder.mkpath(database + QStringLiteral("/crashes")))
        return 1;
    for (const QString &path :
        { database, database + QStringLiteral("/pending"), database + QStringLiteral("/crashes") })
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    state.options = *options;
    state.database = database;
    // Tags and user never carry over from an earlier run.
    state.tags = {};
    state.user = {};
    // A fresh record name per run, so a crash never overwrites a record not yet converted.
    const QByteArray recordPath = QFile::encodeName(
        database + QStringLiteral("/crashes/") + eventIdText(QUuid::createUuid()) + QStringLiteral(".crash"));
    // On failure running stays false, so tags, user and captures remain ignored.
    if (!CrashHandler::install(recordPath, QJsonDocument(scopeOf(state)).toJson(QJsonDocument::Compact)))
        return 1;
    state.running = true;

    convertCrashRecords(state);
    // Started after conversion, so the thread's first pass also sends the events just converted.
    startUploads(state);
    return 0;
}

int sentry_close()
{
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    // A second call returns 1 and does nothing.
    if (!state.running)
        return 1;
    state.running = false;
    CrashHandler::uninstall();
    if (state.uploadThread) {
        // What is not sent yet stays in "pending/" for the next start.
        state.uploadThread->quit();
        state.uploadThread->wait();
        state.uploadThread.reset();
        // Cleared so that later writes queue nothing.
        state.uploader = nullptr;
    }
    return 0;
}

void sentry_set_tag(const char *key, const char *value)
{
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    // A repeated key replaces its value, and a null value becomes an empty string.
    if (!state.running || !key)
        return;
    state.tags.insert(QString::fromUtf8(key), QString::fromUtf8(value ? value : ""));
    renderScopeForCrashes(state);
}

sentry_value_t sentry_value_new_user(const char *id, const char *username, const char *email, const char *ip_address)
{
    auto *user = new sentry_value_s;
    // Null members are left out of the user object, not written as empty strings.
    const std::pair<const char *, const char *> members[]
        = { { "id", id }, { "username", username }, { "email", email }, { "ip_address", ip_address } };
    for (const auto &[name, value] : members) {
        if (value)
            user->object.insert(QLatin1String(name), QString::fromUtf8(value));
    }
    return user;
}

void sentry_set_user(sentry_value_t user)
{
    const std::unique_ptr<sentry_value_s> owned(user);
    Sdk &state = sdk();
    QMutexLocker locker(&state.mutex);
    if (!state.running || !user)
        return;
    // Replaces the whole user; a user with no members drops the user from the scope.
    state.user = user->object;
    renderScopeForCrashes(state);
}

sentry_value_t sentry_value_new_message_event(sentry_level_t level, const char *logger, const char *text)
{
    static const char *const levels[] = { "debug", "info", "warning", "error", "fatal" };
    auto *event = new sentry_value_s;
    // A level value of -1 gives index 0, "debug"; 0 gives "info"; 3 gives "fatal"; anything
    // outside clamps to the nearest end.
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
    // Returned empty when not running or given no event.
    if (!state.running || !event)
        return id;
    // A failed write yields the null QUuid, so the id returned then matches the not-running case.
    const QByteArray bytes = writeEnvelope(state, event->object, scopeOf(state)).toRfc4122();
    std::memcpy(id.bytes, bytes.constData(), std::min(sizeof(id.bytes), size_t(bytes.size())));
    return id;
}
