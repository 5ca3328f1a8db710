#pragma once

#include <QtGlobal>

class QByteArray;
class QNetworkReply;
class QString;

namespace marlune {

// How slowly a reply may come before it is ended. A reply that moves fewer than lowestBytes, sent
// or received, in the last windowMs has stalled or trickles, as curl's --speed-limit and
// --speed-time see it, however long it has run; until the answer begins, a request with a transfer
// time-out leaves its silence to that time-out, since a server may think that long. And all of it
// must come within graceMs plus the time its length takes at lowestAverageBytesPerSecond: what it
// sends and what it announces it will receive, or, announcing nothing, its cap. So a slow but
// steady reply comes whole, and a byte a second never ends up holding its request for long.
struct ReplyPace
{
    qint64 lowestBytes = 1024;
    int windowMs = 15000;
    qint64 lowestAverageBytesPerSecond = 1024;
    // 0: the request's transfer time-out, or 30 s without one.
    int graceMs = 0;
};

// Bounds a reply the way its transfer time-out ends one, with OperationCanceledError and the cut
// logged: its body may not pass maximumBytes, and it may not come slower than its pace allows.
// The body is read as it comes into a buffer of its own, so that no more than the cap is ever held,
// however fast a server sends; replyBody() hands it over.
void capReplySize(QNetworkReply *reply, qint64 maximumBytes, const ReplyPace &pace = {});

// The body a capped reply has read; empty for one past its cap. Taken once: the reply keeps none.
QByteArray replyBody(QNetworkReply *reply);

// Whether the body passed its cap. Such a reply is never read.
bool replyPassedSizeCap(const QNetworkReply *reply);

// Whether a finished reply failed: a network or HTTP error, a body past its cap, or a reply cut for
// its pace.
bool replyFailed(const QNetworkReply *reply);

// The HTTP status of a finished reply; 0, as for no answer at all, when its cap, its pace or its
// time-out cut it short, since what came is not the whole answer.
int replyStatus(const QNetworkReply *reply);

// What ended a failed reply, for the log: its size cap, a stall, its deadline, its transfer
// time-out, or the network's own error text. A reply the client aborted itself is never asked about.
QString replyFailureText(const QNetworkReply *reply);

} // namespace marlune
