#pragma once

#include "breach/breachscanner.h"
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/servermodel.h"
#include "connection/subscriptioninfo.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/updater.h"
#include "ui/connectioncontroller.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/trafficmonitor.h"

#include <QtQml/qqml.h>

// The classes of the objects that the application publishes to its QML as root-context
// properties, named in the QML module "ContextObjects" so that a page or control can hold one in a
// typed property and the QML tools know what it offers. Declared here, beside the classes: the
// objects stay context properties, and nothing in QML can create one. QML imports the module under
// a qualifier (import ContextObjects as Cpp): most types are named as their objects, and
// unqualified, such a name means the type, whose reads give undefined.

struct AnalyticsForeign
{
    Q_GADGET
    QML_FOREIGN(Analytics)
    QML_NAMED_ELEMENT(Analytics)
    QML_UNCREATABLE("Published by the application")
};

struct ApiClientForeign
{
    Q_GADGET
    QML_FOREIGN(ApiClient)
    QML_NAMED_ELEMENT(ApiClient)
    QML_UNCREATABLE("Published by the application")
};

struct ApplicationSettingsModelForeign
{
    Q_GADGET
    QML_FOREIGN(ApplicationSettingsModel)
    QML_NAMED_ELEMENT(ApplicationSettingsModel)
    QML_UNCREATABLE("Published by the application")
};

struct BreachScannerForeign
{
    Q_GADGET
    QML_FOREIGN(BreachScanner)
    QML_NAMED_ELEMENT(BreachScanner)
    QML_UNCREATABLE("Published by the application")
};

struct ConnectionControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ConnectionController)
    QML_NAMED_ELEMENT(ConnectionController)
    QML_UNCREATABLE("Published by the application")
};

struct CryptoModelForeign
{
    Q_GADGET
    QML_FOREIGN(CryptoModel)
    QML_NAMED_ELEMENT(CryptoModel)
    QML_UNCREATABLE("Published by the application")
};

struct LanguageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(LanguageController)
    QML_NAMED_ELEMENT(LanguageController)
    QML_UNCREATABLE("Published by the application")
};

struct PageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PageController)
    QML_NAMED_ELEMENT(PageController)
    QML_UNCREATABLE("Published by the application")
};

struct ServerModelForeign
{
    Q_GADGET
    QML_FOREIGN(ServerModel)
    QML_NAMED_ELEMENT(ServerModel)
    QML_UNCREATABLE("Published by the application")
};

struct SubscriptionInfoForeign
{
    Q_GADGET
    QML_FOREIGN(SubscriptionInfo)
    QML_NAMED_ELEMENT(SubscriptionInfo)
    QML_UNCREATABLE("Published by the application")
};

struct TrafficMonitorForeign
{
    Q_GADGET
    QML_FOREIGN(TrafficMonitor)
    QML_NAMED_ELEMENT(TrafficMonitor)
    QML_UNCREATABLE("Published by the application")
};

struct UpdaterForeign
{
    Q_GADGET
    QML_FOREIGN(Updater)
    QML_NAMED_ELEMENT(Updater)
    QML_UNCREATABLE("Published by the application")
};
