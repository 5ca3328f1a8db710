// Points the client at stand-ins of its peers before main runs: the account API and the events
// endpoint at the origins in MARLUNE_STANDIN_API_ORIGIN and MARLUNE_STANDIN_EVENTS_ORIGIN, the
// background service at the socket folder in MARLUNE_STANDIN_SERVICE_SOCKET_DIR. Everything else
// is the client as it ships.
#include "app/marluneapplication.h"
#include "core/platform/servicesocket.h"

#include <QUrl>

namespace {

struct StandInPeers
{
    StandInPeers()
    {
        CoreController::Hosts hosts;
        hosts.apiOrigin = QUrl(qEnvironmentVariable("MARLUNE_STANDIN_API_ORIGIN"));
        hosts.eventsOrigin = QUrl(qEnvironmentVariable("MARLUNE_STANDIN_EVENTS_ORIGIN"));
        MarluneApplication::setPeerHostsForTesting(hosts);
        platform::setServiceSocketDirForTesting(qEnvironmentVariable("MARLUNE_STANDIN_SERVICE_SOCKET_DIR"));
    }
};

const StandInPeers standInPeers;

} // namespace
