#include "ui/trafficmonitor.h"

#include "connection/vpnconnection.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 windowMs = qint64(TrafficMonitor::windowSeconds) * 1000;
// The rates average over at least this much history.
constexpr qint64 rateSpanMs = 10000;
// A counter above this is a negative number read as unsigned: no tunnel moves that much.
constexpr quint64 largestCounter = quint64(std::numeric_limits<qint64>::max());
// Whole numbers up to here round exactly through a 64-bit integer.
constexpr double largestExactWhole = 9007199254740992.0;

// Halves away from zero, in integers: a small negative value reads "0", never "-0".
QString roundedWhole(double value)
{
    if (std::fabs(value) < largestExactWhole)
        return QLocale().toString(qlonglong(std::llround(value)));
    return QLocale().toString(value, 'f', 0);
}

// A figure with its Latin unit, kept whole and untranslated. In a right-to-left language the figure
// reads as the language's own "%1 bytes" does, the number first (on the right) and the unit after
// it: the pair is a right-to-left island, within which the unit is a left-to-right one, so that its
// slash stays with it wherever the pair stands.
QString withLatinUnit(const QString &figure, QLatin1String unit, bool perSecond)
{
    const QString symbol = unit + (perSecond ? QLatin1String("/s") : QLatin1String());
    if (QLocale().textDirection() == Qt::RightToLeft)
        return QChar(0x2067) + figure + u' ' + QChar(0x2066) + symbol + QChar(0x2069) + QChar(0x2069);
    return figure + u' ' + symbol;
}

} // namespace

TrafficMonitor::TrafficMonitor(VpnConnection *vpnConnection, Clock clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    connect(vpnConnection, &VpnConnection::connectionStateChanged, this, &TrafficMonitor::onConnectionStateChanged);
    connect(vpnConnection, &VpnConnection::trafficCounted, this, &TrafficMonitor::onTrafficCounted);
}

void TrafficMonitor::onConnectionStateChanged(Vpn::ConnectionState state)
{
    if (state == Vpn::Connected) {
        if (m_connectedSince != 0)
            return;
        // Zero means "not connected", so a clock at the epoch still counts as a start.
        m_connectedSince = std::max<qint64>(m_clock(), 1);
        emit connectedChanged();
        return;
    }
    if (m_connectedSince == 0 && m_samples.isEmpty())
        return;
    m_samples.clear();
    m_connectedSince = 0;
    emit connectedChanged();
    emit updated();
}

void TrafficMonitor::onTrafficCounted(qulonglong receivedBytes, qulonglong sentBytes)
{
    if (m_connectedSince == 0)
        return;
    if (receivedBytes > largestCounter || sentBytes > largestCounter)
        return;
    const qint64 now = m_clock();
    if (!m_samples.isEmpty()) {
        Sample &newest = m_samples.last();
        // Counters that went back belong to a new tunnel; a clock that went back cannot give a
        // rate. Either way a new series starts.
        if (receivedBytes < newest.received || sentBytes < newest.sent || now < newest.time) {
            m_samples.clear();
        } else if (now - newest.time < togetherMs) {
            // Replies queued while the service was held up: as many intervals of a millisecond
            // would draw a spike, and the first of them a dip over the whole wait. Together they
            // end one interval, the newest counters at the time the first arrived.
            newest.received = receivedBytes;
            newest.sent = sentBytes;
            emit updated();
            return;
        }
    }
    m_samples.append({ now, receivedBytes, sentBytes });
    // The first sample stays as the left edge of the window until the second one has left it.
    while (m_samples.size() > 2 && m_samples.at(1).time < now - windowMs)
        m_samples.removeFirst();
    emit updated();
}

double TrafficMonitor::sessionReceived() const
{
    return m_samples.isEmpty() ? 0 : double(m_samples.constLast().received);
}

double TrafficMonitor::sessionSent() const
{
    return m_samples.isEmpty() ? 0 : double(m_samples.constLast().sent);
}

double TrafficMonitor::downloadRate() const
{
    return rate(&Sample::received);
}

double TrafficMonitor::uploadRate() const
{
    return rate(&Sample::sent);
}

double TrafficMonitor::rate(Counter counter) const
{
    if (m_samples.size() < 2)
        return 0;
    const Sample &last = m_samples.constLast();
    const Sample *base = &m_samples.constFirst();
    for (auto it = m_samples.crbegin(); it != m_samples.crend(); ++it) {
        if (it->time <= last.time - rateSpanMs) {
            base = &*it;
            break;
        }
    }
    if (last.time <= base->time)
        return 0;
    return double(last.*counter - base->*counter) * 1000.0 / double(last.time - base->time);
}

bool TrafficMonitor::ratesKnownAt(double now) const
{
    if (m_connectedSince == 0)
        return false;
    const qint64 lastCounted = m_samples.isEmpty() ? m_connectedSince : m_samples.constLast().time;
    return now - double(lastCounted) < double(unknownAfterMs);
}

QVariantList TrafficMonitor::series(bool download) const
{
    const Counter counter = download ? &Sample::received : &Sample::sent;
    QVariantList points;
    if (m_samples.size() < 2)
        return points;
    points.reserve(2 * (m_samples.size() - 1));
    for (qsizetype i = 1; i < m_samples.size(); ++i) {
        const Sample &a = m_samples.at(i - 1);
        const Sample &b = m_samples.at(i);
        const double seconds = std::max(double(b.time - a.time) / 1000.0, 0.001);
        points.append((double(a.time) + double(b.time)) * 0.5);
        points.append(double(b.*counter - a.*counter) / seconds);
    }
    return points;
}

QString TrafficMonitor::formatBytes(double bytes) const
{
    return formatAmount(bytes, false);
}

QString TrafficMonitor::formatRate(double bytesPerSecond) const
{
    return formatAmount(bytesPerSecond, true);
}

QString TrafficMonitor::formatAmount(double bytes, bool perSecond) const
{
    // NaN and the infinities are no count at all.
    if (!std::isfinite(bytes))
        bytes = 0;
    const QLocale locale;
    if (bytes >= 1e9)
        return withLatinUnit(locale.toString(bytes / 1e9, 'f', 2), QLatin1String("GB"), perSecond);
    if (bytes >= 1e6)
        return withLatinUnit(locale.toString(bytes / 1e6, 'f', 1), QLatin1String("MB"), perSecond);
    if (bytes >= 1000 || bytes <= 0)
        return withLatinUnit(roundedWhole(bytes / 1000), QLatin1String("KB"), perSecond);
    // The language's own word, in its plural form for the count.
    const int count = int(std::llround(bytes));
    const QString translated = perSecond ? tr("%Ln byte(s)/s", nullptr, count) : tr("%Ln byte(s)", nullptr, count);
    // English has no catalogue: its source text comes back with the count filled in.
    const QString figure = locale.toString(count);
    const QString source = perSecond ? QStringLiteral("%1 byte(s)/s") : QStringLiteral("%1 byte(s)");
    if (translated != source.arg(figure))
        return translated;
    const QString english = count == 1 ? QStringLiteral("%1 byte") : QStringLiteral("%1 bytes");
    return english.arg(figure) + (perSecond ? QLatin1String("/s") : QLatin1String());
}

QString TrafficMonitor::formatDuration(double milliseconds) const
{
    // NaN and negative times read as zero; beyond a 64-bit count of seconds nothing is real.
    double wholeSeconds = std::trunc(milliseconds / 1000);
    if (!(wholeSeconds > 0))
        wholeSeconds = 0;
    const qint64 s = qint64(std::min(wholeSeconds, 1e15));
    const qint64 h = s / 3600;
    const qint64 m = (s / 60) % 60;
    const qint64 r = s % 60;
    // In the language's own digits, as every other figure on the page (Arabic 0:05 is ٠:٠٥).
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto twoDigits = [&locale](qint64 value) {
        return value < 10 ? locale.zeroDigit() + locale.toString(value) : locale.toString(value);
    };
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(locale.toString(h), twoDigits(m), twoDigits(r));
    return QStringLiteral("%1:%2").arg(locale.toString(m), twoDigits(r));
}
