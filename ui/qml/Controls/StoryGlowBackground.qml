import QtQuick

import ".."

// The still ground of the stories: the story ground colour under three soft glows.
Rectangle {
    id: root

    // The page's size over the design canvas, at most 1.
    property real glowScale: 1

    // A theme colour as the picture's address writes it: hexadecimal without the "#".
    function hex(name) {
        return Qt.lighter(name, 1).toString().slice(1)
    }

    // Shows until the picture is in; then the opaque picture covers it.
    color: ground.status === Image.Ready ? "transparent" : Theme.storyGround

    Image {
        id: ground

        // The OpenGL renderer draws the whole window at every frame of the stories: these smooth
        // fields look the same from a picture of a quarter of the size scaled up, which costs it
        // far less. The software renderer draws only what changed, from the full size.
        readonly property real detail: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0.25

        anchors.fill: parent
        sourceSize: Qt.size(Math.max(1, Math.ceil(root.width * detail)), Math.max(1, Math.ceil(root.height * detail)))
        smooth: true
        // Painted beside the window's start; the ground colour stands in until then.
        asynchronous: true
        // An opaque picture, drawn without blending.
        source: root.width > 0 && root.height > 0 ? "image://storyground/" + root.hex(Theme.storyGround) + "/"
            + root.hex(Theme.storyGlow[0]) + "/" + root.hex(Theme.storyGlow[1]) + "/" + root.hex(Theme.storyGlow[2])
            + "/" + 300 * root.glowScale / root.width : ""
    }
}
