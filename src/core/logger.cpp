#include "core/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QRecursiveMutex>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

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

// The data folder is known only once the application and organisation names are set; until then
// lines go to standard error alone, so an early message cannot send the whole run's log elsewhere.
// The file, like the handler's lock, is never destroyed: a quit that hangs in the exit handlers
// still logs its hard exit from another thread after the statics are gone.
QFile *logFile()
{
    static QFile *file = nullptr;
    if (!file && !QCoreApplication::applicationName().isEmpty() && !QCoreApplication::organizationName().isEmpty())
        file = new QFile(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/application.log"));
    return file;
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
    const QByteArray line = formatLogLine(type, context, message).toUtf8();

    static auto *mutex = new QRecursiveMutex;
    QMutexLocker locker(mutex);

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

    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);

    if (type == QtFatalMsg)
        std::abort();

    if (QFile *file = logFile(); file && !insideHandler)
        file->close();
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
