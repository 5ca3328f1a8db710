import QtQuick

import "../.."

// The buttons of the breach pages: a filled or outlined capsule with a label.
Item {
    id: root

    property string text: ""
    property bool filled: true
    property int fontSize: 13
    property real sidePadding: 14

    signal clicked()

    implicitWidth: label.implicitWidth + 2 * sidePadding
    implicitHeight: 36
    opacity: mouseArea.pressed ? 0.75 : 1

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked()
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.enabled && root.filled ? Theme.breachButton : "transparent"
        border.width: root.enabled && root.filled ? 0 : 1.5
        border.color: root.enabled ? Theme.breachButton : Theme.breachEdge
    }

    PlainLabel {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * root.sidePadding)
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: !root.enabled ? Theme.breachSecondary : (root.filled ? Theme.breachButtonInk : Theme.breachButton)
        font.weight: Theme.boldWeight
        font.pixelSize: root.fontSize
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
