import QtQuick

import ".."

// A row of a menu card: glyph tile, title, optional subtitle with a dot, and trailing controls.
Item {
    id: root

    property string glyph
    property string title
    property string subtitle
    property color subtitleDot: "transparent"
    property color subtitleColor: Theme.menuSecondary
    property color tint: Theme.menuIcon
    property color titleColor: Theme.menuText
    property bool clickable: false
    property real minimumHeight: 48
    default property alias trailing: trailingRow.data
    // Right to left the tile goes to the right edge and the trailing controls to the left.
    readonly property bool mirrored: LayoutMirroring.enabled

    signal clicked()

    width: parent ? parent.width : 0
    height: Math.max(minimumHeight, textColumn.height + 16)
    opacity: enabled ? 1 : 0.5

    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: title
    Accessible.onPressAction: if (root.clickable && root.enabled) root.clicked()

    Rectangle {
        anchors.fill: parent
        visible: root.clickable
        color: mouseArea.pressed ? Theme.menuRowPressed : mouseArea.containsMouse ? Theme.menuRowHover : "transparent"
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: root.clickable
        hoverEnabled: root.clickable
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Rectangle {
        id: tile

        x: root.mirrored ? root.width - 16 - width : 16
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 8
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, Theme.dark ? 0.18 : 0.12)

        MenuGlyph {
            anchors.centerIn: parent
            name: root.glyph
            color: root.tint
        }
    }

    Column {
        id: textColumn

        x: root.mirrored ? trailingRow.x + trailingRow.width + (trailingRow.width > 0 ? 8 : 0) : tile.x + tile.width + 12
        width: root.mirrored ? tile.x - 12 - x : trailingRow.x - 8 - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        PlainLabel {
            width: parent.width
            text: root.title
            // Set, so that it mirrors: a Latin name keeps to the reading side in Arabic too.
            horizontalAlignment: Text.AlignLeft
            color: root.titleColor
            font.weight: Font.Normal
            font.pixelSize: 14
            elide: Text.ElideRight
        }

        Row {
            width: parent.width
            visible: root.subtitle !== ""
            spacing: dot.visible ? 6 : 0

            Rectangle {
                id: dot

                anchors.verticalCenter: parent.verticalCenter
                width: visible ? 6 : 0
                height: 6
                radius: 3
                visible: root.subtitleDot.a > 0
                color: root.subtitleDot
            }

            PlainLabel {
                width: parent.width - dot.width - parent.spacing
                text: root.subtitle
                horizontalAlignment: Text.AlignLeft
                color: root.subtitleColor
                font.weight: Font.Normal
                font.pixelSize: 11
                wrapMode: Text.Wrap
                lineHeight: 1.05
            }
        }
    }

    Row {
        id: trailingRow

        x: root.mirrored ? 16 : root.width - 16 - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
