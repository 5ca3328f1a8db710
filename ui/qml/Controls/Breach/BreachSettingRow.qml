import QtQuick

import "../.."

// A setting of the scanner: its name and hint at the left, a switch at the right.
Item {
    id: root

    property string text: ""
    property string hint: ""
    property bool checked: false
    property bool separator: false

    signal toggled()

    width: parent ? parent.width : 0
    height: texts.implicitHeight + 20

    Column {
        id: texts

        // Anchored and aligned explicitly, so that the row reads from the right in Arabic and Persian.
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 40 - toggle.width
        spacing: 1

        PlainLabel {
            width: parent.width
            text: root.text
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.breachInk
            font.weight: Font.Normal
            font.pixelSize: 14
        }

        PlainLabel {
            width: parent.width
            visible: root.hint !== ""
            text: root.hint
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.breachSecondary
            font.weight: Font.Normal
            font.pixelSize: 11
        }
    }

    BreachSwitch {
        id: toggle

        objectName: root.objectName !== "" ? root.objectName + "Switch" : ""
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        checked: root.checked
        onToggled: root.toggled()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        visible: root.separator
        color: Theme.breachEdge
    }
}
