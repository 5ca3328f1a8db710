import QtQuick

import "qrc:/ui/qml"

PageType {
    brightTop: false
}
