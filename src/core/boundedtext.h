#pragma once

#include <QString>

namespace marlune {

// What the pages may show of a text from outside: at most limit UTF-16 units of it and "…" when it
// was longer. A real title or description is a few hundred characters; laying out a megabyte of
// one would hold the window for minutes. A surrogate pair is never split.
QString boundedText(const QString &text, qsizetype limit);

} // namespace marlune
