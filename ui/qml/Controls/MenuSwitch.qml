import QtQuick

import ".."

// An on/off switch that shows the stored value: a click only asks for the other value, and the
// owner writes the setting that `checked` is bound to.
Item {
    id: root

    property bool checked
    property string label

    signal toggled(bool on)

    width: 38
    height: 22
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: if (root.enabled) root.toggled(!root.checked)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? Theme.menuGreen : Theme.switchOff

        Behavior on color {
            ColorAnimation { duration: 150 }
        }
    }

    Rectangle {
        y: 2
        x: root.checked ? root.width - 20 : 2
        width: 18
        height: 18
        radius: 9
        color: Theme.switchKnob
        border.width: 0.5
        border.color: Theme.switchKnobEdge

        Behavior on x {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled(!root.checked)
    }
}
