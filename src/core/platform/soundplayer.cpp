#include "core/platform/soundplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Beyond what is left to play, for the server's latency and a busy machine.
constexpr int drainMarginMs = 150;
constexpr qint64 trailingSilenceUs = 500000;

struct PcmSound
{
    QAudioFormat format;
    QByteArray samples;
};

quint16 le16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

quint32 le32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

// A RIFF "WAVE" image with uncompressed 8, 16 or 32-bit samples: the "fmt " chunk, then the
// "data" chunk. Chunks are word-aligned; a chunk that runs past the end ends the search.
std::optional<PcmSound> readPcmWav(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    while (wav.size() - at >= 8) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = le32(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        if (size > wav.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const char *fmt = wav.constData() + body;
            const quint16 encoding = le16(fmt);
            const int channels = le16(fmt + 2);
            const int rate = int(le32(fmt + 4));
            const int bits = le16(fmt + 14);
            const QAudioFormat::SampleFormat sampleFormat = bits == 8 ? QAudioFormat::UInt8
                : bits == 16                                          ? QAudioFormat::Int16
                : bits == 32                                          ? QAudioFormat::Int32
                                                                      : QAudioFormat::Unknown;
            // 1 is plain PCM; anything compressed is not played.
            if (encoding != 1 || sampleFormat == QAudioFormat::Unknown || channels < 1 || channels > 8 || rate < 1000
                || rate > 384000)
                return std::nullopt;
            QAudioFormat audioFormat;
            audioFormat.setSampleRate(rate);
            audioFormat.setChannelCount(channels);
            audioFormat.setSampleFormat(sampleFormat);
            format = audioFormat;
        } else if (id == "data") {
            if (!format || size == 0)
                return std::nullopt;
            return PcmSound { *format, wav.mid(body, size) };
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Qt's audio outputs on Linux come from the PulseAudio server (PipeWire serves the same socket).
// Asked without one, Qt logs a warning and finds no output; asking only when a server's socket
// exists keeps a machine without sound quiet.
bool soundServerReachable()
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QStringList sockets;
    if (const QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH"); !runtime.isEmpty())
        sockets << runtime + QStringLiteral("/native");
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        sockets << runtime + QStringLiteral("/pulse/native");
    sockets << QStringLiteral("/run/pulse/native");
    for (const QString &socket : std::as_const(sockets)) {
        if (QFileInfo(socket).exists())
            return true;
    }
    return false;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    m_releaseTimer.setSingleShot(true);
    connect(&m_releaseTimer, &QTimer::timeout, this, &SoundPlayer::release);
}

SoundPlayer::~SoundPlayer()
{
    release();
}

void SoundPlayer::playFromMemory(const QByteArray &wav)
{
    const std::optional<PcmSound> sound = readPcmWav(wav);
    if (!sound)
        return;
    if (!soundServerReachable()) {
        if (!std::exchange(m_saidNoServer, true))
            qInfo("No sound server: the connect chime cannot play");
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(sound->format))
        return;

    release();
    m_sink = new QAudioSink(device, sound->format, this);
    auto *buffer = new QBuffer(m_sink);
    // Silence after the sound: if the stream goes while the server of a busy machine is still
    // behind, it is the silence that is lost, not the sound's end.
    const char silentSample = sound->format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    buffer->setData(sound->samples + QByteArray(sound->format.bytesForDuration(trailingSilenceUs), silentSample));
    // The whole sound goes to the server at once: fed a little at a time, a busy client falls
    // behind, and the server plays over what came late.
    m_sink->setBufferSize(buffer->size());
    buffer->open(QIODevice::ReadOnly);
    QAudioSink *sink = m_sink;
    const QAudioFormat format = sound->format;
    const qint64 soundUs = format.durationForBytes(sound->samples.size());
    connect(m_sink, &QAudioSink::stateChanged, this, [this, sink, format, soundUs](QAudio::State state) {
        if (sink != m_sink)
            return;
        // Idle: the sound server ran out of samples. On a busy machine that happens in the middle
        // of the sound too, and the sink goes on when it has more, so only the last idle counts.
        // By then every sample has gone to the server, which may not have played the last of them.
        if (state == QAudio::IdleState) {
            const qint64 leftUs = soundUs - qBound<qint64>(0, sink->processedUSecs(), soundUs);
            const qint64 queuedUs = format.durationForBytes(qMax<qsizetype>(0, sink->bufferSize() - sink->bytesFree()));
            const qint64 untilItsEndUs = soundUs - sink->elapsedUSecs();
            m_releaseTimer.start(int(std::max({ leftUs, queuedUs, untilItsEndUs }) / 1000) + drainMarginMs);
            return;
        }
        if (state == QAudio::ActiveState) {
            m_releaseTimer.stop();
            return;
        }
        // The device went away.
        if (state == QAudio::StoppedState && sink->error() != QAudio::NoError)
            release();
    });
    m_sink->start(buffer);
    if (m_sink && m_sink->error() != QAudio::NoError)
        release();
}

void SoundPlayer::release()
{
    if (!m_sink)
        return;
    m_releaseTimer.stop();
    QAudioSink *sink = std::exchange(m_sink, nullptr);
    sink->disconnect(this);
    sink->stop();
    // Called from the sink's own signal too, so it goes once that has returned.
    sink->deleteLater();
}

} // namespace platform
