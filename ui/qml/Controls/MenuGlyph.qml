import QtQuick
import QtQuick.Shapes

import ".."
import "menuGlyphs.js" as Glyphs

// A line glyph drawn on a 24 x 24 grid, scaled to the item and centred in it.
Item {
    id: root

    property string name
    property color color: Theme.menuIcon
    // The stroke width at the glyph's drawn size.
    property real lineWidth: 1.6

    readonly property real side: Math.min(width, height)
    readonly property string path: Glyphs.paths[name] || ""

    width: 16
    height: 16

    Shape {
        x: (root.width - root.side) / 2
        y: (root.height - root.side) / 2
        width: root.side
        height: root.side
        visible: root.path !== ""
        // The renderer draws no antialiased edges of its own.
        layer.enabled: visible
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            scale: Qt.size(root.side / 24, root.side / 24)
            strokeColor: root.color
            // lineWidth x 24 / max(1, side) grid units, drawn at side / 24 pixels per unit.
            strokeWidth: root.lineWidth * root.side / Math.max(1, root.side)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg {
                path: root.path
            }
        }
    }
}
