/*
 * Parses the key file format of desktop entries and decodes their string, list and boolean values.
 * readDesktopEntry keeps the raw values of keys under [Desktop Entry] headers; desktopEntryString
 * then undoes escapes, and desktopEntryList splits first, passing escapes through whole so that an
 * escaped semicolon does not split.
 */
#include "core/platform/desktopentry.h"

namespace platform {

std::optional<QHash<QString, QString>> readDesktopEntry(const QByteArray &text)
{
    // A stray byte that is not UTF-8 spoils only its own value, as desktops read it.
    const QString decoded = QString::fromUtf8(text);
    QHash<QString, QString> keys;
    bool found = false;
    bool inEntry = false;
    for (QStringView line : QStringView(decoded).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            // Every group header resets inEntry, so keys count only up to the next group; a second
            // [Desktop Entry] group adds its keys too, later values overwriting earlier ones.
            inEntry = trimmed == u"[Desktop Entry]";
            found = found || inEntry;
            continue;
        }
        if (!inEntry)
            continue;
        // The first '=' splits, so a value may hold further '=' signs; a line with none, or
        // starting with '=', is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        // Blanks around the sign are not part of the key or the value.
        keys.insert(line.left(equals).trimmed().toString(), line.mid(equals + 1).trimmed().toString());
    }
    if (!found)
        return std::nullopt;
    return keys;
}

QString desktopEntryString(const QString &value)
{
    QString unescaped;
    unescaped.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the end is kept as it is.
        if (c != u'\\' || i + 1 == value.size()) {
            unescaped += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            unescaped += u' ';
            break;
        case 'n':
            unescaped += u'\n';
            break;
        case 't':
            unescaped += u'\t';
            break;
        case 'r':
            unescaped += u'\r';
            break;
        default:
            // "\\" and, in a list, "\;".
            unescaped += next;
        }
    }
    return unescaped;
}

QStringList desktopEntryList(const QString &value)
{
    QStringList strings;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // The escape pair is copied whole for desktopEntryString to decode, so "a\;b;c" gives
        // "a;b" and "c".
        if (c == u'\\' && i + 1 < value.size()) {
            current += c;
            current += value.at(++i);
        } else if (c == u';') {
            strings.append(desktopEntryString(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // A trailing ';' leaves current empty, so it adds no last string, yet ";;" still adds an empty
    // one between.
    if (!current.isEmpty())
        strings.append(desktopEntryString(current));
    return strings;
}

bool desktopEntryBoolean(const QString &value)
{
    return value == u"true" || value == u"1";
}

} // namespace platform
