#pragma once

#include <QList>
#include <functional>

class QQuickWindow;

// What the window benchmarks measure alike: how long a step takes to show on screen, the spread of
// many such times, and the memory the process holds.
namespace framemeasures {

// The value below which the given fraction of the values lie; 0 for none.
double percentile(QList<double> values, double fraction);

// Milliseconds from now until the window has drawn a frame after step ran; -1 after 120 s.
double untilNextFrame(QQuickWindow *window, const std::function<void()> &step);

// The resident memory of the process, in MiB.
double residentMiB();

} // namespace framemeasures
