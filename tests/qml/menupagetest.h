#pragma once

#include "connection/connectionstate.h"
#include "pagesession.h"

#include <QObject>
#include <QString>
#include <memory>

class MarluneApplication;
class QQuickItem;

// The menu's tests start here: the real window, signed in to the account API stand-in, with the
// real controllers, each test on the menu page with the tunnel down and no warning said. The tests
// play the connection worker by emitting its state.
class MenuPageTest : public QObject
{
    Q_OBJECT

public:
    explicit MenuPageTest(MarluneApplication &app);

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QQuickItem *child(const QString &name) const { return m_session->child(name); }
    void drive(Vpn::ConnectionState state);
    bool openMenu();

    std::unique_ptr<PageSession> m_session;

private:
    MarluneApplication &m_app;
};
