import QtQuick

// A round badge at its parent's top-right corner, moved by (dx, dy), with a pictogram on it.
Rectangle {
    id: root

    property real side: 26
    property real dx: 0
    property real dy: 0
    property string glyph
    property color glyphColor: "white"
    property real glyphSize: side * 0.5

    x: (parent ? parent.width : 0) - side / 2 + dx
    y: -side / 2 + dy
    width: side
    height: side
    radius: side / 2
    antialiasing: true
    visible: opacity > 0

    StoryGlyph {
        name: root.glyph
        color: root.glyphColor
        pointSize: root.glyphSize
        centerX: root.side / 2
        centerY: root.side / 2
    }
}
