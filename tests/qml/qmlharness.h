#pragma once

#include "app/corecontroller.h"
#include "core/platform/servicesocket.h"
#include "temporaryhome.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>

class PageController;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class VpnConnection;

// The client's window as main builds it: the real QML types, core controller and resources, with
// every warning of the GUI thread collected so that a test can fail on it.
class QmlHarness : public QObject
{
    Q_OBJECT

public:
    // The core controller talks to these hosts, by default to none that answers, and to the
    // service whose sockets lie in serviceSocketDir.
    explicit QmlHarness(
        const CoreController::Hosts &hosts = {}, const QString &serviceSocketDir = platform::builtInServiceSocketDir());
    ~QmlHarness() override;

    // Loads main.qml; false when it yields no window.
    bool load();

    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QQuickWindow *window() const { return m_window; }
    QObject *contextObject(const QString &name) const;
    CoreController *core() const { return m_core.get(); }
    PageController *pageController() const;
    QQuickItem *item(const QString &objectName) const;
    // The connection waits on a worker thread that never runs: tests play the worker by emitting
    // its signals, and what the client asks of it never reaches a service.
    VpnConnection *vpnConnection() const { return m_vpnConnection.get(); }
    // Runs the worker thread after all: the connection then talks to a service (a stand-in).
    void startConnectionThread();

    QStringList takeWarnings();

private:
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    TemporaryHome m_home;
    QThread m_parkedThread;
    QSharedPointer<VpnConnection> m_vpnConnection;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<CoreController> m_core;
    QQuickWindow *m_window = nullptr;
    QStringList m_warnings;
    QtMessageHandler m_previousHandler = nullptr;
};
