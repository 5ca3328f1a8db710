/*
 * Chooses the interface language from the stored setting or from the desktop, and in apply swaps
 * the installed catalogue, sets the default locale, layout direction and font weight, then
 * retranslates the QML engine before announcing the change. The stored value counts only when it
 * is one of the supported codes; anything else reads as empty, which means following the desktop.
 * nativeNames and localeFor map a code to its display name and to the locale used for collation,
 * capitals and direction.
 */
#include "ui/languagecontroller.h"

#include "core/applicationsettingsmodel.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QQmlEngine>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Each language is named in its own script for the picker; nativeName gives back the code itself
// for a code missing here.
const QHash<QString, QString> &nativeNames()
{
    static const QHash<QString, QString> names {
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("ar"), QStringLiteral("العربية") },
        { QStringLiteral("cs"), QStringLiteral("Čeština") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("fa"), QStringLiteral("فارسی") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("it"), QStringLiteral("Italiano") },
        { QStringLiteral("ja"), QStringLiteral("日本語") },
        { QStringLiteral("pl"), QStringLiteral("Polski") },
        { QStringLiteral("pt"), QStringLiteral("Português") },
        { QStringLiteral("ru"), QStringLiteral("Русский") },
        { QStringLiteral("tr"), QStringLiteral("Türkçe") },
        { QStringLiteral("uk"), QStringLiteral("Українська") },
        { QStringLiteral("zh"), QStringLiteral("中文") },
    };
    return names;
}

// Portuguese and Chinese are pinned to Brazil and to Simplified script in China rather than left
// to QLocale's own pick for the bare code; any other code goes to QLocale as it is.
QLocale localeFor(const QString &code)
{
    if (code == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    if (code == QLatin1String("zh"))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    return QLocale(code);
}

// The desktop's Arabic-script fonts have no light faces: a light fallback mixes faces inside a word
// and breaks the letters' joining, so right-to-left languages take the regular weight.
void matchFontWeightTo(Qt::LayoutDirection direction)
{
    // The designed weight while a right-to-left language holds the regular one in its place.
    static int replaced = -1;
    // Traced with a light designed weight: Arabic stores it and sets Normal; Persian next finds
    // Normal, which is not below Normal, and returns, so the stored weight is kept; English then
    // restores it and clears the store.
    QFont font = QGuiApplication::font();
    if (direction == Qt::RightToLeft && font.weight() < QFont::Normal) {
        replaced = font.weight();
        font.setWeight(QFont::Normal);
    } else if (direction != Qt::RightToLeft && replaced >= 0) {
        font.setWeight(QFont::Weight(replaced));
        replaced = -1;
    } else {
        return;
    }
    QGuiApplication::setFont(font);
}

} // namespace

LanguageController::LanguageController(const QSharedPointer<ApplicationSettingsModel> &settings, QQmlEngine *engine)
    : m_settings(settings)
    , m_engine(engine)
{
    apply();
}

LanguageController::~LanguageController()
{
    // The translator is a member, so it has to leave the application's list before it is
    // destroyed.
    QCoreApplication::removeTranslator(&m_translator);
}

QStringList LanguageController::supportedLanguages()
{
    static const QStringList codes { QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("cs"),
        QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fa"), QStringLiteral("fr"), QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("tr"),
        QStringLiteral("uk"), QStringLiteral("zh") };
    return codes;
}

QString LanguageController::desktopLanguage()
{
    const QStringList codes = supportedLanguages();
    for (const QString &name : QLocale::system().uiLanguages()) {
        // Only the first two letters count: "pt-BR" gives "pt", and "zh-Hant-TW" gives "zh", which
        // localeFor then maps to Simplified Chinese.
        const QString code = name.left(2).toLower();
        if (codes.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString LanguageController::language() const
{
    const QString stored = m_settings->value(QStringLiteral("language")).toString();
    return supportedLanguages().contains(stored) ? stored : QString();
}

QVariantList LanguageController::languages() const
{
    QStringList codes = supportedLanguages();
    // QLocale {} is the default locale, which apply sets, so the order follows the language in
    // use.
    const QCollator collator(QLocale {});
    std::sort(codes.begin(), codes.end(),
        [&](const QString &a, const QString &b) { return collator.compare(nativeName(a), nativeName(b)) < 0; });
    QVariantList list;
    for (const QString &code : codes)
        list.append(QVariantMap { { QStringLiteral("code"), code }, { QStringLiteral("name"), nativeName(code) } });
    return list;
}

QString LanguageController::nativeName(const QString &code) const
{
    return nativeNames().value(code, code);
}

void LanguageController::setLanguage(const QString &code)
{
    const QString chosen = supportedLanguages().contains(code) ? code : QString();
    // An unsupported code becomes empty, which follows the desktop; choosing the current value
    // again writes nothing and reloads nothing.
    if (chosen == language())
        return;
    m_settings->update(QStringLiteral("language"), chosen);
    apply();
}

QString LanguageController::upperCase(const QString &text, const QString &code) const
{
    // An empty or unknown code falls back to the language in use.
    return localeFor(supportedLanguages().contains(code) ? code : m_current).toUpper(text);
}

QString LanguageController::wordsKeptWhole(const QString &text) const
{
    const QChar wordBreak(0x200B);
    if (!text.contains(wordBreak))
        return text;
    QString joined;
    joined.reserve(text.size() * 2);
    // Joined between characters as the reader sees them, never inside one (a base and its marks).
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    bool inWord = false;
    // toNextBoundary returns -1 after the last boundary, which is not above start, so the loop
    // ends. "A", "B", zero-width space, "C" becomes "A", word joiner, "B", zero-width space, "C":
    // no joiner follows the zero-width space.
    for (qsizetype end = characters.toNextBoundary(); end > start; start = end, end = characters.toNextBoundary()) {
        const QStringView character = QStringView(text).mid(start, end - start);
        // A space stays a place to break, as in any other text.
        const bool between = character == QStringView(&wordBreak, 1) || character.front().isSpace();
        if (inWord && !between)
            joined += QChar(0x2060);
        joined += character;
        inWord = !between;
    }
    return joined;
}

void LanguageController::apply()
{
    const QString chosen = language();
    const QString code = chosen.isEmpty() ? desktopLanguage() : chosen;
    qInfo() << "Language:" << code << (chosen.isEmpty() ? "(the desktop's)" : "(chosen)");

    // Removed before loading, so that English or a failed load leaves no earlier catalogue in
    // place.
    QCoreApplication::removeTranslator(&m_translator);
    if (code != QLatin1String("en")) {
        if (m_translator.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)))
            QCoreApplication::installTranslator(&m_translator);
        else
            qWarning() << "No translation for" << code;
    }
    // Set before retranslating, so that texts, and the languages list collated with the default
    // locale, already use the new locale.
    QLocale::setDefault(localeFor(code));
    // Set explicitly so that the pages (through LayoutMirroring) and the tray menu read from the
    // right in Arabic and Persian.
    QGuiApplication::setLayoutDirection(localeFor(code).textDirection());
    matchFontWeightTo(localeFor(code).textDirection());
    // Updated before the signal, so that bindings to current read the new code.
    m_current = code;

    if (m_engine)
        m_engine->retranslate();
    emit languageChanged();
}
