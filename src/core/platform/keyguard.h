#pragma once

#include <array>

namespace platform {

// Holds the data-protection key and wipes it whatever way the function holding it returns. It
// cannot be copied or moved: a copy would be one more key in memory to keep track of.
struct KeyGuard
{
    using Key = std::array<unsigned char, 32>;

    KeyGuard() = default;
    KeyGuard(const KeyGuard &) = delete;
    KeyGuard &operator=(const KeyGuard &) = delete;
    ~KeyGuard();

    Key key {};
};

} // namespace platform
