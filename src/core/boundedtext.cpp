#include "core/boundedtext.h"

#include <QTextBoundaryFinder>

namespace marlune {

qsizetype graphemeCut(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.size();
    if (limit <= 0)
        return 0;
    // Whether a place is a boundary depends on what comes before it and on the one character after
    // it (two units for a surrogate pair): the finder is given no more, so a megabyte costs no more
    // than the limit.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(limit + 2));
    finder.setPosition(limit);
    if (finder.isAtBoundary())
        return limit;
    return qMax<qsizetype>(finder.toPreviousBoundary(), 0);
}

QString boundedText(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    return text.left(graphemeCut(text, limit)) + QChar(0x2026);
}

} // namespace marlune
