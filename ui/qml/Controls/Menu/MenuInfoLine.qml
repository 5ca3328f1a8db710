import QtQuick
import QtQuick.Controls

import "../.."

// A title and its value on one line of a menu card; a busy indicator stands in for the value
// until it has arrived.
Item {
    id: root

    property alias title: infoTitle.text
    property string value
    property bool loading: true
    // The indicator turns only while the page is on screen.
    required property bool animating

    width: parent ? parent.width : 0
    height: 36

    // Anchored and aligned explicitly, so that both mirror in Arabic and Persian.
    Text {
        id: infoTitle

        anchors.left: parent.left
        anchors.leftMargin: 16
        width: parent.width / 2 - 16
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        color: Theme.menuSecondary
        font.family: Theme.bodyFont
        font.weight: Font.Normal
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    PlainLabel {
        anchors.left: infoTitle.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.loading
        text: root.value
        horizontalAlignment: Text.AlignRight
        color: Theme.menuText
        font.weight: Font.Normal
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    BusyIndicator {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        visible: root.loading
        running: visible && root.animating
    }
}
