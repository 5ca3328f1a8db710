#pragma once

#include "ui/serverfiltermodel.h"

#include <QtQml/qqml.h>

// The module "ServerFilter" as the application registers it, described for qmllint only.

struct ServerFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(ServerFilterModel)
    QML_NAMED_ELEMENT(ServerFilterModel)
};
