#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QWindow;

// Whether the window an item lies in shows anything: attached in QML as WindowExposure.exposed.
// A desktop unmaps a window it puts on another virtual desktop without hiding or minimising it, so
// its visibility stays "windowed" while nothing of it can be seen; its exposure tells.
class WindowExposure : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool exposed READ exposed NOTIFY exposedChanged)
    QML_ATTACHED(WindowExposure)

public:
    explicit WindowExposure(QObject *attachee);

    static WindowExposure *qmlAttachedProperties(QObject *attachee);

    bool exposed() const { return m_exposed; }

signals:
    void exposedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followWindow(QWindow *window);
    void updateExposed();

    QPointer<QWindow> m_window;
    bool m_exposed = false;
};
