import QtQuick

import "../.."

// A rounded card of the breach pages: an optional title over its content.
Rectangle {
    id: root

    property string title: ""
    property bool padded: true
    default property alias content: contentColumn.data

    readonly property real sidePadding: padded ? 18 : 0
    readonly property real topPadding: title !== "" ? 14 : 4
    readonly property real bottomPadding: title !== "" ? 18 : 4

    height: column.implicitHeight + topPadding + bottomPadding
    radius: 24
    color: Theme.breachRow
    border.width: 1
    border.color: Theme.breachEdge

    Column {
        id: column

        x: root.sidePadding
        y: root.topPadding
        width: root.width - 2 * root.sidePadding
        spacing: 10

        PlainLabel {
            width: parent.width
            visible: root.title !== ""
            text: root.title
            wrapMode: Text.Wrap
            color: Theme.breachSecondary
            font.weight: Font.Medium
            font.pixelSize: 15
        }

        Column {
            id: contentColumn

            width: parent.width
        }
    }
}
