#include "core/replysizecap.h"

#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int defaultGraceMs = 30000;
// What the network layer may hold for a reply before it is read. Without a bound, Qt reads a fast
// chunked body whole before it tells of any of it; with a small one, a big body comes a piece per
// turn of the event loop, which may wait for a frame each time (2 MB in 64 KiB pieces: half a second).
constexpr qint64 networkBufferBytes = 1024 * 1024;
// The window is looked at this many times over its length: a stall is seen within a fifth of it.
constexpr int samplesPerWindow = 5;

constexpr char limitsProperty[] = "marluneReplyLimits";

QString shownUrl(const QNetworkReply *reply)
{
    return reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Seconds to a tenth, for the log.
QString seconds(qint64 milliseconds)
{
    return QString::number(double(qRound64(milliseconds / 100.0)) / 10.0);
}

// The bounds of one reply and the body read so far; a child of the reply.
class ReplyLimits : public QObject
{
public:
    enum class Cut { None, Cap, Stall, Deadline };

    ReplyLimits(QNetworkReply *reply, qint64 maximumBytes, const marlune::ReplyPace &pace)
        : QObject(reply)
        , m_reply(reply)
        , m_maximumBytes(maximumBytes)
        , m_pace(pace)
        , m_timeoutMs(reply->request().transferTimeout())
    {
        if (m_pace.graceMs <= 0)
            m_pace.graceMs = m_timeoutMs > 0 ? m_timeoutMs : defaultGraceMs;
        m_clock.start();
        reply->setProperty(limitsProperty, QVariant::fromValue(static_cast<QObject *>(this)));
        // The network layer takes the bound only once the request is under way, which may be later
        // than now: it is told again once the event loop has started the request, and when the
        // connection is being made.
        const auto boundBuffer = [reply] { reply->setReadBufferSize(networkBufferBytes); };
        boundBuffer();
        QMetaObject::invokeMethod(this, boundBuffer, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::socketStartedConnecting, this, boundBuffer);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyLimits::readAvailable);
        connect(reply, &QNetworkReply::downloadProgress, this, &ReplyLimits::onDownloadProgress);
        connect(reply, &QNetworkReply::uploadProgress, this, &ReplyLimits::onUploadProgress);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            if (!std::exchange(m_answerBegan, true))
                startWindow();
        });
        // An error needs nothing of its own: the network thread reports the reply's end right after
        // it, maybe a turn of the event loop later, and ending it first would report that end twice.
        // One that reports an error and never ends stalls, and its pace ends it.
        connect(reply, &QNetworkReply::finished, this, &ReplyLimits::stopClocks);

        m_window.setInterval(std::max(1, m_pace.windowMs / samplesPerWindow));
        connect(&m_window, &QTimer::timeout, this, &ReplyLimits::checkPace);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { cut(Cut::Deadline); });
        armDeadline();
        // Without a time-out of its own, a request that hears nothing is a stall too.
        if (m_timeoutMs <= 0)
            startWindow();
    }

    static ReplyLimits *of(const QNetworkReply *reply)
    {
        return static_cast<ReplyLimits *>(reply->property(limitsProperty).value<QObject *>());
    }

    // What is still buffered in the reply joins the body: readyRead may not have come for it yet.
    QByteArray takeBody()
    {
        readAvailable();
        return m_cut == Cut::Cap ? QByteArray() : std::exchange(m_body, {});
    }

    void readAvailable()
    {
        if (m_cut == Cut::Cap || !m_reply->isOpen())
            return;
        const QByteArray data = m_reply->readAll();
        if (m_body.size() + data.size() > m_maximumBytes) {
            cut(Cut::Cap);
            return;
        }
        m_body.append(data);
    }

    qint64 maximumBytes() const { return m_maximumBytes; }
    bool passedCap() const { return m_cut == Cut::Cap; }

    // Why the reply was cut for its pace, for the log; empty when it was not.
    QString paceText() const
    {
        if (m_cut == Cut::Stall)
            return QStringLiteral("fewer than %1 bytes came or went in %2 s")
                .arg(m_pace.lowestBytes)
                .arg(seconds(m_pace.windowMs));
        if (m_cut == Cut::Deadline)
            return QStringLiteral("it did not come whole within %1 s").arg(seconds(m_deadlineMs));
        return QString();
    }

private:
    // An ended reply reports its progress once more, with what came as its length: that is not
    // what it announced.
    bool ended() const { return m_cut != Cut::None || m_reply->isFinished(); }

    void onUploadProgress(qint64 sent, qint64 total)
    {
        if (ended())
            return;
        m_sent = sent;
        if (total > 0 && total != m_uploadBytes) {
            m_uploadBytes = total;
            armDeadline();
        }
        // While the request is sent, the window sees that it goes; once it is all out, the wait for
        // the answer is the time-out's again.
        if (m_timeoutMs <= 0 || m_answerBegan || total <= 0)
            return;
        if (sent < total && !m_window.isActive())
            startWindow();
        else if (sent >= total)
            m_window.stop();
    }

    void onDownloadProgress(qint64 received, qint64 total)
    {
        if (ended())
            return;
        m_received = received;
        // A length announced past the cap is refused before its body comes.
        if (total > m_maximumBytes) {
            cut(Cut::Cap);
            return;
        }
        if (total > 0 && total != m_announcedBytes) {
            m_announcedBytes = total;
            armDeadline();
        }
    }

    qint64 moved() const { return m_sent + m_received; }

    void startWindow()
    {
        if (ended())
            return;
        m_samples = { { m_clock.elapsed(), moved() } };
        m_window.start();
    }

    void checkPace()
    {
        const qint64 now = m_clock.elapsed();
        // A look far later than due means this thread was held up, and what came meanwhile may not
        // have been told yet: the verdict waits for the next look.
        const bool heldUp = now - m_samples.constLast().time > 2 * m_window.interval();
        m_samples.append({ now, moved() });
        if (heldUp)
            return;
        // The newest sample at least a window old is where the window begins; older ones go.
        const auto windowStart = std::find_if(m_samples.crbegin(), m_samples.crend(),
            [&](const Sample &sample) { return sample.time <= now - m_pace.windowMs; });
        if (windowStart == m_samples.crend())
            return;
        const qint64 movedInWindow = moved() - windowStart->moved;
        m_samples.erase(m_samples.begin(), windowStart.base() - 1);
        if (movedInWindow < m_pace.lowestBytes)
            cut(Cut::Stall);
    }

    void armDeadline()
    {
        const qint64 length = m_uploadBytes + (m_announcedBytes > 0 ? m_announcedBytes : m_maximumBytes);
        const qint64 bytesPerSecond = std::max<qint64>(1, m_pace.lowestAverageBytesPerSecond);
        const qint64 longestBytes = (std::numeric_limits<qint64>::max() - m_pace.graceMs) / 1000;
        m_deadlineMs = m_pace.graceMs + std::min(length, longestBytes) * 1000 / bytesPerSecond;
        const qint64 left = std::clamp<qint64>(m_deadlineMs - m_clock.elapsed(), 0, std::numeric_limits<int>::max());
        if (!ended())
            m_deadline.start(int(left));
    }

    void stopClocks()
    {
        m_window.stop();
        m_deadline.stop();
    }

    // A finished reply is not aborted: that would report its end a second time.
    void end()
    {
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    void cut(Cut why)
    {
        if (m_cut != Cut::None)
            return;
        m_cut = why;
        stopClocks();
        if (why == Cut::Cap) {
            m_body = QByteArray();
            qWarning().noquote() << QStringLiteral("The reply from %1 is cut: it is larger than its cap of %2 bytes")
                                        .arg(shownUrl(m_reply))
                                        .arg(m_maximumBytes);
        } else {
            qWarning().noquote() << QStringLiteral("The reply from %1 is cut: %2").arg(shownUrl(m_reply), paceText());
        }
        end();
    }

    struct Sample
    {
        qint64 time;
        qint64 moved;
    };

    QNetworkReply *const m_reply;
    const qint64 m_maximumBytes;
    marlune::ReplyPace m_pace;
    const int m_timeoutMs;
    QByteArray m_body;
    QElapsedTimer m_clock;
    QTimer m_window;
    QTimer m_deadline;
    QList<Sample> m_samples;
    qint64 m_sent = 0;
    qint64 m_received = 0;
    qint64 m_uploadBytes = 0;
    qint64 m_announcedBytes = 0;
    qint64 m_deadlineMs = 0;
    Cut m_cut = Cut::None;
    bool m_answerBegan = false;
};

} // namespace

namespace marlune {

void capReplySize(QNetworkReply *reply, qint64 maximumBytes, const ReplyPace &pace)
{
    new ReplyLimits(reply, maximumBytes, pace);
}

QByteArray replyBody(QNetworkReply *reply)
{
    ReplyLimits *limits = ReplyLimits::of(reply);
    return limits ? limits->takeBody() : reply->readAll();
}

bool replyPassedSizeCap(const QNetworkReply *reply)
{
    const ReplyLimits *limits = ReplyLimits::of(reply);
    return limits && limits->passedCap();
}

bool replyFailed(const QNetworkReply *reply)
{
    return reply->error() != QNetworkReply::NoError || replyPassedSizeCap(reply);
}

int replyStatus(const QNetworkReply *reply)
{
    if (replyPassedSizeCap(reply) || reply->error() == QNetworkReply::OperationCanceledError)
        return 0;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString replyFailureText(const QNetworkReply *reply)
{
    const ReplyLimits *limits = ReplyLimits::of(reply);
    if (replyPassedSizeCap(reply))
        return QStringLiteral("the reply is larger than its cap of %1 bytes").arg(limits->maximumBytes());
    // An error the network reported stays the reply's, also when its pace ended it afterwards.
    if (reply->error() != QNetworkReply::OperationCanceledError)
        return reply->errorString();
    if (limits && !limits->paceText().isEmpty())
        return limits->paceText();
    const int timeoutMs = reply->request().transferTimeout();
    if (timeoutMs > 0)
        return QStringLiteral("no data came for %1 s, the transfer time-out").arg(timeoutMs / 1000.0);
    return reply->errorString();
}

} // namespace marlune
