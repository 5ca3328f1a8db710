#pragma once

#include "core/qtcompat.h"

#include <QObject>

class QDBusVariant;

// The desktop's light or dark preference, with an application override: what QStyleHints offers
// from Qt 6.5 on. The preference comes from the XDG desktop portal when the session has one, else
// from the application palette. The portal is read without waiting: until it answers, the palette
// speaks for the desktop.
class ColorSchemeWatcher : public QObject
{
    Q_OBJECT

public:
    // The one watcher of the application, made on first use and owned by the application object.
    static ColorSchemeWatcher *instance();

    // The requested scheme when one is set, else the desktop's.
    QtCompat::ColorScheme colorScheme() const;

    // Unknown drops the request and follows the desktop again.
    void setColorScheme(QtCompat::ColorScheme scheme);

signals:
    void colorSchemeChanged(QtCompat::ColorScheme scheme);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    explicit ColorSchemeWatcher(QObject *parent);

    void readPortal();
    void setPortalValue(const QVariant &value);
    QtCompat::ColorScheme paletteScheme() const;
    void refresh();

    QtCompat::ColorScheme m_portalScheme = QtCompat::ColorScheme::Unknown;
    QtCompat::ColorScheme m_requested = QtCompat::ColorScheme::Unknown;
    QtCompat::ColorScheme m_current = QtCompat::ColorScheme::Unknown;
    bool m_portalChanged = false;
};
