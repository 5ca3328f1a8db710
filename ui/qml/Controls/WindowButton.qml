import QtQuick

import ".."

// Minimise or close button of the frameless window's title strip.
Rectangle {
    id: root

    property bool isClose: false
    property bool onBrightGround: true
    // The pointer over the button, dropped while the window is away: a hidden window hears of no
    // pointer leaving it, so the hover comes back only with the pointer's next move over the button.
    property bool pointerOver: false
    readonly property bool windowShown: root.Window.visibility !== Window.Hidden
        && root.Window.visibility !== Window.Minimized
    property color glyphColor: isClose && pointerOver
        ? "white"
        : onBrightGround ? Theme.windowGlyphOnBright : Theme.windowGlyphOnDark

    signal clicked()

    onWindowShownChanged: {
        if (!windowShown)
            pointerOver = false
    }

    width: 44
    height: 44
    color: !pointerOver ? "#00000000"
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
        onContainsMouseChanged: root.pointerOver = containsMouse
        onPositionChanged: root.pointerOver = containsMouse
    }
}
