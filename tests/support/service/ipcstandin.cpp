/*
 * Answers each remote call by journaling its name and returning a fixed result: true from the
 * boolean calls, 0 from createPrivilegedProcess, an empty tap list, and the address count from
 * routeAddList.
 */
#include "ipcstandin.h"

#include "journal.h"

#include <QThread>

IpcStandIn::IpcStandIn(Journal &journal, int routeDelayMs, QObject *parent)
    : IpcInterfaceSimpleSource(parent)
    , m_journal(journal)
    , m_routeDelayMs(routeDelayMs)
{
}

void IpcStandIn::record(const char *call)
{
    // Each entry is one object with the single key "ipc", which ServiceStandIn::ipcCalls reads
    // back.
    m_journal.record({ { QStringLiteral("ipc"), QLatin1String(call) } });
}

int IpcStandIn::createPrivilegedProcess()
{
    record("createPrivilegedProcess");
    return 0;
}

int IpcStandIn::routeAddList(const QString &, const QStringList &ips)
{
    record("routeAddList");
    // Reports every address as added: three ips give 3.
    return int(ips.size());
}

bool IpcStandIn::clearSavedRoutes()
{
    record("clearSavedRoutes");
    // A slow service: the client waits one second for this answer, no longer.
    if (m_routeDelayMs > 0)
        QThread::msleep(m_routeDelayMs);
    return true;
}

bool IpcStandIn::routeDeleteList(const QString &, const QStringList &)
{
    record("routeDeleteList");
    return true;
}

void IpcStandIn::flushDns()
{
    record("flushDns");
}

void IpcStandIn::resetIpStack()
{
    record("resetIpStack");
}

bool IpcStandIn::checkAndInstallDriver()
{
    record("checkAndInstallDriver");
    return true;
}

QStringList IpcStandIn::getTapList()
{
    record("getTapList");
    return {};
}

void IpcStandIn::cleanUp()
{
    record("cleanUp");
}

void IpcStandIn::setLogsEnabled(bool)
{
    record("setLogsEnabled");
}

void IpcStandIn::clearLogs()
{
    record("clearLogs");
}

bool IpcStandIn::createTun(const QString &, const QString &)
{
    record("createTun");
    return true;
}

bool IpcStandIn::deleteTun(const QString &)
{
    record("deleteTun");
    return true;
}

void IpcStandIn::StartRoutingIpv6()
{
    record("StartRoutingIpv6");
}

void IpcStandIn::StopRoutingIpv6()
{
    record("StopRoutingIpv6");
}

bool IpcStandIn::updateResolvers(const QString &, const QList<QHostAddress> &)
{
    record("updateResolvers");
    return true;
}
