import QtQuick

import "../.."

// One line of advice with a green tick.
Item {
    id: root

    property string text: ""
    property int size: 15

    width: parent ? parent.width : 0
    height: Math.max(label.implicitHeight, 17)

    // Anchored, so that the tick leads the line from the right in Arabic and Persian.
    TintedImage {
        id: tick

        anchors.left: parent.left
        y: Math.max(0, (root.size * 1.36 - 17) / 2)
        width: 17
        height: 17
        source: "qrc:/images/breach-check-circle.svg"
        color: Theme.breachRingGreen
    }

    PlainLabel {
        id: label

        anchors.left: tick.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        text: root.text
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        lineHeight: 1.08
        color: Theme.breachInk
        font.weight: Font.Normal
        font.pixelSize: root.size
    }
}
