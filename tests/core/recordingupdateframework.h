#pragma once

#include "core/platform/updateframework/updateframework.h"

#include <QStringList>

// An update framework that records what it is told, in the framework's place at link time. Its
// cleanup joins a firing thread, as the real framework joins its own.
namespace RecordingUpdateFramework {

struct Callbacks
{
    win_sparkle_error_callback_t error = nullptr;
    win_sparkle_can_shutdown_callback_t canShutdown = nullptr;
    win_sparkle_shutdown_request_callback_t shutdownRequest = nullptr;
    win_sparkle_did_find_update_callback_t didFindUpdate = nullptr;
    win_sparkle_did_not_find_update_callback_t didNotFindUpdate = nullptr;
};

void reset(bool acceptKey = true);
QStringList calls();
Callbacks callbacks();
// Calls the callback over and over from a thread of its own until win_sparkle_cleanup joins it.
void keepFiring(void (*callback)());

} // namespace RecordingUpdateFramework
