// A collector's "Retry-After" header as the crash-report upload reads it, seen from now and from
// the last days of a century, where a two-digit year may belong to the next one.
#include "core/platform/crashsdk/retryafter.h"
#include "fuzzsupport.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const QByteArray header = fuzzing::bytes(data, size);
    static const QDateTime lateInACentury(QDate(2099, 12, 31), QTime(23, 59, 59), Qt::UTC);
    for (const QDateTime &now : { QDateTime::currentDateTimeUtc(), lateInACentury }) {
        const std::optional<QDateTime> time = retryAfterTime(header, now, 86400);
        if (time && !time->isValid())
            __builtin_trap();
    }
    return 0;
}
