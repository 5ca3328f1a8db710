// The shared reader of every reply from outside, against the account API's stand-in: how slowly a
// reply may come before it is ended, and how it ends. The pace is shortened here, so that its
// windows take a second or two rather than the product's fifteen.
#include "core/replysizecap.h"
#include "logcapture.h"
#include "standinprocess.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <cstring>
#include <memory>

namespace {

constexpr qint64 replyCap = 64 * 1024;

QJsonObject signInBody()
{
    return { { QStringLiteral("username"), QStringLiteral("demo@marlune.test") },
        { QStringLiteral("password"), QStringLiteral("demo-password") },
        { QStringLiteral("locale"), QStringLiteral("en") } };
}

// Qt's HTTP reply as its network thread leaves it when that thread is slower than this one: the
// error told with the whole answer, the end a turn of the event loop later (or, for a body the
// network layer refuses, never). The real stack does so now and then; this one every time.
class LateEndingReply : public QNetworkReply
{
public:
    enum class End { ATurnLater, Never };

    LateEndingReply(int status, NetworkError error, End end)
    {
        setUrl(QUrl(QStringLiteral("http://127.0.0.1:9/login/desktop/")));
        setRequest(QNetworkRequest(url()));
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly);
        QMetaObject::invokeMethod(
            this,
            [this, status, error, end] {
                setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
                emit metaDataChanged();
                m_body = QByteArrayLiteral(R"({"error": "scenario"})");
                emit readyRead();
                setError(error, QStringLiteral("server replied: %1").arg(status));
                emit errorOccurred(error);
                if (end == End::ATurnLater)
                    QMetaObject::invokeMethod(this, &LateEndingReply::finish, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    int aborts() const { return m_aborts; }
    void abort() override
    {
        ++m_aborts;
        finish();
    }
    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, m_body.size() - m_offset);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_body.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

private:
    void finish()
    {
        if (isFinished())
            return;
        setFinished(true);
        emit finished();
    }

    QByteArray m_body;
    qint64 m_offset = 0;
    int m_aborts = 0;
};

} // namespace

Q_DECLARE_METATYPE(marlune::ReplyPace)
Q_DECLARE_METATYPE(LateEndingReply::End)

class TestReplyPace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void steadyReplyComesWhole_data();
    void steadyReplyComesWhole();
    void slowReplyIsCut_data();
    void slowReplyIsCut();
    void silenceBeforeTheAnswer_data();
    void silenceBeforeTheAnswer();
    void httpErrorIsReportedOnce_data();
    void httpErrorIsReportedOnce();
    void errorToldBeforeTheEnd_data();
    void errorToldBeforeTheEnd();

private:
    // Signs in with the demo account, the reply read by the reader under test; it ends once the
    // reply has finished and every event queued by then has run.
    std::unique_ptr<QNetworkReply> signIn(const marlune::ReplyPace &pace, int transferTimeoutMs = 0);

    std::unique_ptr<StandInProcess> m_api;
    QNetworkAccessManager m_network;
};

void TestReplyPace::initTestCase()
{
    m_api = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(m_api->start(), qPrintable(m_api->output()));
}

void TestReplyPace::init()
{
    QJsonObject defaults;
    for (const char *key : { "login", "login_status", "login_bytes", "delivery", "delivery_rate" })
        defaults.insert(QLatin1String(key), QJsonValue::Null);
    QVERIFY(m_api->setScenario(defaults));
}

std::unique_ptr<QNetworkReply> TestReplyPace::signIn(const marlune::ReplyPace &pace, int transferTimeoutMs)
{
    QNetworkRequest request(m_api->origin().resolved(QUrl(QStringLiteral("/login/desktop/"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (transferTimeoutMs > 0)
        request.setTransferTimeout(transferTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(m_network.post(request, QJsonDocument(signInBody()).toJson()));
    marlune::capReplySize(reply.get(), replyCap, pace);
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 120000))
        return reply;
    bool queuedRan = false;
    QMetaObject::invokeMethod(
        this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([&] { return queuedRan; }))
        qWarning("the queued call never ran");
    return reply;
}

// A reply that comes at a steady rate above the lowest is read whole, however far past its grace
// it runs, framed any way.
void TestReplyPace::steadyReplyComesWhole_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::newRow("with its length") << "length";
    QTest::newRow("chunked") << "chunked";
    QTest::newRow("without a length") << "unsized";
}

void TestReplyPace::steadyReplyComesWhole()
{
    QFETCH(QString, delivery);
    constexpr qint64 bytes = 24 * 1024;
    // 8 KiB/s: three seconds, past the grace of one, and sixteen times the lowest in each window.
    QVERIFY(m_api->setScenario({ { "login_bytes", bytes }, { "delivery", delivery }, { "delivery_rate", 8192 } }));
    LogCapture log;
    QElapsedTimer elapsed;
    elapsed.start();
    const auto reply = signIn({ 1024, 2000, 1024, 1000 });
    QVERIFY2(!marlune::replyFailed(reply.get()), qPrintable(marlune::replyFailureText(reply.get())));
    QCOMPARE(marlune::replyBody(reply.get()).size(), bytes);
    QVERIFY2(elapsed.elapsed() > 1000, "the reply came faster than the row assumes");
    QVERIFY2(!log.contains(QStringLiteral("is cut")), qPrintable(log.lines().join('\n')));
}

// A trickle ends once a window passes with less than the lowest in it, whatever its framing; a
// reply steady above the lowest but slower than its length allows ends at its deadline.
void TestReplyPace::slowReplyIsCut_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<marlune::ReplyPace>("pace");
    QTest::addColumn<QString>("reason");

    // The fixture's own reply is 18.8 KB: every body is at least that.
    const qint64 bytes = 24 * 1024;
    const marlune::ReplyPace window { 1024, 1000, 1024, 1000 };
    const QString stall = QStringLiteral("fewer than 1024 bytes came or went in 1 s");
    QTest::newRow("a byte a second, with its length") << "length" << 1.0 << bytes << window << stall;
    QTest::newRow("a byte a second, chunked") << "chunked" << 1.0 << bytes << window << stall;
    QTest::newRow("a byte a second, without a length") << "unsized" << 1.0 << bytes << window << stall;
    // 4 KiB/s is 32 times the lowest; its 24 KiB would take 6 s, the deadline is 1 + 3 s.
    QTest::newRow("steady, slower than its length allows")
        << "length" << 4096.0 << bytes << marlune::ReplyPace { 256, 2000, 8192, 1000 }
        << QStringLiteral("it did not come whole within 4 s");
    // Without a length, the cap is what the deadline follows: 1 + 64 KiB at 32 KiB/s.
    QTest::newRow("steady without a length, slower than its cap allows")
        << "unsized" << 4096.0 << bytes << marlune::ReplyPace { 256, 2000, 32768, 1000 }
        << QStringLiteral("it did not come whole within 3 s");
}

void TestReplyPace::slowReplyIsCut()
{
    QFETCH(QString, delivery);
    QFETCH(double, rate);
    QFETCH(qint64, bytes);
    QFETCH(marlune::ReplyPace, pace);
    QFETCH(QString, reason);
    QVERIFY(m_api->setScenario({ { "login_bytes", bytes }, { "delivery", delivery }, { "delivery_rate", rate } }));
    LogCapture log;
    const auto reply = signIn(pace);
    QVERIFY2(reply->isFinished(), "the reply was not cut");
    QVERIFY(marlune::replyFailed(reply.get()));
    QCOMPARE(marlune::replyStatus(reply.get()), 0);
    QCOMPARE(marlune::replyFailureText(reply.get()), reason);
    QVERIFY2(log.contains(
                 QStringLiteral("The reply from %1 is cut: %2").arg(reply->url().toString(QUrl::RemoveQuery), reason)),
        qPrintable(log.lines().join('\n')));
    QVERIFY2(!log.contains(QStringLiteral("Internal problem")), qPrintable(log.lines().join('\n')));
}

// Before the answer begins a server may think for as long as the request's time-out allows, and
// that time-out names the silence; without a time-out, a silence is a stall like any other.
void TestReplyPace::silenceBeforeTheAnswer_data()
{
    QTest::addColumn<int>("transferTimeoutMs");
    QTest::addColumn<QString>("reason");
    QTest::newRow("with a time-out longer than the window")
        << 2000 << QStringLiteral("no data came for 2 s, the transfer time-out");
    QTest::newRow("without a time-out") << 0 << QStringLiteral("fewer than 1024 bytes came or went in 0.5 s");
}

void TestReplyPace::silenceBeforeTheAnswer()
{
    QFETCH(int, transferTimeoutMs);
    QFETCH(QString, reason);
    QVERIFY(m_api->setScenario({ { "login", "hang" } }));
    const auto reply = signIn({ 1024, 500, 1024, 60000 }, transferTimeoutMs);
    QVERIFY2(reply->isFinished(), "the silence was not ended");
    QCOMPARE(marlune::replyStatus(reply.get()), 0);
    QCOMPARE(marlune::replyFailureText(reply.get()), reason);
}

// An HTTP error ends the reply by itself, once its body has come: the reader must neither end it
// again, which Qt reports as "Internal problem, this method must only be called once", nor cut off
// the body, which may say why (a time to wait, the error's text).
void TestReplyPace::httpErrorIsReportedOnce_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonValue>("rate");
    for (int status : { 400, 403, 404, 413, 429, 500, 503 })
        QTest::addRow("%d", status) << status << QJsonValue(QJsonValue::Null);
    // The error is known with the headers; the body comes over a second after them.
    for (int status : { 429, 500 })
        QTest::addRow("%d, its body slow", status) << status << QJsonValue(16);
}

void TestReplyPace::httpErrorIsReportedOnce()
{
    QFETCH(int, status);
    QFETCH(QJsonValue, rate);
    QVERIFY(m_api->setScenario({ { "login", "status" }, { "login_status", status }, { "delivery_rate", rate } }));
    LogCapture log;
    const auto reply = signIn({});
    QVERIFY(marlune::replyFailed(reply.get()));
    QCOMPARE(marlune::replyStatus(reply.get()), status);
    QCOMPARE(QJsonDocument::fromJson(marlune::replyBody(reply.get())).object().value("error").toString(),
        QStringLiteral("scenario"));
    QVERIFY2(!log.contains(QStringLiteral("Internal problem")), qPrintable(log.lines().join('\n')));
}

// The reader leaves a reply that told its error to end by itself, and ends one that never does by
// its pace, once: never a reply that is about to end, which the network layer reports twice.
void TestReplyPace::errorToldBeforeTheEnd_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("error");
    QTest::addColumn<LateEndingReply::End>("end");
    QTest::addColumn<int>("aborts");
    QTest::newRow("an HTTP error") << 500 << int(QNetworkReply::InternalServerError) << LateEndingReply::End::ATurnLater
                                   << 0;
    QTest::newRow("a refused body that never ends")
        << 200 << int(QNetworkReply::UnknownContentError) << LateEndingReply::End::Never << 1;
}

void TestReplyPace::errorToldBeforeTheEnd()
{
    QFETCH(int, status);
    QFETCH(int, error);
    QFETCH(LateEndingReply::End, end);
    QFETCH(int, aborts);
    LateEndingReply reply(status, QNetworkReply::NetworkError(error), end);
    marlune::capReplySize(&reply, replyCap, { 1024, 500, 1024, 60000 });
    QTRY_VERIFY(reply.isFinished());
    QCOMPARE(reply.aborts(), aborts);
    QCOMPARE(marlune::replyStatus(&reply), status);
    QCOMPARE(marlune::replyFailureText(&reply), QStringLiteral("server replied: %1").arg(status));
    QCOMPARE(QJsonDocument::fromJson(marlune::replyBody(&reply)).object().value("error").toString(),
        QStringLiteral("scenario"));
}

QTEST_GUILESS_MAIN(TestReplyPace)
#include "tst_replypace.moc"
