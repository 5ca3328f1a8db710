#pragma once

#include <QtGlobal>

class QNetworkReply;
class QString;

namespace marlune {

// Ends a reply whose body passes maximumBytes the way its transfer time-out ends one: it finishes
// with OperationCanceledError and nothing past the cap is read. The cut is logged with the cap.
void capReplySize(QNetworkReply *reply, qint64 maximumBytes);

// Whether the body passed its cap: cut short, or delivered whole by a server faster than the
// progress check. Such a reply is never read.
bool replyPassedSizeCap(const QNetworkReply *reply);

// Whether a finished reply failed: a network or HTTP error, or a body past its cap.
bool replyFailed(const QNetworkReply *reply);

// The HTTP status of a finished reply; 0, as for no answer at all, when its cap or its time-out
// cut it short, since what came is not the whole answer.
int replyStatus(const QNetworkReply *reply);

// What ended a failed reply, for the log: its size cap, its transfer time-out, or the network's
// own error text. A reply the client aborted itself is never asked about.
QString replyFailureText(const QNetworkReply *reply);

} // namespace marlune
