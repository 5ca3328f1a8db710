#pragma once

#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// One usage event with the envelope the events endpoint expects. The class also holds the
// catalogue: every event the client sends with the properties it may carry, and every user
// property. Producers call Analytics::track with these names; the catalogue catches a misspelt
// name before it reaches the endpoint.
class AnalyticsEvent
{
public:
    explicit AnalyticsEvent(const QString &name, const QVariantMap &properties = {});

    void setUserProperties(const QVariantMap &userProperties) { m_userProperties = userProperties; }
    void setDeviceId(const QString &deviceId) { m_deviceId = deviceId; }
    void setUserId(const QString &userId) { m_userId = userId; }
    void setTime(qint64 msecsSinceEpoch) { m_time = msecsSinceEpoch; }

    QJsonObject toJson() const;

    // The locale's BCP 47 name, "en" for the C locale and an unspecified language.
    static QString languageTag(const QLocale &locale);

    static bool isKnownEvent(const QString &name);
    // The properties of `properties` that the catalogue does not list for the event.
    static QStringList unknownProperties(const QString &name, const QVariantMap &properties);
    static QStringList unknownUserProperties(const QVariantMap &userProperties);

private:
    QString m_name;
    QVariantMap m_properties;
    QVariantMap m_userProperties;
    QString m_deviceId;
    QString m_userId;
    qint64 m_time = 0;
    QString m_insertId;
};
