import QtQuick

// A breach page whose content is one column that scrolls under the bar.
BreachPageFrame {
    id: root

    default property alias content: column.data
    readonly property alias column: column
    // The space under the column's last item when scrolled to the end.
    property real bottomMargin: 24

    Flickable {
        id: flickable

        objectName: "breachFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + root.bottomMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 16
            y: 8
            width: flickable.width - 32
            spacing: 14
        }
    }
}
