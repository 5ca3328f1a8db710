/*
 * Tracks whether the interface should be light or dark, and emits colorSchemeChanged only when the
 * effective scheme changes. Three sources rank in order: an application request, the portal's
 * color-scheme setting, then the palette's window and text lightness. The constructor follows
 * portal changes and starts an asynchronous read. Portal answers, palette changes caught by the
 * event filter on the application object, and requests all end in refresh, which compares against
 * the last scheme kept in m_current.
 */
#include "core/platform/colorschemewatcher.h"

#include "core/platform/portalsettings.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

namespace {

constexpr QLatin1String appearanceGroup("org.freedesktop.appearance");
constexpr QLatin1String colorSchemeKey("color-scheme");

} // namespace

ColorSchemeWatcher *ColorSchemeWatcher::instance()
{
    // QPointer turns null if the application deletes the watcher, so the next call makes a new
    // one; with no application the watcher has no parent.
    static QPointer<ColorSchemeWatcher> watcher;
    if (!watcher)
        watcher = new ColorSchemeWatcher(QCoreApplication::instance());
    return watcher;
}

ColorSchemeWatcher::ColorSchemeWatcher(QObject *parent)
    : QObject(parent)
{
    if (parent)
        parent->installEventFilter(this);
    readPortal();
    // Taken after readPortal so that later refreshes emit only on a real change.
    m_current = colorScheme();
}

QtCompat::ColorScheme ColorSchemeWatcher::colorScheme() const
{
    // A request outranks the portal and the portal the palette: a portal value of 1 with no
    // request gives Dark whatever the palette.
    if (m_requested != QtCompat::ColorScheme::Unknown)
        return m_requested;
    if (m_portalScheme != QtCompat::ColorScheme::Unknown)
        return m_portalScheme;
    return paletteScheme();
}

void ColorSchemeWatcher::setColorScheme(QtCompat::ColorScheme scheme)
{
    m_requested = scheme;
    refresh();
}

bool ColorSchemeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        refresh();
    return QObject::eventFilter(watched, event);
}

void ColorSchemeWatcher::readPortal()
{
    // Followed whatever the first read gives: a portal that starts late or answers slowly still
    // announces every later change.
    platform::followPortalSettings(this, SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    platform::readPortalSetting(appearanceGroup, colorSchemeKey, this, [this](std::optional<QVariant> value) {
        // A change announced meanwhile is newer than this answer.
        if (m_portalChanged || !value)
            return;
        setPortalValue(*value);
        refresh();
    });
}

void ColorSchemeWatcher::portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group != appearanceGroup || key != colorSchemeKey)
        return;
    m_portalChanged = true;
    setPortalValue(value.variant());
    refresh();
}

// The portal's value: 1 prefers dark, 2 prefers light, 0 states no preference. Read wraps it in one
// variant more than SettingChanged does.
void ColorSchemeWatcher::setPortalValue(const QVariant &value)
{
    switch (platform::unwrappedPortalValue(value).toUInt()) {
    case 1:
        m_portalScheme = QtCompat::ColorScheme::Dark;
        break;
    case 2:
        m_portalScheme = QtCompat::ColorScheme::Light;
        break;
    default:
        m_portalScheme = QtCompat::ColorScheme::Unknown;
    }
}

QtCompat::ColorScheme ColorSchemeWatcher::paletteScheme() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QtCompat::ColorScheme::Unknown;
    const QPalette palette = QGuiApplication::palette();
    // Dark when the window background is darker than its text, e.g. a lightness of 30 against 230.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
        ? QtCompat::ColorScheme::Dark
        : QtCompat::ColorScheme::Light;
}

void ColorSchemeWatcher::refresh()
{
    const QtCompat::ColorScheme scheme = colorScheme();
    // Repeated portal or palette events with the same outcome stay silent.
    if (scheme == m_current)
        return;
    m_current = scheme;
    emit colorSchemeChanged(scheme);
}
