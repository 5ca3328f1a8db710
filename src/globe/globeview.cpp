#include "globe/globeview.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace {

// The frame timer's interval: about 60 frames a second while something moves.
constexpr int frameMilliseconds = 16;
// After input or a fling the view recentres on the selected place once it has been left alone this long.
constexpr int idleMilliseconds = 2000;
// The hover grow and shrink take 0.12 s; frames run a little longer to draw their end.
constexpr double hoverFrameSeconds = 0.15;
// The globe takes the pointer within 4 px of its disc.
constexpr double discSlack = 4;

} // namespace

GlobeView::GlobeView(QQuickItem *parent)
    : QQuickItem(parent)
    , m_picture(new PaintedArea(this, [this](QPainter *painter) { paint(painter); }))
{
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(frameMilliseconds);
    connect(&m_frameTimer, &QTimer::timeout, this, &GlobeView::onFrame);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleMilliseconds);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { centreOnPlace(selectedPlaceIndex(), true); });
    connect(&m_camera, &GlobeCamera::motionStarted, this, &GlobeView::startFrameTimer);
    connect(&m_camera, &GlobeCamera::moved, this, &GlobeView::refresh);
    connect(this, &QQuickItem::widthChanged, this, &GlobeView::repaint);
    connect(this, &QQuickItem::heightChanged, this, &GlobeView::repaint);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // An item made with a parent in a window changed scenes before this object was complete.
    attachWindow(window());
    repaint();
    updateOverlay();
}

GlobeView::~GlobeView()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void GlobeView::setServers(QAbstractItemModel *servers)
{
    if (m_servers == servers)
        return;
    if (m_servers)
        disconnect(m_servers, nullptr, this, nullptr);
    m_servers = servers;
    if (m_servers) {
        connect(m_servers, &QAbstractItemModel::modelReset, this, &GlobeView::readServers);
        connect(m_servers, &QAbstractItemModel::dataChanged, this, &GlobeView::readServerRows);
        connect(m_servers, &QAbstractItemModel::rowsInserted, this, &GlobeView::readServers);
        connect(m_servers, &QAbstractItemModel::rowsRemoved, this, &GlobeView::readServers);
        connect(m_servers, &QAbstractItemModel::layoutChanged, this, &GlobeView::readServers);
    }
    emit serversChanged();
    readServers();
}

void GlobeView::setSelectedAddress(const QString &address)
{
    if (m_selectedAddress == address)
        return;
    m_selectedAddress = address;
    emit selectedAddressChanged();
    m_idleTimer.stop();
    if (!m_initialViewSet) {
        placeServers();
        return;
    }
    // A tour in progress brings the view home by itself.
    if (!m_tour.busy())
        centreOnPlace(selectedPlaceIndex(), true);
    m_tour.schedule();
    refresh();
}

void GlobeView::setCentre(const QPointF &centre)
{
    if (m_centre == centre)
        return;
    m_centre = centre;
    emit layoutChanged();
    refresh();
}

void GlobeView::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit layoutChanged();
    refresh();
}

void GlobeView::setAreaHeight(double height)
{
    if (qFuzzyCompare(m_areaHeight, height))
        return;
    m_areaHeight = height;
    emit layoutChanged();
    refresh();
}

void GlobeView::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    applyPalette();
    emit darkChanged();
    refresh();
}

void GlobeView::setColors(const QVariantMap &colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    applyPalette();
    emit colorsChanged();
    refresh();
}

void GlobeView::applyPalette()
{
    m_painter.setPalette(GlobePalette::resolve(m_colors, m_dark));
}

void GlobeView::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    m_camera.setInstant(!m_active || m_reduceMotion);
    if (!active) {
        m_idleTimer.stop();
        // Every running animation ends at once at its target.
        m_camera.settle();
        m_tour.settle();
        m_frameTimer.stop();
        // A tour under way goes on in instant moves and comes home; one not yet begun waits to be seen.
        m_tour.disarm();
        updateHover(QPointF(), false);
    }
    emit activeChanged();
    refresh();
    if (active)
        m_tour.schedule();
}

void GlobeView::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    m_camera.setInstant(!m_active || m_reduceMotion);
    // Still means still: no recentring later and no new tour, but what already runs finishes, a
    // tour under way too, in instant moves.
    if (reduce) {
        m_idleTimer.stop();
        m_tour.disarm(true);
    }
    emit reduceMotionChanged();
}

double GlobeView::selectedFlagSize() const
{
    return GlobeMarkers::selectedSize;
}

void GlobeView::playFavouritesTour(double delay)
{
    m_tour.request(delay);
}

int GlobeView::selectedPlaceIndex() const
{
    if (m_selectedAddress.isEmpty())
        return -1;
    const int direct = placeIndexOf(m_selectedAddress);
    if (direct >= 0)
        return direct;
    for (int i = 0; i < m_places.size(); ++i) {
        if (m_places.at(i).memberAddresses.contains(m_selectedAddress))
            return i;
    }
    return -1;
}

int GlobeView::placeIndexOf(const QString &address) const
{
    // Nothing hovered or selected is the empty address; a server without one is never found by it.
    if (address.isEmpty())
        return -1;
    for (int i = 0; i < m_places.size(); ++i) {
        if (m_places.at(i).address == address)
            return i;
    }
    return -1;
}

SphereView GlobeView::currentView() const
{
    return m_camera.viewAt(m_camera.now(), m_radius, m_centre);
}

void GlobeView::centreOnPlace(int index, bool animate)
{
    m_camera.endFling();
    if (index >= 0 && index < m_places.size())
        m_camera.centreOn(m_places.at(index).point, animate);
}

void GlobeView::stopMotion()
{
    m_idleTimer.stop();
    m_camera.stop();
    // The user took the globe over: a tour ends where the view now is.
    m_tour.cancel();
}

bool GlobeView::onScreen() const
{
    if (!isVisible())
        return false;
    const QQuickWindow *shown = window();
    return !shown || (shown->isVisible() && shown->visibility() != QWindow::Minimized);
}

void GlobeView::stopWhileHidden()
{
    m_camera.endFling();
    m_idleTimer.stop();
    m_frameTimer.stop();
    m_tour.disarm();
}

void GlobeView::startIdleTimer()
{
    if (!m_reduceMotion && isShown())
        m_idleTimer.start();
}

void GlobeView::startFrameTimer()
{
    // Hidden or minimised, nothing ticks: the animated values follow the clock, so the next frame
    // shown is where the motion would be anyway.
    if (m_frameTimer.isActive() || !m_active || m_reduceMotion || !onScreen())
        return;
    m_lastFrameTime = m_camera.now();
    m_frameTimer.start();
}

void GlobeView::readServers()
{
    m_rows.readAll(m_servers);
    placeServers();
}

void GlobeView::readServerRows(const QModelIndex &first, const QModelIndex &last)
{
    m_rows.readChanged(m_servers, first.row(), last.row());
    placeServers();
}

void GlobeView::placeServers()
{
    const bool hadPlaces = !m_places.isEmpty();
    m_places = placesOfServers(m_rows.located());

    if (!m_initialViewSet && !m_places.isEmpty()) {
        m_initialViewSet = true;
        const int selected = selectedPlaceIndex();
        if (selected >= 0)
            m_camera.openOn(m_places.at(selected).point);
    }
    if (!m_hoveredAddress.isEmpty() && placeIndexOf(m_hoveredAddress) < 0)
        m_hoveredAddress.clear();
    if (hadPlaces != !m_places.isEmpty())
        emit placesChanged();
    m_tour.schedule();
    refresh();
}

void GlobeView::onFrame()
{
    const double t = m_camera.now();
    const double elapsed = t - m_lastFrameTime;
    m_lastFrameTime = t;

    // A fling that has died out recentres on the selected place a little later.
    if (m_camera.flinging() && !m_camera.stepFling(t, elapsed, m_active))
        startIdleTimer();

    const bool keepRunning = m_camera.flinging() || t - m_hoverChangeTime < hoverFrameSeconds
        || m_tour.markersAnimating(t) || m_camera.animating(t) || m_tour.fade().isAnimating(t);
    refresh();
    if (!keepRunning)
        m_frameTimer.stop();
}

void GlobeView::updateOverlay()
{
    const SphereView view = currentView();
    if (m_overlay.updateHome(view, m_places, selectedPlaceIndex()))
        emit homeChanged();
    if (m_overlay.updateLabel(view, m_places, placeIndexOf(m_hoveredAddress), width()))
        emit hoverChanged();
}

void GlobeView::refresh()
{
    repaint();
    updateOverlay();
}

void GlobeView::repaint()
{
    m_picture->setArea(paintedArea());
    m_picture->update();
}

QRect GlobeView::paintedArea() const
{
    if (m_places.isEmpty())
        return QRect();
    // A zoom on its way in draws at its target soon: the picture grows once, not every frame.
    const double t = m_camera.now();
    const AnimatedValue &zoom = m_camera.zoom();
    const double largest = zoom.isAnimating(t) ? std::max(zoom.valueAt(t), zoom.to) : zoom.valueAt(t);
    const double reach = GlobePainter::reachAt(largest * m_radius);
    const QRectF disc(m_centre.x() - reach, m_centre.y() - reach, 2 * reach, 2 * reach);
    return disc.intersected(QRectF(0, 0, width(), height())).toAlignedRect();
}

int GlobeView::placeAt(const QPointF &point) const
{
    return GlobeMarkers::placeAt(m_places, selectedPlaceIndex(), currentView(), m_camera.currentZoom(), point);
}

bool GlobeView::isOverGlobe(const QPointF &point) const
{
    const QPointF d = point - m_centre;
    return std::hypot(d.x(), d.y()) <= m_camera.currentZoom() * m_radius + discSlack || placeAt(point) >= 0;
}

void GlobeView::updateHover(const QPointF &point, bool inside)
{
    m_lastHoverPoint = point;
    m_hoverInside = inside;
    const int hit = inside ? placeAt(point) : -1;
    const QString address = hit >= 0 ? m_places.at(hit).address : QString();
    if (address != m_hoveredAddress) {
        m_previousHoveredAddress = m_hoveredAddress;
        m_hoveredAddress = address;
        // Held still, the marker grows at once instead of over 0.12 s.
        m_hoverChangeTime = m_reduceMotion ? m_camera.now() - 1 : m_camera.now();
        startFrameTimer();
        refresh();
    }
    // A drag keeps its closed hand.
    if (m_input.pressed())
        return;
    if (hit >= 0)
        setCursor(Qt::PointingHandCursor);
    else if (inside && isOverGlobe(point))
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void GlobeView::refreshHover()
{
    if (m_hoverInside)
        updateHover(m_lastHoverPoint, true);
}

bool GlobeView::takesKeys() const
{
    if (!m_active || !isVisible() || m_places.isEmpty())
        return false;
    // Keys typed into a text field are the field's, even though the window sees them first.
    const QQuickWindow *shown = window();
    const QQuickItem *focus = shown ? shown->activeFocusItem() : nullptr;
    return !focus || !focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

void GlobeView::showPointer(Qt::CursorShape shape)
{
    setCursor(shape);
}

void GlobeView::choosePlace(int index)
{
    emit placeChosen(m_places.at(index).title);
}

void GlobeView::requestMenu(int index)
{
    const GlobePlace &place = m_places.at(index);
    emit menuRequested(place.title, place.address, place.favourite);
}

void GlobeView::announceTouring()
{
    emit touringChanged();
}

bool GlobeView::contains(const QPointF &point) const
{
    return isVisible() && m_active && !m_places.isEmpty() && point.y() >= 0 && point.y() <= m_areaHeight
        && point.x() >= 0 && point.x() <= width() && isOverGlobe(point);
}

void GlobeView::hoverEnterEvent(QHoverEvent *event)
{
    updateHover(event->position(), true);
}

void GlobeView::hoverMoveEvent(QHoverEvent *event)
{
    updateHover(event->position(), true);
}

void GlobeView::hoverLeaveEvent(QHoverEvent *)
{
    updateHover(QPointF(), false);
}

bool GlobeView::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture && m_input.nativeGesture(static_cast<QNativeGestureEvent *>(event)))
        return true;
    return QQuickItem::event(event);
}

bool GlobeView::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the window, so the globe's keys work wherever the focus is.
    if (watched == m_window && event->type() == QEvent::KeyPress && m_input.keyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return QQuickItem::eventFilter(watched, event);
}

void GlobeView::attachWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
            if (visibility == QWindow::Hidden || visibility == QWindow::Minimized)
                stopWhileHidden();
            else
                m_tour.schedule();
        });
    }
}

void GlobeView::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        attachWindow(value.window);
    } else if (change == ItemVisibleHasChanged) {
        if (value.boolValue)
            m_tour.schedule();
        else
            stopWhileHidden();
    }
    QQuickItem::itemChange(change, value);
}

GlobeFrame GlobeView::frame() const
{
    GlobeFrame frame;
    frame.places = m_places;
    frame.selected = selectedPlaceIndex();
    frame.now = m_camera.now();
    frame.zoom = m_camera.zoom().valueAt(frame.now);
    frame.size = size();
    frame.areaHeight = m_areaHeight;
    frame.devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    frame.hoveredAddress = m_hoveredAddress;
    frame.previousHoveredAddress = m_previousHoveredAddress;
    frame.hoverChangeTime = m_hoverChangeTime;
    frame.touring = m_tour.touring();
    frame.tourFade = m_tour.fade().valueAt(frame.now);
    frame.pinnedPlaces = m_tour.pinnedPlaces();
    frame.selectedMarkerHidden = m_tour.selectedMarkerHidden();
    frame.selectedMarkerAppearTime = m_tour.selectedMarkerAppearTime();
    return frame;
}

void GlobeView::paint(QPainter *painter)
{
    if (m_places.isEmpty())
        return;
    const GlobeFrame snapshot = frame();
    m_painter.paint(painter, m_camera.viewAt(snapshot.now, m_radius, m_centre), snapshot);
}
