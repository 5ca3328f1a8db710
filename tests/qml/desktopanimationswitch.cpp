#include "desktopanimationswitch.h"

#include <QGuiApplication>

bool DesktopAnimationSwitch::start(bool animations)
{
    if (!m_bus.start()) {
        m_error = m_bus.error();
        return false;
    }
    return setAnimations(animations);
}

bool DesktopAnimationSwitch::setAnimations(bool on)
{
    m_portal.reset();
    m_portal = std::make_unique<StandInProcess>(QStringLiteral(MARLUNE_SETTINGS_PORTAL),
        QStringList { QStringLiteral("0"), on ? QStringLiteral("true") : QStringLiteral("false") });
    if (!m_portal->start()) {
        m_error = m_portal->output();
        return false;
    }
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    return true;
}
