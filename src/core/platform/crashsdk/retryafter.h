#pragma once

#include <QDateTime>
#include <optional>

class QByteArray;

// The time a "Retry-After" header names, seen at `now`: a number of seconds from now (read up to
// longestSeconds), or an HTTP date in any of the three forms HTTP knows. Nothing for anything else.
std::optional<QDateTime> retryAfterTime(const QByteArray &header, const QDateTime &now, qint64 longestSeconds);
