#pragma once

#include <functional>

// When the X display goes away (the X server ends, a remote session drops), the framework calls
// exit() from inside the event loop. The static destruction that follows runs while the
// application, the window and its render thread are still alive, and crashes. The hook set here
// runs first: on a broken display connection it runs what needs no display and ends the process
// without the rest, so the loss is an ordinary exit and no crash. A fault of the window's other
// threads during that leave writes no crash record either.
namespace platform {

// Once the window exists and as late as possible: destructors registered after the call run
// before the hook, those registered before it after. The leave runs on the thread that called
// exit(); the process then ends with status 0.
void leaveCleanlyOnDisplayLoss(std::function<void()> leaveWithoutDisplay);

// Whether the application's connection to its X display has broken; false on any other platform.
bool displayConnectionBroken();

} // namespace platform
