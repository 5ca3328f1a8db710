import QtQuick

import "../.."

// A rounded text button of the menu's footer.
Rectangle {
    id: root

    property alias text: capsuleText.text

    signal clicked()

    width: capsuleText.implicitWidth + 32
    height: 32
    radius: 16
    color: capsuleMouse.containsMouse ? (Theme.dark ? Qt.lighter(Theme.capsuleFill, 1.2)
                                                    : Qt.lighter(Theme.capsuleFill, 0.97))
                                      : Theme.capsuleFill
    border.width: 1
    border.color: Theme.menuCardEdge

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Text {
        id: capsuleText

        anchors.centerIn: parent
        color: Theme.menuText
        font.family: Theme.bodyFont
        font.weight: Font.Normal
        font.pixelSize: 13
    }

    MouseArea {
        id: capsuleMouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
