#include "core/platform/soundplayer.h"
#include "logcapture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray chime()
{
    QFile file(QStringLiteral(MARLUNE_CHIME_WAV));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The chime with one little-endian 16 or 32-bit field changed.
QByteArray patched(qsizetype offset, quint32 value, int bytes)
{
    QByteArray wav = chime();
    if (bytes == 2)
        qToLittleEndian<quint16>(quint16(value), wav.data() + offset);
    else
        qToLittleEndian<quint32>(value, wav.data() + offset);
    return wav;
}

} // namespace

// The desktop's sound on a machine without a sound server, where every sound, whole or broken,
// plays nothing, says nothing and returns at once.
class tst_SoundPlayer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        QVERIFY2(chime().startsWith("RIFF"), "the committed chime is missing");
        // A session without a sound server, whatever the machine runs.
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_RUNTIME_PATH");
        if (QFileInfo::exists(QStringLiteral("/run/pulse/native")))
            QSKIP("this machine runs a system-wide sound server");
    }

    void silentWithoutAudioOutput_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::newRow("the chime") << chime();
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("not a WAV") << QByteArray("ID3\x03\x00 not a wave at all");
        QTest::newRow("cut in the header") << chime().left(30);
        QTest::newRow("cut in the samples") << chime().left(2000);
        QTest::newRow("compressed samples") << patched(20, 2, 2);
        QTest::newRow("no channels") << patched(22, 0, 2);
        QTest::newRow("12-bit samples") << patched(34, 12, 2);
        QTest::newRow("chunk longer than the file") << patched(16, 0xFFFFFFF0u, 4);
    }

    void silentWithoutAudioOutput()
    {
        QFETCH(QByteArray, wav);
        LogCapture log;
        platform::SoundPlayer player;
        QElapsedTimer took;
        took.start();
        player.playFromMemory(wav);
        player.playFromMemory(wav);
        QVERIFY2(took.elapsed() < 1000, "playing blocked the caller");
        QCoreApplication::processEvents();
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));
    }
};

QTEST_GUILESS_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
