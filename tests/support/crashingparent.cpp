// Starts the service stand-in, writes "CHILD <pid>" and crashes, as a failing test would.
#include "servicestandin.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ServiceStandIn service;
    if (!service.start())
        return 1;
    QTextStream(stdout) << "CHILD " << service.processId() << Qt::endl;
    std::abort();
}
