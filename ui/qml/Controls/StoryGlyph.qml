import QtQuick

import "storyGlyphs.js" as Glyphs

// A pictogram of the stories in one colour, on a square of 1.2 x pointSize centred on
// (centerX, centerY). A name that is not in the table draws nothing.
Image {
    id: root

    property string name
    property color color: "white"
    property real pointSize: 17
    property real centerX: 0
    property real centerY: 0
    readonly property real side: 1.2 * pointSize

    x: centerX - side / 2
    y: centerY - side / 2
    width: side
    height: side
    // Twice the size, so that the pops of the scenes stay sharp.
    sourceSize: Qt.size(Math.max(1, Math.ceil(2 * side)), Math.max(1, Math.ceil(2 * side)))
    source: Glyphs.url(name, color)
    smooth: true
}
