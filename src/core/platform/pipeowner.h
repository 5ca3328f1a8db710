#pragma once

#include <QtGlobal>
#include <functional>

class QDBusConnection;

// Who is at the other end of the service pipe: what GetNamedPipeServerProcessId and the service
// manager's process query answer on Windows.
namespace platform {

// The process id of the peer of a connected local socket; 0 when it cannot be read, with error set
// to the system error number.
qint64 socketPeerProcessId(qintptr socketDescriptor, int &error);

// The process id of the running background service, 0 when it is not known. Asks systemd on the
// system bus unless a lookup is set (tests stand in for the service manager).
qint64 serviceProcessId();
void setServiceProcessIdLookup(std::function<qint64()> lookup);

// The main process of the unit "Marlune-service.service" as systemd on the given bus reports it:
// 0 unless the unit is active, and 0 on any failure of the bus or of systemd.
qint64 serviceUnitMainProcessId(const QDBusConnection &bus);

} // namespace platform
