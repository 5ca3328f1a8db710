#pragma once

#include <optional>

namespace platform {

// Whether the desktop animates its windows, the counterpart of SPI_GETCLIENTAREAANIMATION:
// nullopt when the desktop gives no answer, so the caller keeps what it had.
std::optional<bool> clientAreaAnimation();

} // namespace platform
