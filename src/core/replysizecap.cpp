#include "core/replysizecap.h"

#include <QByteArray>
#include <QDebug>
#include <QNetworkReply>
#include <QString>
#include <QTimer>
#include <utility>

namespace {

constexpr int defaultDeadlineMs = 30000;
// What the network layer may hold for a reply before it is read. Without a bound, Qt reads a fast
// chunked body whole before it tells of any of it; with a small one, a big body comes a piece per
// turn of the event loop, which may wait for a frame each time (2 MB in 64 KiB pieces: half a second).
constexpr qint64 networkBufferBytes = 1024 * 1024;

constexpr char limitsProperty[] = "marluneReplyLimits";

QString shownUrl(const QNetworkReply *reply)
{
    return reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// The bounds of one reply and the body read so far; a child of the reply.
class ReplyLimits : public QObject
{
public:
    ReplyLimits(QNetworkReply *reply, qint64 maximumBytes, int deadlineMs)
        : QObject(reply)
        , m_reply(reply)
        , m_maximumBytes(maximumBytes)
        , m_deadlineMs(deadlineMs)
    {
        reply->setProperty(limitsProperty, QVariant::fromValue(static_cast<QObject *>(this)));
        // The network layer takes the bound only once the request is under way, which may be later
        // than now: it is told again once the event loop has started the request, and when the
        // connection is being made.
        const auto boundBuffer = [reply] { reply->setReadBufferSize(networkBufferBytes); };
        boundBuffer();
        QMetaObject::invokeMethod(this, boundBuffer, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::socketStartedConnecting, this, boundBuffer);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyLimits::readAvailable);
        // A length announced past the cap is refused before its body comes.
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
            if (total > m_maximumBytes)
                cut();
        });
        connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { m_answerBegan = true; });
        // Bounded, a reply the network layer refuses (a gzip bomb) may report its error and never
        // finish: it is ended, and keeps the error's text.
        connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError error) {
            if (error == QNetworkReply::OperationCanceledError || m_reply->isFinished())
                return;
            m_errorText = m_reply->errorString();
            QMetaObject::invokeMethod(
                this, [this] { m_reply->abort(); }, Qt::QueuedConnection);
        });
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            // With nothing come at all, it is the transfer time-out's case, and named as that.
            m_trickled = m_answerBegan || m_reply->request().transferTimeout() <= 0;
            if (m_trickled)
                qWarning().noquote() << QStringLiteral("The reply from %1 is cut: it did not come whole within %2 s")
                                            .arg(shownUrl(m_reply))
                                            .arg(m_deadlineMs / 1000.0);
            m_reply->abort();
        });
        m_deadline.start(deadlineMs);
    }

    static ReplyLimits *of(const QNetworkReply *reply)
    {
        return static_cast<ReplyLimits *>(reply->property(limitsProperty).value<QObject *>());
    }

    // What is still buffered in the reply joins the body: readyRead may not have come for it yet.
    QByteArray takeBody()
    {
        readAvailable();
        return m_passedCap ? QByteArray() : std::exchange(m_body, {});
    }

    void readAvailable()
    {
        if (m_passedCap || !m_reply->isOpen())
            return;
        const QByteArray data = m_reply->readAll();
        if (m_body.size() + data.size() > m_maximumBytes) {
            cut();
            return;
        }
        m_body.append(data);
    }

    qint64 maximumBytes() const { return m_maximumBytes; }
    int deadlineMs() const { return m_deadlineMs; }
    bool passedCap() const { return m_passedCap; }
    // Ended by its deadline while some of the answer had come: a trickle, not a silence.
    bool trickled() const { return m_trickled; }
    QString errorText() const { return m_errorText; }

private:
    void cut()
    {
        if (m_passedCap)
            return;
        m_passedCap = true;
        m_body = QByteArray();
        qWarning().noquote() << QStringLiteral("The reply from %1 is cut: it is larger than its cap of %2 bytes")
                                    .arg(shownUrl(m_reply))
                                    .arg(m_maximumBytes);
        m_reply->abort();
    }

    QNetworkReply *const m_reply;
    const qint64 m_maximumBytes;
    const int m_deadlineMs;
    QByteArray m_body;
    QString m_errorText;
    QTimer m_deadline;
    bool m_passedCap = false;
    bool m_trickled = false;
    bool m_answerBegan = false;
};

} // namespace

namespace marlune {

void capReplySize(QNetworkReply *reply, qint64 maximumBytes, int deadlineMs)
{
    if (deadlineMs <= 0)
        deadlineMs = reply->request().transferTimeout() > 0 ? reply->request().transferTimeout() : defaultDeadlineMs;
    new ReplyLimits(reply, maximumBytes, deadlineMs);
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
    if (limits && !limits->errorText().isEmpty())
        return limits->errorText();
    if (limits && limits->trickled())
        return QStringLiteral("the reply did not come whole within %1 s").arg(limits->deadlineMs() / 1000.0);
    const int timeoutMs = reply->request().transferTimeout();
    if (reply->error() == QNetworkReply::OperationCanceledError && timeoutMs > 0)
        return QStringLiteral("no data came for %1 s, the transfer time-out").arg(timeoutMs / 1000.0);
    return reply->errorString();
}

} // namespace marlune
