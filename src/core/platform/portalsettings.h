#pragma once

#include <QVariant>
#include <functional>
#include <optional>

class QObject;

// The desktop portal's settings (org.freedesktop.portal.Settings) on the session bus, read without
// ever waiting on them: a portal that the read activates, as for the first program of a session,
// can take a second or more to answer.
namespace platform {

// Sends a Read of one setting; answered gets its value (the Read's extra variant taken off), or
// nothing when the portal gives none. False, with nothing sent, without a session bus.
bool readPortalSetting(
    const QString &group, const QString &key, QObject *context, std::function<void(std::optional<QVariant>)> answered);

// Calls slot, of the signature (QString group, QString key, QDBusVariant value), on receiver for
// each setting the portal announces as changed.
void followPortalSettings(QObject *receiver, const char *slot);

// The value inside however many variants wrap it.
QVariant unwrappedPortalValue(QVariant value);

} // namespace platform
