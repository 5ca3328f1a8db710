/*
 * Helpers the window benchmarks share. percentile sorts its own copy of the values. untilNextFrame
 * times a step until the window's next frameSwapped, and scrollFrames moves a Flickable's contentY
 * one step per call to it. StallMeter runs a 5 ms GUI-thread ticker and a direct frameSwapped
 * connection, both read against one clock that start() restarts, so start() must come before
 * restartFrames(), stopFrames() or stop(). residentMiB reads the process status file.
 */
#include "framemeasures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

namespace framemeasures {

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // The index is clamped to the last value. With 10 values, fraction 0.95 gives index 9 and 1.0
    // gives 10, clamped to 9, which is the largest.
    return values.at(qMin(values.size() - 1, qsizetype(fraction * values.size())));
}

double untilNextFrame(QQuickWindow *window, const std::function<void()> &step)
{
    bool drawn = false;
    // The window is the receiver, so a swap signalled on a render thread sets drawn through the
    // GUI event loop that qWaitFor spins. The connection is dropped before returning so the lambda
    // never outlives drawn.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { drawn = true; });
    QElapsedTimer timer;
    timer.start();
    step();
    const bool ok = QTest::qWaitFor([&] { return drawn; }, 120000);
    QObject::disconnect(connection);
    return ok ? timer.nsecsElapsed() / 1e6 : -1;
}

void scrollFrames(QQuickWindow *window, QQuickItem *list, qreal to, qreal step, QList<double> &frames)
{
    for (;;) {
        const qreal at = list->property("contentY").toReal();
        if (qAbs(at - to) < 0.5)
            return;
        // Each step is clamped to the target, so the last frame lands on it: from 0 to 70 with
        // step 30 gives 30, 60, 70.
        const qreal next = at < to ? qMin(to, at + step) : qMax(to, at - step);
        const double time = untilNextFrame(window, [&] { list->setProperty("contentY", next); });
        if (time < 0)
            return;
        frames.append(time);
        if (frames.size() > 100000)
            return;
    }
}

StallMeter::StallMeter(QQuickWindow *window)
    : m_window(window)
{
    m_ticker.setInterval(5);
    m_ticker.setTimerType(Qt::PreciseTimer);
    // Each tick records the gap since the previous one. m_lastTick is 0 after start(), so the
    // first gap counts from start().
    QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestHold = qMax(m_longestHold, (now - m_lastTick) / 1e6);
        m_lastTick = now;
    });
}

StallMeter::~StallMeter()
{
    stop();
}

void StallMeter::start()
{
    m_longestHold = 0;
    m_clock.start();
    m_lastTick = 0;
    m_ticker.start();
    restartFrames();
}

void StallMeter::restartFrames()
{
    stopFrames();
    m_longestFrameNs = 0;
    m_lastFrame = -1;
    // Direct: a threaded render loop swaps on its own thread, and a held GUI thread must not hide
    // a frame that came in time.
    m_frames = QObject::connect(
        m_window, &QQuickWindow::frameSwapped, m_window,
        [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // exchange reads and stores in one step, since swaps arrive on the render thread. The
            // first frame after restartFrames() only records its time because last is -1.
            const qint64 last = m_lastFrame.exchange(now);
            if (last >= 0 && now - last > m_longestFrameNs)
                m_longestFrameNs = now - last;
        },
        Qt::DirectConnection);
}

void StallMeter::stopFrames()
{
    QObject::disconnect(m_frames);
}

void StallMeter::stop()
{
    stopFrames();
    // Only the first stop() does anything after the disconnect, so the destructor's call after an
    // explicit stop() changes nothing.
    if (!m_ticker.isActive())
        return;
    m_ticker.stop();
    // This counts a hold that is still running when stop() is called.
    m_longestHold = qMax(m_longestHold, (m_clock.nsecsElapsed() - m_lastTick) / 1e6);
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace framemeasures
