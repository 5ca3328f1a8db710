#pragma once

#include <QStringList>

// The catalogue of data-class names in the translation context "BreachDataClass".
QStringList knownDataClasses();
