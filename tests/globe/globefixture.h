#pragma once

#include "globe/globedata.h"
#include "globe/globeview.h"
#include "globe/globeviewprobe.h"
#include "globe/spheremaths.h"

#include <QQuickView>
#include <QStandardItemModel>
#include <QTest>
#include <memory>

// Server catalogues for the globe tests, in the roles the server model publishes and placed by
// the shipped tables, and a shown window holding a globe laid out as on the main page.
namespace GlobeFixture {

struct Server
{
    QString title;
    QString address;
    QString flag;
    bool favourite = false;
};

inline std::unique_ptr<QStandardItemModel> catalogue(const QList<Server> &servers)
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({ { Qt::UserRole + 1, "title" }, { Qt::UserRole + 2, "address" },
        { Qt::UserRole + 3, "filenameFlag" }, { Qt::UserRole + 5, "favourite" } });
    for (const Server &server : servers) {
        auto *item = new QStandardItem;
        item->setData(server.title, Qt::UserRole + 1);
        item->setData(server.address, Qt::UserRole + 2);
        item->setData(server.flag, Qt::UserRole + 3);
        item->setData(server.favourite, Qt::UserRole + 5);
        model->appendRow(item);
    }
    return model;
}

inline Server favourite(Server server)
{
    server.favourite = true;
    return server;
}

inline SpherePoint pointOf(const Server &server)
{
    QString flag = server.flag;
    flag.chop(4);
    return *locateServer(server.title, server.address, flag);
}

const Server paris { "France - Paris", "fr-par-01.vpn.marlune.test", "France.png" };
const Server frankfurt { "Germany - Frankfurt", "127.0.0.2", "Germany.png" };
const Server frankfurt2 { "Germany - Frankfurt 2", "de-fra-02.vpn.marlune.test", "Germany.png" };
const Server tokyo { "Japan - Tokyo", "127.0.0.5", "Japan.png" };
const Server sydney { "Australia - Sydney", "au-syd-01.vpn.marlune.test", "Australia.png" };
const Server newYork { "USA - New York", "us-nyc-01.vpn.marlune.test", "United_States.png" };
const Server madrid { "Spain - Madrid", "es-mad-01.vpn.marlune.test", "Spain.png" };

// A 400 x 700 window with the globe at the main page's centre, radius and area.
struct Scene
{
    QQuickView window;
    GlobeView *view = nullptr;
    std::unique_ptr<QStandardItemModel> servers;

    bool show(const QList<Server> &shown, const Server &selected)
    {
        window.resize(400, 700);
        view = new GlobeView(window.contentItem());
        view->setSize(QSizeF(400, 700));
        view->setCentre(QPointF(200, 150));
        view->setRadius(106);
        view->setAreaHeight(313);
        view->setSelectedAddress(selected.address);
        servers = catalogue(shown);
        view->setServers(servers.get());
        window.show();
        window.requestActivate();
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
    }

    // Where a server's place is on screen now.
    QPointF pointOf(const Server &server) const
    {
        const ProjectedPoint p = probe(view).currentView().project(GlobeFixture::pointOf(server));
        return QPointF(p.x, p.y);
    }
};

} // namespace GlobeFixture
