#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantList>

class ApplicationSettingsModel;
class QQmlEngine;

// The interface language: the user's choice stored under "language", or the first supported
// language of the desktop; installs its catalogue and locale and retranslates the QML at once.
class LanguageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString current READ current NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    LanguageController(const QSharedPointer<ApplicationSettingsModel> &settings, QQmlEngine *engine);
    ~LanguageController() override;

    // The stored choice when it is a supported code, else "" (follow the desktop).
    QString language() const;
    QString current() const { return m_current; }
    // One {"code", "name"} map per language, in the collation order of the language in use.
    QVariantList languages() const;

    Q_INVOKABLE QString nativeName(const QString &code) const;
    Q_INVOKABLE void setLanguage(const QString &code);
    // The text in capitals as the language writes them (Turkish "i" becomes "İ"). The language is
    // passed in, usually AppLanguage.current, so that a binding follows a change of language.
    Q_INVOKABLE QString upperCase(const QString &text, const QString &code) const;
    // A text whose catalogue sets its words apart with zero-width spaces, as Japanese writes a title
    // without spaces: its lines then break only there and at its spaces, never inside a word (a word
    // joiner between each two of a word's characters). A text without one comes back as it is.
    Q_INVOKABLE QString wordsKeptWhole(const QString &text) const;

    static QStringList supportedLanguages();
    static QString desktopLanguage();

signals:
    void languageChanged();

private:
    void apply();

    QSharedPointer<ApplicationSettingsModel> m_settings;
    QQmlEngine *m_engine = nullptr;
    QTranslator m_translator;
    QString m_current = QStringLiteral("en");
};
