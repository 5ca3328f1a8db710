#include "core/platform/soundplayer.h"
#include "logcapture.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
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

// The chime's samples: 16-bit mono, 44.1 kHz, after its 44-byte header.
constexpr int chimeRate = 44100;
constexpr qsizetype chimeHeaderBytes = 44;

// How long a run of 16-bit mono samples sounds, in milliseconds: from its first sample above a
// hundredth of its loudest to its last, less every quiet stretch over 10 ms within, where the
// stream had a gap (the chime's own quiet moments, between two swings of its tone, are shorter).
double soundingMs(const QByteArray &samples)
{
    const qsizetype count = samples.size() / 2;
    const auto sample = [&](qsizetype k) { return qAbs(int(qFromLittleEndian<qint16>(samples.constData() + 2 * k))); };
    int loudest = 0;
    for (qsizetype k = 0; k < count; ++k)
        loudest = qMax(loudest, sample(k));
    const int threshold = loudest / 100;
    const qsizetype longestQuiet = chimeRate / 100;
    qsizetype sounding = 0;
    qsizetype last = -1;
    for (qsizetype k = 0; k < count; ++k) {
        if (sample(k) <= threshold)
            continue;
        const qsizetype quiet = last < 0 ? 0 : k - last - 1;
        sounding += 1 + (quiet > longestQuiet ? 0 : quiet);
        last = k;
    }
    return 1000.0 * double(sounding) / chimeRate;
}

} // namespace

// The desktop's sound: on a machine without a sound server every sound, whole or broken, plays
// nothing and returns at once, and the chime says once that it cannot play; with one, the chime
// plays whole as a stream of its own that ends when the chime does.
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
        // A sound that could play says once why it does not; what is no sound says nothing.
        const QStringList said
            = wav == chime() ? QStringList { "No sound server: the connect chime cannot play" } : QStringList();
        QCOMPARE(log.lines(), said);
    }

    // Runs last: Qt keeps the sound server it first found for the rest of the process.
    void playsOnASoundServer()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
        QVERIFY2(!pulseaudio.isEmpty() && !pactl.isEmpty(), "no pulseaudio: run scripts/install-deps.sh");
        // A sound server of the test's own with one silent output.
        const QString socket = m_runtime.filePath(QStringLiteral("pulse/native"));
        QVERIFY(QDir().mkpath(m_runtime.filePath(QStringLiteral("pulse"))));
        QProcess server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_runtime.path());
        server.setProcessEnvironment(environment);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(pulseaudio,
            { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket });
        QVERIFY2(server.waitForStarted(), "the sound server did not start");
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(socket), "the sound server opened no socket", 10000);

        const auto streams = [&] {
            QProcess list;
            list.start(pactl,
                { QStringLiteral("--server=unix:") + socket, QStringLiteral("list"), QStringLiteral("short"),
                    QStringLiteral("sink-inputs") });
            list.waitForFinished(5000);
            return list.readAllStandardOutput().count('\n');
        };

        // What reaches the silent output, heard at its monitor.
        QProcess recorder;
        recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        recorder.setStandardOutputFile(m_runtime.filePath(QStringLiteral("heard.raw")));
        recorder.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
            { QStringLiteral("--server=unix:") + socket, QStringLiteral("--device=null.monitor"),
                QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(chimeRate),
                QStringLiteral("--channels=1"), QStringLiteral("--raw") });
        QVERIFY2(recorder.waitForStarted(), "parec did not start");
        const auto recordings = [&] {
            QProcess list;
            list.start(pactl,
                { QStringLiteral("--server=unix:") + socket, QStringLiteral("list"), QStringLiteral("short"),
                    QStringLiteral("source-outputs") });
            list.waitForFinished(5000);
            return list.readAllStandardOutput().count('\n');
        };
        QTRY_COMPARE_WITH_TIMEOUT(recordings(), 1, 10000);
        // The monitor sends silence while nothing plays: once some has come, the recording runs.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_runtime.filePath(QStringLiteral("heard.raw"))).size() > 8192, 10000);

        LogCapture log;
        platform::SoundPlayer player;
        player.playFromMemory(chime());
        QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "Qt found no output on the sound server");
        QTRY_COMPARE(streams(), 1);
        // The chime lasts 0.8 s; then its stream is given back.
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 5000);
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));
        QTest::qWait(300);
        recorder.terminate();
        recorder.waitForFinished(5000);

        // The whole chime was heard, its fade-out too; only the shortfall is measured, since a gap
        // too short to leave out only lengthens what is heard.
        QFile heard(m_runtime.filePath(QStringLiteral("heard.raw")));
        QVERIFY(heard.open(QIODevice::ReadOnly));
        const double heardMs = soundingMs(heard.readAll());
        const double chimeMs = soundingMs(chime().mid(chimeHeaderBytes));
        QVERIFY2(heardMs >= chimeMs - 20,
            qPrintable(QStringLiteral("heard %1 ms of a %2 ms chime").arg(heardMs).arg(chimeMs)));

        server.terminate();
        server.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
