#pragma once

#include "globe/animatedvalue.h"
#include "globe/dotcanvas.h"
#include "globe/globedata.h"
#include "globe/globeinput.h"
#include "globe/globetour.h"
#include "globe/spheremaths.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSet>
#include <QTimer>
#include <QVariantMap>

class QQuickWindow;

// One flag marker chosen for a frame.
struct GlobeMarker
{
    int index = -1;
    QPointF position;
    double depth = 0;
    double opacity = 0;
};

// The dotted globe of server places that the user can turn and zoom. The GUI thread owns every
// value; paint() runs on the render thread while the GUI thread waits in the sync step, so it reads
// them without locks. Nothing runs at rest: the frame timer runs only while something moves and
// stops itself on the first still frame.
class GlobeView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *servers READ servers WRITE setServers NOTIFY serversChanged)
    Q_PROPERTY(QString selectedAddress READ selectedAddress WRITE setSelectedAddress NOTIFY selectedAddressChanged)
    Q_PROPERTY(QPointF centre READ centre WRITE setCentre NOTIFY layoutChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY layoutChanged)
    Q_PROPERTY(double areaHeight READ areaHeight WRITE setAreaHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QVariantMap colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(bool hasPlaces READ hasPlaces NOTIFY placesChanged)
    Q_PROPERTY(bool hasHome READ hasHome NOTIFY homeChanged)
    Q_PROPERTY(QPointF homePoint READ homePoint NOTIFY homeChanged)
    Q_PROPERTY(bool homeOnFront READ homeOnFront NOTIFY homeChanged)
    Q_PROPERTY(double selectedFlagSize READ selectedFlagSize CONSTANT)
    Q_PROPERTY(bool touring READ touring NOTIFY touringChanged)
    Q_PROPERTY(bool hoverShown READ hoverShown NOTIFY hoverChanged)
    Q_PROPERTY(QString hoveredTitle READ hoveredTitle NOTIFY hoverChanged)
    Q_PROPERTY(QString hoveredFlag READ hoveredFlag NOTIFY hoverChanged)
    Q_PROPERTY(QPointF labelPoint READ labelPoint NOTIFY hoverChanged)

public:
    explicit GlobeView(QQuickItem *parent = nullptr);
    ~GlobeView() override;

    QAbstractItemModel *servers() const { return m_servers; }
    void setServers(QAbstractItemModel *servers);
    QString selectedAddress() const { return m_selectedAddress; }
    void setSelectedAddress(const QString &address);
    QPointF centre() const { return m_centre; }
    void setCentre(const QPointF &centre);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    double areaHeight() const { return m_areaHeight; }
    void setAreaHeight(double height);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    QVariantMap colors() const { return m_colors; }
    void setColors(const QVariantMap &colors);

    bool hasPlaces() const { return !m_places.isEmpty(); }
    bool hasHome() const { return m_hasHome; }
    QPointF homePoint() const { return m_homePoint; }
    bool homeOnFront() const { return m_homeOnFront; }
    double selectedFlagSize() const { return 30; }
    bool touring() const { return m_tour.touring(); }
    bool hoverShown() const { return m_hoverShown; }
    QString hoveredTitle() const { return m_hoveredTitle; }
    QString hoveredFlag() const { return m_hoveredFlag; }
    QPointF labelPoint() const { return m_labelPoint; }

    // Asks for the favourites tour to start no sooner than `delay` seconds from now, once the
    // globe is shown with a selected place and a favourite; refused under reduced motion.
    Q_INVOKABLE void playFavouritesTour(double delay);
    void scheduleTour();
    const GlobeTour &tour() const { return m_tour; }

    // The view's state, for the input and the tour built on it.
    const QList<GlobePlace> &places() const { return m_places; }
    int selectedPlaceIndex() const;
    int placeIndexOf(const QString &address) const;
    double now() const { return double(m_clock.nsecsElapsed()) / 1e9; }
    double currentLatitude() const { return m_latitude.valueAt(now()); }
    double currentLongitude() const { return m_longitude.valueAt(now()); }
    double currentZoom() const { return m_zoom.valueAt(now()); }
    double degreesPerPixel() const;
    SphereView currentView() const;
    double unwrapLongitude(double longitude) const;
    void animateTo(AnimatedValue &value, double target, double duration, bool easeOut);
    void jumpTo(double latitude, double longitude, double zoom);
    void centreOnPlace(int index, bool animate);
    void flyTo(const SpherePoint &point, double zoom, double duration);
    void stopMotion();
    void startFrameTimer();
    void updateOverlay();
    // Arms the recentring on the selected place, unless the view is held still or unseen.
    void startIdleTimer();
    // Carries a released drag on at these speeds (degrees per second), decaying.
    void startFling(double latitudeVelocity, double longitudeVelocity);
    bool inertia() const { return m_inertia; }
    // The view can move: active, visible and in a window that is shown.
    bool isShown() const { return m_active && onScreen(); }
    bool frameTimerActive() const { return m_frameTimer.isActive(); }
    bool idleTimerActive() const { return m_idleTimer.isActive(); }
    AnimatedValue &latitudeValue() { return m_latitude; }
    AnimatedValue &longitudeValue() { return m_longitude; }
    AnimatedValue &zoomValue() { return m_zoom; }

    // Hit testing and hover, on the markers as painted.
    bool contains(const QPointF &point) const override;
    int placeAt(const QPointF &point) const;
    bool isOverGlobe(const QPointF &point) const;
    void updateHover(const QPointF &point, bool inside);
    QString hoveredAddress() const { return m_hoveredAddress; }
    QPointF lastHoverPoint() const { return m_lastHoverPoint; }
    bool hoverInside() const { return m_hoverInside; }
    const GlobeInput &input() const { return m_input; }

    // Painting, on the render thread.
    void paint(QPainter *painter) override;
    static double borderAlphaAt(double zoom);
    QList<GlobeMarker> chooseMarkers(const SphereView &view, double zoom) const;
    QColor colorFor(const QString &key, const QColor &fallback) const;
    QImage flagImage(const QString &flagName, double size, double devicePixelRatio);
    QImage shadowImage(double size, double devicePixelRatio);
    int cachedFlagCount() const { return int(m_flagCache.size()); }

signals:
    void serversChanged();
    void selectedAddressChanged();
    void layoutChanged();
    void darkChanged();
    void activeChanged();
    void reduceMotionChanged();
    void colorsChanged();
    void placesChanged();
    void homeChanged();
    void touringChanged();
    void hoverChanged();
    void placeChosen(const QString &title);
    void menuRequested(const QString &title, const QString &address, bool favourite);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    void rebuildPlaces();
    void onFrame();
    void clearFlagCache();
    bool onScreen() const;
    void attachWindow(QQuickWindow *window);
    void stopWhileHidden();

    void paintSphere(QPainter *painter, const SphereView &view);
    void drawSphere(QPainter *painter, const SphereView &view);
    void paintLand(QPainter *painter, const SphereView &view, double zoom);
    void paintPlaceDots(QPainter *painter, const SphereView &view, const QSet<int> &marked);
    void drawMarker(
        QPainter *painter, const GlobePlace &place, const QPointF &position, double size, double opacity, double scale);
    double windowDevicePixelRatio() const;

    QPointer<QAbstractItemModel> m_servers;
    QString m_selectedAddress;
    QPointF m_centre { 200, 140 };
    double m_radius = 106;
    double m_areaHeight = 303;
    bool m_dark = false;
    bool m_active = true;
    bool m_reduceMotion = false;
    QVariantMap m_colors;
    QList<GlobePlace> m_places;
    bool m_initialViewSet = false;

    QElapsedTimer m_clock;
    AnimatedValue m_latitude = AnimatedValue::at(30);
    AnimatedValue m_longitude = AnimatedValue::at(10);
    AnimatedValue m_zoom = AnimatedValue::at(1);
    QTimer m_frameTimer;
    QTimer m_idleTimer;
    double m_lastFrameTime = 0;
    bool m_inertia = false;
    double m_latitudeVelocity = 0;
    double m_longitudeVelocity = 0;

    QPointF m_lastHoverPoint;
    bool m_hoverInside = false;
    QString m_hoveredAddress;
    QString m_previousHoveredAddress;
    double m_hoverChangeTime = -1;

    GlobeInput m_input { *this };
    GlobeTour m_tour { *this };

    bool m_hasHome = false;
    QPointF m_homePoint;
    bool m_homeOnFront = false;
    bool m_hoverShown = false;
    QString m_hoveredTitle;
    QString m_hoveredFlag;
    QPointF m_labelPoint;

    DotCanvas m_canvas;
    QImage m_sphereImage; // the halo, body and rim of the last view scale, at device pixels
    QRect m_sphereArea;
    QTransform m_sphereTransform;
    double m_sphereScale = 0;
    QPointF m_sphereCentre;
    QHash<QString, QImage> m_flagCache;
    QHash<QString, QImage> m_shadowCache;

    QPointer<QQuickWindow> m_window;
};
