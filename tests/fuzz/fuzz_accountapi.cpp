// Answers of the account API as the client reads them: the sign-in reply (with the server and key
// models it fills, and the tunnel configuration and activation built from it for both protocols)
// and "/networkprefs/". The first byte picks the endpoint, the HTTP status and the stealth
// setting; the rest is the body.
#include "connection/activationrequest.h"
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/vpnconfiguratorfactory.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "fuzzreply.h"
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const QUrl origin(QStringLiteral("http://127.0.0.1:9"));

void buildTunnel(marlune::Proto protocol, const ServerModel &servers, const CryptoModel &keys, const ApiClient &api,
    const ApplicationSettingsModel &settings)
{
    const QJsonObject configuration = VpnConfiguratorFactory::create(protocol, servers, keys, api, settings);
    buildActivationRequest(configuration);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();

    {
        auto settings = QSharedPointer<ApplicationSettingsModel>::create();
        settings->update(QStringLiteral("stealthconnection"), (input.selector & 0x10) ? 1 : 0);
        auto analytics = QSharedPointer<Analytics>::create(settings, nullptr, QUrl());
        auto servers = QSharedPointer<ServerModel>::create();
        auto keys = QSharedPointer<CryptoModel>::create();
        ApiClient api(servers, keys, settings, analytics, nullptr, origin);

        const QString path
            = (input.selector & 1) ? QStringLiteral("/networkprefs/") : QStringLiteral("/login/desktop/");
        const int status = (input.selector & 0x0C) == 0x0C ? 500 : ((input.selector & 0x20) ? 401 : 200);
        api.onReply(new fuzzing::FuzzReply(origin.resolved(QUrl(path)), status, input.rest));

        buildTunnel(marlune::Proto::WireGuard, *servers, *keys, api, *settings);
        buildTunnel(marlune::Proto::Awg, *servers, *keys, api, *settings);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
