#include "platform/pipeowner.h"

#include <QMutex>
#include <cerrno>
#include <sys/socket.h>

namespace platform {

namespace {

QMutex lookupMutex;
std::function<qint64()> &lookup()
{
    static std::function<qint64()> function;
    return function;
}

} // namespace

qint64 socketPeerProcessId(qintptr socketDescriptor, int &error)
{
    struct ucred credentials
    {
    };
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        error = errno;
        return 0;
    }
    error = 0;
    return credentials.pid;
}

qint64 serviceProcessId()
{
    QMutexLocker locker(&lookupMutex);
    return lookup() ? lookup()() : 0;
}

void setServiceProcessIdLookup(std::function<qint64()> lookupFunction)
{
    QMutexLocker locker(&lookupMutex);
    lookup() = std::move(lookupFunction);
}

} // namespace platform
