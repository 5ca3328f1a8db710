#pragma once

#include "connection/connectionstate.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class VpnConnection;

// What the menu shows of a tunnel that is up: how long it has been up, the rates now, the bytes
// of this session and the points of a five-minute chart, all from the service's byte counters.
class TrafficMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(double connectedSince READ connectedSince NOTIFY connectedChanged)
    Q_PROPERTY(double sessionReceived READ sessionReceived NOTIFY updated)
    Q_PROPERTY(double sessionSent READ sessionSent NOTIFY updated)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY updated)
    Q_PROPERTY(double downloadRate READ downloadRate NOTIFY updated)
    Q_PROPERTY(double uploadRate READ uploadRate NOTIFY updated)
    Q_PROPERTY(int window READ window CONSTANT)

public:
    // Milliseconds since the epoch; tests hand in a clock of their own.
    using Clock = std::function<qint64()>;

    explicit TrafficMonitor(VpnConnection *vpnConnection, Clock clock = {}, QObject *parent = nullptr);

    bool connected() const { return m_connectedSince > 0; }
    double connectedSince() const { return double(m_connectedSince); }
    double sessionReceived() const;
    double sessionSent() const;
    bool hasSession() const { return !m_samples.isEmpty(); }
    double downloadRate() const;
    double uploadRate() const;
    int window() const { return windowSeconds; }

    // Whether counters back the rates at `now` (ms since the epoch): false once none came for a
    // while, as from a service that froze, though the rates still read what the last ones gave.
    Q_INVOKABLE bool ratesKnownAt(double now) const;
    // The chart's points, oldest first: time (ms since the epoch), rate (bytes/s), time, rate, ...
    Q_INVOKABLE QVariantList series(bool download) const;
    Q_INVOKABLE QString formatBytes(double bytes) const;
    // A rate as a whole text, its unit and "per second" together: "12.3 MB/s".
    Q_INVOKABLE QString formatRate(double bytesPerSecond) const;
    Q_INVOKABLE QString formatDuration(double milliseconds) const;

    static constexpr int windowSeconds = 300;
    // The service is asked for its counters every two seconds: replies closer together than half
    // that were held up and arrive together, and count as one.
    static constexpr qint64 togetherMs = 1000;
    // Two polls and a half without a counter: the rates are no longer known.
    static constexpr qint64 unknownAfterMs = 5000;

signals:
    void connectedChanged();
    void updated();

public slots:
    void onConnectionStateChanged(Vpn::ConnectionState state);
    void onTrafficCounted(qulonglong receivedBytes, qulonglong sentBytes);

private:
    struct Sample
    {
        qint64 time;
        quint64 received;
        quint64 sent;
    };
    using Counter = quint64 Sample::*;

    double rate(Counter counter) const;
    QString formatAmount(double bytes, bool perSecond) const;

    QList<Sample> m_samples;
    qint64 m_connectedSince = 0;
    Clock m_clock;
};
