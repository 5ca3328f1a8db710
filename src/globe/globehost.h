#pragma once

#include "globe/globedata.h"
#include "globe/spheremaths.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <Qt>

// What the globe's input and tour may ask of the view they act on: its places, selection and
// hover, whether it is shown, and the few things they start there. The camera they drive is
// handed to them beside it.
class GlobeHost
{
public:
    virtual const QList<GlobePlace> &places() const = 0;
    virtual int selectedPlaceIndex() const = 0;
    virtual int placeIndexOf(const QString &address) const = 0;
    virtual int placeAt(const QPointF &point) const = 0;
    virtual QString hoveredAddress() const = 0;
    virtual SphereView currentView() const = 0;
    virtual double radius() const = 0;
    virtual bool active() const = 0;
    virtual bool reduceMotion() const = 0;
    // Active, visible and in a window that is shown.
    virtual bool isShown() const = 0;
    // Shown with places, and no text field holds the focus.
    virtual bool takesKeys() const = 0;

    // Stops every motion and ends a tour: the user takes the globe over.
    virtual void stopMotion() = 0;
    virtual void startFrameTimer() = 0;
    // Arms the recentring on the selected place, unless the view is held still or unseen.
    virtual void startIdleTimer() = 0;
    virtual void centreOnPlace(int index, bool animate) = 0;
    virtual void updateHover(const QPointF &point, bool inside) = 0;
    // The globe moved under a pointer that rests on it.
    virtual void refreshHover() = 0;
    virtual void showPointer(Qt::CursorShape shape) = 0;
    virtual void choosePlace(int index) = 0;
    virtual void requestMenu(int index) = 0;
    virtual void announceTouring() = 0;
    // Repaints and republishes the home point and the hover label.
    virtual void refresh() = 0;

protected:
    ~GlobeHost() = default;
};
