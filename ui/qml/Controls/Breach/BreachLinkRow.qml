import QtQuick

import "../.."

// A row of the links card: a label, an optional value and a chevron; an expandable row turns its
// chevron down or up.
Item {
    id: root

    property string text: ""
    property string value: ""
    property bool expandable: false
    property bool open: false
    property bool separator: false

    signal clicked()

    width: parent ? parent.width : 0
    height: label.implicitHeight + 24

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    // Anchored, so that the row reads from the right in Arabic and Persian.
    PlainLabel {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: valueText.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        elide: Text.ElideRight
        color: Theme.breachInk
        font.weight: Font.Normal
        font.pixelSize: 14
    }

    PlainLabel {
        id: valueText

        anchors.right: chevron.left
        anchors.rightMargin: root.value !== "" ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        color: Theme.breachSecondary
        font.weight: Font.Normal
        font.pixelSize: 13
    }

    TintedImage {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: root.expandable ? 18 : 16
        anchors.verticalCenter: parent.verticalCenter
        width: 7
        height: 12
        // Forward points to the reading side's end.
        rotation: root.expandable ? (root.open ? -90 : 90) : (root.LayoutMirroring.enabled ? 180 : 0)
        source: "qrc:/images/breach-chevron.svg"
        color: Theme.breachSecondary
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        visible: root.separator
        color: Theme.breachEdge
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
