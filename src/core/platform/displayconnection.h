#pragma once

// The application's connection to its display server, X or Wayland.
namespace platform {

// Once the application's platform is up: keeps what displayConnectionBroken() cannot look up
// without allocating, the Wayland display.
void rememberDisplayConnection();

// Whether the application's display connection has broken; false on any other platform and while
// there is no platform (before the application has built it, after it has gone). It allocates
// nothing and takes no lock, so a fault handler may ask.
bool displayConnectionBroken();

} // namespace platform
