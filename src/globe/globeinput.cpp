#include "globe/globeinput.h"

#include "globe/globecamera.h"
#include "globe/globehost.h"
#include "globe/globemarkers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// A press becomes a drag once the pointer has moved this far.
constexpr double dragThreshold = 3;
// The zoom from which a click no longer zooms in: 0.99 of the maximum.
constexpr double nearMaximumZoom = 11.88;
constexpr double minZoom = 1;
constexpr double maxZoom = 12;
// A click or double-click zooms in by 2.5 about its point, over 0.35 s like every animated zoom.
constexpr double clickZoom = 2.5;
constexpr double zoomSeconds = 0.35;
// Places within this many pixels of a click on open globe make a spot too dense to pick from; those
// too near the rim to be hit are not counted.
constexpr double denseSpotRadius = 33;
// A wheel notch zooms by 1.15; an arrow key turns 12 degrees at zoom 1 (fewer the closer the
// view) in 0.2 s; + and - zoom by 1.6 and its inverse.
constexpr double wheelNotchZoom = 1.15;
constexpr double keyStepDegrees = 12;
constexpr double keyStepSeconds = 0.2;
constexpr double keyZoomIn = 1.6;
constexpr double keyZoomOut = 0.625;
constexpr double resetSeconds = 0.5;
constexpr double resetFromFullZoomSeconds = 0.6;
// A release faster than 60 px/s flings, at most 400 degrees per second at zoom 1.
constexpr double slowestFling = 60;
constexpr double maxFlingSpeed = 400;

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// When the event happened, in seconds: a fling's speed is the pointer's, not that of the delivery,
// which a busy machine can bunch up or hold back.
double secondsOf(const QMouseEvent *event)
{
    return double(event->timestamp()) / 1000;
}

} // namespace

GlobeInput::GlobeInput(GlobeHost &host, GlobeCamera &camera)
    : m_host(host)
    , m_camera(camera)
{
}

void GlobeInput::beginPress(const QPointF &point, double time)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = point;
    m_lastDragPoint = point;
    m_samples = { { point, time } };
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
        const int i = m_host.placeAt(point);
        if (i >= 0)
            m_host.requestMenu(i);
    } else {
        beginPress(point, secondsOf(event));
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
        m_host.showPointer(Qt::ClosedHandCursor);
    }
    m_dragging = true;
    panBy(point.x() - m_lastDragPoint.x(), point.y() - m_lastDragPoint.y(), true);
    m_lastDragPoint = point;

    // Only the last 0.1 s of the drag decides the fling.
    const double now = secondsOf(event);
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
        const double now = secondsOf(event);
        // A drag that rested before the release (no sample in its last 50 ms) does not fling.
        const bool recent = !m_samples.isEmpty() && now - m_samples.last().time < 0.05;
        QPointF velocity;
        if (recent) {
            const Sample &oldest = m_samples.first();
            velocity = (point - oldest.point) / std::max(0.016, now - oldest.time);
        }
        m_host.stopMotion();
        if (!m_host.active() || m_host.reduceMotion() || std::hypot(velocity.x(), velocity.y()) <= slowestFling) {
            m_host.startIdleTimer();
        } else {
            const double cap = maxFlingSpeed / m_camera.currentZoom();
            const double k = m_camera.degreesPerPixel(m_host.radius());
            m_camera.fling(std::clamp(velocity.y() * k, -cap, cap), std::clamp(-velocity.x() * k, -cap, cap));
        }
        m_host.updateHover(point, true);
    } else {
        clickAt(point, m_doubleClick ? ClickKind::Double : ClickKind::Single);
    }
    endPress();
}

void GlobeInput::ungrab()
{
    if (m_pressed && m_dragging)
        m_host.startIdleTimer();
    endPress();
}

void GlobeInput::panBy(double dx, double dy, bool keepIdle)
{
    m_host.stopMotion();
    // Dragging down turns the centre north, dragging right turns it west: the globe follows the pointer.
    const double k = m_camera.degreesPerPixel(m_host.radius());
    const double lat = GlobeCamera::clampLatitude(m_camera.currentLatitude() + k * dy);
    const double lon = m_camera.currentLongitude() - k * dx;
    m_camera.jumpTo(lat, lon, m_camera.currentZoom());
    m_host.refreshHover();
    if (!keepIdle)
        m_host.startIdleTimer();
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
            zoomBy(std::pow(wheelNotchZoom, steps), event->position(), false);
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
    m_host.stopMotion();
    const double z0 = m_camera.currentZoom();
    const double z1 = std::clamp(z0 * factor, minZoom, maxZoom);
    if (std::abs(z1 - z0) > 1e-6) {
        double lat = m_camera.currentLatitude();
        double lon = m_camera.currentLongitude();
        const std::optional<SpherePoint> hit = anchor ? m_host.currentView().unproject(*anchor) : std::nullopt;
        if (hit) {
            // Move the centre towards the anchor by the share of the arc that keeps the anchored
            // point under the pointer; an anchor off the disc zooms about the centre.
            const SpherePoint v = slerp(latLonToVector(lat, lon), *hit, 1 - z0 / z1);
            lat = GlobeCamera::clampLatitude(vectorLatitude(v));
            lon = m_camera.unwrapLongitude(vectorLongitude(v));
        }
        if (animated) {
            m_camera.animateZoom(z1, zoomSeconds, false);
            m_camera.animateLatitude(lat, zoomSeconds, false);
            m_camera.animateLongitude(lon, zoomSeconds, false);
        } else {
            m_camera.jumpTo(lat, lon, z1);
        }
    }
    m_host.startIdleTimer();
}

void GlobeInput::clickAt(const QPointF &point, ClickKind kind)
{
    const double zoom = m_camera.currentZoom();
    if (kind == ClickKind::Single) {
        const int i = m_host.placeAt(point);
        if (i >= 0) {
            m_host.choosePlace(i);
            return;
        }
        if (zoom >= nearMaximumZoom)
            return;
        // A spot too dense to pick from zooms in on it.
        const SphereView view = m_host.currentView();
        const QList<GlobePlace> &places = m_host.places();
        const auto near = std::count_if(places.cbegin(), places.cend(), [&](const GlobePlace &place) {
            const ProjectedPoint p = view.project(place.point);
            return p.depth > GlobeMarkers::hitRimDepth && distance(QPointF(p.x, p.y), point) < denseSpotRadius;
        });
        if (near >= 2)
            zoomBy(clickZoom, point, true);
        return;
    }
    if (zoom >= nearMaximumZoom) {
        // Back to the whole globe on the selected place.
        m_host.stopMotion();
        m_camera.animateZoom(minZoom, resetFromFullZoomSeconds, false);
        m_host.centreOnPlace(m_host.selectedPlaceIndex(), true);
    } else {
        zoomBy(clickZoom, point, true);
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
    if (!m_host.takesKeys())
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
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
        const double step = keyStepDegrees / m_camera.currentZoom();
        m_host.stopMotion();
        const double lat = m_camera.currentLatitude();
        const double lon = m_camera.currentLongitude();
        if (action == KeyAction::West)
            m_camera.animateLongitude(lon - step, keyStepSeconds, true);
        else if (action == KeyAction::East)
            m_camera.animateLongitude(lon + step, keyStepSeconds, true);
        else if (action == KeyAction::North)
            m_camera.animateLatitude(std::min(lat + step, GlobeCamera::maxLatitude), keyStepSeconds, true);
        else
            m_camera.animateLatitude(std::max(lat - step, -GlobeCamera::maxLatitude), keyStepSeconds, true);
        m_host.startIdleTimer();
        return true;
    }
    case KeyAction::ZoomIn:
        zoomBy(keyZoomIn, std::nullopt, true);
        return true;
    case KeyAction::ZoomOut:
        zoomBy(keyZoomOut, std::nullopt, true);
        return true;
    case KeyAction::Reset:
        m_host.stopMotion();
        m_camera.animateZoom(minZoom, resetSeconds, false);
        m_host.centreOnPlace(m_host.selectedPlaceIndex(), true);
        return true;
    case KeyAction::Choose: {
        const int i = m_host.placeIndexOf(m_host.hoveredAddress());
        if (i < 0)
            return false;
        m_host.choosePlace(i);
        return true;
    }
    }
    return false;
}
