import QtQuick
import QtQuick.Window

import ".."
import "menuGlyphs.js" as Glyphs

// A line glyph drawn on a 24 x 24 grid, scaled to the item and centred in it. A picture rasterised
// antialiased at the drawn size: a stroked shape would need a multisampled layer for its edges.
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

    Image {
        x: (root.width - root.side) / 2
        y: (root.height - root.side) / 2
        width: root.side
        height: root.side
        visible: root.path !== ""
        sourceSize.width: Math.ceil(root.side * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.side * Screen.devicePixelRatio)
        // The stroke width in grid units.
        source: root.path === "" || root.side <= 0 ? ""
            : "image://glyph/" + root.color.toString().slice(1) + "/" + (root.lineWidth * 24 / root.side) + "/"
              + encodeURIComponent(root.path)
        smooth: true
    }
}
