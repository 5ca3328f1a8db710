import QtQuick
import ContextObjects as Cpp

import "../.."

// A rounded square with the first letter of a breached service's name.
Rectangle {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage

    property string name: ""
    property real side: 40

    width: side
    height: side
    radius: side / 4
    color: Theme.breachTile

    PlainLabel {
        anchors.centerIn: parent
        text: root.name.length > 0 ? root.language.upperCase(root.name.charAt(0), root.language.current) : ""
        color: Theme.breachHead
        font.weight: Font.Normal
        font.bold: true
        font.pixelSize: Math.round(root.side * 0.46)
    }
}
