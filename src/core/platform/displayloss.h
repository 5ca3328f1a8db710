#pragma once

#include <functional>

// When the display goes away (the X server or the Wayland compositor ends, a remote session
// drops), the framework warns and ends the process from inside the event loop: on X with exit(),
// whose static destruction then runs while the window and its render thread are still alive and
// crashes; on Wayland with _exit(), which closes nothing. A graphics driver may fault on the dead
// connection before either. The guard set here makes each of these one orderly leave: a thread that
// meets the loss stops where it is, and a thread of the guard's own, free of the message handler
// that the loss is often met in, logs, runs what needs no display and ends the process with status
// 0. A fault on the lost display writes no crash record.
namespace platform {

// First thing in main, before anything talks to the display, with main's arguments, which name the
// framework's platform too. From here on a display that is lost leaves as above, and one that
// cannot be opened at all ends the process with status 1 and a log line instead of an abort.
void guardAgainstDisplayLoss(int argc, char **argv);

// Once the application exists and crash reporting runs, before the window: the leave. It runs on
// the guard's thread once the main thread stands still, where it met the loss or, when another
// thread met it first, wherever a signal of the guard's own finds it; a main thread that does not
// stop leaves nothing run beside it, and the process ends at once. The guard's fault handler goes
// back in front of the crash handler here.
void leaveCleanlyOnDisplayLoss(std::function<void()> leaveWithoutDisplay);

} // namespace platform
