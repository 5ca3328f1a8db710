/*
 * Builds the JSON envelope of one usage event and holds the catalogues of known events, the
 * properties each may carry, and the user properties. Each event gets a random insert id when
 * constructed. toJson adds properties, user properties and user id only when set, and always adds
 * device, time, platform, OS, version, language, channel and form factor. The catalogue checks
 * only report unknown keys; they reject nothing.
 */
#include "core/analyticsevent.h"

#include "core/clientidentity.h"

#include <QHash>
#include <QJsonValue>
#include <QSysInfo>
#include <QUuid>

namespace {

// Every event the client sends and the properties each may carry.
const QHash<QString, QStringList> &eventCatalogue()
{
    // Built once on first use; Analytics::track looks names up here before queueing.
    static const QHash<QString, QStringList> catalogue {
        { QStringLiteral("app_opened"), { QStringLiteral("first_open") } },
        { QStringLiteral("update_installed"), { QStringLiteral("from_version"), QStringLiteral("to_version") } },
        { QStringLiteral("login_succeeded"), { QStringLiteral("method") } },
        { QStringLiteral("login_failed"), { QStringLiteral("reason") } },
        { QStringLiteral("connect_button_pressed"), { QStringLiteral("source") } },
        { QStringLiteral("connection_success"),
            { QStringLiteral("protocol"), QStringLiteral("stealth"), QStringLiteral("server"),
                QStringLiteral("duration_ms") } },
        { QStringLiteral("connection_fail"),
            { QStringLiteral("protocol"), QStringLiteral("stealth"), QStringLiteral("server"), QStringLiteral("reason"),
                QStringLiteral("duration_ms"), QStringLiteral("error_message") } },
        { QStringLiteral("disconnected"),
            { QStringLiteral("reason"), QStringLiteral("session_seconds"), QStringLiteral("reconnects") } },
        { QStringLiteral("server_changed"), { QStringLiteral("server"), QStringLiteral("favorite") } },
        { QStringLiteral("feature_toggled"), { QStringLiteral("feature"), QStringLiteral("on") } },
        { QStringLiteral("protocol_changed"), { QStringLiteral("protocol"), QStringLiteral("stealth") } },
        { QStringLiteral("menu_item_pressed"), { QStringLiteral("item"), QStringLiteral("from") } },
        { QStringLiteral("sign_out_pressed"), {} },
        { QStringLiteral("update_prompt_shown"), { QStringLiteral("from_version"), QStringLiteral("to_version") } },
        { QStringLiteral("intro_story_viewed"), { QStringLiteral("story"), QStringLiteral("index") } },
    };
    return catalogue;
}

const QStringList &userPropertyCatalogue()
{
    // Must list every key that Analytics::updateUserProperties and themeProperties produce, or
    // each of them is logged as unknown.
    static const QStringList keys {
        QStringLiteral("logged_in"),
        QStringLiteral("protocol"),
        QStringLiteral("stealth"),
        QStringLiteral("always_on"),
        QStringLiteral("theme"),
        QStringLiteral("theme_shown"),
        QStringLiteral("favorites_count"),
        QStringLiteral("app_version"),
    };
    return keys;
}

// Keys come out in the map's own order, which QVariantMap keeps sorted; an empty map gives an
// empty list.
QStringList keysMissingFrom(const QVariantMap &map, const QStringList &known)
{
    QStringList unknown;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!known.contains(it.key()))
            unknown << it.key();
    }
    return unknown;
}

} // namespace

AnalyticsEvent::AnalyticsEvent(const QString &name, const QVariantMap &properties)
    : m_name(name)
    , m_properties(properties)
    , m_insertId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

QJsonObject AnalyticsEvent::toJson() const
{
    QJsonObject event;
    event.insert(QStringLiteral("event"), m_name);
    // Empty properties and user properties are left out entirely.
    if (!m_properties.isEmpty())
        event.insert(QStringLiteral("properties"), QJsonObject::fromVariantMap(m_properties));
    if (!m_userProperties.isEmpty())
        event.insert(QStringLiteral("user_properties"), QJsonObject::fromVariantMap(m_userProperties));
    // The device id is always written, even when empty, while user_id is left out when empty.
    event.insert(QStringLiteral("device_id"), m_deviceId);
    if (!m_userId.isEmpty())
        event.insert(QStringLiteral("user_id"), m_userId);
    event.insert(QStringLiteral("time"), QJsonValue(m_time));
    event.insert(QStringLiteral("insert_id"), m_insertId);
    // Platform, OS, version, language and channel are read at serialisation; Analytics stores the
    // JSON, so a queued event keeps the values it had when it was queued.
    event.insert(QStringLiteral("platform"), platformName());
    event.insert(QStringLiteral("os_name"), QSysInfo::productType());
    event.insert(QStringLiteral("os_version"), QSysInfo::productVersion());
    event.insert(QStringLiteral("app_version"), buildVersion());
    event.insert(QStringLiteral("language"), languageTag(QLocale::system()));
    event.insert(QStringLiteral("channel"), distributionChannel());
    event.insert(QStringLiteral("form_factor"), QStringLiteral("desktop"));
    return event;
}

QString AnalyticsEvent::languageTag(const QLocale &locale)
{
    // The C locale would otherwise give "C" as its name, and an unspecified language gives no
    // usable tag.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return locale.bcp47Name();
}

bool AnalyticsEvent::isKnownEvent(const QString &name)
{
    return eventCatalogue().contains(name);
}

QStringList AnalyticsEvent::unknownProperties(const QString &name, const QVariantMap &properties)
{
    // For a name not in the catalogue, value() gives an empty list and every property counts as
    // unknown.
    return keysMissingFrom(properties, eventCatalogue().value(name));
}

QStringList AnalyticsEvent::unknownUserProperties(const QVariantMap &userProperties)
{
    return keysMissingFrom(userProperties, userPropertyCatalogue());
}
