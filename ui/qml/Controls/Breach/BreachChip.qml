import QtQuick

import "../.."

// A capsule naming one exposed data class, red when the class is sensitive, with an optional count.
Rectangle {
    id: root

    property string text: ""
    property bool sensitive: false
    property int size: 13
    property int count: -1

    readonly property real horizontalPadding: size > 13 ? 11 : 10
    readonly property real verticalPadding: size > 13 ? 5 : 4

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    height: implicitHeight
    radius: height / 2
    color: sensitive ? Theme.breachRedFill : Theme.breachChip

    Text {
        id: label

        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        // The class name comes from the server: escaped, so only the count's bold is markup.
        text: root.escaped(root.text) + (root.count >= 0 ? " <b>" + root.count + "</b>" : "")
        textFormat: Text.StyledText
        elide: Text.ElideRight
        color: root.sensitive ? Theme.breachRed : Theme.breachChipInk
        font.family: Theme.bodyFont
        font.weight: Font.Normal
        font.pixelSize: root.size
    }
}
