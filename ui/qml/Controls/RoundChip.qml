import QtQuick

import ".."

// The circular Close or Back button of the pages.
Rectangle {
    id: root

    // "xmark" or "chevronLeft".
    property string glyph: "xmark"
    property string label: glyph === "xmark" ? qsTr("Close") : qsTr("Back")

    signal clicked()

    width: 30
    height: 30
    radius: width / 2
    color: mouseArea.containsMouse ? Qt.darker(Theme.chip, 1.06) : Theme.chip

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.clicked()

    MenuGlyph {
        anchors.centerIn: parent
        width: 14
        height: 14
        // Back points to the reading side's start: right in Arabic and Persian.
        name: root.glyph === "chevronLeft" && root.LayoutMirroring.enabled ? "chevronRight" : root.glyph
        color: Theme.chipGlyph
        lineWidth: 1.8
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
