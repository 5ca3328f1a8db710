/*
 * Runs a private dbus-daemon and points DBUS_SESSION_BUS_ADDRESS at it; the destructor kills it
 * and waits up to three seconds.
 */
#include "privatesessionbus.h"

PrivateSessionBus::~PrivateSessionBus()
{
    m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

bool PrivateSessionBus::start()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({ "--session", "--nofork", "--print-address=1" });
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000)) {
        m_error = m_daemon.errorString();
        return false;
    }
    if (!m_daemon.waitForReadyRead(5000)) {
        m_error = QStringLiteral("the bus gave no address");
        return false;
    }
    // --print-address=1 puts the address on the first stdout line; trimming drops its newline.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_daemon.readLine().trimmed());
    return true;
}
