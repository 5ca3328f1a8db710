import QtQuick

import ".."

// A small capsule with a word: "New", "Reviewed", "Sensitive breach". The fill is its color.
Rectangle {
    id: root

    property string text: ""
    property color ink: Theme.breachInk

    width: label.implicitWidth + 20
    height: label.implicitHeight + 8
    radius: height / 2

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.ink
        font.family: "Open Sans"
        font.weight: Font.DemiBold
        font.pixelSize: 13
    }
}
