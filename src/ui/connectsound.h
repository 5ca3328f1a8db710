#pragma once

#include "connection/connectionstate.h"
#include "core/platform/soundplayer.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

// The chime when a connection the user started comes up. It follows the connection state by
// itself; nothing else talks to it.
class ConnectSound : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // Without an output the desktop's sound plays; tests hand in an output and a clock of their own.
    explicit ConnectSound(std::unique_ptr<platform::SoundPlayer> output = {}, Clock clock = {},
        const QString &resource = QStringLiteral(":/sounds/connect.wav"), QObject *parent = nullptr);
    ~ConnectSound() override;

    // Plays the chime unless it started less than 1.5 s ago; the delay after Connected calls it.
    void play();

public slots:
    void onConnectionStateChanged(Vpn::ConnectionState state);

private:
    // Read once: playback goes on in the background from these bytes.
    QByteArray m_wav;
    bool m_armed = false;
    QDateTime m_lastPlayed;
    std::unique_ptr<platform::SoundPlayer> m_output;
    Clock m_clock;
};
