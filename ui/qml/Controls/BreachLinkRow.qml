import QtQuick

import ".."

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

    Text {
        id: label

        x: 16
        width: valueText.x - 16 - 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.breachInk
        font.family: "Open Sans"
        font.weight: Font.Normal
        font.pixelSize: 14
    }

    Text {
        id: valueText

        x: chevron.x - (root.value !== "" ? 10 : 0) - width
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        textFormat: Text.PlainText
        color: Theme.breachSecondary
        font.family: "Open Sans"
        font.weight: Font.Normal
        font.pixelSize: 13
    }

    TintedImage {
        id: chevron

        x: root.width - (root.expandable ? 18 : 16) - width
        anchors.verticalCenter: parent.verticalCenter
        width: 7
        height: 12
        rotation: root.expandable ? (root.open ? -90 : 90) : 0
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
