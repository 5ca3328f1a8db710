/*
 * Routes every Qt log message through a static handler to the capture the global pointer names.
 * The handler appends the message to a mutex-guarded list and passes it on to the handler
 * installed before, which the destructor puts back.
 */
#include "logcapture.h"

#include <atomic>

namespace {

std::atomic<LogCapture *> activeCapture { nullptr };

} // namespace

LogCapture::LogCapture()
{
    // Set before the handler goes in, so the first message it receives already finds this capture.
    activeCapture = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    activeCapture = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (LogCapture *capture = activeCapture) {
        {
            QMutexLocker locker(&capture->m_mutex);
            capture->m_lines.append(message);
        }
        if (capture->m_previous)
            capture->m_previous(type, context, message);
    }
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&m_mutex);
    return m_lines;
}

bool LogCapture::contains(const QString &text) const
{
    return count(text) > 0;
}

int LogCapture::count(const QString &text) const
{
    QMutexLocker locker(&m_mutex);
    int found = 0;
    for (const QString &line : m_lines)
        found += line.contains(text) ? 1 : 0;
    return found;
}
