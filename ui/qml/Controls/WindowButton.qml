import QtQuick

import ".."

// Minimise or close button of the frameless window's title strip.
Rectangle {
    id: root

    property bool isClose: false
    property bool onBrightGround: true
    property color glyphColor: isClose && mouseArea.containsMouse
        ? "white"
        : onBrightGround ? Theme.windowGlyphOnBright : Theme.windowGlyphOnDark

    signal clicked()

    width: 44
    height: 44
    color: !mouseArea.containsMouse ? "#00000000"
        : isClose ? Theme.windowCloseHover
        : onBrightGround ? Theme.windowHoverOnBright : Theme.windowHoverOnDark

    Rectangle {
        visible: !root.isClose
        anchors.centerIn: parent
        width: 12
        height: 1
        color: root.glyphColor
    }

    Repeater {
        model: root.isClose ? [45, -45] : []

        Rectangle {
            required property int modelData

            anchors.centerIn: parent
            width: 16
            height: 1
            rotation: modelData
            antialiasing: true
            color: root.glyphColor
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
