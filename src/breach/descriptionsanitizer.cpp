#include "breach/descriptionsanitizer.h"

#include <QList>
#include <QUrl>

namespace {

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

// Reads an entity at pos (which holds '&'); answers its text and moves pos past it, or answers a
// lone '&' when it is not one.
QString readEntity(const QString &html, qsizetype &pos)
{
    const qsizetype end = html.indexOf(QLatin1Char(';'), pos + 1);
    if (end < 0 || end - pos > 12) {
        ++pos;
        return QStringLiteral("&");
    }
    const QString name = html.mid(pos + 1, end - pos - 1);
    QString text;
    if (name == QLatin1String("amp"))
        text = QStringLiteral("&");
    else if (name == QLatin1String("lt"))
        text = QStringLiteral("<");
    else if (name == QLatin1String("gt"))
        text = QStringLiteral(">");
    else if (name == QLatin1String("quot"))
        text = QStringLiteral("\"");
    else if (name == QLatin1String("apos"))
        text = QStringLiteral("'");
    else if (name == QLatin1String("nbsp"))
        text = QString(QChar(0x00A0));
    else if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t point = code;
            text = QString::fromUcs4(&point, 1);
        }
    }
    if (text.isEmpty()) {
        ++pos;
        return QStringLiteral("&");
    }
    pos = end + 1;
    return text;
}

QString decodedEntities(const QString &text)
{
    QString out;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text.at(pos) == QLatin1Char('&')) {
            out += readEntity(text, pos);
        } else {
            out += text.at(pos);
            ++pos;
        }
    }
    return out;
}

struct Tag
{
    QString name; // lower case
    bool closing = false;
    QString href; // decoded, as written
    qsizetype end = 0; // index after '>'
};

// Parses a tag starting at pos ('<'); none when the text there is not a complete tag.
bool readTag(const QString &html, qsizetype pos, Tag &tag)
{
    qsizetype i = pos + 1;
    if (i < html.size() && html.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    if (i >= html.size() || !isNameStart(html.at(i)))
        return false;
    const qsizetype nameStart = i;
    while (i < html.size() && isNameChar(html.at(i)))
        ++i;
    tag.name = html.mid(nameStart, i - nameStart).toLower();

    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('>')) {
            tag.end = i + 1;
            return true;
        }
        if (c.isSpace() || c == QLatin1Char('/')) {
            ++i;
            continue;
        }
        const qsizetype attributeStart = i;
        while (i < html.size() && !html.at(i).isSpace() && html.at(i) != QLatin1Char('=')
            && html.at(i) != QLatin1Char('>') && html.at(i) != QLatin1Char('/'))
            ++i;
        const QString attribute = html.mid(attributeStart, i - attributeStart).toLower();
        while (i < html.size() && html.at(i).isSpace())
            ++i;
        QString value;
        if (i < html.size() && html.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < html.size() && html.at(i).isSpace())
                ++i;
            if (i < html.size() && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\''))) {
                const QChar quote = html.at(i);
                const qsizetype close = html.indexOf(quote, i + 1);
                if (close < 0)
                    return false;
                value = html.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < html.size() && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>'))
                    ++i;
                value = html.mid(valueStart, i - valueStart);
            }
        }
        if (attribute == QLatin1String("href"))
            tag.href = decodedEntities(value).trimmed();
    }
    return false;
}

QString safeHref(const QString &href)
{
    const QUrl url(href, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    // Fully encoded, the address holds no quote, angle bracket or space.
    return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
}

bool isKept(const QString &name)
{
    return name == QLatin1String("a") || name == QLatin1String("b") || name == QLatin1String("i")
        || name == QLatin1String("em") || name == QLatin1String("strong") || name == QLatin1String("br");
}

bool hidesItsText(const QString &name)
{
    return name == QLatin1String("script") || name == QLatin1String("style");
}

} // namespace

QString sanitizeDescription(const QString &html)
{
    QString out;
    QList<QString> open;
    qsizetype pos = 0;
    while (pos < html.size()) {
        const QChar c = html.at(pos);
        if (c == QLatin1Char('&')) {
            out += escaped(readEntity(html, pos));
            continue;
        }
        if (c != QLatin1Char('<')) {
            out += escaped(QString(c));
            ++pos;
            continue;
        }
        if (html.mid(pos, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), pos + 4);
            pos = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (html.mid(pos, 2) == QLatin1String("<!") || html.mid(pos, 2) == QLatin1String("<?")) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), pos);
            pos = end < 0 ? html.size() : end + 1;
            continue;
        }
        Tag tag;
        if (!readTag(html, pos, tag)) {
            out += QLatin1String("&lt;");
            ++pos;
            continue;
        }
        pos = tag.end;

        if (hidesItsText(tag.name) && !tag.closing) {
            const qsizetype end = html.indexOf(QLatin1String("</") + tag.name, pos, Qt::CaseInsensitive);
            const qsizetype close = end < 0 ? -1 : html.indexOf(QLatin1Char('>'), end);
            pos = close < 0 ? html.size() : close + 1;
            continue;
        }
        if (!isKept(tag.name))
            continue;
        if (tag.name == QLatin1String("br")) {
            if (!tag.closing)
                out += QLatin1String("<br/>");
            continue;
        }
        if (!tag.closing) {
            if (tag.name == QLatin1String("a")) {
                const QString href = safeHref(tag.href);
                if (href.isEmpty())
                    continue;
                out += QLatin1String("<a href=\"") + href + QLatin1String("\">");
            } else {
                out += QLatin1Char('<') + tag.name + QLatin1Char('>');
            }
            open.append(tag.name);
            continue;
        }
        // A closing tag closes what was opened inside it too, so the output stays well nested.
        const qsizetype opened = open.lastIndexOf(tag.name);
        if (opened < 0)
            continue;
        while (open.size() > opened)
            out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
    }
    while (!open.isEmpty())
        out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
    return out;
}
