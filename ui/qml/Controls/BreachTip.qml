import QtQuick

import ".."

// One line of advice with a green tick.
Item {
    id: root

    property string text: ""
    property int size: 15

    width: parent ? parent.width : 0
    height: Math.max(label.implicitHeight, 17)

    TintedImage {
        y: Math.max(0, (root.size * 1.36 - 17) / 2)
        width: 17
        height: 17
        source: "qrc:/images/breach-check-circle.svg"
        color: Theme.breachRingGreen
    }

    Text {
        id: label

        x: 27
        width: root.width - 27
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        lineHeight: 1.08
        color: Theme.breachInk
        font.family: "Open Sans"
        font.weight: Font.Normal
        font.pixelSize: root.size
    }
}
