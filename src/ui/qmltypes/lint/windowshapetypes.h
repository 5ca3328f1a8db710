#pragma once

#include "ui/windowcorners.h"
#include "ui/windowexposure.h"

#include <QtQml/qqml.h>

// The module "WindowShape" as the application registers it, described for qmllint only.

struct WindowCornersForeign
{
    Q_GADGET
    QML_FOREIGN(WindowCorners)
    QML_NAMED_ELEMENT(WindowCorners)
};

struct WindowExposureForeign
{
    Q_GADGET
    QML_FOREIGN(WindowExposure)
    QML_NAMED_ELEMENT(WindowExposure)
    QML_UNCREATABLE("Error: only attached to an item")
    QML_ATTACHED(WindowExposure)
};
