import QtQuick

import ".."

// One block of the menu: a rounded card with an optional title above its rows.
Rectangle {
    id: root

    property string title
    property real verticalPadding: 4
    default property alias rows: column.data

    width: parent ? parent.width : 0
    height: column.y + column.height + verticalPadding
    radius: 20
    color: Theme.menuCard
    border.width: 1
    border.color: Theme.menuCardEdge
    // A row that opens never shows outside the card while it grows.
    clip: true

    Text {
        id: titleText

        x: 16
        y: 10
        width: root.width - 32
        visible: root.title !== ""
        text: root.title
        color: Theme.menuSecondary
        font.family: Theme.bodyFont
        font.pixelSize: 13
        font.weight: Theme.boldWeight
        elide: Text.ElideRight
    }

    Column {
        id: column

        y: titleText.visible ? titleText.y + titleText.height + 2 : root.verticalPadding
        width: root.width
    }
}
