#pragma once

#include "globe/globedata.h"
#include "globe/spheremaths.h"

#include <QList>
#include <QPointF>
#include <QString>

// What the view publishes over the globe for the page: the home point that the tunnel cord ends at
// and the hover label with its place's title and flag. Each update says whether its values changed,
// so that the view signals only real changes.
class GlobeOverlay
{
public:
    // The home: the selected place where it faces the viewer, else the rim point in its direction.
    bool updateHome(const SphereView &view, const QList<GlobePlace> &places, int selected);
    // The label of the hovered place (none when `hovered` is -1) in an item `width` wide: shown while
    // the place shows its dot, above the place, or below it near the top edge.
    bool updateLabel(const SphereView &view, const QList<GlobePlace> &places, int hovered, double width);

    bool hasHome() const { return m_hasHome; }
    QPointF homePoint() const { return m_homePoint; }
    bool homeOnFront() const { return m_homeOnFront; }
    bool labelShown() const { return m_labelShown; }
    QString title() const { return m_title; }
    QString flag() const { return m_flag; }
    QPointF labelPoint() const { return m_labelPoint; }

private:
    bool m_hasHome = false;
    QPointF m_homePoint;
    bool m_homeOnFront = false;
    bool m_labelShown = false;
    QString m_title;
    QString m_flag;
    QPointF m_labelPoint;
};
