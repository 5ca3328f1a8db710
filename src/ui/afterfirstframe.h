#pragma once

#include <functional>

class QObject;
class QQuickWindow;

// Runs work once, on the next turn of the event loop after the window has shown its first frame:
// what the first page does not need waits, so that the window fills sooner. A window that draws
// no frame (hidden or minimised) gets the work at once; one that draws none within fallbackMs (on
// another virtual desktop, say) gets it then. Nothing runs once context is gone.
void runAfterFirstFrame(QQuickWindow *window, QObject *context, std::function<void()> work, int fallbackMs = 1000);
