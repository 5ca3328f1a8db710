// The client pointed at stand-ins of its peers: the account API and the events endpoint at the
// origins in MARLUNE_STANDIN_API_ORIGIN and MARLUNE_STANDIN_EVENTS_ORIGIN, the background service
// at the socket folder in MARLUNE_STANDIN_SERVICE_SOCKET_DIR. What a variable leaves unset, and
// everything else, is the client as it ships.
#include "app/runclient.h"

#include <QUrl>

int main(int argc, char **argv)
{
    ClientPeers peers = ClientPeers::builtIn();
    if (const QString api = qEnvironmentVariable("MARLUNE_STANDIN_API_ORIGIN"); !api.isEmpty())
        peers.hosts.apiOrigin = QUrl(api);
    if (const QString events = qEnvironmentVariable("MARLUNE_STANDIN_EVENTS_ORIGIN"); !events.isEmpty())
        peers.hosts.eventsOrigin = QUrl(events);
    if (const QString sockets = qEnvironmentVariable("MARLUNE_STANDIN_SERVICE_SOCKET_DIR"); !sockets.isEmpty())
        peers.serviceSocketDir = sockets;
    return runClient(argc, argv, peers);
}
