#pragma once

#include "app/clientpeers.h"
#include "app/corecontroller.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSharedPointer>
#include <QThread>
#include <memory>

class QQmlApplicationEngine;
class VpnConnection;

// The application object: owns the QML engine, the connection worker thread and the object graph,
// and tears them down in a fixed order when the event loop has ended.
class MarluneApplication : public QApplication
{
    Q_OBJECT

public:
    MarluneApplication(int &argc, char **argv);
    ~MarluneApplication() override;

    // The single-instance socket: "MarluneInstance" in the per-user runtime folder, so another
    // user can neither take the name nor be refused by it; empty when there is no such folder.
    static QString instanceServerName();

    void startInstanceServer();
    void registerQmlTypes();
    void loadFonts();
    void parseCommandLine();
    void initEngine(const ClientPeers &peers);
    void startUpdater();
    // The display is gone and the event loop cannot run again: the tunnel closes, the session's
    // end is kept and the worker stops; nothing that needs the window runs. From another thread,
    // while this one stands still.
    void quitWithoutDisplay();

private:
    // Declaration order is teardown order, read backwards: the destructor deletes the engine
    // itself, then the thread, the connection, the parser and the core controller go in turn.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<CoreController> m_coreController;
    QCommandLineParser m_parser;
    QSharedPointer<VpnConnection> m_vpnConnection;
    QThread m_connectionThread;
};
