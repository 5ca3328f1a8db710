#pragma once

#include "app/corecontroller.h"

#include <QString>

// Where the client finds its peers: the remote hosts and the folder of the background service's
// sockets. The shipped program hands over the build's; Marlune_standinpeers (tests/app/standinpeers)
// the stand-ins' that a test names.
struct ClientPeers
{
    CoreController::Hosts hosts;
    QString serviceSocketDir;

    // The build settings (cmake/MarluneSettings.cmake).
    static ClientPeers builtIn();
};
