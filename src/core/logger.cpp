#include "core/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "{Debug} ";
    case QtInfoMsg:
        return "{Info} ";
    case QtWarningMsg:
        return "{Warning} ";
    case QtCriticalMsg:
        return "{Critical} ";
    case QtFatalMsg:
        return "{Fatal} ";
    }
    return "";
}

// The log file's path once it is known, for the lines written without the handler's lock.
std::atomic<const char *> logFilePath { nullptr };

// The data folder is known only once the application and organisation names are set; until then
// lines go to standard error alone, so an early message cannot send the whole run's log elsewhere.
// The file, like the handler's lock, is never destroyed: a quit that hangs in the exit handlers
// still logs its hard exit from another thread after the statics are gone.
QFile *logFile()
{
    static QFile *file = nullptr;
    if (!file && !QCoreApplication::applicationName().isEmpty() && !QCoreApplication::organizationName().isEmpty()) {
        file = new QFile(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/application.log"));
        logFilePath = qstrdup(QFile::encodeName(file->fileName()).constData());
    }
    return file;
}

// Standard error as the log writes it. A terminal paused with Ctrl+S, or a parent that never reads
// the pipe, would hold every thread that logs inside write(), and with it the handler's lock and
// the quit: the log writes only what fits and drops the rest (the file keeps every line).
struct ErrorOutput
{
    int fd = -1;
    bool nonBlocking = false;
    bool socket = false;
};

ErrorOutput errorOutput()
{
    static const ErrorOutput output = [] {
        ErrorOutput result;
        struct stat status
        {
        };
        if (::fstat(STDERR_FILENO, &status) != 0)
            return result;
        result.fd = STDERR_FILENO;
        result.socket = S_ISSOCK(status.st_mode);
        if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
            // Opened anew, the pipe or terminal gets a description of this process's own: the flag
            // must not reach the shell or the parent that shares the one standard error has.
            const int fd = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0) {
                result.fd = fd;
                result.nonBlocking = true;
            }
        }
        return result;
    }();
    return output;
}

// How many of the bytes went out without waiting for room.
size_t writeWithoutWaiting(const ErrorOutput &output, const char *data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        if (!output.nonBlocking && !output.socket) {
            // A pipe with room takes up to PIPE_BUF bytes without blocking; a file always has room.
            chunk = std::min<size_t>(chunk, PIPE_BUF);
            pollfd room { output.fd, POLLOUT, 0 };
            if (::poll(&room, 1, 0) != 1 || (room.revents & POLLOUT) == 0)
                break;
        }
        const ssize_t written = output.socket ? ::send(output.fd, data + done, chunk, MSG_DONTWAIT | MSG_NOSIGNAL)
                                              : ::write(output.fd, data + done, chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += size_t(written);
    }
    return done;
}

// Set when a line went out only in part: the next one starts on a line of its own.
std::atomic<bool> errorLineCut { false };

void writeToStandardError(const char *line, size_t size)
{
    const ErrorOutput output = errorOutput();
    if (output.fd < 0)
        return;
    if (errorLineCut.load() && writeWithoutWaiting(output, "\n", 1) != 1)
        return;
    const size_t done = writeWithoutWaiting(output, line, size);
    errorLineCut = done > 0 && done < size;
}

// A message raised while the handler itself runs (for example by QStandardPaths) must not re-enter
// the file handling.
thread_local bool insideHandler = false;

} // namespace

QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    return QStringLiteral("[%1] ").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
        + QLatin1String(levelWord(type)) + message
        + QStringLiteral(" (%1:%2, %3)")
              .arg(QString::fromUtf8(context.file), QString::number(context.line), QString::fromUtf8(context.function));
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QByteArray line = formatLogLine(type, context, message).toUtf8();

    // A lock of the system's threads library, which the thread sanitizer sees, unlike the
    // framework's own.
    static auto *mutex = new std::recursive_mutex;
    const std::lock_guard<std::recursive_mutex> locker(*mutex);

    if (!insideHandler) {
        insideHandler = true;
        if (QFile *file = logFile()) {
            // The log names servers and accounts: the user's alone.
            if (file->isOpen()
                || file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                file->write(line);
                file->write("\n");
                file->flush();
            }
        }
        insideHandler = false;
    }

    line.append('\n');
    writeToStandardError(line.constData(), size_t(line.size()));

    if (type == QtFatalMsg)
        std::abort();

    if (QFile *file = logFile(); file && !insideHandler)
        file->close();
}

void logWithoutWaiting(QtMsgType type, const char *text)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local {};
    ::localtime_r(&now.tv_sec, &local);
    char stamp[32];
    const size_t stampLength = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char line[512];
    const int length = std::snprintf(line, sizeof line, "[%.*s.%03ld] %s%s (:0, )\n", int(stampLength), stamp,
        long(now.tv_nsec / 1000000), levelWord(type), text);
    if (length <= 0)
        return;
    const size_t size = std::min(size_t(length), sizeof line - 1);
    line[size - 1] = '\n';

    // Appended in one write, as the handler appends its lines: the two never split each other's.
    if (const char *path = logFilePath.load()) {
        const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            while (::write(fd, line, size) < 0 && errno == EINTR)
                continue;
            ::close(fd);
        }
    }
    writeToStandardError(line, size);
}

LogStream::LogStream(const Logger *logger, Level level)
    : m_logger(logger)
    , m_level(level)
    , m_stream(&m_text, QIODevice::WriteOnly)
{
}

LogStream::~LogStream()
{
    m_stream.flush();
    qDebug() << "Marlune" << m_logger->name() << m_text.trimmed();
}

LogStream &LogStream::operator<<(const QByteArray &value)
{
    m_stream << value << ' ';
    return *this;
}

LogStream &LogStream::operator<<(const QString &value)
{
    m_stream << value << ' ';
    return *this;
}

LogStream &LogStream::operator<<(const char *value)
{
    m_stream << value << ' ';
    return *this;
}

LogStream &LogStream::operator<<(quint64 value)
{
    m_stream << value << ' ';
    return *this;
}

Logger::Logger(const QString &name)
    : m_name(name)
{
}

Logger &Logger::instance()
{
    static Logger logger { QString() };
    return logger;
}

LogStream Logger::info() const
{
    return LogStream(this, LogStream::Level::Info);
}

LogStream Logger::warning() const
{
    return LogStream(this, LogStream::Level::Warning);
}

LogStream Logger::error() const
{
    return LogStream(this, LogStream::Level::Error);
}
