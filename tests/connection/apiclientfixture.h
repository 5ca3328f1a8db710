#pragma once

#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "logcapture.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <memory>

// The account API client against the account API stand-in: one stand-in for the test programme,
// and a fresh home, models, log capture and client for every test function.
class ApiClientFixture
{
protected:
    // From initTestCase, init and cleanup.
    void startAccountApi();
    void prepareClient();
    void releaseClient();

    void makeClient(const QUrl &origin);
    void login(const QString &user = QString(), const QString &password = QString());
    // What the stand-in received on that path.
    QJsonArray requests(const QString &path);
    QJsonObject lastEvent(const QString &name) const;
    void resetScenario();

    TemporaryHome m_home;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<StandInProcess> m_api;
    QJsonObject m_loginReply;
    QJsonObject m_accountApi;

    QSharedPointer<ServerModel> m_servers;
    QSharedPointer<CryptoModel> m_keys;
    QSharedPointer<ApplicationSettingsModel> m_settings;
    QSharedPointer<Analytics> m_analytics;
    std::unique_ptr<ApiClient> m_client;
};
