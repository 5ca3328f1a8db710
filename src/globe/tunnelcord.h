#pragma once

#include "globe/paintedarea.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRect>
#include <QRectF>
#include <QTimer>
#include <QVariantMap>

// The glowing cord from the connection shield to the selected place on the globe: coloured by
// the connection, breathing, its middle hung on a spring, bowing up with a green band running
// along it when the tunnel comes up. Its breathing phase also drives the shield's halo. The item
// spans the page; its picture covers only the cord's box.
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
    double breath() const { return m_breath; }

    // One frame in the item's coordinates; the item's picture calls it on the render thread.
    void paint(QPainter *painter);

signals:
    void changedShape();
    void connectionStateChanged();
    void movingChanged();
    void breathChanged();

private:
    friend class TestTunnelCord;

    // What one frame draws, worked out from the fields at time t.
    struct Shape
    {
        QPointF start; // the shield's centre
        QPointF middle; // the point the curve passes at its half
        QPointF end; // the place
        double reveal = 1;
        double opacity = 0;
        QRect bounds; // empty when nothing is drawn
    };

    // What a settled frame shows, in the steps it is drawn in; an unsettled frame is never equal.
    struct FrameKey
    {
        bool settled = false;
        QRect bounds;
        QPointF middle;
        double opacity = -1;
        int breathStep = -1;
        int pulseStep = -1;
        bool operator==(const FrameKey &other) const
        {
            return settled && other.settled && bounds == other.bounds && middle == other.middle
                && opacity == other.opacity && breathStep == other.breathStep && pulseStep == other.pulseStep;
        }
    };

    void updateRunning();
    void onTick();
    void tickAt(double t);
    void stepSpring(double from, double elapsed);
    bool restsAt(double t) const;
    void wake();
    void paintAt(QPainter *painter, double t) const;
    QImage drawCord(const Shape &shape, const QColor &colour, double alpha, double breath, double ratio) const;
    const QImage &settledCord(Shape shape, const QColor &colour, double ratio) const;
    void drawTube(QPainter *painter, QPointF start, QPointF middle, QPointF end, double reveal, QColor colour,
        double alpha, double breath) const;

    QColor colourNow() const;
    double alphaAt(double t) const;
    int breathStep() const;
    static int breathStepAt(double t);
    static qint64 beatAt(double t);
    static int untilNextBeat(double t);
    static int pulseStep(double alpha);
    static QPointF settledMiddle(QPointF middle);
    FrameKey frameKeyAt(double t) const;
    double now() const;
    Shape shapeAt(double t) const;
    double bulgeProgress(double t) const;
    QPointF bowedMiddle(double bow) const;
    QColor colorFor(const QString &key, QColor fallback) const;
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
    double m_breath = 0.5;
    QElapsedTimer m_clock;
    QTimer m_tickTimer;
    // The cord was settled at its last tick, which waits for the next beat.
    bool m_resting = false;
    bool m_springStarted = false;
    QPointF m_springPoint;
    double m_springVelocityX = 0;
    double m_springVelocityY = 0;
    double m_lastTickTime = -1;
    bool m_tickedOnce = false;
    double m_bulgeStart = -1;
    // Covers the cord's box alone.
    PaintedArea *m_picture = nullptr;
    // The settled frame the last tick asked the scene graph for.
    FrameKey m_lastFrame;

    // What a settled cord's pictures were drawn for; they are made and read only in paint().
    struct SettledKey
    {
        QRect bounds;
        QPointF start;
        QPointF middle;
        QPointF end;
        QRgb colour = 0;
        double ratio = 1;
        bool flag = true;
        double flagSize = 0;
        double shieldWidth = 0;
        bool operator==(const SettledKey &other) const
        {
            return bounds == other.bounds && start == other.start && middle == other.middle && end == other.end
                && colour == other.colour && ratio == other.ratio && flag == other.flag && flagSize == other.flagSize
                && shieldWidth == other.shieldWidth;
        }
    };
    mutable SettledKey m_settledKey;
    mutable QList<QImage> m_settled;
};
