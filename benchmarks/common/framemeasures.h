#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QTimer>
#include <atomic>
#include <functional>

class QQuickItem;
class QQuickWindow;

// What the window benchmarks measure alike: how long a step takes to show on screen, the spread of
// many such times, and the memory the process holds.
namespace framemeasures {

// The value below which the given fraction of the values lie; 0 for none.
double percentile(QList<double> values, double fraction);

// Milliseconds from now until the window has drawn a frame after step ran; -1 after 120 s.
double untilNextFrame(QQuickWindow *window, const std::function<void()> &step);

// Scrolls a list (a Flickable) to the content position to, step pixels a frame, and adds each
// frame's time to frames. Stops early at a frame that never comes or after 100,000 frames: a list
// that estimates its rows' heights settles its end as it reaches it.
void scrollFrames(QQuickWindow *window, QQuickItem *list, qreal to, qreal step, QList<double> &frames);

// What a user sees stutter while it runs: the longest the GUI thread's event loop is held (a 5 ms
// ticker's longest gap) and the longest time between two frames of the window (on whichever thread
// draws them). The frame gap means something only while the window animates.
class StallMeter
{
public:
    explicit StallMeter(QQuickWindow *window);
    ~StallMeter();
    StallMeter(const StallMeter &) = delete;
    StallMeter &operator=(const StallMeter &) = delete;

    void start();
    // The frame gap from here on only, forgetting the frames before: for a page change that
    // starts some time after start().
    void restartFrames();
    // Stops the frame gap only; the hold goes on until stop().
    void stopFrames();
    void stop();

    double longestHoldMs() const { return m_longestHold; }
    double longestFrameMs() const { return m_longestFrameNs.load() / 1e6; }

private:
    QQuickWindow *m_window;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    double m_longestHold = 0;
    std::atomic<qint64> m_lastFrame { -1 };
    std::atomic<qint64> m_longestFrameNs { 0 };
    QMetaObject::Connection m_frames;
};

// The resident memory of the process, in MiB.
double residentMiB();

} // namespace framemeasures
