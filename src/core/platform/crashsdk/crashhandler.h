#pragma once

#include <QByteArray>

// The crash-report SDK's signal handler: on SEGV, BUS, ILL, FPE, ABRT and TRAP it writes a crash
// record and lets the signal end the process. It runs on an alternate stack and uses only
// async-signal-safe calls on data rendered beforehand; the record names the signal, the fault
// address, the stack from the interrupted instruction out (its return addresses), the modules and
// the process's mappings, never memory contents.
class CrashHandler
{
public:
    // Also loads what the stack walk needs, so that the handler never has to. The modules are the
    // record's lines on the images loaded now, whose build ids cannot be read safely in a handler.
    // False when the handlers cannot be installed.
    static bool install(const QByteArray &recordPath, const QByteArray &scope, const QByteArray &modules);
    // The report's scope (release, environment, tags, user) as one line of JSON, as the next
    // crash should carry it.
    static void setScope(const QByteArray &scope);
    // The previous handlers come back; a crash after this writes nothing.
    static void uninstall();
};
