/*
 * Turns a breach report into the localised texts and style roles the pages show. This covers state
 * labels and colour roles, counts with an English plural fallback, data-class names and one-line
 * summaries of them, and advice lists chosen by matching data-class names against patterns. It
 * also covers dates, times and relative days in the user's locale, and compact or full numbers.
 * The functions keep no state apart from static regular expressions and read the current QLocale
 * at each call. Most functions that take a report give an empty text for a null report, but
 * tipsForAll and firstCheckText still give their general texts.
 */
#include "breach/breachtexts.h"

#include "core/boundedtext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// lupdate files the texts written inside namespace BreachTexts under that context; the helpers above it
// name it themselves.
const char *const context = "BreachTexts";

// Every text goes through the fixed "BreachTexts" context, so it matches what lupdate filed; an n
// of -1 marks the text as not plural.
QString tr(const char *source, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate(context, source, disambiguation, n);
}

// A plural text without a translation comes back with "%n" filled in: then the English forms.
QString pluralText(const QString &translated, const char *source, int n, const char *singular, const char *plural)
{
    // If translate gave back the source with only "%n" filled in, no translation exists. For
    // example, with a count of 3 the untranslated "Found in 3 breach(es)" becomes "Found in 3
    // breaches", and with 1 it becomes "Found in 1 breach".
    if (translated != QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(n)))
        return translated;
    return QString::fromUtf8(n == 1 ? singular : plural).arg(n);
}

// The locale's long date without its weekday and with the month's short name, so that each language
// writes the day its own way: "Mar 3, 2024", "3. März 2024", "3 мар. 2024 г.", "2024年3月3日".
QString dayPattern(const QLocale &locale)
{
    // For the long format "dddd, MMMM d, yyyy", removing the weekday leaves "MMMM d, yyyy", and
    // shortening the month gives "MMM d, yyyy". The trailing-comma pass handles formats where the
    // weekday comes last.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,\u060C]?\\s*"));
    static const QRegularExpression trailingComma(QStringLiteral("[,\u060C]$"));
    QString pattern = locale.dateFormat(QLocale::LongFormat).remove(weekday).trimmed().remove(trailingComma);
    return pattern.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
}

bool matchesAny(const QStringList &names, const QString &pattern)
{
    // The match is case-insensitive and unanchored, so a pattern is found anywhere inside a name:
    // "password" matches both "Passwords" and "Password hints".
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : names) {
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

// Truncates toward zero; a value beyond the 64-bit range is held at its edge, not-a-number is 0.
qint64 truncated(double value)
{
    // Converting a double outside qint64's range (about ±9.22e18) is undefined behaviour, so
    // values at or beyond ±9.2e18 are held at the limits before the cast.
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// These are regular expressions, so the "|" in the bank pattern is an alternation that matches
// either word.
constexpr QLatin1String passwordPattern("password");
constexpr QLatin1String bankPattern("credit card|bank");
constexpr QLatin1String phonePattern("phone");

// A service's name or domain inside advice: a real one is a few words, and a sentence that holds a
// whole 200-character title reads as that title.
QString nameInSentence(const QString &name)
{
    constexpr qsizetype nameInSentenceLimit = 64;
    return marlune::boundedText(name, nameInSentenceLimit);
}

QString breachPasswordLine(const BreachRecord &breach)
{
    return QCoreApplication::translate(
        "BreachTexts", "Change your %1 password, and the password of every other account where you used it.")
        .arg(nameInSentence(breach.title));
}

QString breachPhishingLine(const BreachRecord &breach)
{
    return QCoreApplication::translate("BreachTexts",
        "Be careful with e-mails that look like they come from %1: breached addresses get more phishing.")
        .arg(nameInSentence(breach.title));
}

QString bankLine()
{
    return QCoreApplication::translate(
        "BreachTexts", "Check your bank statements. If card details were exposed, ask your bank for a new card.");
}

QString scamLine()
{
    return QCoreApplication::translate(
        "BreachTexts", "Expect scam calls and texts. Never read a code you got by text to a caller.");
}

} // namespace

namespace BreachTexts {

QString resultText(const BreachReport *report)
{
    if (!report)
        return QString();
    // Found and AllReviewed both show the total number of breaches, not the number left to review.
    switch (reportState(*report)) {
    case Breach::Ineligible:
        return tr("Comes with an active service");
    case Breach::Off:
        return tr("Off");
    case Breach::NotChecked:
        return tr("Not checked yet");
    case Breach::Checking:
        return tr("Checking\u2026");
    case Breach::Failed:
        return tr("Last check failed, retrying");
    case Breach::Clean:
        return tr("No breaches found");
    case Breach::Found:
    case Breach::AllReviewed:
        return foundIn(int(report->breaches.size()));
    }
    return QString();
}

QString resultDotRole(const BreachReport *report)
{
    if (!report)
        return QString();
    switch (reportState(*report)) {
    case Breach::Ineligible:
    case Breach::Off:
        return QStringLiteral("faint");
    case Breach::Checking:
        return QStringLiteral("blue");
    case Breach::Clean:
        return QStringLiteral("green");
    case Breach::Found:
        return QStringLiteral("red");
    case Breach::NotChecked:
    case Breach::Failed:
    case Breach::AllReviewed:
        return QStringLiteral("secondary");
    }
    return QString();
}

QString resultTextRole(const BreachReport *report)
{
    if (!report)
        return QString();
    switch (reportState(*report)) {
    case Breach::Clean:
        return QStringLiteral("green");
    case Breach::Found:
        return QStringLiteral("red");
    // Every other state, including Ineligible and Off, uses the secondary text colour.
    default:
        return QStringLiteral("secondary");
    }
}

QString foundIn(int count)
{
    return pluralText(tr("Found in %n breach(es)", nullptr, count), "Found in %n breach(es)", count,
        "Found in %1 breach", "Found in %1 breaches");
}

QString notReviewedCount(int count)
{
    return pluralText(tr("%n breach(es) not reviewed", nullptr, count), "%n breach(es) not reviewed", count,
        "%1 breach not reviewed", "%1 breaches not reviewed");
}

QString dataClassName(const QString &name)
{
    // The data-class name itself is the source text in the "BreachDataClass" context; a name
    // without a translation comes back unchanged.
    const QByteArray source = name.toUtf8();
    return QCoreApplication::translate("BreachDataClass", source.constData());
}

QString dataClassInSentence(const QString &name)
{
    const QString text = dataClassName(name);
    // German is skipped because German capitalises every noun, so lowering the first letter would
    // be wrong there.
    if (text.isEmpty() || QLocale().language() == QLocale::German)
        return text;
    // An acronym keeps its capitals: "IP addresses", not "iP addresses".
    if (text.size() > 1 && text.at(1).isUpper())
        return text;
    return QLocale().toLower(text.left(1)) + text.mid(1);
}

QString dataLine(const QStringList &dataClasses, int moreDataClasses)
{
    // Sensitive classes come first, in their given order, then the rest; "Email addresses" is left
    // out of the second pass only.
    QStringList order;
    for (const QString &name : dataClasses) {
        if (isSensitiveDataClass(name))
            order.append(name);
    }
    for (const QString &name : dataClasses) {
        if (!isSensitiveDataClass(name) && name != QLatin1String("Email addresses"))
            order.append(name);
    }
    // At most two names are shown: the first keeps its capital to open the line, and the second is
    // lowered to read mid-sentence. For example, if only Passwords were sensitive in [Names,
    // Passwords, Usernames] with moreDataClasses 2, the line reads "Passwords, names and 3 more".
    QStringList shown;
    if (!order.isEmpty())
        shown.append(dataClassName(order.at(0)));
    if (order.size() > 1)
        shown.append(dataClassInSentence(order.at(1)));
    const QString joined = shown.join(QStringLiteral(", "));
    const int left = int(order.size() - shown.size()) + moreDataClasses;
    // Nothing is appended when nothing is left to count, or when no name is shown (for example,
    // only "Email addresses" was given). The result can then be empty even when moreDataClasses is
    // positive.
    if (left <= 0 || shown.isEmpty())
        return joined;
    // The count keeps with its word at a line's end, as every translation has it.
    return tr("%1 and %n\u00A0more", nullptr, left).arg(joined);
}

QStringList tipsForBreach(const BreachReport *report, const QString &name)
{
    const BreachRecord *breach = report ? findBreach(*report, name) : nullptr;
    if (!breach)
        return {};
    // The password, bank and phone lines appear only when a data class matches, in that order. The
    // phishing line always follows, and the two-step line comes last, only when the breach has a
    // domain. An unknown breach name gives an empty list.
    QStringList tips;
    if (matchesAny(breach->dataClasses, passwordPattern))
        tips.append(breachPasswordLine(*breach));
    if (matchesAny(breach->dataClasses, bankPattern))
        tips.append(bankLine());
    if (matchesAny(breach->dataClasses, phonePattern))
        tips.append(scamLine());
    tips.append(breachPhishingLine(*breach));
    if (!breach->domain.isEmpty())
        tips.append(tr("Turn on two-step verification at %1 if it offers it.").arg(nameInSentence(breach->domain)));
    return tips;
}

QStringList tipsForAll(const BreachReport *report)
{
    // The data classes of all breaches are pooled, so one matching breach adds its line once;
    // without a report, only the two general tips remain.
    QStringList dataClasses;
    if (report) {
        for (const BreachRecord &breach : report->breaches)
            dataClasses.append(breach.dataClasses);
    }
    QStringList tips;
    if (matchesAny(dataClasses, passwordPattern))
        tips.append(tr("Change the password of each service listed, and anywhere else you used the same password."));
    if (matchesAny(dataClasses, bankPattern))
        tips.append(bankLine());
    if (matchesAny(dataClasses, phonePattern))
        tips.append(scamLine());
    tips.append(tr("Be careful with e-mails that look like they come from these services: breached addresses get more "
                   "phishing."));
    tips.append(tr("Turn on two-step verification where a service offers it, and use a password manager."));
    return tips;
}

QString nextTip(const BreachReport *report, const QString &name)
{
    const BreachRecord *breach = report ? findBreach(*report, name) : nullptr;
    if (!breach)
        return QString();
    // Gives a single line: the password advice when passwords were exposed, otherwise the phishing
    // warning.
    return matchesAny(breach->dataClasses, passwordPattern) ? breachPasswordLine(*breach) : breachPhishingLine(*breach);
}

QString timeText(const QDateTime &date)
{
    if (!date.isValid())
        return QString();
    // Joined by no-break spaces, so that a line never breaks between "12:35" and "PM".
    QString text = QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
    return text.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
}

QString dayText(const QDate &date)
{
    const QLocale locale;
    return locale.toString(date, dayPattern(locale));
}

QString monthText(const QString &day)
{
    // A day that does not parse is returned as it came.
    const QDate date = parseDay(day);
    if (!date.isValid())
        return day;
    const QLocale locale;
    // Where the year leads ("2024年3月3日"), the month reads as the date up to its day.
    const QString pattern = dayPattern(locale);
    // For "yyyy年M月d日", the part before the day is "yyyy年M月". Every other locale gets the month's
    // short name and the year, for example "Mar 2024".
    if (pattern.startsWith(QLatin1Char('y')) && pattern.contains(QLatin1Char('d')))
        return locale.toString(date, pattern.left(pattern.indexOf(QLatin1Char('d'))));
    return locale.toString(date, QStringLiteral("MMM yyyy"));
}

QString longDayText(const QString &day)
{
    const QDate date = parseDay(day);
    return date.isValid() ? dayText(date) : day;
}

QString relativeText(const QDateTime &date, const QDateTime &now)
{
    if (!date.isValid())
        return QString();
    // Calendar days are compared in local time, not 24-hour spans: at 23:50, an instant at 00:10
    // the next day reads "tomorrow at …".
    const QDate day = date.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    const QString time = timeText(date);
    if (day == today)
        return tr("today at %1").arg(time);
    if (day == today.addDays(1))
        return tr("tomorrow at %1").arg(time);
    if (day == today.addDays(-1))
        return tr("yesterday at %1").arg(time);
    return tr("%1 at %2").arg(dayText(day), time);
}

QString instantText(const QString &instant)
{
    // Unlike monthText, an instant that does not parse gives an empty text, not the input.
    const QDateTime date = parseInstant(instant);
    if (!date.isValid())
        return QString();
    return tr("%1 at %2").arg(dayText(date.toLocalTime().date()), timeText(date));
}

QString checkTimes(const BreachReport *report, const QDateTime &now)
{
    if (!report)
        return QString();
    QStringList parts;
    // Each part is added only if its instant parses, so a report with neither time gives an empty
    // text.
    const QDateTime lastCheck = parseInstant(report->lastCheck);
    if (lastCheck.isValid())
        parts.append(tr("Last check: %1").arg(relativeText(lastCheck, now)));
    const QDateTime nextCheck = parseInstant(report->nextCheck);
    if (nextCheck.isValid())
        parts.append(tr("Next: %1").arg(relativeText(nextCheck, now)));
    // Where the language writes its zero as a dot (Arabic, Persian), a dot between two times would
    // read as a digit: there a dash joins them.
    const bool zeroIsADot = QLocale().zeroDigit() != QLatin1String("0");
    return parts.join(zeroIsADot ? QStringLiteral(" \u2013 ") : QStringLiteral(" \u00B7 "));
}

QString firstCheckText(const BreachReport *report, const QDateTime &now)
{
    // Without a report, or with a next check that does not parse, the text falls back to "within a
    // day".
    const QDateTime nextCheck = report ? parseInstant(report->nextCheck) : QDateTime();
    if (nextCheck.isValid())
        return tr("The first check runs by %1. You can also check now.").arg(relativeText(nextCheck, now));
    return tr("The first check runs within a day. You can also check now.");
}

QString compactNumber(double value)
{
    struct Step
    {
        double threshold;
        char letter;
    };
    // The steps run from largest to smallest, and the first threshold reached decides the letter.
    // Below 10 one decimal is kept, with a trailing ".0" dropped in the locale's decimal point.
    // For example, 1,500,000 gives "1.5M", 2,000,000 gives "2M", and 15,300 gives "15K".
    static const Step steps[] = { { 1e12, 'T' }, { 1e9, 'B' }, { 1e6, 'M' }, { 1e3, 'K' } };
    const QLocale locale;
    for (const Step &step : steps) {
        // This is written as a negated comparison so that not-a-number fails every step and falls
        // through to the plain integer.
        if (!(value >= step.threshold))
            continue;
        const double quotient = value / step.threshold;
        QString text = locale.toString(quotient, 'f', quotient < 10 ? 1 : 0);
        const QString zeroDecimal = locale.decimalPoint() + QLatin1Char('0');
        if (text.endsWith(zeroDecimal))
            text.chop(zeroDecimal.size());
        return text + QLatin1Char(step.letter);
    }
    // Values below one thousand, negative values and not-a-number are shown as a truncated
    // integer: 999.9 gives "999" and NaN gives "0".
    return locale.toString(truncated(value));
}

QString fullNumber(double value)
{
    // The value is truncated toward zero and shown with the locale's digit grouping.
    return QLocale().toString(truncated(value));
}

} // namespace BreachTexts
