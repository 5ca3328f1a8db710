#include "globe/globeview.h"

#include "globe/globedata.h"
#include "globe/markerart.h"

#include <QEasingCurve>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

int roundedPixels(double size, double dpr)
{
    return std::max(1, int(std::lround(size * dpr)));
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(clamp01(alpha)));
    return color;
}

} // namespace

GlobeView::GlobeView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    m_clock.start();
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(16);
    connect(&m_frameTimer, &QTimer::timeout, this, &GlobeView::onFrame);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(2000);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { centreOnPlace(selectedPlaceIndex(), true); });
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // An item made with a parent in a window changed scenes before this object was complete.
    attachWindow(window());
    update();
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
        connect(m_servers, &QAbstractItemModel::modelReset, this, &GlobeView::rebuildPlaces);
        connect(m_servers, &QAbstractItemModel::dataChanged, this, &GlobeView::rebuildPlaces);
        connect(m_servers, &QAbstractItemModel::rowsInserted, this, &GlobeView::rebuildPlaces);
        connect(m_servers, &QAbstractItemModel::rowsRemoved, this, &GlobeView::rebuildPlaces);
        connect(m_servers, &QAbstractItemModel::layoutChanged, this, &GlobeView::rebuildPlaces);
    }
    emit serversChanged();
    rebuildPlaces();
}

void GlobeView::setSelectedAddress(const QString &address)
{
    if (m_selectedAddress == address)
        return;
    m_selectedAddress = address;
    emit selectedAddressChanged();
    m_idleTimer.stop();
    if (!m_initialViewSet) {
        rebuildPlaces();
        return;
    }
    // A tour in progress brings the view home by itself.
    if (!m_tour.busy())
        centreOnPlace(selectedPlaceIndex(), true);
    scheduleTour();
    update();
    updateOverlay();
}

void GlobeView::setCentre(const QPointF &centre)
{
    if (m_centre == centre)
        return;
    m_centre = centre;
    emit layoutChanged();
    update();
    updateOverlay();
}

void GlobeView::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit layoutChanged();
    update();
    updateOverlay();
}

void GlobeView::setAreaHeight(double height)
{
    if (qFuzzyCompare(m_areaHeight, height))
        return;
    m_areaHeight = height;
    emit layoutChanged();
    update();
    updateOverlay();
}

void GlobeView::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    clearFlagCache();
    emit darkChanged();
    update();
    updateOverlay();
}

void GlobeView::setColors(const QVariantMap &colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    clearFlagCache();
    emit colorsChanged();
    update();
    updateOverlay();
}

void GlobeView::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (!active) {
        m_inertia = false;
        m_idleTimer.stop();
        // Every running animation ends at once at its target.
        for (AnimatedValue *value : { &m_latitude, &m_longitude, &m_zoom, &m_tour.fade() })
            value->duration = 0;
        m_frameTimer.stop();
        // Covered, the tour would only run timers nobody sees; a request still waiting stays.
        m_tour.cancel();
        updateHover(QPointF(), false);
    }
    emit activeChanged();
    update();
    updateOverlay();
    if (active)
        scheduleTour();
}

void GlobeView::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    // Still means still: no recentring later and no tour, but what already runs finishes.
    if (reduce) {
        m_idleTimer.stop();
        m_tour.cancel(true);
    }
    emit reduceMotionChanged();
}

void GlobeView::playFavouritesTour(double delay)
{
    m_tour.request(delay);
}

void GlobeView::scheduleTour()
{
    m_tour.schedule();
}

void GlobeView::clearFlagCache()
{
    // Both the ring and the missing-flag disc take their colours from the theme, like the sphere.
    m_flagCache.clear();
    m_sphereImage = QImage();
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

double GlobeView::degreesPerPixel() const
{
    return 180 / (std::max(1.0, currentZoom() * m_radius) * kPi);
}

SphereView GlobeView::currentView() const
{
    const double t = now();
    return makeSphereView(m_latitude.valueAt(t), m_longitude.valueAt(t), m_zoom.valueAt(t) * m_radius, m_centre);
}

double GlobeView::unwrapLongitude(double longitude) const
{
    while (longitude - m_longitude.to > 180)
        longitude -= 360;
    while (longitude - m_longitude.to < -180)
        longitude += 360;
    return longitude;
}

void GlobeView::animateTo(AnimatedValue &value, double target, double duration, bool easeOut)
{
    const double t = now();
    value.from = value.valueAt(t);
    value.to = target;
    value.start = t;
    value.easeOut = easeOut;
    value.duration = (!m_active || m_reduceMotion) ? 0 : duration;
    if (value.duration > 0)
        startFrameTimer();
    update();
    updateOverlay();
}

void GlobeView::jumpTo(double latitude, double longitude, double zoom)
{
    m_latitude = AnimatedValue::at(latitude);
    m_longitude = AnimatedValue::at(longitude);
    m_zoom = AnimatedValue::at(zoom);
    update();
    updateOverlay();
}

void GlobeView::centreOnPlace(int index, bool animate)
{
    m_inertia = false;
    if (index < 0 || index >= m_places.size())
        return;
    const SpherePoint &point = m_places.at(index).point;
    double lat = vectorLatitude(point);
    // At the whole-globe zoom the place sits a little towards its pole, off the disc's centre.
    if (m_zoom.to <= 1.05)
        lat *= 0.8;
    lat = std::clamp(lat, -75.0, 75.0);
    const double lon = unwrapLongitude(vectorLongitude(point));
    const double duration = animate ? 1.2 : 0;
    animateTo(m_latitude, lat, duration, false);
    animateTo(m_longitude, lon, duration, false);
}

void GlobeView::flyTo(const SpherePoint &point, double zoom, double duration)
{
    const double lat = std::clamp(vectorLatitude(point), -75.0, 75.0);
    const double lon = unwrapLongitude(vectorLongitude(point));
    animateTo(m_latitude, lat, duration, false);
    animateTo(m_longitude, lon, duration, false);
    animateTo(m_zoom, zoom, duration, false);
}

void GlobeView::stopMotion()
{
    m_inertia = false;
    m_idleTimer.stop();
    const double t = now();
    jumpTo(m_latitude.valueAt(t), m_longitude.valueAt(t), m_zoom.valueAt(t));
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
    m_inertia = false;
    m_idleTimer.stop();
    m_frameTimer.stop();
    m_tour.cancel();
}

void GlobeView::startIdleTimer()
{
    if (!m_reduceMotion && isShown())
        m_idleTimer.start();
}

void GlobeView::startFling(double latitudeVelocity, double longitudeVelocity)
{
    m_inertia = true;
    m_latitudeVelocity = latitudeVelocity;
    m_longitudeVelocity = longitudeVelocity;
    startFrameTimer();
}

void GlobeView::startFrameTimer()
{
    // Hidden or minimised, nothing ticks: the animated values follow the clock, so the next frame
    // shown is where the motion would be anyway.
    if (m_frameTimer.isActive() || !m_active || m_reduceMotion || !onScreen())
        return;
    m_lastFrameTime = now();
    m_frameTimer.start();
}

void GlobeView::rebuildPlaces()
{
    QList<GlobeServer> servers;
    if (m_servers) {
        const QHash<int, QByteArray> roles = m_servers->roleNames();
        const int titleRole = roles.key("title", -1);
        const int addressRole = roles.key("address", -1);
        const int flagRole = roles.key("filenameFlag", -1);
        const int favouriteRole = roles.key("favourite", -1);
        const int rows = m_servers->rowCount();
        servers.reserve(std::max(rows, 0));
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = m_servers->index(row, 0);
            servers.append({ index.data(titleRole).toString(), index.data(addressRole).toString(),
                index.data(flagRole).toString(), index.data(favouriteRole).toBool() });
        }
    }

    const bool hadPlaces = !m_places.isEmpty();
    m_places = buildGlobePlaces(servers);

    if (!m_initialViewSet && !m_places.isEmpty()) {
        m_initialViewSet = true;
        const int selected = selectedPlaceIndex();
        if (selected >= 0) {
            const SpherePoint &point = m_places.at(selected).point;
            jumpTo(0.8 * vectorLatitude(point), vectorLongitude(point), 1);
        }
    }
    if (!m_hoveredAddress.isEmpty() && placeIndexOf(m_hoveredAddress) < 0)
        m_hoveredAddress.clear();
    if (hadPlaces != !m_places.isEmpty())
        emit placesChanged();
    scheduleTour();
    update();
    updateOverlay();
}

void GlobeView::onFrame()
{
    const double t = now();
    const double elapsed = t - m_lastFrameTime;
    m_lastFrameTime = t;

    if (m_inertia) {
        const double zoom = m_zoom.valueAt(t);
        if (std::hypot(m_latitudeVelocity, m_longitudeVelocity) > 3 / zoom && m_active) {
            const double dt = std::min(0.05, elapsed);
            const double lat = std::clamp(m_latitude.valueAt(t) + dt * m_latitudeVelocity, -75.0, 75.0);
            const double lon = m_longitude.valueAt(t) + dt * m_longitudeVelocity;
            jumpTo(lat, lon, zoom);
            const double decay = std::exp(-dt / 0.35);
            m_latitudeVelocity *= decay;
            m_longitudeVelocity *= decay;
        } else {
            // The fling has died out: recentre on the selected place a little later.
            m_inertia = false;
            startIdleTimer();
        }
    }

    bool keepRunning = m_inertia || t - m_hoverChangeTime < 0.15 || m_tour.markersAnimating(t);
    for (const AnimatedValue *value : { &m_latitude, &m_longitude, &m_zoom, &m_tour.fade() })
        keepRunning = keepRunning || value->isAnimating(t);

    update();
    updateOverlay();
    if (!keepRunning)
        m_frameTimer.stop();
}

void GlobeView::updateOverlay()
{
    const SphereView view = currentView();
    const int selected = selectedPlaceIndex();

    QPointF home;
    bool onFront = false;
    if (selected >= 0) {
        const ProjectedPoint p = view.project(m_places.at(selected).point);
        onFront = p.depth > 0.02;
        home = onFront ? QPointF(p.x, p.y) : view.rimPoint(QPointF(p.x, p.y));
    }
    const bool hasHome = selected >= 0;
    if (hasHome != m_hasHome || home != m_homePoint || onFront != m_homeOnFront) {
        m_hasHome = hasHome;
        m_homePoint = home;
        m_homeOnFront = onFront;
        emit homeChanged();
    }

    const int hovered = placeIndexOf(m_hoveredAddress);
    bool shown = false;
    QPointF label;
    if (hovered >= 0) {
        const ProjectedPoint p = view.project(m_places.at(hovered).point);
        if (p.depth > 0.05) {
            const double x = std::clamp(p.x, 110.0, std::max(width() - 110, 110.0));
            // Near the top edge the label goes under the point.
            const double y = p.y - 34 < 20 ? p.y + 34 : p.y - 34;
            label = QPointF(x, y);
            shown = true;
        }
    }
    const QString title = hovered >= 0 ? m_places.at(hovered).title : QString();
    const QString flag = hovered >= 0 ? m_places.at(hovered).flagName + QLatin1String(".png") : QString();
    if (shown != m_hoverShown || label != m_labelPoint || title != m_hoveredTitle || flag != m_hoveredFlag) {
        m_hoverShown = shown;
        m_labelPoint = label;
        m_hoveredTitle = title;
        m_hoveredFlag = flag;
        emit hoverChanged();
    }
}

int GlobeView::placeAt(const QPointF &point) const
{
    const SphereView view = currentView();
    QSet<int> marked;
    for (const GlobeMarker &marker : chooseMarkers(view, currentZoom()))
        marked.insert(marker.index);
    const int selected = selectedPlaceIndex();
    int found = -1;
    double best = 0;
    for (int i = 0; i < m_places.size(); ++i) {
        const ProjectedPoint p = view.project(m_places.at(i).point);
        if (p.depth <= 0.05)
            continue;
        const double r = i == selected ? 18 : marked.contains(i) ? 14 : 7;
        const double d = std::hypot(p.x - point.x(), p.y - point.y());
        if (d <= r && (found < 0 || d < best)) {
            found = i;
            best = d;
        }
    }
    return found;
}

bool GlobeView::isOverGlobe(const QPointF &point) const
{
    const QPointF d = point - m_centre;
    return std::hypot(d.x(), d.y()) <= currentZoom() * m_radius + 4 || placeAt(point) >= 0;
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
        m_hoverChangeTime = m_reduceMotion ? now() - 1 : now();
        startFrameTimer();
        update();
        updateOverlay();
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

bool GlobeView::contains(const QPointF &point) const
{
    // Beside the globe and its markers, presses, wheel turns and hover reach the items below.
    return isVisible() && m_active && !m_places.isEmpty() && point.y() >= 0 && point.y() <= m_areaHeight
        && point.x() >= 0 && point.x() <= width() && isOverGlobe(point);
}

void GlobeView::mousePressEvent(QMouseEvent *event)
{
    m_input.press(event);
}

void GlobeView::mouseMoveEvent(QMouseEvent *event)
{
    m_input.move(event);
}

void GlobeView::mouseReleaseEvent(QMouseEvent *event)
{
    m_input.release(event);
}

void GlobeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_input.doubleClick(event);
}

void GlobeView::mouseUngrabEvent()
{
    m_input.ungrab();
}

void GlobeView::wheelEvent(QWheelEvent *event)
{
    m_input.wheel(event);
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
    return QQuickPaintedItem::event(event);
}

bool GlobeView::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the window, so the globe's keys work wherever the focus is.
    if (watched == m_window && event->type() == QEvent::KeyPress && m_input.keyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return QQuickPaintedItem::eventFilter(watched, event);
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
                scheduleTour();
        });
    }
}

void GlobeView::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        attachWindow(value.window);
    } else if (change == ItemVisibleHasChanged) {
        if (value.boolValue)
            scheduleTour();
        else
            stopWhileHidden();
    }
    QQuickPaintedItem::itemChange(change, value);
}

double GlobeView::windowDevicePixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QColor GlobeView::colorFor(const QString &key, const QColor &fallback) const
{
    const auto it = m_colors.constFind(key);
    if (it == m_colors.cend())
        return fallback;
    if (it->typeId() == QMetaType::QString) {
        const QColor parsed = QColor::fromString(it->toString());
        return parsed.isValid() ? parsed : fallback;
    }
    if (it->canConvert<QColor>()) {
        const QColor converted = it->value<QColor>();
        return converted.isValid() ? converted : fallback;
    }
    return fallback;
}

void GlobeView::paint(QPainter *painter)
{
    if (m_places.isEmpty())
        return;
    const double t = now();
    const double zoom = m_zoom.valueAt(t);
    const SphereView view = currentView();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    paintSphere(painter, view);
    paintLand(painter, view, zoom);

    const int selected = selectedPlaceIndex();
    QList<GlobeMarker> markers;
    const bool touring = m_tour.touring();
    const QHash<QString, double> &pinned = m_tour.pinnedPlaces();
    if (touring) {
        for (int i = 0; i < m_places.size(); ++i) {
            if (i == selected || !pinned.contains(m_places.at(i).address))
                continue;
            const ProjectedPoint p = view.project(m_places.at(i).point);
            if (p.depth > 0)
                markers.append({ i, QPointF(p.x, p.y), p.depth, 1 });
        }
    } else {
        markers = chooseMarkers(view, zoom);
    }
    QSet<int> marked;
    for (const GlobeMarker &marker : markers)
        marked.insert(marker.index);
    if (selected >= 0)
        marked.insert(selected);
    paintPlaceDots(painter, view, marked);

    painter->setPen(Qt::NoPen);
    painter->setBrush(colorFor(QStringLiteral("haze"), m_dark ? QColor(11, 16, 48, 46) : QColor(255, 255, 255, 56)));
    painter->drawEllipse(view.centre, view.scale, view.scale);

    const double h = easeOutCurve().valueForProgress(clamp01((t - m_hoverChangeTime) / 0.12));
    const double grow = 1 + 0.25 * h;
    const double shrink = 1.25 - 0.25 * h;
    const auto hoverScale = [&](const QString &address) {
        if (!address.isEmpty() && address == m_hoveredAddress)
            return grow;
        if (!address.isEmpty() && address == m_previousHoveredAddress)
            return shrink;
        return 1.0;
    };

    const double fade = clamp01((zoom - 1.05) * 4);
    for (const GlobeMarker &marker : markers) {
        const GlobePlace &place = m_places.at(marker.index);
        double opacity = touring ? m_tour.fade().valueAt(t) : fade * marker.opacity;
        double scale = hoverScale(place.address);
        if (touring) {
            const double pin = easeOutCurve().valueForProgress(clamp01((t - pinned.value(place.address)) / 0.3));
            opacity *= pin;
            scale *= pin;
        }
        if (opacity > 0.003 && scale > 0.01)
            drawMarker(painter, place, marker.position, 22, opacity, scale);
    }

    // Everything below the globe's area fades to a trace; the selected marker is drawn after it.
    const double itemHeight = height();
    if (m_areaHeight < view.scale * 1.14 + view.centre.y() && m_areaHeight < itemHeight) {
        const double H = std::max(itemHeight, 1.0);
        QLinearGradient gradient(0, 0, 0, itemHeight);
        gradient.setColorAt(0, QColor(0, 0, 0, 255));
        gradient.setColorAt(std::min(m_areaHeight / H, 1.0), QColor(0, 0, 0, 255));
        gradient.setColorAt(std::min((m_areaHeight + 90) / H, 1.0), QColor(0, 0, 0, 31));
        gradient.setColorAt(1, QColor(0, 0, 0, 31));
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // Above the area the gradient is opaque and leaves every pixel as it is.
        const double top = std::max(0.0, std::floor(m_areaHeight));
        painter->fillRect(QRectF(0, top, width(), itemHeight - top), gradient);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    if (selected >= 0 && !m_tour.selectedMarkerHidden()) {
        const GlobePlace &place = m_places.at(selected);
        const ProjectedPoint p = view.project(place.point);
        if (p.depth > 0) {
            double opacity = std::min(8 * p.depth + 0.2, 1.0);
            const double appeared = m_tour.selectedMarkerAppearTime();
            if (appeared >= 0)
                opacity *= easeOutCurve().valueForProgress(clamp01((t - appeared) / 0.3));
            drawMarker(painter, place, QPointF(p.x, p.y), 30, opacity, hoverScale(place.address));
        }
    }
}

void GlobeView::paintSphere(QPainter *painter, const SphereView &view)
{
    QPaintDevice *device = painter->device();
    const QTransform transform = painter->deviceTransform();
    if (!device || device->devType() != QInternal::Image || transform.type() > QTransform::TxScale) {
        drawSphere(painter, view);
        return;
    }
    // The gradients cost a few passes over most of the image; while only the view turns (a drag,
    // a fling, a hop at one zoom) they stay the same, so they are drawn once and copied.
    const QSize size(device->width(), device->height());
    if (m_sphereImage.size() != size || m_sphereTransform != transform || m_sphereScale != view.scale
        || m_sphereCentre != view.centre) {
        m_sphereImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_sphereImage.fill(Qt::transparent);
        QPainter sphere(&m_sphereImage);
        sphere.setRenderHint(QPainter::Antialiasing);
        sphere.setTransform(transform);
        drawSphere(&sphere, view);
        sphere.end();
        const double halo = 1.14 * view.scale + 2;
        m_sphereArea
            = transform.mapRect(QRectF(view.centre - QPointF(halo, halo), QSizeF(2 * halo, 2 * halo))).toAlignedRect()
            & m_sphereImage.rect();
        m_sphereTransform = transform;
        m_sphereScale = view.scale;
        m_sphereCentre = view.centre;
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(m_sphereArea.topLeft(), m_sphereImage, m_sphereArea);
    painter->restore();
}

void GlobeView::drawSphere(QPainter *painter, const SphereView &view)
{
    const double r = view.scale;
    const QPointF c = view.centre;
    painter->setPen(Qt::NoPen);

    const QColor halo = colorFor(QStringLiteral("halo"), QColor(107, 158, 252, m_dark ? 89 : 71));
    QRadialGradient glow(c, 1.14 * r);
    glow.setColorAt(0, halo);
    glow.setColorAt(0.86, halo);
    glow.setColorAt(1, withAlpha(halo, 0));
    painter->setBrush(glow);
    painter->drawEllipse(c, 1.14 * r, 1.14 * r);

    QRadialGradient body(QPointF(c.x() - 0.35 * r, c.y() - 0.4 * r), 1.5 * r);
    body.setColorAt(0, colorFor(QStringLiteral("sphereLight"), m_dark ? QColor(26, 35, 80) : QColor(245, 250, 255)));
    body.setColorAt(1, colorFor(QStringLiteral("sphereShade"), m_dark ? QColor(11, 16, 48) : QColor(204, 222, 250)));
    painter->setBrush(body);
    painter->drawEllipse(c, r, r);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colorFor(QStringLiteral("rim"), QColor(107, 158, 252, m_dark ? 153 : 115)), 1, Qt::SolidLine,
        Qt::SquareCap, Qt::BevelJoin));
    painter->drawEllipse(c, r, r);
}

double GlobeView::borderAlphaAt(double zoom)
{
    // The borders fade in from zoom 1.8 to 2.6.
    return zoom >= 1.8 ? std::min((zoom - 1.8) / 0.8, 1.0) * 0.35 : 0;
}

void GlobeView::paintLand(QPainter *painter, const SphereView &view, double zoom)
{
    const bool fine = zoom >= 2.2;
    const SphereDots &dots = fine ? fineLandDots() : landDots();
    const double spacing = view.scale * (fine ? 0.008726646259971648 : 0.04908738521234052);
    const double maxRadius = std::min(fine ? 2.2 : 3.0, 0.32 * spacing);
    const QColor land = colorFor(QStringLiteral("land"), m_dark ? QColor(248, 252, 255) : QColor(32, 43, 81));
    const double baseAlpha = m_dark ? 0.18 : 0.16;
    const double borderAlpha = borderAlphaAt(zoom);
    const QRectF bounds = QRectF(0, 0, width(), height()).adjusted(-4, -4, 4, 4);

    QPaintDevice *device = painter->device();
    const QTransform transform = painter->deviceTransform();
    const bool raster = device && device->devType() == QInternal::Image && transform.type() <= QTransform::TxScale;

    if (!raster) {
        painter->setPen(Qt::NoPen);
        for (const SpherePoint &dot : dots) {
            const ProjectedPoint p = view.project(dot);
            if (p.depth <= 0.02 || !bounds.contains(p.x, p.y))
                continue;
            const double radius = (0.4 * p.depth + 0.6) * maxRadius;
            painter->setBrush(withAlpha(land, 0.42 * p.depth + baseAlpha));
            painter->drawEllipse(QPointF(p.x, p.y), radius, radius);
        }
        if (borderAlpha > 0) {
            QPainterPath path;
            for (const std::vector<SpherePoint> &line : borderLines()) {
                bool previousVisible = false;
                for (const SpherePoint &point : line) {
                    const ProjectedPoint p = view.project(point);
                    if (p.depth <= 0) {
                        previousVisible = false;
                        continue;
                    }
                    if (previousVisible)
                        path.lineTo(p.x, p.y);
                    else
                        path.moveTo(p.x, p.y);
                    previousVisible = true;
                }
            }
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(withAlpha(land, borderAlpha), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(path);
        }
        return;
    }

    const QSize size(device->width(), device->height());
    const double s = transform.m11();
    m_canvas.beginFrame(size);
    for (const SpherePoint &dot : dots) {
        const ProjectedPoint p = view.project(dot);
        if (p.depth <= 0.02 || !bounds.contains(p.x, p.y))
            continue;
        const double radius = (0.4 * p.depth + 0.6) * maxRadius;
        m_canvas.blendDot(transform.map(QPointF(p.x, p.y)), radius * s, land, 0.42 * p.depth + baseAlpha);
    }
    if (borderAlpha > 0) {
        const QRectF edges = QRectF(0, 0, size.width(), size.height()).adjusted(-2, -2, 2, 2);
        QRect segments;
        for (const std::vector<SpherePoint> &line : borderLines()) {
            bool previousVisible = false;
            QPointF previous;
            for (const SpherePoint &point : line) {
                const ProjectedPoint p = view.project(point);
                if (p.depth <= 0) {
                    previousVisible = false;
                    continue;
                }
                const QPointF q = transform.map(QPointF(p.x, p.y));
                if (previousVisible && (edges.contains(previous) || edges.contains(q)))
                    m_canvas.rasterSegment(previous, q, 0.4 * s, segments);
                previous = q;
                previousVisible = true;
            }
        }
        m_canvas.compositeCoverage(segments, land, borderAlpha);
    }
    m_canvas.endFrame(painter);
}

void GlobeView::paintPlaceDots(QPainter *painter, const SphereView &view, const QSet<int> &marked)
{
    const QColor place = colorFor(QStringLiteral("place"), QColor(83, 201, 144));
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < m_places.size(); ++i) {
        if (marked.contains(i))
            continue;
        const ProjectedPoint p = view.project(m_places.at(i).point);
        if (p.depth <= 0.05)
            continue;
        const bool hovered = !m_hoveredAddress.isEmpty() && m_places.at(i).address == m_hoveredAddress;
        const double b = 0.65 * p.depth + 0.35;
        const QPointF at(p.x, p.y);
        painter->setBrush(withAlpha(place, (hovered ? 0.4 : 0.22) * b));
        painter->drawEllipse(at, hovered ? 9.0 : 7.0, hovered ? 9.0 : 7.0);
        painter->setBrush(withAlpha(place, b));
        painter->drawEllipse(at, hovered ? 4.5 : 3.5, hovered ? 4.5 : 3.5);
    }
}

QList<GlobeMarker> GlobeView::chooseMarkers(const SphereView &view, double zoom) const
{
    QList<GlobeMarker> result;
    if (clamp01((zoom - 1.05) * 4) <= 0)
        return result;

    struct Occupied
    {
        QPointF point;
        double weight;
    };
    std::vector<Occupied> occupied;
    const int selected = selectedPlaceIndex();
    if (selected >= 0) {
        const ProjectedPoint p = view.project(m_places.at(selected).point);
        const double w = clamp01(p.depth / 0.15);
        if (w > 0)
            occupied.push_back({ QPointF(p.x, p.y), w });
    }

    // Favourites first, then the United Kingdom, whose marker would otherwise yield to its
    // neighbours', then everything else, each in list order.
    std::vector<int> candidates;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < m_places.size(); ++i) {
            const GlobePlace &place = m_places.at(i);
            const int of = place.favourite ? 0 : place.flagName == QLatin1String("United_Kingdom") ? 1 : 2;
            if (of == group)
                candidates.push_back(i);
        }
    }
    for (int i : candidates) {
        if (i == selected)
            continue;
        const ProjectedPoint p = view.project(m_places.at(i).point);
        const QPointF at(p.x, p.y);
        double o = clamp01((p.depth - 0.15) / 0.2);
        for (const Occupied &other : occupied) {
            if (o <= 0)
                break;
            const double f = clamp01((std::hypot(at.x() - other.point.x(), at.y() - other.point.y()) - 28) / 8);
            o = std::min(o, std::max(f, 1 - other.weight));
        }
        if (o > 0) {
            occupied.push_back({ at, o });
            result.append({ i, at, p.depth, o });
        }
    }
    return result;
}

void GlobeView::drawMarker(
    QPainter *painter, const GlobePlace &place, const QPointF &position, double size, double opacity, double scale)
{
    const double dpr = windowDevicePixelRatio();
    painter->save();
    painter->setOpacity(opacity);
    painter->translate(position);
    painter->scale(scale, scale);

    const QImage shadow = shadowImage(size, dpr);
    const double w = shadow.width() / dpr;
    const double h = shadow.height() / dpr;
    painter->drawImage(QRectF(-w / 2, 1 - h / 2, w, h), shadow);
    painter->drawImage(QRectF(-size / 2, -size / 2, size, size), flagImage(place.flagName, size, dpr));

    if (place.favourite) {
        const double l = size * 0.44 / 20;
        painter->translate(size * 0.5 - 10 * l, -size * 0.48 - 9 * l);
        painter->scale(l, l);
        const QColor shade(0, 0, 0, 77);
        painter->setBrush(shade);
        painter->setPen(QPen(shade, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(heartPath().translated(0, 0.5 / l));
        const QColor heart = colorFor(QStringLiteral("heart"), m_dark ? QColor(149, 185, 253) : QColor(255, 69, 102));
        painter->setBrush(heart);
        painter->setPen(QPen(heart, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(heartPath());
    }
    painter->restore();
}

QImage GlobeView::flagImage(const QString &flagName, double size, double devicePixelRatio)
{
    const int px = roundedPixels(size, devicePixelRatio);
    const QString key = flagName + QLatin1Char('|') + QString::number(px);
    const auto cached = m_flagCache.constFind(key);
    if (cached != m_flagCache.cend())
        return *cached;

    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    // The flag name comes from the server list; a ":" path only reaches the built-in resources.
    const QImage source(QStringLiteral(":/images/countryFlags/%1.png").arg(flagName));
    if (source.isNull()) {
        painter.setBrush(colorFor(QStringLiteral("halo"), QColor(107, 158, 252)));
    } else {
        const int inset = int(std::lround(source.width() * 22.0 / 256));
        const QImage disc = source.copy(source.rect().adjusted(inset, inset, -inset, -inset))
                                .scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        painter.setBrush(QBrush(disc));
    }
    painter.drawEllipse(QRectF(0, 0, px, px));

    const double rim = (size > 24 ? 2 : 1.5) * devicePixelRatio;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(colorFor(QStringLiteral("flagRim"), Qt::white), rim, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRectF(rim / 2, rim / 2, px - rim, px - rim));
    painter.end();

    image.setDevicePixelRatio(1);
    m_flagCache.insert(key, image);
    return image;
}

QImage GlobeView::shadowImage(double size, double devicePixelRatio)
{
    const int px = roundedPixels(size, devicePixelRatio);
    const QString key = QString::number(px);
    const auto cached = m_shadowCache.constFind(key);
    if (cached != m_shadowCache.cend())
        return *cached;

    const double spread = size > 24 ? 3 : 2;
    const int pad = int(std::ceil(2 * spread * devicePixelRatio)) + 1;
    const int side = px + 2 * pad;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 77));
        painter.drawEllipse(QRectF(pad, pad, px, px));
    }
    blurAlpha(image, std::max(1, int(std::lround(spread * devicePixelRatio * 0.5))));
    m_shadowCache.insert(key, image);
    return image;
}
