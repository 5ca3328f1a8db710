/*
 * Reads an appcast as a stream, keeping each item's sparkle:version and sparkle:shortVersionString
 * and the attributes of its enclosures until the item closes. Each enclosure then becomes one
 * AppcastItem, with its own version attributes overriding the item's. Any XML error discards
 * everything read so far. newestUpdate then chooses among the parsed items.
 */
#include "core/platform/updateframework/appcast.h"

#include <QXmlStreamReader>

namespace {

// Names are matched by namespace URI, not by prefix, so a feed that binds this URI to another
// prefix still matches.
constexpr QLatin1String sparkleNamespace("http://www.andymatuschak.org/xml-namespaces/sparkle");
// A feed lists a few releases; this bounds what a hostile one can make us keep.
constexpr qsizetype maximumItems = 1000;

// Holds an enclosure's trimmed text until its item closes, because the item's sparkle:version may
// come after the enclosure.
struct Enclosure
{
    QString url;
    QString length;
    QString version;
    QString shortVersion;
    QString os;
    QString signature;
};

QString sparkleAttribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(sparkleNamespace, name).toString();
}

} // namespace

std::optional<QList<AppcastItem>> parseAppcast(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    QList<AppcastItem> items;
    bool inItem = false;
    QString itemVersion;
    QString itemShortVersion;
    QList<Enclosure> enclosures;

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("item")) {
                inItem = true;
                itemVersion.clear();
                itemShortVersion.clear();
                enclosures.clear();
            } else if (!inItem) {
                // Sparkle elements and enclosures outside an item, such as in the channel, are
                // ignored.
                continue;
            } else if (reader.namespaceUri() == sparkleNamespace && reader.name() == QLatin1String("version")) {
                // readElementText consumes the element's end tag, so the end-element branch below
                // never sees it.
                itemVersion = reader.readElementText().trimmed();
            } else if (reader.namespaceUri() == sparkleNamespace
                && reader.name() == QLatin1String("shortVersionString")) {
                itemShortVersion = reader.readElementText().trimmed();
            } else if (reader.namespaceUri().isEmpty() && reader.name() == QLatin1String("enclosure")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                enclosures.append({ attributes.value(QLatin1String("url")).toString().trimmed(),
                    attributes.value(QLatin1String("length")).toString().trimmed(),
                    sparkleAttribute(attributes, QStringLiteral("version")).trimmed(),
                    sparkleAttribute(attributes, QStringLiteral("shortVersionString")).trimmed(),
                    sparkleAttribute(attributes, QStringLiteral("os")).trimmed(),
                    sparkleAttribute(attributes, QStringLiteral("edSignature")).trimmed() });
            }
        } else if (reader.isEndElement() && inItem && reader.namespaceUri().isEmpty()
            && reader.name() == QLatin1String("item")) {
            inItem = false;
            for (const Enclosure &enclosure : std::as_const(enclosures)) {
                // For example, an enclosure without sparkle:version inside an item with version
                // 2.1 takes 2.1.
                const QString versionText = enclosure.version.isEmpty() ? itemVersion : enclosure.version;
                AppcastItem item;
                item.version = UpdateVersion::fromString(versionText);
                item.url = QUrl(enclosure.url, QUrl::StrictMode);
                // Only this enclosure is dropped; the item's other enclosures are still
                // considered.
                if (item.version.isNull() || !item.url.isValid() || item.url.isRelative())
                    continue;
                const QString shortVersion
                    = enclosure.shortVersion.isEmpty() ? itemShortVersion : enclosure.shortVersion;
                item.displayVersion = shortVersion.isEmpty() ? item.version.toString() : shortVersion;
                bool lengthOk = false;
                item.length = enclosure.length.toLongLong(&lengthOk);
                // A length such as "abc" or "-5" becomes -1, which means unknown.
                if (!lengthOk || item.length < 0)
                    item.length = -1;
                item.edSignature = enclosure.signature.toLatin1();
                item.os = enclosure.os;
                // Parsing continues past the cap, so a malformed tail still rejects the whole
                // feed.
                if (items.size() < maximumItems)
                    items.append(item);
            }
        }
    }

    // This also covers a document that ends before its elements close.
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
        return std::nullopt;
    }
    return items;
}

std::optional<AppcastItem> newestUpdate(
    const QList<AppcastItem> &items, const QString &platform, const UpdateVersion &running)
{
    std::optional<AppcastItem> best;
    for (const AppcastItem &item : items) {
        // An item with an empty os matches every platform.
        if (!item.os.isEmpty() && item.os != platform)
            continue;
        if (item.version <= running)
            continue;
        // Because the comparison is strict, the earliest item in feed order wins a tie.
        if (!best || item.version > best->version)
            best = item;
    }
    return best;
}
