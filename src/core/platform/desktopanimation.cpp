#include "core/platform/desktopanimation.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <utility>

namespace platform {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

// A portal that the read activates (the first program of a session) may take a second or more.
constexpr int portalTimeoutMs = 10000;

// Settings.Read wraps the value in one variant more than the setting itself holds.
std::optional<bool> animationsValue(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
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
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The read on its way may have left before what is asked about now: one more follows it.
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    if (!m_following) {
        m_following = true;
        qRegisterMetaType<QDBusVariant>();
        bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
            SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    }
    QDBusMessage read
        = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Read"));
    read << interfaceGroup << animationsKey;
    m_asking = true;
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(read, portalTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        m_asking = false;
        const QDBusMessage reply = call->reply();
        m_answer = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            ? animationsValue(reply.arguments().constFirst())
            : std::nullopt;
        emit answered();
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
