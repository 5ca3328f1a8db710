import QtQuick

import "../.."

// A small capsule with a word: "New", "Reviewed", "Sensitive breach". The fill is its color.
Rectangle {
    id: root

    property string text: ""
    property color ink: Theme.breachInk

    width: label.implicitWidth + 20
    height: label.implicitHeight + 8
    radius: height / 2

    PlainLabel {
        id: label

        anchors.centerIn: parent
        text: root.text
        color: root.ink
        font.weight: Theme.boldWeight
        font.pixelSize: 13
    }
}
