#include "ui/connectsound.h"

#include "core/platform/soundplayer.h"

#include <QFile>
#include <QTimer>

namespace {

// The tunnel is up a moment before the page shows it.
constexpr int chimeDelayMs = 350;
// Two connections that come up close together chime once.
constexpr qint64 quietAfterChimeMs = 1500;

} // namespace

ConnectSound::ConnectSound(
    std::unique_ptr<platform::SoundPlayer> output, Clock clock, const QString &resource, QObject *parent)
    : QObject(parent)
    , m_output(output ? std::move(output) : std::make_unique<platform::SoundPlayer>())
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    // Without the resource the chime is simply never heard.
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        m_wav = file.readAll();
}

ConnectSound::~ConnectSound() = default;

void ConnectSound::onConnectionStateChanged(Vpn::ConnectionState state)
{
    switch (state) {
    case Vpn::Preparing:
    case Vpn::Connecting:
    case Vpn::Reconnecting:
        m_armed = true;
        break;
    case Vpn::Connected:
        // A state report repeated while the tunnel stays up follows no attempt.
        if (!m_armed)
            return;
        m_armed = false;
        QTimer::singleShot(chimeDelayMs, Qt::PreciseTimer, this, &ConnectSound::play);
        break;
    default:
        m_armed = false;
        break;
    }
}

void ConnectSound::play()
{
    const QDateTime now = m_clock();
    // A clock set back is no reason to stay quiet.
    const qint64 sinceLast = m_lastPlayed.isValid() ? m_lastPlayed.msecsTo(now) : -1;
    if (sinceLast >= 0 && sinceLast <= quietAfterChimeMs)
        return;
    if (m_wav.isEmpty())
        return;
    m_lastPlayed = now;
    m_output->playFromMemory(m_wav);
}
