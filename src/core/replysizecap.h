#pragma once

#include <QtGlobal>

class QByteArray;
class QNetworkReply;
class QString;

namespace marlune {

// Bounds a reply the way its transfer time-out ends one, with OperationCanceledError and the cut
// logged: its body may not pass maximumBytes, and all of it must come within deadlineMs (0: the
// request's transfer time-out, or 30 s without one), since a trickle never trips a time-out that
// waits only for a pause. The body is read as it comes into a buffer of its own, so that no more
// than the cap is ever held, however fast a server sends; replyBody() hands it over.
void capReplySize(QNetworkReply *reply, qint64 maximumBytes, int deadlineMs = 0);

// The body a capped reply has read; empty for one past its cap. Taken once: the reply keeps none.
QByteArray replyBody(QNetworkReply *reply);

// Whether the body passed its cap. Such a reply is never read.
bool replyPassedSizeCap(const QNetworkReply *reply);

// Whether a finished reply failed: a network or HTTP error, a body past its cap, or a deadline
// passed.
bool replyFailed(const QNetworkReply *reply);

// The HTTP status of a finished reply; 0, as for no answer at all, when its cap, its deadline or
// its time-out cut it short, since what came is not the whole answer.
int replyStatus(const QNetworkReply *reply);

// What ended a failed reply, for the log: its size cap, its deadline, its transfer time-out, or
// the network's own error text. A reply the client aborted itself is never asked about.
QString replyFailureText(const QNetworkReply *reply);

} // namespace marlune
