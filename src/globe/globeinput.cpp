#include "globe/globeinput.h"

#include "globe/globeview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QQuickWindow>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// A press becomes a drag once the pointer has moved this far.
constexpr double dragThreshold = 3;
// The zoom from which a click no longer zooms in: 0.99 of the maximum.
constexpr double nearMaximumZoom = 11.88;

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

GlobeInput::GlobeInput(GlobeView &view)
    : m_view(view)
{
}

void GlobeInput::beginPress(const QPointF &point)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = point;
    m_lastDragPoint = point;
    m_samples = { { point, m_view.now() } };
}

void GlobeInput::endPress()
{
    m_pressed = false;
    m_dragging = false;
    m_doubleClick = false;
    m_samples.clear();
}

void GlobeInput::press(QMouseEvent *event)
{
    const QPointF point = event->position();
    if (event->button() == Qt::RightButton) {
        const int i = m_view.placeAt(point);
        if (i >= 0) {
            const GlobePlace &place = m_view.places().at(i);
            emit m_view.menuRequested(place.title, place.address, place.favourite);
        }
    } else {
        beginPress(point);
    }
    event->accept();
}

void GlobeInput::doubleClick(QMouseEvent *event)
{
    press(event);
    if (event->button() == Qt::LeftButton)
        m_doubleClick = true;
}

void GlobeInput::move(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF point = event->position();
    if (!m_dragging) {
        if (distance(point, m_pressPoint) < dragThreshold)
            return;
        m_view.setCursor(Qt::ClosedHandCursor);
    }
    m_dragging = true;
    panBy(point.x() - m_lastDragPoint.x(), point.y() - m_lastDragPoint.y(), true);
    m_lastDragPoint = point;

    // Only the last 0.1 s of the drag decides the fling.
    const double now = m_view.now();
    m_samples.append({ point, now });
    while (m_samples.size() > 1 && now - m_samples.first().time > 0.1)
        m_samples.removeFirst();
}

void GlobeInput::release(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    const QPointF point = event->position();
    m_pressed = false;
    if (m_dragging) {
        const double now = m_view.now();
        // A drag that rested before the release (no sample in its last 50 ms) does not fling.
        const bool recent = !m_samples.isEmpty() && now - m_samples.last().time < 0.05;
        QPointF velocity;
        if (recent) {
            const Sample &oldest = m_samples.first();
            velocity = (point - oldest.point) / std::max(0.016, now - oldest.time);
        }
        m_view.stopMotion();
        if (!m_view.active() || m_view.reduceMotion() || std::hypot(velocity.x(), velocity.y()) <= 60) {
            m_view.startIdleTimer();
        } else {
            const double cap = 400 / m_view.currentZoom();
            const double k = m_view.degreesPerPixel();
            m_view.startFling(std::clamp(velocity.y() * k, -cap, cap), std::clamp(-velocity.x() * k, -cap, cap));
        }
        m_view.updateHover(point, true);
    } else {
        clickAt(point, m_doubleClick ? ClickKind::Double : ClickKind::Single);
    }
    endPress();
}

void GlobeInput::ungrab()
{
    if (m_pressed && m_dragging)
        m_view.startIdleTimer();
    endPress();
}

void GlobeInput::panBy(double dx, double dy, bool keepIdle)
{
    m_view.stopMotion();
    // Dragging down turns the centre north, dragging right turns it west: the globe follows the pointer.
    const double k = m_view.degreesPerPixel();
    const double lat = std::clamp(m_view.currentLatitude() + k * dy, -75.0, 75.0);
    const double lon = m_view.currentLongitude() - k * dx;
    m_view.jumpTo(lat, lon, m_view.currentZoom());
    if (m_view.hoverInside())
        m_view.updateHover(m_view.lastHoverPoint(), true);
    if (!keepIdle)
        m_view.startIdleTimer();
}

void GlobeInput::wheel(QWheelEvent *event)
{
    const QPoint pixels = event->pixelDelta();
    if (!pixels.isNull() && event->phase() != Qt::NoScrollPhase) {
        // A touchpad scroll pans.
        panBy(pixels.x(), pixels.y(), false);
    } else {
        double steps = event->angleDelta().y() / 120.0;
        if (event->inverted())
            steps = -steps;
        if (steps != 0)
            zoomBy(std::pow(1.15, steps), event->position(), false);
    }
    event->accept();
}

bool GlobeInput::nativeGesture(QNativeGestureEvent *event)
{
    switch (event->gestureType()) {
    case Qt::ZoomNativeGesture:
        zoomBy(1 + event->value(), event->position(), false);
        return true;
    case Qt::SmartZoomNativeGesture:
        clickAt(event->position(), ClickKind::Double);
        return true;
    default:
        return false;
    }
}

void GlobeInput::zoomBy(double factor, std::optional<QPointF> anchor, bool animated)
{
    m_view.stopMotion();
    const double z0 = m_view.currentZoom();
    const double z1 = std::clamp(z0 * factor, 1.0, 12.0);
    if (std::abs(z1 - z0) > 1e-6) {
        double lat = m_view.currentLatitude();
        double lon = m_view.currentLongitude();
        const std::optional<SpherePoint> hit = anchor ? m_view.currentView().unproject(*anchor) : std::nullopt;
        if (hit) {
            // Move the centre towards the anchor by the share of the arc that keeps the anchored
            // point under the pointer; an anchor off the disc zooms about the centre.
            const SpherePoint v = slerp(latLonToVector(lat, lon), *hit, 1 - z0 / z1);
            lat = std::clamp(vectorLatitude(v), -75.0, 75.0);
            lon = m_view.unwrapLongitude(vectorLongitude(v));
        }
        if (animated) {
            m_view.animateTo(m_view.zoomValue(), z1, 0.35, false);
            m_view.animateTo(m_view.latitudeValue(), lat, 0.35, false);
            m_view.animateTo(m_view.longitudeValue(), lon, 0.35, false);
        } else {
            m_view.jumpTo(lat, lon, z1);
        }
    }
    m_view.startIdleTimer();
}

void GlobeInput::clickAt(const QPointF &point, ClickKind kind)
{
    const double zoom = m_view.currentZoom();
    if (kind == ClickKind::Single) {
        const int i = m_view.placeAt(point);
        if (i >= 0) {
            emit m_view.placeChosen(m_view.places().at(i).title);
            return;
        }
        if (zoom >= nearMaximumZoom)
            return;
        // A spot too dense to pick from zooms in on it.
        const SphereView view = m_view.currentView();
        const QList<GlobePlace> &places = m_view.places();
        const auto near = std::count_if(places.cbegin(), places.cend(), [&](const GlobePlace &place) {
            const ProjectedPoint p = view.project(place.point);
            return p.depth > 0.05 && distance(QPointF(p.x, p.y), point) < 33;
        });
        if (near >= 2)
            zoomBy(2.5, point, true);
        return;
    }
    if (zoom >= nearMaximumZoom) {
        // Back to the whole globe on the selected place.
        m_view.stopMotion();
        m_view.animateTo(m_view.zoomValue(), 1, 0.6, false);
        m_view.centreOnPlace(m_view.selectedPlaceIndex(), true);
    } else {
        zoomBy(2.5, point, true);
    }
}

std::optional<GlobeInput::KeyAction> GlobeInput::actionForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return KeyAction::West;
    case Qt::Key_Right:
        return KeyAction::East;
    case Qt::Key_Up:
        return KeyAction::North;
    case Qt::Key_Down:
        return KeyAction::South;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return KeyAction::ZoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return KeyAction::ZoomOut;
    case Qt::Key_0:
        return KeyAction::Reset;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Choose;
    default:
        return std::nullopt;
    }
}

bool GlobeInput::keyPress(QKeyEvent *event)
{
    if (!m_view.active() || !m_view.isVisible() || !m_view.hasPlaces())
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Keys typed into a text field are the field's, even though the window sees them first.
    const QQuickWindow *window = m_view.window();
    const QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
    if (focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return false;
    const std::optional<KeyAction> action = actionForKey(event->key());
    return action && keyAction(*action);
}

bool GlobeInput::keyAction(KeyAction action)
{
    switch (action) {
    case KeyAction::West:
    case KeyAction::East:
    case KeyAction::North:
    case KeyAction::South: {
        const double step = 12 / m_view.currentZoom();
        m_view.stopMotion();
        const double lat = m_view.currentLatitude();
        const double lon = m_view.currentLongitude();
        if (action == KeyAction::West)
            m_view.animateTo(m_view.longitudeValue(), lon - step, 0.2, true);
        else if (action == KeyAction::East)
            m_view.animateTo(m_view.longitudeValue(), lon + step, 0.2, true);
        else if (action == KeyAction::North)
            m_view.animateTo(m_view.latitudeValue(), std::min(lat + step, 75.0), 0.2, true);
        else
            m_view.animateTo(m_view.latitudeValue(), std::max(lat - step, -75.0), 0.2, true);
        m_view.startIdleTimer();
        return true;
    }
    case KeyAction::ZoomIn:
        zoomBy(1.6, std::nullopt, true);
        return true;
    case KeyAction::ZoomOut:
        zoomBy(0.625, std::nullopt, true);
        return true;
    case KeyAction::Reset:
        m_view.stopMotion();
        m_view.animateTo(m_view.zoomValue(), 1, 0.5, false);
        m_view.centreOnPlace(m_view.selectedPlaceIndex(), true);
        return true;
    case KeyAction::Choose: {
        const int i = m_view.placeIndexOf(m_view.hoveredAddress());
        if (i < 0)
            return false;
        emit m_view.placeChosen(m_view.places().at(i).title);
        return true;
    }
    }
    return false;
}
