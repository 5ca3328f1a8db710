#pragma once

#include "globe/globeview.h"
#include "globe/tunnelcord.h"

#include <QtQml/qqml.h>

// The module "Globe" as the application registers it, described for qmllint only.

struct GlobeViewForeign
{
    Q_GADGET
    QML_FOREIGN(GlobeView)
    QML_NAMED_ELEMENT(GlobeView)
};

struct TunnelCordForeign
{
    Q_GADGET
    QML_FOREIGN(TunnelCord)
    QML_NAMED_ELEMENT(TunnelCord)
};
