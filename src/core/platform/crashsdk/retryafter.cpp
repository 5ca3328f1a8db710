#include "core/platform/crashsdk/retryafter.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

std::optional<QDateTime> inGmt(const QDate &date, const QTime &time)
{
    return date.isValid() && time.isValid() ? std::optional(QDateTime(date, time, Qt::UTC)) : std::nullopt;
}

// The obsolete RFC 850 day, "06-Nov-94": of the years that end in its two digits, the latest that
// puts the time no more than 50 years ahead of now, as HTTP asks of a two-digit year.
std::optional<QDateTime> rfc850Time(const QString &day, const QTime &time, const QDateTime &now)
{
    const QStringList parts = day.split(QLatin1Char('-'));
    if (parts.size() != 3 || parts.at(2).size() != 2 || !allDigits(parts.at(2)))
        return std::nullopt;
    const int nowYear = now.date().year();
    const int sameCentury = nowYear - nowYear % 100 + parts.at(2).toInt();
    const QDateTime latest = now.addYears(50);
    for (const int year : { sameCentury + 100, sameCentury, sameCentury - 100 }) {
        const std::optional<QDateTime> candidate
            = inGmt(QLocale::c().toDate(QStringLiteral("%1-%2-%3").arg(parts.at(0), parts.at(1)).arg(year),
                        QStringLiteral("dd-MMM-yyyy")),
                time);
        // A day that year lacks (29 February) is looked for a century earlier.
        if (candidate && *candidate <= latest)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> retryAfterTime(const QByteArray &header, const QDateTime &now, qint64 longestSeconds)
{
    const QString text = QString::fromLatin1(header.trimmed());
    if (text.isEmpty())
        return std::nullopt;
    if (allDigits(text)) {
        bool ok = false;
        const qint64 seconds = text.toLongLong(&ok);
        // Only digits: a failed conversion is a number beyond 64 bits, as long as we allow.
        return now.addSecs(ok ? std::min(seconds, longestSeconds) : longestSeconds);
    }
    // The date forms HTTP knows, all in GMT: its own, the obsolete RFC 850 one and asctime's. The
    // day's name, first, is left out: it says nothing the date does not. Date and time are read
    // apart, since a time read as local could fall in a gap of daylight saving time.
    const QStringList words = text.simplified().split(QLatin1Char(' ')).mid(1);
    const QLocale c = QLocale::c();
    if (words.size() == 5 && words.at(4) == QLatin1String("GMT"))
        return inGmt(c.toDate(words.mid(0, 3).join(QLatin1Char(' ')), QStringLiteral("dd MMM yyyy")),
            c.toTime(words.at(3), QStringLiteral("HH:mm:ss")));
    if (words.size() == 3 && words.at(2) == QLatin1String("GMT"))
        return rfc850Time(words.at(0), c.toTime(words.at(1), QStringLiteral("HH:mm:ss")), now);
    if (words.size() == 4)
        return inGmt(c.toDate(words.at(0) + QLatin1Char(' ') + words.at(1) + QLatin1Char(' ') + words.at(3),
                         QStringLiteral("MMM d yyyy")),
            c.toTime(words.at(2), QStringLiteral("HH:mm:ss")));
    return std::nullopt;
}
