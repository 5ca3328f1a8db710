#pragma once

#include "globe/cordmotion.h"
#include "globe/cordpainter.h"
#include "globe/cordscene.h"
#include "globe/cordshape.h"
#include "globe/paintedarea.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QVariantMap>

// The glowing cord from the connection shield to the selected place on the globe: coloured by
// the connection, breathing, its middle hung on a spring, bowing up with a green band running
// along it when the tunnel comes up. Its breathing phase also drives the shield's halo. The item
// keeps the properties and the tick; the motion says what the cord looks like at a moment and the
// painter draws that. The item spans the page; its picture covers only the cord's box.
class TunnelCord : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QRectF shield READ shield WRITE setShield NOTIFY changedShape)
    Q_PROPERTY(QPointF server READ server WRITE setServer NOTIFY changedShape)
    Q_PROPERTY(bool serverShowsFlag READ serverShowsFlag WRITE setServerShowsFlag NOTIFY changedShape)
    Q_PROPERTY(double serverFlagSize READ serverFlagSize WRITE setServerFlagSize NOTIFY changedShape)
    // "state" in QML; in C++ the names would hide QQuickItem's state of its state groups.
    Q_PROPERTY(int state READ connectionState WRITE setConnectionState NOTIFY connectionStateChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changedShape)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool cordShown READ cordShown WRITE setCordShown NOTIFY changedShape)
    Q_PROPERTY(QVariantMap colors READ colors WRITE setColors NOTIFY changedShape)
    Q_PROPERTY(double breath READ breath NOTIFY breathChanged)

public:
    explicit TunnelCord(QQuickItem *parent = nullptr);
    ~TunnelCord() override;

    QRectF shield() const { return m_shield; }
    void setShield(const QRectF &shield);
    QPointF server() const { return m_server; }
    void setServer(const QPointF &server);
    bool serverShowsFlag() const { return m_serverShowsFlag; }
    void setServerShowsFlag(bool shows);
    double serverFlagSize() const { return m_serverFlagSize; }
    void setServerFlagSize(double size);
    int connectionState() const { return m_connectionState; }
    void setConnectionState(int state);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool moving() const { return m_moving; }
    void setMoving(bool moving);
    bool cordShown() const { return m_cordShown; }
    void setCordShown(bool shown);
    QVariantMap colors() const { return m_colors; }
    void setColors(const QVariantMap &colors);
    double breath() const { return m_motion.breath(); }

    // One frame in the item's coordinates; the item's picture calls it on the render thread.
    void paint(QPainter *painter);
    // The frame and the tick at a time of the cord's clock, in seconds.
    void paintAt(QPainter *painter, double t);
    void tickAt(double t);
    double now() const;

    // What the properties say now, and what the cord looks like at t.
    CordScene scene() const;
    CordShape shapeAt(double t) const { return m_motion.shapeAt(scene(), t); }
    const CordMotion &motion() const { return m_motion; }
    const CordPainter &cordPainter() const { return m_painter; }
    const PaintedArea *picture() const { return m_picture; }
    bool ticking() const { return m_tickTimer.isActive(); }
    int tickInterval() const { return m_tickTimer.interval(); }
    // The last tick found the cord settled and waits for the next beat.
    bool resting() const { return m_resting; }

signals:
    void changedShape();
    void connectionStateChanged();
    void movingChanged();
    void breathChanged();

private:
    void updateRunning();
    void onTick();
    void wake();
    void requestRepaint();

    QRectF m_shield;
    QPointF m_server;
    bool m_serverShowsFlag = true;
    double m_serverFlagSize = 30;
    int m_connectionState = 0;
    bool m_dark = false;
    bool m_moving = false;
    bool m_cordShown = true;
    QVariantMap m_colors;
    QElapsedTimer m_clock;
    QTimer m_tickTimer;
    bool m_resting = false;
    CordMotion m_motion;
    // The settled frame the last tick asked the scene graph for.
    CordShape::FrameKey m_lastFrame;
    // Used only from paint(), on the render thread.
    CordPainter m_painter;
    // Covers the cord's box alone.
    PaintedArea *m_picture = nullptr;
};
