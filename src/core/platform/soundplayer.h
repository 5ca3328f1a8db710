#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QAudioSink;

namespace platform {

// Plays a WAV image held in memory, the counterpart of PlaySoundW with SND_ASYNC | SND_NODEFAULT |
// SND_MEMORY: the call returns at once and the sound plays in the background; data that is no
// PCM WAV, or a machine without an audio output, plays nothing. Without a sound server it says so
// once in the log. A new sound cuts the one still playing.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    virtual void playFromMemory(const QByteArray &wav);

private:
    void release();

    // Exists only while a sound plays, so an idle client holds no audio stream open.
    QAudioSink *m_sink = nullptr;
    // Gives the stream back once the server has played the last samples.
    QTimer m_releaseTimer;
    bool m_saidNoServer = false;
};

} // namespace platform
