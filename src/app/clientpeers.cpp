/*
 * Fills a ClientPeers from the build's settings: the API, events and update origins, the update
 * public key, and the platform's folder for the service sockets.
 */
#include "app/clientpeers.h"

#include "connection/apiclient.h"
#include "core/analytics.h"
#include "core/buildconfig.h"
#include "core/platform/servicesocket.h"

ClientPeers ClientPeers::builtIn()
{
    ClientPeers peers;
    peers.hosts.apiOrigin = ApiClient::defaultApiOrigin();
    peers.hosts.eventsOrigin = Analytics::defaultEventsOrigin();
    peers.hosts.updateOrigin = QUrl(QString::fromUtf8(marlune::build::updateOrigin));
    peers.hosts.updatePublicKey = QByteArray(marlune::build::updatePublicKey);
    peers.serviceSocketDir = platform::builtInServiceSocketDir();
    return peers;
}
