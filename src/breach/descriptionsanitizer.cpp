#include "breach/descriptionsanitizer.h"

#include "core/boundedtext.h"

#include <QByteArray>
#include <QList>
#include <QStringView>
#include <QUrl>
#include <algorithm>
#include <array>

// Every step is linear in the input: descriptions come from outside, and a quadratic step would let
// a hostile one hold the window. A tag that never ends is scanned once, not again from each '<' in
// it; an entity's end is looked for only as far as the longest entity; a closing tag finds what it
// closes without walking the open tags.

namespace {

// From '&' to ';' at most: "&#1114111;" and the named entities are shorter.
constexpr qsizetype longestEntity = 12;

// How far past a description's cut a tag that the cut splits is looked for: a link with the
// longest address browsers take.
constexpr qsizetype longestCutTag = 4096;

// The kept tags that open and close, by kind; "br" stands alone.
enum PairedTag : int { Anchor, Bold, Italic, Emphasis, Strong };
// Their names, in the order of the kinds.
const std::array<QStringView, 5> pairedTags { u"a", u"b", u"i", u"em", u"strong" };

// Tag names hold only ASCII letters, digits, '-', '_' and ':'; tag is in lower case.
bool isTag(QStringView name, QStringView tag)
{
    if (name.size() != tag.size())
        return false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t c = name.at(k).unicode();
        if ((c >= u'A' && c <= u'Z' ? c + 32 : c) != tag.at(k).unicode())
            return false;
    }
    return true;
}

// The kind of a kept paired tag, or -1.
int pairedTag(QStringView name)
{
    for (int k = 0; k < int(pairedTags.size()); ++k) {
        if (isTag(name, pairedTags[k]))
            return k;
    }
    return -1;
}

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// The clean text as it grows, written straight into its buffer: a hostile text is made of tiny
// pieces, and a call per piece would cost more than the scan.
class Output
{
public:
    explicit Output(qsizetype expected)
    {
        m_text.resize(qMax<qsizetype>(expected, 16));
        m_data = m_text.data();
    }

    void put(QStringView text)
    {
        makeRoom(text.size());
        std::copy(text.begin(), text.end(), m_data + m_length);
        m_length += text.size();
    }

    void put(QChar c)
    {
        makeRoom(1);
        m_data[m_length++] = c;
    }

    // The clean text, holding no more room than it fills: it is kept with the report.
    QString take()
    {
        m_text.truncate(m_length);
        if (m_text.capacity() > 2 * m_length + 64)
            m_text.squeeze();
        return std::move(m_text);
    }

private:
    void makeRoom(qsizetype more)
    {
        if (m_length + more <= m_text.size())
            return;
        m_text.resize(qMax(2 * m_text.size(), m_length + more));
        m_data = m_text.data();
    }

    QString m_text;
    QChar *m_data = nullptr;
    qsizetype m_length = 0;
};

void put(Output &out, QStringView text)
{
    out.put(text);
}

void put(Output &out, QChar c)
{
    out.put(c);
}

void putEscaped(Output &out, QChar c)
{
    if (c == QLatin1Char('&'))
        put(out, u"&amp;");
    else if (c == QLatin1Char('<'))
        put(out, u"&lt;");
    else if (c == QLatin1Char('>'))
        put(out, u"&gt;");
    else
        put(out, c);
}

// The number of a numeric reference's digits, 0 when they are not digits alone: a browser shows
// "&#+65;", "&# 65;" and "&#x0x41;" as they are written, so they stand for no character here either.
uint numericReference(QStringView digits, int base)
{
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const char16_t lower = c.unicode() | 0x20;
        if (!digit && !(base == 16 && lower >= u'a' && lower <= u'f'))
            return 0;
    }
    bool ok = false;
    const uint code = digits.toUInt(&ok, base);
    return ok ? code : 0;
}

// Reads an entity at pos (which holds '&'); answers the character it stands for and moves pos past
// it, or answers a lone '&' when it is not one.
char32_t readEntity(QStringView html, qsizetype &pos)
{
    const qsizetype last = qMin(html.size() - 1, pos + longestEntity);
    qsizetype end = -1;
    for (qsizetype i = pos + 1; i <= last; ++i) {
        if (html.at(i) == QLatin1Char(';')) {
            end = i;
            break;
        }
    }
    const QStringView name = end < 0 ? QStringView() : html.mid(pos + 1, end - pos - 1);
    char32_t point = 0;
    if (name == QLatin1String("amp"))
        point = '&';
    else if (name == QLatin1String("lt"))
        point = '<';
    else if (name == QLatin1String("gt"))
        point = '>';
    else if (name == QLatin1String("quot"))
        point = '"';
    else if (name == QLatin1String("apos"))
        point = '\'';
    else if (name == QLatin1String("nbsp"))
        point = 0x00A0;
    else if (name.startsWith(QLatin1Char('#'))) {
        const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
        const uint code = numericReference(name.mid(hex ? 2 : 1), hex ? 16 : 10);
        if (code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
            point = code;
    }
    if (point == 0) {
        ++pos;
        return '&';
    }
    pos = end + 1;
    return point;
}

void appendPoint(QString &out, char32_t point)
{
    if (QChar::requiresSurrogates(point)) {
        out += QChar(QChar::highSurrogate(point));
        out += QChar(QChar::lowSurrogate(point));
    } else {
        out += QChar(char16_t(point));
    }
}

void putEscaped(Output &out, char32_t point)
{
    if (QChar::requiresSurrogates(point)) {
        put(out, QChar(QChar::highSurrogate(point)));
        put(out, QChar(QChar::lowSurrogate(point)));
    } else {
        putEscaped(out, QChar(char16_t(point)));
    }
}

QString decodedEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text.at(pos) == QLatin1Char('&')) {
            appendPoint(out, readEntity(text, pos));
        } else {
            out += text.at(pos);
            ++pos;
        }
    }
    return out;
}

struct Tag
{
    QStringView name; // as written
    bool closing = false;
    QString href; // decoded, as written
    qsizetype end = 0; // index after '>'
};

// Reads the tags of one text. After its name a tag is read by a small automaton whose next step
// depends only on the position and the state; a read that reaches the end of the text without '>'
// fails, and so does every later read that comes to a position in a state an earlier read passed
// through: a read that ended well is behind every later one.
class TagReader
{
public:
    explicit TagReader(QStringView html)
        : m_html(html)
    {
    }

    // Parses a tag starting at pos ('<'); false when the text there is not a complete tag.
    bool read(qsizetype pos, Tag &tag)
    {
        qsizetype i = pos + 1;
        if (i < m_html.size() && m_html.at(i) == QLatin1Char('/')) {
            tag.closing = true;
            ++i;
        }
        if (i >= m_html.size() || !isNameStart(m_html.at(i)))
            return false;
        const qsizetype nameStart = i;
        while (i < m_html.size() && isNameChar(m_html.at(i)))
            ++i;
        tag.name = m_html.mid(nameStart, i - nameStart);
        if (m_passed.isEmpty())
            m_passed = QByteArray(m_html.size(), 0);
        return readAttributes(i, tag);
    }

private:
    enum State : quint8 {
        Between = 1,
        AttributeName = 2,
        AfterName = 4,
        AfterEquals = 8,
        DoubleQuoted = 16,
        SingleQuoted = 32,
        Unquoted = 64,
    };

    bool readAttributes(qsizetype i, Tag &tag)
    {
        char *passed = m_passed.data();
        State state = Between;
        qsizetype attributeStart = 0;
        qsizetype attributeEnd = 0;
        qsizetype valueStart = 0;
        while (i < m_html.size()) {
            if (passed[i] & state)
                return false;
            passed[i] = char(passed[i] | state);
            const QChar c = m_html.at(i);
            switch (state) {
            case Between:
                if (c == QLatin1Char('>')) {
                    tag.end = i + 1;
                    return true;
                }
                if (c.isSpace() || c == QLatin1Char('/')) {
                    ++i;
                } else {
                    attributeStart = i;
                    state = AttributeName;
                }
                break;
            case AttributeName:
                if (c.isSpace() || c == QLatin1Char('=') || c == QLatin1Char('>') || c == QLatin1Char('/')) {
                    attributeEnd = i;
                    state = AfterName;
                } else {
                    ++i;
                }
                break;
            case AfterName:
                if (c.isSpace()) {
                    ++i;
                } else if (c == QLatin1Char('=')) {
                    ++i;
                    state = AfterEquals;
                } else {
                    takeValue(tag, attributeStart, attributeEnd, QStringView());
                    state = Between;
                }
                break;
            case AfterEquals:
                if (c.isSpace()) {
                    ++i;
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    ++i;
                    valueStart = i;
                    state = c == QLatin1Char('"') ? DoubleQuoted : SingleQuoted;
                } else {
                    valueStart = i;
                    state = Unquoted;
                }
                break;
            case DoubleQuoted:
            case SingleQuoted:
                if (c == QLatin1Char(state == DoubleQuoted ? '"' : '\'')) {
                    takeValue(tag, attributeStart, attributeEnd, m_html.mid(valueStart, i - valueStart));
                    state = Between;
                }
                ++i;
                break;
            case Unquoted:
                if (c.isSpace() || c == QLatin1Char('>')) {
                    takeValue(tag, attributeStart, attributeEnd, m_html.mid(valueStart, i - valueStart));
                    state = Between;
                } else {
                    ++i;
                }
                break;
            }
        }
        return false;
    }

    void takeValue(Tag &tag, qsizetype attributeStart, qsizetype attributeEnd, QStringView value) const
    {
        const QStringView attribute = m_html.mid(attributeStart, attributeEnd - attributeStart);
        if (attribute.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
            tag.href = decodedEntities(value).trimmed();
    }

    QStringView m_html;
    // Per position, the states some read has passed it in.
    QByteArray m_passed;
};

QString safeHref(const QString &href)
{
    const QUrl url(href, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    // Fully encoded, the address holds no quote, angle bracket or space.
    return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
}

bool hidesItsText(QStringView name)
{
    return isTag(name, u"script") || isTag(name, u"style");
}

// What the text holds at pos ('<').
enum class Markup {
    // A '<' that starts no tag: it is text.
    Stray,
    // A comment, a declaration, or a script or style element with its text: none of it shows.
    Hidden,
    Tag,
};

// Reads the markup at pos ('<') into tag and moves pos past it.
Markup readMarkup(QStringView html, qsizetype &pos, TagReader &tags, Tag &tag)
{
    const QStringView rest = html.mid(pos);
    if (rest.startsWith(QLatin1String("<!--"))) {
        const qsizetype end = html.indexOf(QLatin1String("-->"), pos + 4);
        pos = end < 0 ? html.size() : end + 3;
        return Markup::Hidden;
    }
    if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?"))) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), pos);
        pos = end < 0 ? html.size() : end + 1;
        return Markup::Hidden;
    }
    if (!tags.read(pos, tag)) {
        ++pos;
        return Markup::Stray;
    }
    pos = tag.end;
    if (hidesItsText(tag.name) && !tag.closing) {
        const QString closing = QLatin1String("</") + tag.name.toString();
        const qsizetype end = html.indexOf(closing, pos, Qt::CaseInsensitive);
        const qsizetype close = end < 0 ? -1 : html.indexOf(QLatin1Char('>'), end);
        pos = close < 0 ? html.size() : close + 1;
        return Markup::Hidden;
    }
    return Markup::Tag;
}

} // namespace

QString sanitizeDescription(const QString &html)
{
    const QStringView text(html);
    // Room for what the text becomes at most but for tags: each '&', '<' and '>' in text grows to an
    // entity of up to five characters.
    const qsizetype escapes = std::count_if(text.begin(), text.end(),
        [](QChar c) { return c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>'); });
    Output out(html.size() + 4 * escapes);
    TagReader tags(text);
    // The kept tags open at this point, innermost last, and how many of each kind are open.
    QList<int> open;
    std::array<int, pairedTags.size()> openOfKind {};
    auto closeInnermost = [&] {
        const int kind = open.takeLast();
        --openOfKind[kind];
        put(out, u"</");
        put(out, pairedTags[kind]);
        put(out, QLatin1Char('>'));
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('&')) {
            putEscaped(out, readEntity(text, pos));
            continue;
        }
        if (c != QLatin1Char('<')) {
            putEscaped(out, c);
            ++pos;
            continue;
        }
        Tag tag;
        const Markup markup = readMarkup(text, pos, tags, tag);
        if (markup == Markup::Stray)
            put(out, u"&lt;");
        if (markup != Markup::Tag)
            continue;
        if (isTag(tag.name, u"br")) {
            if (!tag.closing)
                put(out, u"<br/>");
            continue;
        }
        const int kind = pairedTag(tag.name);
        if (kind < 0)
            continue;
        if (!tag.closing) {
            if (kind == Anchor) {
                const QString href = safeHref(tag.href);
                if (href.isEmpty())
                    continue;
                put(out, u"<a href=\"");
                // The address keeps its '&' as written: unescaped, "&copy=1" in a query would be read
                // back as "©=1" and open another address.
                for (const QChar c : href)
                    putEscaped(out, c);
                put(out, u"\">");
            } else {
                put(out, QLatin1Char('<'));
                put(out, pairedTags[kind]);
                put(out, QLatin1Char('>'));
            }
            open.append(kind);
            ++openOfKind[kind];
            continue;
        }
        // A closing tag closes what was opened inside it too, so the output stays well nested.
        if (openOfKind[kind] == 0)
            continue;
        while (open.last() != kind)
            closeInnermost();
        closeInnermost();
    }
    while (!open.isEmpty())
        closeInnermost();
    return out.take();
}

QString boundedDescription(const QString &html, qsizetype limit)
{
    if (html.size() <= limit)
        return html;
    qsizetype cut = marlune::graphemeCut(html, limit);
    // Read as the sanitiser reads it, up to the cut: what the cut would split is left out whole. Only
    // so far past the cut: a longer tag there shows as text, as one that never ends does, and a
    // hostile megabyte costs no more than a real description.
    const QStringView text = QStringView(html).left(cut + longestCutTag);
    TagReader tags(text);
    qsizetype pos = 0;
    while (pos < cut) {
        const qsizetype start = pos;
        if (text.at(pos) == QLatin1Char('&')) {
            readEntity(text, pos);
        } else if (text.at(pos) == QLatin1Char('<')) {
            Tag tag;
            readMarkup(text, pos, tags, tag);
        } else {
            ++pos;
        }
        if (pos > cut)
            cut = start;
    }
    return html.left(cut) + QChar(0x2026);
}
