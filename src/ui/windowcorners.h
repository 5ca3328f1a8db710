#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRegion>

class QQuickWindow;

// Cuts the window it lies in to rounded corners. The window's own shape does it on every renderer,
// so the desktop shows through the corners with or without a compositor; where the scene graph runs
// shaders the item also fades the corner pixels along the curve, which touches a few hundred pixels
// a frame instead of masking the whole window. Lies over the content and under the window's border.
class WindowCorners : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit WindowCorners(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // Every pixel of a window of that size that the rounded outline touches.
    static QRegion shape(const QSize &size, qreal radius);

signals:
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followWindow(QQuickWindow *window);
    void updateWindowShape();

    qreal m_radius = 0;
    QPointer<QQuickWindow> m_window;
};
