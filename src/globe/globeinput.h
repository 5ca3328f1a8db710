#pragma once

#include <QList>
#include <QPointF>
#include <optional>

class GlobeCamera;
class GlobeHost;
class QKeyEvent;
class QMouseEvent;
class QNativeGestureEvent;
class QWheelEvent;

// What the user does to the globe with the mouse, the wheel or touchpad, zoom gestures and the
// keyboard, turned into moves of the camera and into choices and menu requests on the host.
// Every input that moves the view first stops all motion (which ends a tour), and every input
// that leaves the view still arms the recentring on the selected place.
class GlobeInput
{
public:
    enum class KeyAction { West, East, North, South, ZoomIn, ZoomOut, Reset, Choose };
    enum class ClickKind { Single, Double };

    GlobeInput(GlobeHost &host, GlobeCamera &camera);

    void press(QMouseEvent *event);
    void doubleClick(QMouseEvent *event);
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    void ungrab();
    void wheel(QWheelEvent *event);
    // True when the gesture was the globe's (a pinch or a smart zoom).
    bool nativeGesture(QNativeGestureEvent *event);
    // True when the key press was the globe's and is consumed.
    bool keyPress(QKeyEvent *event);

    static std::optional<KeyAction> actionForKey(int key);
    void panBy(double dx, double dy, bool keepIdle);
    void zoomBy(double factor, std::optional<QPointF> anchor, bool animated);
    void clickAt(const QPointF &point, ClickKind kind);
    bool keyAction(KeyAction action);

    bool pressed() const { return m_pressed; }
    bool dragging() const { return m_dragging; }

private:
    // Where the pointer was at the time of its event, in seconds.
    struct Sample
    {
        QPointF point;
        double time = 0;
    };

    void beginPress(const QPointF &point, double time);
    void endPress();

    GlobeHost &m_host;
    GlobeCamera &m_camera;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_doubleClick = false;
    QPointF m_pressPoint;
    QPointF m_lastDragPoint;
    QList<Sample> m_samples;
};
