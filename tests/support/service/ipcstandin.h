#pragma once

#include "rep_ipc_interface_source.h"

class Journal;

// The service's "IpcInterface" source: every call goes to the journal.
class IpcStandIn : public IpcInterfaceSimpleSource
{
    Q_OBJECT

public:
    // A routeDelayMs above 0 holds clearSavedRoutes back that many milliseconds; the journal is
    // held by reference and must outlive the source.
    IpcStandIn(Journal &journal, int routeDelayMs, QObject *parent = nullptr);

    int createPrivilegedProcess() override;
    int routeAddList(const QString &gw, const QStringList &ips) override;
    bool clearSavedRoutes() override;
    bool routeDeleteList(const QString &gw, const QStringList &ip) override;
    void flushDns() override;
    void resetIpStack() override;
    bool checkAndInstallDriver() override;
    QStringList getTapList() override;
    void cleanUp() override;
    void setLogsEnabled(bool enabled) override;
    void clearLogs() override;
    bool createTun(const QString &dev, const QString &subnet) override;
    bool deleteTun(const QString &dev) override;
    void StartRoutingIpv6() override;
    void StopRoutingIpv6() override;
    bool updateResolvers(const QString &ifname, const QList<QHostAddress> &resolvers) override;

private:
    void record(const char *call);

    Journal &m_journal;
    int m_routeDelayMs;
};
