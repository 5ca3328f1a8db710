#pragma once

#include "globe/globedata.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

// What one paint of the globe reads of its view, taken at one moment: the places, the selection,
// the hover and the tour's markers. The lists are shared, not copied, until the view changes them.
struct GlobeFrame
{
    QList<GlobePlace> places;
    int selected = -1;
    double now = 0; // seconds on the view's clock
    double zoom = 1;
    QSizeF size; // the item's, in logical pixels
    double areaHeight = 0;
    double devicePixelRatio = 1;

    QString hoveredAddress;
    QString previousHoveredAddress;
    double hoverChangeTime = -1;

    bool touring = false;
    double tourFade = 1;
    QHash<QString, double> pinnedPlaces;
    bool selectedMarkerHidden = false;
    double selectedMarkerAppearTime = -1;
};
