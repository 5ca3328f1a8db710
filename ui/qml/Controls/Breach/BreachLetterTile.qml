import QtQuick

import "../.."

// A rounded square with the first letter of a breached service's name.
Rectangle {
    id: root

    property string name: ""
    property real side: 40

    width: side
    height: side
    radius: side / 4
    color: Theme.breachTile

    PlainLabel {
        anchors.centerIn: parent
        text: root.name.length > 0 ? AppLanguage.upperCase(root.name.charAt(0), AppLanguage.current) : ""
        color: Theme.breachHead
        font.weight: Font.Normal
        font.bold: true
        font.pixelSize: Math.round(root.side * 0.46)
    }
}
