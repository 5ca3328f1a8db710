#pragma once

#include <QtQml/qqml.h>
#include <QtQuickTemplates2/private/qquickstackview_p.h>

// The page stack of Qt Quick Templates as the module "PageStack", alone: importing QtQuick.Templates
// registers its hundred controls and their revisions, work the first page would wait for and does
// not use. The same class, so a page reads the same attached StackView through either module.
struct PageStackViewForeign
{
    Q_GADGET
    QML_FOREIGN(QQuickStackView)
    QML_NAMED_ELEMENT(StackView)
    QML_ATTACHED(QQuickStackViewAttached)
};
