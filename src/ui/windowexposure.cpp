/*
 * Keeps exposed in step with the window the attachee lies in. An item's window is followed through
 * windowChanged, a window attachee is followed as itself, and any other attachee leaves exposed
 * false. An event filter on the followed window rereads isExposed on expose, show, hide and
 * platform-surface events. exposedChanged is emitted only when the value flips.
 */
#include "ui/windowexposure.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

WindowExposure::WindowExposure(QObject *attachee)
    : QObject(attachee)
{
    if (auto *item = qobject_cast<QQuickItem *>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this, &WindowExposure::followWindow);
        followWindow(item->window());
    } else {
        followWindow(qobject_cast<QWindow *>(attachee));
    }
}

WindowExposure *WindowExposure::qmlAttachedProperties(QObject *attachee)
{
    return new WindowExposure(attachee);
}

bool WindowExposure::eventFilter(QObject *watched, QEvent *event)
{
    // The window's exposure is already up to date when its expose event arrives.
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::PlatformSurface:
            updateExposed();
            break;
        default:
            break;
        }
    }
    // Returning false lets the window still receive every event it watches.
    return false;
}

void WindowExposure::followWindow(QWindow *window)
{
    if (m_window == window)
        return;
    // The filter is moved from the old window to the new one, so only one window is ever watched.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    updateExposed();
}

void WindowExposure::updateExposed()
{
    const bool exposed = m_window && m_window->isExposed();
    if (m_exposed == exposed)
        return;
    m_exposed = exposed;
    emit exposedChanged();
}
