#pragma once

#include "privatesessionbus.h"
#include "standinprocess.h"

#include <QString>
#include <memory>

// A test's handle on whether the desktop animates, the one input of reduced motion: the settings
// portal's stand-in process (tests/support/settingsportal.cpp) on a session bus of the test's own.
class DesktopAnimationSwitch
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
