#pragma once

#include <QList>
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

// The resident memory of the process, in MiB.
double residentMiB();

} // namespace framemeasures
