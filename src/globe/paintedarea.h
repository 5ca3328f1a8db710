#pragma once

#include <QQuickPaintedItem>
#include <QRect>
#include <functional>

// A painted child that covers only the part of its parent that the parent draws on. Both renderers
// keep about two pictures of a painted item's whole size, so an item the size of the page that
// draws on a quarter of it would hold four times what it shows. The parent paints in its own
// coordinates, on the scene graph's render thread while the GUI thread waits.
class PaintedArea : public QQuickPaintedItem
{
public:
    using PaintFunction = std::function<void(QPainter *)>;

    PaintedArea(QQuickItem *parent, PaintFunction paint);

    // In the parent's coordinates; a new area is painted whole, an empty one holds no picture.
    QRect area() const { return m_area; }
    void setArea(const QRect &area);

    void paint(QPainter *painter) override;

private:
    PaintFunction m_paint;
    QRect m_area;
};
