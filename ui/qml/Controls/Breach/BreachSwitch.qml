import QtQuick

import "../.."

// An on/off switch that only asks: it moves when the scanner's answer changes checked.
Item {
    id: root

    property bool checked: false

    signal toggled()

    width: 38
    height: 22
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: {
        if (root.enabled)
            root.toggled()
    }

    Rectangle {
        anchors.fill: parent
        radius: 11
        color: root.checked ? Theme.breachRingGreen : Theme.breachSwitchOff

        Behavior on color {
            ColorAnimation { duration: 150 }
        }
    }

    Rectangle {
        x: root.checked ? root.width - 20 : 2
        y: 2
        width: 18
        height: 18
        radius: 9
        color: Theme.breachSwitchKnob

        Behavior on x {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled()
    }
}
