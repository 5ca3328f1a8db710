#pragma once

// The application's connection to its display server, X or Wayland.
namespace platform {

// Before the application opens its display: while the application is being built its connection
// cannot be reached, so a connection of this watch's own stands in for it until
// rememberDisplayConnection(). It goes to the display server that the framework will take, picked
// as the framework picks it from the arguments and the environment, and to no other: a connection
// to X in a Wayland session could start an X server on demand.
void watchDisplayWhileStarting(int argc, char **argv);

// Once the application's platform is up: keeps what displayConnectionBroken() cannot look up
// without allocating, the Wayland display, and closes the start's stand-in.
void rememberDisplayConnection();

// Whether the application's display connection has broken; false on any other platform and while
// there is neither a platform nor a stand-in. It allocates nothing and takes no lock, so a fault
// handler may ask. Where only a socket can tell, it waits up to waitMs for the hang-up: a server
// going down closes its clients one by one, so another connection of the process may have seen
// the end first.
bool displayConnectionBroken(int waitMs = 0);

} // namespace platform
