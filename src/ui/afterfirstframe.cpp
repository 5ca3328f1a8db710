#include "ui/afterfirstframe.h"

#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <utility>

void runAfterFirstFrame(QQuickWindow *window, QObject *context, std::function<void()> work, int fallbackMs)
{
    if (!window || !window->isVisible() || window->windowStates().testFlag(Qt::WindowMinimized)) {
        work();
        return;
    }
    // The frame or the fallback, whichever comes first; the other finds nothing left to do.
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto runOnce = [pending] {
        if (std::function<void()> once = std::exchange(*pending, {}))
            once();
    };
    // Emitted on the render thread with the threaded render loop.
    QObject::connect(window, &QQuickWindow::frameSwapped, context, runOnce,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(fallbackMs, context, runOnce);
}
