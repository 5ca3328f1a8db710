#pragma once

#include "globe/globecamera.h"
#include "globe/globedata.h"
#include "globe/globehost.h"
#include "globe/globeinput.h"
#include "globe/globemarkers.h"
#include "globe/globeoverlay.h"
#include "globe/globepainter.h"
#include "globe/globeserverrows.h"
#include "globe/globetour.h"
#include "globe/paintedarea.h"
#include "globe/spheremaths.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantMap>

class QQuickWindow;

// The dotted globe of server places that the user can turn and zoom. The GUI thread owns every
// value; paint() runs on the render thread while the GUI thread waits in the sync step, so it reads
// them without locks. Nothing runs at rest: the frame timer runs only while something moves and
// stops itself on the first still frame. The camera keeps where the globe is seen from, the input
// and the tour drive it, and the painter draws one frame of what the view holds. The item spans
// the page for the pointer; its picture covers only what the globe draws.
class GlobeView : public QQuickItem, private GlobeHost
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
    double radius() const override { return m_radius; }
    void setRadius(double radius);
    double areaHeight() const { return m_areaHeight; }
    void setAreaHeight(double height);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool active() const override { return m_active; }
    void setActive(bool active);
    bool reduceMotion() const override { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    QVariantMap colors() const { return m_colors; }
    void setColors(const QVariantMap &colors);

    bool hasPlaces() const { return !m_places.isEmpty(); }
    bool hasHome() const { return m_overlay.hasHome(); }
    QPointF homePoint() const { return m_overlay.homePoint(); }
    bool homeOnFront() const { return m_overlay.homeOnFront(); }
    double selectedFlagSize() const;
    bool touring() const { return m_tour.touring(); }
    bool hoverShown() const { return m_overlay.labelShown(); }
    QString hoveredTitle() const { return m_overlay.title(); }
    QString hoveredFlag() const { return m_overlay.flag(); }
    QPointF labelPoint() const { return m_overlay.labelPoint(); }

    // Asks for the favourites tour to start no sooner than `delay` seconds from now, once the
    // globe is shown with a selected place and a favourite; refused under reduced motion.
    Q_INVOKABLE void playFavouritesTour(double delay);

    // Beside the globe and its markers, presses, wheel turns and hover reach the items below.
    bool contains(const QPointF &point) const override;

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
    void mousePressEvent(QMouseEvent *event) override { m_input.press(event); }
    void mouseMoveEvent(QMouseEvent *event) override { m_input.move(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { m_input.release(event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { m_input.doubleClick(event); }
    void mouseUngrabEvent() override { m_input.ungrab(); }
    void wheelEvent(QWheelEvent *event) override { m_input.wheel(event); }
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    // Tests and benchmarks look inside and drive the view through this.
    friend class GlobeViewProbe;

    // What the input and the tour ask of the view.
    const QList<GlobePlace> &places() const override { return m_places; }
    int selectedPlaceIndex() const override;
    int placeIndexOf(const QString &address) const override;
    SphereView currentView() const override;
    int placeAt(const QPointF &point) const override;
    QString hoveredAddress() const override { return m_hoveredAddress; }
    bool isShown() const override { return m_active && onScreen(); }
    bool takesKeys() const override;
    void stopMotion() override;
    void startFrameTimer() override;
    void startIdleTimer() override;
    void centreOnPlace(int index, bool animate) override;
    void updateHover(const QPointF &point, bool inside) override;
    void refreshHover() override;
    void showPointer(Qt::CursorShape shape) override;
    void choosePlace(int index) override;
    void requestMenu(int index) override;
    void announceTouring() override;
    void refresh() override;

    bool isOverGlobe(const QPointF &point) const;
    void updateOverlay();
    void repaint();
    void readServers();
    void readServerRows(const QModelIndex &first, const QModelIndex &last);
    void placeServers();
    void onFrame();
    void applyPalette();
    bool onScreen() const;
    void attachWindow(QQuickWindow *window);
    void stopWhileHidden();
    // Painting, on the render thread, in the item's coordinates.
    GlobeFrame frame() const;
    void paint(QPainter *painter);
    // What a frame draws on: the halo's and the markers' square around the disc, within the item.
    QRect paintedArea() const;

    QPointer<QAbstractItemModel> m_servers;
    QString m_selectedAddress;
    QPointF m_centre { 200, 140 };
    double m_radius = 106;
    double m_areaHeight = 303;
    bool m_dark = false;
    bool m_active = true;
    bool m_reduceMotion = false;
    QVariantMap m_colors;
    GlobeServerRows m_rows;
    QList<GlobePlace> m_places;
    bool m_initialViewSet = false;

    GlobeCamera m_camera;
    QTimer m_frameTimer;
    QTimer m_idleTimer;
    double m_lastFrameTime = 0;

    QPointF m_lastHoverPoint;
    bool m_hoverInside = false;
    QString m_hoveredAddress;
    QString m_previousHoveredAddress;
    double m_hoverChangeTime = -1;

    GlobeInput m_input { *this, m_camera };
    GlobeTour m_tour { *this, m_camera };

    GlobeOverlay m_overlay;

    GlobePainter m_painter;
    PaintedArea *m_picture = nullptr;

    QPointer<QQuickWindow> m_window;
};
