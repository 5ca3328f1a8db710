#pragma once

#include <QString>
#include <QStringView>

namespace marlune {

// Where a text may be cut to at most limit UTF-16 units: the last place at or before limit between
// two characters as a reader sees them (grapheme clusters), so that a flag, an accented letter or an
// emoji sequence is kept whole or left out whole. The whole length when the text fits.
qsizetype graphemeCut(QStringView text, qsizetype limit);

// What the pages may show of a text from outside: its start cut by graphemeCut and "…" when it
// was longer. A real title or description is a few hundred characters; laying out a megabyte of
// one would hold the window for minutes.
QString boundedText(const QString &text, qsizetype limit);

} // namespace marlune
