#pragma once

#include "privatesessionbus.h"
#include "standinprocess.h"

#include <QString>
#include <memory>

// The desktop portal stand-in on a session bus of the test's own: it tells the client whether the
// desktop animates, the one input of reduced motion.
class DesktopPortal
{
public:
    // False with a reason in error() when the bus or the portal did not come up.
    bool start(bool animations);
    // Restarts the portal with the new setting and wakes the client, which asks the desktop again
    // each time it becomes active.
    bool setAnimations(bool on);
    QString error() const { return m_error; }

private:
    PrivateSessionBus m_bus;
    std::unique_ptr<StandInProcess> m_portal;
    QString m_error;
};
