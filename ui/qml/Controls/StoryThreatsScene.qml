import QtQuick
import QtQuick.Shapes

import ".."
import "storyMath.js" as StoryMath

// Story 4: threats fly at the protected ring from every side but below and are stopped at it.
StoryScene {
    id: root

    readonly property real t: time
    readonly property real ringRadius: 126 * s
    readonly property var tileGlyphs: ["play.fill", "bubble.left.fill", "globe", "music.note"]
    readonly property var threats: [
        { "glyph": "ladybug.fill", "angle": -150, "start": 0.5 },
        { "glyph": "link", "angle": -35, "start": 0.9 },
        { "glyph": "exclamationmark.triangle.fill", "angle": -95, "start": 1.4 },
        { "glyph": "ant.fill", "angle": -178, "start": 1.9 },
        { "glyph": "ladybug.fill", "angle": -62, "start": 2.3 },
        { "glyph": "link", "angle": -4, "start": 2.8 },
        { "glyph": "exclamationmark.triangle.fill", "angle": -124, "start": 3.3 }
    ]

    function hitFlash(time) {
        let sum = 0
        for (const threat of threats)
            sum += StoryMath.flash(time, threat.start + 0.7)
        return sum
    }

    restsAt: 6
    // The apps circling inside the ring.
    restSpeed: 2 * Math.PI * 90 * s / 40

    // The ring draws itself clockwise from the top and swells a little at each hit. Once drawn it
    // is two plain circles: the arcs need a multisampled layer for smooth edges.
    Item {
        id: ring

        readonly property real drawn: root.reduceMotion ? 1 : StoryMath.ramp(root.t, 0.15, 0.75)

        x: root.cx - width / 2
        y: root.cy - height / 2
        width: 2 * root.ringRadius + 16 * root.s
        height: width
        scale: root.reduceMotion ? 1 : 1 + 0.02 * root.hitFlash(root.t)
        visible: drawn > 0

        Shape {
            anchors.fill: parent
            visible: ring.drawn < 1
            // The renderer draws no antialiased edges of its own.
            layer.enabled: visible
            layer.samples: 4
            layer.smooth: true

            component Arc: ShapePath {
                id: arc

                property real start: -90
                property real sweep: 360

                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: root.ringRadius
                    radiusY: root.ringRadius
                    startAngle: arc.start
                    sweepAngle: arc.sweep
                }
            }

            Arc { strokeColor: Theme.storyGreenHalo; strokeWidth: 12 * root.s; sweep: 360 * ring.drawn }
            Arc { strokeColor: Theme.storyGreen; strokeWidth: 2.5 * root.s; sweep: 360 * ring.drawn }
        }

        component Circle: Rectangle {
            property real stroke

            anchors.centerIn: parent
            width: 2 * root.ringRadius + stroke
            height: width
            radius: width / 2
            antialiasing: true
            color: "transparent"
            border.width: stroke
            visible: ring.drawn >= 1
        }

        Circle { objectName: "ringHalo"; stroke: 12 * root.s; border.color: Theme.storyGreenHalo }
        Circle { stroke: 2.5 * root.s; border.color: Theme.storyGreen }
    }

    // Where a threat hits, an arc of the ring flashes: one picture of the arc, turned to the hit.
    Repeater {
        model: root.reduceMotion ? [] : root.threats

        Image {
            required property var modelData

            readonly property real strength: StoryMath.flash(root.t, modelData.start + 0.7)

            function stroke(color, width) {
                const solid = Qt.rgba(color.r, color.g, color.b, 1)
                const radius = root.ringRadius
                const half = 0.06 * 2 * Math.PI
                const centre = ring.width / 2
                return "<path d=\"M" + (centre + radius * Math.cos(-half)) + " " + (centre + radius * Math.sin(-half))
                    + " A" + radius + " " + radius + " 0 0 1 " + (centre + radius * Math.cos(half)) + " "
                    + (centre + radius * Math.sin(half)) + "\" fill=\"none\" stroke=\"" + solid + "\" stroke-opacity=\""
                    + color.a + "\" stroke-width=\"" + width + "\" stroke-linecap=\"round\"/>"
            }

            x: ring.x
            y: ring.y
            width: ring.width
            height: ring.height
            rotation: modelData.angle
            opacity: strength
            visible: strength > 0.01
            sourceSize: Qt.size(Math.max(1, Math.ceil(width)), Math.max(1, Math.ceil(height)))
            smooth: true
            source: "data:image/svg+xml;utf8," + encodeURIComponent(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " + height + "\">"
                + stroke(Theme.storyGreenTunnel, 14 * root.s) + stroke(Theme.storyRingFlash, 5 * root.s) + "</svg>")
        }
    }

    StoryEmblem {
        side: 104 * root.s
        centerX: root.cx
        centerY: root.cy
        opacity: root.reduceMotion ? 1 : StoryMath.ramp(root.t, 0, 0.3)
    }

    // The apps circling safely inside the ring.
    Repeater {
        model: 4

        StoryGradientBox {
            id: app

            required property int index
            readonly property real angle: -Math.PI / 2 + index * Math.PI / 2
                                          + (root.reduceMotion ? 0 : 2 * Math.PI * root.t / 40)
            readonly property real shown: root.reduceMotion ? 1 : StoryMath.ramp(root.t, 0.25 + 0.08 * index,
                                                                                  0.65 + 0.08 * index)

            x: root.cx + 90 * root.s * Math.cos(angle) - width / 2
            y: root.cy + 90 * root.s * Math.sin(angle) - height / 2
            width: 34 * root.s
            height: width
            radius: 10 * root.s
            from: Theme.storyTiles[index][0]
            to: Theme.storyTiles[index][1]
            opacity: shown
            scale: 0.6 + 0.4 * shown
            visible: shown > 0

            StoryGlyph {
                name: root.tileGlyphs[app.index]
                color: "white"
                pointSize: 15 * root.s
                centerX: parent.width / 2
                centerY: parent.height / 2
            }
        }
    }

    // The threats: faster and faster to the ring, stopped there, then drifting away.
    Repeater {
        model: root.threats

        Item {
            id: threat

            required property var modelData
            readonly property real start: modelData.start
            readonly property real run: StoryMath.clamp((root.t - start) / 0.7, 0, 1)
            readonly property bool stopped: root.reduceMotion || root.t >= start + 0.7
            readonly property real distance: root.reduceMotion ? 29
                : !stopped ? 110 - 81 * run * run
                : 29 + 12 * StoryMath.ramp(root.t, start + 0.7, start + 0.85)
                  + 24 * StoryMath.ramp(root.t, start + 1.2, start + 1.8)
            readonly property real gone: root.reduceMotion ? 0 : StoryMath.ramp(root.t, start + 1.2, start + 1.8)
            readonly property real shake: root.reduceMotion ? 0
                : 3 * root.s * Math.sin(70 * root.t) * StoryMath.flash(root.t, start + 0.7)
            readonly property real radians: modelData.angle * Math.PI / 180

            x: root.cx + (root.ringRadius + distance * root.s) * Math.cos(radians) - width / 2 + shake
            y: root.cy + (root.ringRadius + distance * root.s) * Math.sin(radians) - height / 2
            width: 42 * root.s
            height: width
            opacity: (root.reduceMotion ? 1 : StoryMath.ramp(root.t, start, start + 0.15)) * (1 - gone)
            scale: 1 - 0.15 * gone
            visible: opacity > 0

            StoryGradientBox {
                anchors.fill: parent
                radius: 12 * root.s
                from: Theme.storyRed
                to: Theme.storyBrick
                visible: !parent.stopped

                StoryGlyph {
                    name: threat.modelData.glyph
                    color: "white"
                    pointSize: 19 * root.s
                    centerX: parent.width / 2
                    centerY: parent.height / 2
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 12 * root.s
                antialiasing: true
                color: Theme.storySurface
                border.width: Math.max(1, 1.5 * root.s)
                border.color: Theme.storyRed
                visible: parent.stopped

                StoryGlyph {
                    name: threat.modelData.glyph
                    color: Theme.storyMutedGlyph
                    pointSize: 19 * root.s
                    centerX: parent.width / 2
                    centerY: parent.height / 2
                }

                StoryBadge {
                    side: 18 * root.s
                    dx: -3 * root.s
                    dy: 3 * root.s
                    color: Theme.storyRed
                    glyph: "xmark"
                }
            }
        }
    }

    Repeater {
        model: root.reduceMotion ? 0 : 2

        StoryRing {
            required property int index

            time: root.t
            start: 4.2 + 0.4 * index
            span: 1.4
            side: 2 * root.ringRadius
            grow: 1.45
            centerX: root.cx
            centerY: root.cy
        }
    }
}
