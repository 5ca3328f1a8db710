/*
 * Tests the connect chime by driving ConnectSound through connection-state sequences and recording
 * what it plays instead of sounding it. makeSound hands the chime a RecordingOutput that shares
 * the test's list and elapsed timer, plus a clock lambda that reads m_now, so a test moves the
 * chime's wall clock just by assigning m_now. init resets the list, the clock and the timer before
 * each test function. Tests never read the chime's delay; they wait on a later timer of their own,
 * then count what was played.
 */
#include "core/platform/soundplayer.h"
#include "logcapture.h"
#include "ui/connectsound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

using State = Vpn::ConnectionState;
using States = QList<State>;

namespace {

// Stands for the desktop's sound: records what it was asked to play and when.
class RecordingOutput : public platform::SoundPlayer
{
public:
    // One playFromMemory call: the bytes asked for and the milliseconds since the test's timer
    // started.
    struct Played
    {
        QByteArray wav;
        qint64 afterMs;
    };

    // Both references point at members of the test object, which outlives every chime a test
    // makes.
    RecordingOutput(QList<Played> &played, const QElapsedTimer &since)
        : m_played(played)
        , m_since(since)
    {
    }

    // afterMs is read at the moment of the call, so a delayed chime shows its delay here.
    void playFromMemory(const QByteArray &wav) override { m_played.append({ wav, m_since.elapsed() }); }

private:
    // A reference rather than a copy, so the test reads what the chime appended after handing its
    // output away.
    QList<Played> &m_played;
    const QElapsedTimer &m_since;
};

} // namespace

// The chime with a recording output and a clock the test sets: which state sequences chime, how
// late, and how often.
class tst_ConnectSound : public QObject
{
    Q_OBJECT

private:
    QList<RecordingOutput::Played> m_played;
    QElapsedTimer m_since;
    // The only clock the chime sees; twoConnectionsCloseTogetherChimeOnce moves it by gapMs
    // between attempts.
    QDateTime m_now;

    std::unique_ptr<ConnectSound> makeSound(const QString &resource = QStringLiteral(":/sounds/connect.wav"))
    {
        return std::make_unique<ConnectSound>(
            std::make_unique<RecordingOutput>(m_played, m_since), [this] { return m_now; }, resource);
    }

    // Waits past the chime's delay: a timer of the test's own, started after the chime's, fires
    // after it.
    static void waitPastChimeDelay()
    {
        bool fired = false;
        // 400 ms on a precise timer; the test requires the chime to play no earlier than 350 ms.
        QTimer::singleShot(400, Qt::PreciseTimer, [&fired] { fired = true; });
        // QTRY_VERIFY runs the event loop while it waits, which also lets the chime's own earlier
        // timer fire.
        QTRY_VERIFY(fired);
    }

    static void drive(ConnectSound &sound, const States &states)
    {
        // States are fed in order and synchronously, with no events processed between them.
        for (State state : states)
            sound.onConnectionStateChanged(state);
    }

private slots:
    void init()
    {
        m_played.clear();
        // A fixed starting time, so each gap added in a test is exact.
        m_now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
        // Restarted so afterMs counts from the start of each test function.
        m_since.start();
    }

    void chimesWhenAnAttemptComesUp_data()
    {
        QTest::addColumn<States>("states");
        QTest::addColumn<int>("chimes");
        QTest::newRow("connect button") << States { State::Preparing, State::Connecting, State::Connected } << 1;
        QTest::newRow("server pick while disconnected") << States { State::Connecting, State::Connected } << 1;
        QTest::newRow("reconnecting") << States { State::Reconnecting, State::Connected } << 1;
        // A second Connected while already up gives no second chime.
        QTest::newRow("repeated Connected while up")
            << States { State::Preparing, State::Connecting, State::Connected, State::Connected } << 1;
        // An Error before Connected ends the attempt, so the later Connected does not chime.
        QTest::newRow("failed attempt, then a stray Connected")
            << States { State::Connecting, State::Error, State::Disconnected, State::Connected } << 0;
        QTest::newRow("cancelled attempt")
            << States { State::Preparing, State::Connecting, State::Disconnecting, State::Connected } << 0;
        QTest::newRow("Connected without an attempt") << States { State::Connected } << 0;
    }

    void chimesWhenAnAttemptComesUp()
    {
        QFETCH(States, states);
        QFETCH(int, chimes);
        auto sound = makeSound();
        drive(*sound, states);
        // Nothing may play inside drive; the chime is only scheduled there.
        QVERIFY2(m_played.isEmpty(), "the chime did not wait for the page to show the tunnel");
        waitPastChimeDelay();
        QCOMPARE(m_played.size(), chimes);
        if (chimes == 0)
            return;
        QVERIFY2(m_played.first().afterMs >= 350, qPrintable(QString::number(m_played.first().afterMs)));
        QFile resource(QStringLiteral(":/sounds/connect.wav"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // The chime plays the whole resource file's bytes unchanged.
        QCOMPARE(m_played.first().wav, resource.readAll());
    }

    void twoConnectionsCloseTogetherChimeOnce_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("chimes");
        QTest::newRow("one second apart") << 1000 << 1;
        // The bound is inclusive: a 1500 ms gap still counts as close, while 1501 ms gives a
        // second chime.
        QTest::newRow("exactly 1500 ms apart") << 1500 << 1;
        QTest::newRow("1501 ms apart") << 1501 << 2;
        // A negative gap, from a clock set back, does not count as close, so the second attempt
        // chimes.
        QTest::newRow("clock set back a minute") << -60'000 << 2;
    }

    void twoConnectionsCloseTogetherChimeOnce()
    {
        QFETCH(int, gapMs);
        QFETCH(int, chimes);
        auto sound = makeSound();
        drive(*sound, { State::Connecting, State::Connected });
        // Waits for the first chime before starting the second attempt, so the gap is measured
        // from a chime that really played.
        QTRY_COMPARE(m_played.size(), 1);
        m_now = m_now.addMSecs(gapMs);
        drive(*sound, { State::Connecting, State::Connected });
        waitPastChimeDelay();
        QCOMPARE(m_played.size(), chimes);
    }

    void noResourceIsSilent()
    {
        // Collects log output for the test's duration; the missing resource must not log anything.
        LogCapture log;
        auto sound = makeSound(QStringLiteral(":/sounds/missing.wav"));
        drive(*sound, { State::Preparing, State::Connecting, State::Connected });
        waitPastChimeDelay();
        QCOMPARE(m_played.size(), 0);
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));
    }

    void destroyedBeforeTheDelayStaysSilent()
    {
        auto sound = makeSound();
        drive(*sound, { State::Connecting, State::Connected });
        // Destroying the chime while its delay is pending must cancel the chime.
        sound.reset();
        waitPastChimeDelay();
        QCOMPARE(m_played.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ConnectSound)
#include "tst_connectsound.moc"
