/*
 * Keeps the desktop portal's enable-animations setting in a single application-wide object. ask()
 * subscribes to change signals once and starts an asynchronous read; both the read's reply and a
 * matching change signal overwrite m_answer and emit answered(). m_asking and m_askAgain fold
 * every ask made while a read is on its way into one further read.
 */
#include "core/platform/desktopanimation.h"

#include "core/platform/portalsettings.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QPointer>
#include <utility>

namespace platform {

namespace {

constexpr QLatin1String interfaceGroup("org.gnome.desktop.interface");
constexpr QLatin1String animationsKey("enable-animations");

std::optional<bool> animationsValue(const QVariant &wrapped)
{
    const QVariant value = unwrappedPortalValue(wrapped);
    // A value of any type but bool gives nullopt, which counts as no answer.
    if (value.userType() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

} // namespace

std::optional<bool> clientAreaAnimation()
{
    DesktopAnimation *reader = DesktopAnimation::instance();
    reader->ask();
    return reader->lastAnswer();
}

DesktopAnimation *DesktopAnimation::instance()
{
    // QPointer becomes null if the object is destroyed, so a later call builds a new one.
    static QPointer<DesktopAnimation> reader;
    if (!reader)
        reader = new DesktopAnimation(QCoreApplication::instance());
    return reader;
}

DesktopAnimation::DesktopAnimation(QObject *parent)
    : QObject(parent)
{
}

void DesktopAnimation::ask()
{
    // The read on its way may have left before what is asked about now: one more follows it.
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    if (!m_following) {
        m_following = true;
        followPortalSettings(this, SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    }
    m_asking = readPortalSetting(interfaceGroup, animationsKey, this, [this](std::optional<QVariant> value) {
        m_asking = false;
        m_answer = value ? animationsValue(*value) : std::nullopt;
        emit answered();
        // The flag is cleared before asking again, so the repeated ask sends a fresh read instead
        // of only setting the flag once more.
        if (std::exchange(m_askAgain, false))
            ask();
    });
}

void DesktopAnimation::portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group != interfaceGroup || key != animationsKey)
        return;
    m_answer = animationsValue(value.variant());
    emit answered();
}

} // namespace platform
