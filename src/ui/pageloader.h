#pragma once

#include <QObject>

// Page identifiers; a page's file is "qrc:/ui/qml/Pages/" + the enumerator's name + ".qml".
namespace PageLoader {
Q_NAMESPACE

enum PageEnum {
    PageStart = 0,
    PageLogin,
    PageMain,
    PageServers,
    PageMenuMain,
    PageMenuAccount,
    PageMenuParameters,
    PageDataBreach,
    PageUserIPInfo,
    PageLanguage,
};
Q_ENUM_NS(PageEnum)

} // namespace PageLoader
