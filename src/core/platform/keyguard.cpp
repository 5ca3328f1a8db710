/*
 * The destructor wipes the key with sodium_memzero, and the key must be secretbox-sized.
 */
#include "core/platform/keyguard.h"

#include <sodium.h>

namespace platform {

static_assert(sizeof(KeyGuard::Key) == crypto_secretbox_KEYBYTES, "the key is a secretbox key");

KeyGuard::~KeyGuard()
{
    sodium_memzero(key.data(), key.size());
}

} // namespace platform
