#pragma once

#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "jsonfixtures.h"
#include "ui/connectioncontroller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QThread>
#include <initializer_list>
#include <memory>

// The connection controller on its own: VpnConnection waits on a worker thread that never runs,
// so what the controller asks of it shows in the spied signals, and the tests play the worker's
// part by emitting its state and error signals on the GUI thread.
class ConnectionControllerFixture
{
protected:
    // From initTestCase, init, cleanup and cleanupTestCase.
    void startService();
    void makeController();
    void releaseController();
    void stopService();

    static QJsonArray servers();
    static QJsonArray keys(const QString &privateKey);

    QList<QJsonObject> events(const QString &name) const;
    // The models as a login fills them; the protocol settings come from the login reply, which a
    // failed login takes from the cache.
    void signIn(const QString &privateKey = QStringLiteral("V3DaIL3GLbhKTrRE2qk895qaIYU5HeLpYuhelA+PAD8="),
        const QJsonArray &serverItems = servers(), const QJsonObject &loginReply = fixtureObject("login_reply.json"));
    void drive(std::initializer_list<Vpn::ConnectionState> states);
    void connectSession();
    void press();

    QTemporaryDir m_home;
    QString m_serviceProgram;
    QProcess m_service;
    QThread m_parkedThread;

    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    QSharedPointer<ServerModel> m_serverModel;
    QSharedPointer<CryptoModel> m_cryptoModel;
    QSharedPointer<ApiClient> m_apiClient;
    QSharedPointer<VpnConnection> m_vpnConnection;
    std::unique_ptr<ConnectionController> m_controller;
};
