#pragma once

#include "globe/globeview.h"

// What tests and benchmarks read and drive of a globe view beyond its face to the page: the parts
// it is made of, what runs, its places and hit test, and painting without a window. Nothing of
// the client uses it.
class GlobeViewProbe
{
public:
    explicit GlobeViewProbe(GlobeView &view)
        : m_view(view)
    {
    }

    // The parts the view is made of.
    const GlobeCamera &camera() const { return m_view.m_camera; }
    const GlobeTour &tour() const { return m_view.m_tour; }
    const GlobeInput &input() const { return m_view.m_input; }
    const GlobePainter &globePainter() const { return m_view.m_painter; }

    // Where the view looks, and what runs.
    double currentLatitude() const { return m_view.m_camera.currentLatitude(); }
    double currentLongitude() const { return m_view.m_camera.currentLongitude(); }
    double currentZoom() const { return m_view.m_camera.currentZoom(); }
    double degreesPerPixel() const { return m_view.m_camera.degreesPerPixel(m_view.m_radius); }
    SphereView currentView() const { return m_view.currentView(); }
    void jumpTo(double latitude, double longitude, double zoom) { m_view.m_camera.jumpTo(latitude, longitude, zoom); }
    bool inertia() const { return m_view.m_camera.flinging(); }
    bool frameTimerActive() const { return m_view.m_frameTimer.isActive(); }
    bool idleTimerActive() const { return m_view.m_idleTimer.isActive(); }

    // The places, and what is under the pointer.
    const QList<GlobePlace> &places() const { return m_view.m_places; }
    int selectedPlaceIndex() const { return m_view.selectedPlaceIndex(); }
    int placeIndexOf(const QString &address) const { return m_view.placeIndexOf(address); }
    int placeAt(const QPointF &point) const { return m_view.placeAt(point); }
    void updateHover(const QPointF &point, bool inside) { m_view.updateHover(point, inside); }
    QString hoveredAddress() const { return m_view.m_hoveredAddress; }

    // One frame painted in the item's coordinates, and the part of the item it may draw on.
    void paint(QPainter *painter) { m_view.paint(painter); }
    QRect paintedArea() const { return m_view.paintedArea(); }

private:
    GlobeView &m_view;
};

// probe(view).currentZoom(): the view seen from inside, for one read or step.
inline GlobeViewProbe probe(GlobeView &view)
{
    return GlobeViewProbe(view);
}

inline GlobeViewProbe probe(GlobeView *view)
{
    return GlobeViewProbe(*view);
}
