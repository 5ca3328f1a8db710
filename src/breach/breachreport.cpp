/*
 * Parses the account API's breach report JSON into plain structs and derives from them the values
 * the pages show. A report is rejected as a whole when its required members are missing or any
 * breach or summary entry is malformed, and every shown text is bounded as it is read. reportState
 * turns the parsed fields into one page state. safeDescriptions sanitises each description and
 * reuses the earlier report's sanitised text where it can. reportToMap and breachToMap read that
 * list by position, so it must follow the report's breach order; the remaining helpers search
 * breaches, count unreviewed ones, rank exposed data classes and parse server timestamps.
 */
#include "breach/breachreport.h"

#include "breach/descriptionsanitizer.h"
#include "core/boundedtext.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QMap>
#include <algorithm>
#include <optional>

namespace {

// Whole-number conversion as Qt does it: a fraction or an out-of-range value gives 0.
qint64 wholeNumber(const QJsonValue &value)
{
    // A string such as "12", a boolean or a missing member also gives 0, since only JSON numbers
    // convert.
    return value.toInteger(0);
}

QString boundedString(const QJsonValue &value, qsizetype limit, const QString &fallback = QString())
{
    // The fallback applies only when the value is not a string; an empty string stays empty and is
    // not replaced.
    return marlune::boundedText(value.toString(fallback), limit);
}

qint32 lowWord(const QJsonValue &value)
{
    // Keeps the low 32 bits and reads them as signed: 4294967297 (2^32+1) gives 1, 2147483648
    // gives -2147483648, and -5 passes through unchanged.
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(wholeNumber(value))));
}

std::optional<BreachRecord> parseBreach(const QJsonObject &object)
{
    const QJsonValue name = object.value(QLatin1String("name"));
    // A breach without a string name rejects the whole report, because parseReport returns nullopt
    // on the first failed breach.
    if (!name.isString())
        return std::nullopt;
    BreachRecord breach;
    breach.name = name.toString();
    // A missing or non-string title falls back to the name, which is then bounded like any other
    // title.
    breach.title = boundedString(object.value(QLatin1String("title")), Breach::titleLimit, breach.name);
    breach.domain = boundedString(object.value(QLatin1String("domain")), Breach::titleLimit);
    breach.breachDate = boundedString(object.value(QLatin1String("breach_date")), Breach::dateLimit);
    breach.pwnCount = wholeNumber(object.value(QLatin1String("pwn_count")));
    // Non-string entries are skipped and not counted. Past the kept ones, each string is only
    // counted: 45 strings give 40 kept and moreDataClasses 5.
    for (const QJsonValue &dataClass : object.value(QLatin1String("data_classes")).toArray()) {
        if (!dataClass.isString())
            continue;
        if (breach.dataClasses.size() < Breach::dataClassesKept)
            breach.dataClasses.append(boundedString(dataClass, Breach::dataClassLimit));
        else
            ++breach.moreDataClasses;
    }
    // The unbounded text is kept here so that the flag below compares the full length: a
    // description of 10001 characters is marked shortened.
    const QString description = object.value(QLatin1String("description")).toString();
    breach.description = boundedDescription(description, Breach::descriptionLimit);
    breach.descriptionShortened = description.size() > Breach::descriptionLimit;
    // Verified defaults to true when the member is absent or not a boolean, while sensitive and
    // spam_list default to false.
    breach.verified = object.value(QLatin1String("verified")).toBool(true);
    breach.sensitive = object.value(QLatin1String("sensitive")).toBool(false);
    breach.spamList = object.value(QLatin1String("spam_list")).toBool(false);
    breach.foundAt = boundedString(object.value(QLatin1String("found_at")), Breach::dateLimit);
    breach.acknowledgedAt = boundedString(object.value(QLatin1String("acknowledged_at")), Breach::dateLimit);
    return breach;
}

} // namespace

std::optional<BreachReport> parseReport(const QJsonObject &object)
{
    const QJsonValue eligible = object.value(QLatin1String("eligible"));
    const QJsonValue watchValue = object.value(QLatin1String("watch"));
    // Only these two members are required; every other member falls back to a default value
    // instead of rejecting the report.
    if (!eligible.isBool() || !watchValue.isObject())
        return std::nullopt;

    BreachReport report;
    report.eligible = eligible.toBool();
    report.email = boundedString(object.value(QLatin1String("email")), Breach::emailLimit);
    const QJsonObject watch = watchValue.toObject();
    report.enabled = watch.value(QLatin1String("enabled")).toBool(false);
    report.emailAlerts = watch.value(QLatin1String("email_alerts")).toBool(false);
    // The status is not bounded. A missing status reads as "new", which reportState maps to
    // NotChecked.
    report.status = watch.value(QLatin1String("status")).toString(QStringLiteral("new"));
    report.lastCheck = boundedString(watch.value(QLatin1String("checked_at")), Breach::dateLimit);
    report.nextCheck = boundedString(watch.value(QLatin1String("next_check")), Breach::dateLimit);
    report.canCheckAt = boundedString(watch.value(QLatin1String("can_check_at")), Breach::dateLimit);
    report.pending = watch.value(QLatin1String("pending")).toBool(false);

    // A missing or non-object summary gives an empty object, so the totals are 0 and the
    // data-class list is empty, without rejecting the report.
    const QJsonObject summary = object.value(QLatin1String("summary")).toObject();
    report.total = lowWord(summary.value(QLatin1String("total")));
    report.unreviewed = lowWord(summary.value(QLatin1String("unreviewed")));
    // An element that is not an object has no members, so it lacks "class" and rejects the report.
    for (const QJsonValue &element : summary.value(QLatin1String("data_classes")).toArray()) {
        const QJsonObject entry = element.toObject();
        const QJsonValue name = entry.value(QLatin1String("class"));
        const QJsonValue count = entry.value(QLatin1String("n"));
        // isDouble accepts any JSON number, so a fraction such as 3.5 passes here and lowWord
        // turns it into 0. Entries past the kept 40 are still checked and can still reject the
        // report.
        if (!name.isString() || !count.isDouble())
            return std::nullopt;
        if (report.dataClasses.size() < Breach::dataClassesKept)
            report.dataClasses.append({ boundedString(name, Breach::dataClassLimit), lowWord(count) });
    }

    for (const QJsonValue &element : object.value(QLatin1String("breaches")).toArray()) {
        // A non-object element becomes an empty object, which has no name, so it rejects the
        // report.
        std::optional<BreachRecord> breach = parseBreach(element.toObject());
        if (!breach)
            return std::nullopt;
        report.breaches.append(std::move(*breach));
    }
    return report;
}

// The checks run in a fixed order and the first match wins: a pending check shows Checking even
// when the watch is off, and an ineligible account that still has breaches goes on to the later
// checks.
Breach::State reportState(const BreachReport &report)
{
    // An account without the service has never been checked: it has no breaches to show.
    if (!report.eligible && report.breaches.isEmpty())
        return Breach::Ineligible;
    if (report.pending)
        return Breach::Checking;
    if (!report.enabled)
        return Breach::Off;
    if (report.status == QLatin1String("new"))
        return Breach::NotChecked;
    if (report.status == QLatin1String("error"))
        return Breach::Failed;
    if (report.breaches.isEmpty())
        return Breach::Clean;
    // Review is judged from each breach's acknowledgedAt, not from the summary's unreviewed count.
    return unreviewedBreaches(report) > 0 ? Breach::Found : Breach::AllReviewed;
}

QString stateName(Breach::State state)
{
    switch (state) {
    case Breach::Ineligible:
        return QStringLiteral("ineligible");
    case Breach::Off:
        return QStringLiteral("off");
    case Breach::NotChecked:
        return QStringLiteral("notChecked");
    case Breach::Checking:
        return QStringLiteral("checking");
    case Breach::Failed:
        return QStringLiteral("failed");
    case Breach::Clean:
        return QStringLiteral("clean");
    case Breach::Found:
        return QStringLiteral("found");
    case Breach::AllReviewed:
        return QStringLiteral("allReviewed");
    }
    // Reached only for a value outside the enum; it gives an empty name.
    return QString();
}

QStringList safeDescriptions(const BreachReport &report, const BreachReport *earlier, const QStringList &earlierSafe)
{
    // Reuse is possible only when earlierSafe is parallel to the earlier breaches. Otherwise every
    // description is sanitised afresh.
    const bool reusable = earlier && earlier->breaches.size() == earlierSafe.size();
    // Built only once a description is not where it was: hashing ten thousand descriptions costs
    // more than sanitising them again.
    std::optional<QHash<QString, qsizetype>> earlierIndex;
    QStringList safe;
    safe.reserve(report.breaches.size());
    for (qsizetype i = 0; i < report.breaches.size(); ++i) {
        const QString &description = report.breaches.at(i).description;
        // A report read again mostly lists the same breaches in the same order.
        if (reusable && i < earlier->breaches.size() && earlier->breaches.at(i).description == description) {
            safe.append(earlierSafe.at(i));
            continue;
        }
        if (reusable && !earlierIndex) {
            earlierIndex.emplace();
            for (qsizetype j = 0; j < earlier->breaches.size(); ++j)
                earlierIndex->insert(earlier->breaches.at(j).description, j);
        }
        // -1 marks an unknown description. When reuse is off, the index is never built, so every
        // miss is sanitised.
        const qsizetype known = earlierIndex ? earlierIndex->value(description, -1) : -1;
        safe.append(known >= 0 ? earlierSafe.at(known) : sanitizeDescription(description));
    }
    return safe;
}

QVariantMap breachToMap(const BreachRecord &breach, const QString &safeDescription)
{
    // pwn_count goes in as a double because a qint64 may not fit in an int, while a double holds
    // whole numbers exactly up to 2^53. isReviewed is derived the same way as in
    // unreviewedBreaches.
    return {
        { QStringLiteral("name"), breach.name },
        { QStringLiteral("title"), breach.title },
        { QStringLiteral("domain"), breach.domain },
        { QStringLiteral("breach_date"), breach.breachDate },
        { QStringLiteral("description"), safeDescription },
        { QStringLiteral("found_at"), breach.foundAt },
        { QStringLiteral("acknowledged_at"), breach.acknowledgedAt },
        { QStringLiteral("pwn_count"), double(breach.pwnCount) },
        { QStringLiteral("data_classes"), breach.dataClasses },
        { QStringLiteral("verified"), breach.verified },
        { QStringLiteral("sensitive"), breach.sensitive },
        { QStringLiteral("spam_list"), breach.spamList },
        { QStringLiteral("isReviewed"), !breach.acknowledgedAt.isEmpty() },
        { QStringLiteral("moreDataClasses"), int(breach.moreDataClasses) },
        { QStringLiteral("descriptionShortened"), breach.descriptionShortened },
    };
}

QVariantMap watchToMap(const BreachReport &report)
{
    return {
        { QStringLiteral("enabled"), report.enabled },
        { QStringLiteral("email_alerts"), report.emailAlerts },
        { QStringLiteral("pending"), report.pending },
        { QStringLiteral("status"), report.status },
        { QStringLiteral("checked_at"), report.lastCheck },
        { QStringLiteral("next_check"), report.nextCheck },
        { QStringLiteral("can_check_at"), report.canCheckAt },
    };
}

QVariantMap reportToMap(const BreachReport &report, const QStringList &safeDescriptions)
{
    QVariantList dataClasses;
    for (const DataClassCount &dataClass : report.dataClasses)
        dataClasses.append(QVariantMap {
            { QStringLiteral("name"), dataClass.name }, { QStringLiteral("count"), int(dataClass.count) } });
    const QVariantMap summary {
        { QStringLiteral("total"), int(report.total) },
        { QStringLiteral("unreviewed"), int(report.unreviewed) },
        { QStringLiteral("data_classes"), dataClasses },
    };
    QVariantList breaches;
    breaches.reserve(report.breaches.size());
    // value(i) gives an empty string past the list's end, so a shorter list cannot read out of
    // range.
    for (qsizetype i = 0; i < report.breaches.size(); ++i)
        breaches.append(breachToMap(report.breaches.at(i), safeDescriptions.value(i)));
    return {
        { QStringLiteral("eligible"), report.eligible },
        { QStringLiteral("email"), report.email },
        { QStringLiteral("watch"), watchToMap(report) },
        { QStringLiteral("summary"), summary },
        { QStringLiteral("breaches"), breaches },
    };
}

const BreachRecord *findBreach(const BreachReport &report, const QString &name)
{
    // The search is linear, and the first match wins when breaches share a name.
    for (const BreachRecord &breach : report.breaches) {
        if (breach.name == name)
            return &breach;
    }
    return nullptr;
}

const BreachRecord *firstUnreviewedBreach(const BreachReport &report)
{
    const auto found = std::find_if(report.breaches.cbegin(), report.breaches.cend(),
        [](const BreachRecord &breach) { return breach.acknowledgedAt.isEmpty(); });
    return found != report.breaches.cend() ? &*found : nullptr;
}

int unreviewedBreaches(const BreachReport &report)
{
    return int(std::count_if(report.breaches.cbegin(), report.breaches.cend(),
        [](const BreachRecord &breach) { return breach.acknowledgedAt.isEmpty(); }));
}

QVariantList exposedDataClasses(const BreachReport &report)
{
    QList<DataClassCount> counts = report.dataClasses;
    // The server's summary counts are used in its own order. Only when that list is empty are
    // counts rebuilt from each breach's kept data classes.
    if (counts.isEmpty()) {
        QMap<QString, qint32> byName;
        for (const BreachRecord &breach : report.breaches) {
            for (const QString &dataClass : breach.dataClasses)
                ++byName[dataClass];
        }
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            counts.append({ it.key(), it.value() });
        // Sorts by count descending, then by name: A×3, C×3, B×1 give A, C, B.
        std::stable_sort(counts.begin(), counts.end(), [](const DataClassCount &a, const DataClassCount &b) {
            return a.count != b.count ? a.count > b.count : a.name < b.name;
        });
    }

    QVariantList exposed;
    // mid caps the list at six entries and returns fewer when fewer exist.
    for (const DataClassCount &dataClass : counts.mid(0, 6)) {
        const QByteArray source = dataClass.name.toUtf8();
        // The English name is the translation source, and QCoreApplication::translate returns it
        // unchanged when no translation exists.
        exposed.append(QVariantMap {
            { QStringLiteral("name"), dataClass.name },
            { QStringLiteral("label"),
                QCoreApplication::translate("BreachDataClass", source.constData(), nullptr, -1) },
            { QStringLiteral("count"), int(dataClass.count) },
            { QStringLiteral("sensitive"), isSensitiveDataClass(dataClass.name) },
        });
    }
    return exposed;
}

const QSet<QString> &sensitiveDataClasses()
{
    // The local static is built once on first use, and lookups compare the exact, case-sensitive
    // names.
    static const QSet<QString> names {
        QStringLiteral("Passwords"),
        QStringLiteral("Password hints"),
        QStringLiteral("Credit cards"),
        QStringLiteral("Partial credit card data"),
        QStringLiteral("Bank account numbers"),
        QStringLiteral("Security questions and answers"),
        QStringLiteral("Auth tokens"),
        QStringLiteral("Government issued IDs"),
        QStringLiteral("Social security numbers"),
        QStringLiteral("Passport numbers"),
        QStringLiteral("Private messages"),
        QStringLiteral("Credit card CVV"),
    };
    return names;
}

bool isSensitiveDataClass(const QString &name)
{
    return sensitiveDataClasses().contains(name);
}

QDateTime parseInstant(const QString &text)
{
    if (text.isEmpty())
        return QDateTime();
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODate);
    // ISODateWithMs is tried only when the plain ISO parse gives an invalid result, and an invalid
    // result from it is returned as it is.
    return instant.isValid() ? instant : QDateTime::fromString(text, Qt::ISODateWithMs);
}

QDate parseDay(const QString &text)
{
    // Only an exact year-month-day string parses; anything else gives an invalid QDate.
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QDateTime reportCanCheckAt(const BreachReport &report, const QDateTime &now)
{
    const QDateTime canCheckAt = parseInstant(report.canCheckAt);
    // An unparsable time, or one at or before now, gives an invalid QDateTime, meaning no wait is
    // due.
    return canCheckAt.isValid() && canCheckAt > now ? canCheckAt : QDateTime();
}
