#pragma once

#include <QObject>
#include <QString>
#include <QTextStream>

class Logger;

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// One line of a fixed text, in the handler's form, written straight to the log file and standard
// error: it takes no lock and allocates nothing, so a hard exit is logged whatever another thread
// is doing in the handler. Lines longer than a few hundred bytes are cut.
void logWithoutWaiting(QtMsgType type, const char *text);

// Builds one log line: "[time] {Level} text (file:line, function)".
QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message);

// One line on a named logger; the text is sent at debug level when the stream is destroyed.
class LogStream
{
public:
    enum class Level { Info, Warning, Error };

    LogStream(const Logger *logger, Level level);
    LogStream(const LogStream &) = delete;
    LogStream &operator=(const LogStream &) = delete;
    ~LogStream();

    LogStream &operator<<(const QByteArray &value);
    LogStream &operator<<(const QString &value);
    LogStream &operator<<(const char *value);
    LogStream &operator<<(quint64 value);

private:
    const Logger *m_logger;
    [[maybe_unused]] Level m_level; // recorded only: every line goes out at debug level
    QString m_text;
    QTextStream m_stream;
};

class Logger : public QObject
{
    Q_OBJECT

public:
    explicit Logger(const QString &name);

    static Logger &instance();

    QString name() const { return m_name; }

    LogStream info() const;
    LogStream warning() const;
    LogStream error() const;

private:
    const QString m_name;
};
