#pragma once

#include <QString>

// Breach descriptions come from an outside breach-data service as HTML. What the pages may render
// of them: text, the tags a, b, i, em, strong and br, and a link's href only when it is https.
// Every other tag and attribute is dropped (an image would be a remote fetch, a tracking hole), the
// text of script and style elements with it; stray "<", ">" and "&" come out as entities, so the
// result is safe as Qt's styled text.
QString sanitizeDescription(const QString &html);

// The start of a description that a report keeps: at most limit UTF-16 units, cut between two
// characters as a reader sees them and before a tag, comment or entity that the cut would split (so
// that no "<a href=\"h" shows as text), with "…" when it was longer.
QString boundedDescription(const QString &html, qsizetype limit);
