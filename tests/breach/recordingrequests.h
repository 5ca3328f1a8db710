#pragma once

#include "breach/breachrequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTimer>

// The breach requests with what they send recorded instead of sent, answered by the test, and a clock
// that moves only when told.
class RecordingRequests : public BreachRequests
{
public:
    struct Post
    {
        RequestKind kind;
        QJsonObject body;
        int id;
    };

    explicit RecordingRequests(CredentialsProvider credentials)
        : BreachRequests(std::move(credentials))
    {
    }

    void post(RequestKind kind, const QJsonObject &body, int id) override { posts.append({ kind, body, id }); }
    QDateTime now() const override { return clock; }

    void answer(int id, int status, const QByteArray &body = QByteArray()) { handleAnswer(id, status, body); }
    void answerLast(int status, const QByteArray &body = QByteArray()) { answer(posts.last().id, status, body); }
    // As the single-shot timer fires: stopped, then its handler.
    void firePoll()
    {
        pollTimer()->stop();
        onPollTimeout();
    }
    QTimer *pollTimer() const { return findChild<QTimer *>(QStringLiteral("pollTimer")); }

    QList<Post> posts;
    QDateTime clock { QDate(2026, 12, 15), QTime(12, 0), Qt::UTC };
};

// A report as the service answers it: the demo account, a finished check unless the watch says
// otherwise, and the breaches given.
inline QByteArray reportBody(const QJsonObject &watch, const QJsonArray &breaches = {})
{
    QJsonObject fullWatch { { "enabled", true }, { "status", "done" } };
    for (auto it = watch.begin(); it != watch.end(); ++it)
        fullWatch.insert(it.key(), it.value());
    return QJsonDocument(QJsonObject { { "eligible", true }, { "email", "demo@marlune.test" }, { "watch", fullWatch },
                             { "breaches", breaches } })
        .toJson(QJsonDocument::Compact);
}
