// Answers of the account API and the events endpoint that the clients read only for a request of
// their own: the IP information ("/geolocateip/v2/"), the subscription status ("/status/v3/") and
// the events endpoint's answer to a batch ("/v1/events"). They come from a peer on loopback. The
// first byte picks the client and the HTTP status; the rest is the body.
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/subscriptioninfo.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "fuzzhttppeer.h"
#include "fuzzsupport.h"

#include <QCoreApplication>

namespace {

QSharedPointer<ApplicationSettingsModel> &settings()
{
    static auto store = [] {
        auto created = QSharedPointer<ApplicationSettingsModel>::create();
        created->update(QStringLiteral("username"), QStringLiteral("fuzz@marlune.test"));
        created->update(QStringLiteral("password"), QStringLiteral("fuzz-password"));
        return created;
    }();
    return store;
}

void ipInformation(fuzzing::FuzzHttpPeer &peer)
{
    auto analytics = QSharedPointer<Analytics>::create(settings(), nullptr, QUrl());
    ApiClient api(QSharedPointer<ServerModel>::create(), QSharedPointer<CryptoModel>::create(), settings(), analytics,
        nullptr, peer.origin());
    bool answered = false;
    QObject::connect(&api, &ApiClient::userIPDataFetched, [&answered] { answered = true; });
    QObject::connect(&api, &ApiClient::error, [&answered] { answered = true; });
    api.fetchIPData();
    peer.waitFor([&answered] { return answered; });
    api.stopIPDataFetch();
}

void subscriptionStatus(fuzzing::FuzzHttpPeer &peer)
{
    SubscriptionInfo subscription(settings(), nullptr, peer.origin());
    bool changed = false;
    QObject::connect(&subscription, &SubscriptionInfo::changed, [&changed] { changed = true; });
    subscription.refreshIfNeeded();
    peer.waitFor([&changed] { return changed; });
    subscription.expiration();
}

void eventsAnswer(fuzzing::FuzzHttpPeer &peer)
{
    Analytics analytics(settings(), nullptr, peer.origin());
    analytics.track(QStringLiteral("app_open"));
    analytics.send();
    peer.waitFor([&analytics] { return analytics.inFlightCount() == 0; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    static fuzzing::FuzzHttpPeer peer;
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);

    static const int statuses[] = { 200, 200, 200, 200, 413, 429, 500, 401 };
    peer.setAnswer(statuses[(input.selector >> 2) & 7], input.rest);
    switch (input.selector & 3) {
    case 0:
        ipInformation(peer);
        break;
    case 1:
        subscriptionStatus(peer);
        break;
    default:
        eventsAnswer(peer);
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
