#pragma once

#include <QByteArray>
#include <QString>

// Per-user data protection: what CryptProtectData/CryptUnprotectData do on Windows. The data is
// sealed with a random key that only this user can read, kept apart from the data it protects, so a
// copied file cannot be opened elsewhere and a changed byte is detected.
namespace platform {

// Seals plain for the current user; creates the user's key on first use.
bool protectData(const QByteArray &plain, QByteArray &encrypted);

// Opens data sealed by protectData. On failure error holds a system error number, or 0 when the
// failure has none. Never creates a key.
bool unprotectData(const QByteArray &encrypted, QByteArray &plain, int &error);

// The system's text for an error number of unprotectData.
QString systemErrorMessage(int error);

// Where the user's key lives.
QString dataProtectionKeyPath();

} // namespace platform
