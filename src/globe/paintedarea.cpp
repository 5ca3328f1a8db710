/*
 * Keeps a painted child placed over a rectangle of its parent, and paints the parent's drawing
 * shifted into it.
 */
#include "globe/paintedarea.h"

#include <QPainter>

PaintedArea::PaintedArea(QQuickItem *parent, PaintFunction paint)
    : QQuickPaintedItem(parent)
    , m_paint(std::move(paint))
{
    setAntialiasing(true);
    setSize(QSizeF(0, 0));
}

void PaintedArea::setArea(const QRect &area)
{
    // Every empty rectangle becomes the null one, so repeated empty areas compare equal and cause
    // no repaint.
    const QRect normal = area.isEmpty() ? QRect() : area;
    if (normal == m_area)
        return;
    m_area = normal;
    setPosition(m_area.topLeft());
    setSize(m_area.size());
    update();
}

void PaintedArea::paint(QPainter *painter)
{
    // A parent point (50, 40) in an area at (30, 20) lands at (20, 20).
    painter->translate(-m_area.topLeft());
    m_paint(painter);
}
