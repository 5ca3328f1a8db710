import QtQuick

import ".."

// The still ground of the stories: the story ground colour under three soft glows.
Rectangle {
    id: root

    // The page's size over the design canvas, at most 1.
    property real glowScale: 1

    // One glow as an SVG gradient and the rectangle it fills; theme lists hold colour names.
    function glow(id, x, y, radius, name) {
        const color = Qt.lighter(name, 1)
        const solid = Qt.rgba(color.r, color.g, color.b, 1)
        return { "defs": "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + x + "\" cy=\""
                 + y + "\" r=\"" + Math.max(1, radius) + "\"><stop offset=\"0\" stop-color=\"" + solid + "\" stop-opacity=\""
                 + color.a + "\"/><stop offset=\"1\" stop-color=\"" + solid
                 + "\" stop-opacity=\"0\"/></radialGradient>",
                 "use": "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"url(#" + id + ")\"/>" }
    }

    function svg() {
        if (width <= 0 || height <= 0)
            return ""
        const glows = [
            glow("corner", 0.15 * width, 0, 0.9 * width, Theme.storyGlow[0]),
            glow("side", 0.95 * width, 0.08 * height, 0.7 * width, Theme.storyGlow[1]),
            glow("middle", 0.5 * width, 0.37 * height, 300 * glowScale, Theme.storyGlow[2])
        ]
        return "data:image/svg+xml;utf8," + encodeURIComponent(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " + height + "\"><defs>"
            + glows.map(g => g.defs).join("") + "</defs>" + glows.map(g => g.use).join("") + "</svg>")
    }

    color: Theme.storyGround

    Image {
        // The OpenGL renderer draws the whole window at every frame of the stories: these smooth
        // fields look the same from a picture of a quarter of the size scaled up, which costs it
        // far less. The software renderer draws only what changed, from the full size.
        readonly property real detail: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0.25

        anchors.fill: parent
        sourceSize: Qt.size(Math.max(1, Math.ceil(root.width * detail)), Math.max(1, Math.ceil(root.height * detail)))
        smooth: true
        source: root.svg()
    }
}
