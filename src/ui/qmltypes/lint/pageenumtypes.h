#pragma once

#include "ui/pageloader.h"

#include <QtQml/qqml.h>

// The module "PageEnum" as the application registers it, described for qmllint only: the page
// identifiers of the namespace PageLoader.

namespace PageLoaderForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PageLoader)
QML_NAMED_ELEMENT(PageEnum)
} // namespace PageLoaderForeign
