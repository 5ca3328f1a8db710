import QtQuick
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

import ".."
import "meshClock.js" as MeshClock

// A slowly drifting nine-colour gradient. Its clock counts only the time spent moving, so a
// mesh that stops and starts again goes on from where it stood.
//
// The field is smooth: its colours are worked out at the points of the grid and blended across each
// cell, and the picture is only redrawn once the mesh can have moved by a pixel. The software
// renderer runs no shaders: there the mesh shows as its gradient at rest, a picture painted once.
Item {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.PageController pages: PageController

    // Nine colours, three rows from the top, left to right within a row.
    required property var colors
    property bool animating: false
    readonly property bool running: animating && !root.pages.reduceMotion
    property real movedFor: 0
    // Wall-clock seconds when the current run began, -1 while still.
    property real runStart: -1

    property size meshSize: Qt.size(width, height)
    // Small seconds, never the wall clock: a float uniform would lose the motion.
    property real time: 0
    property color color0: colors[0]
    property color color1: colors[1]
    property color color2: colors[2]
    property color color3: colors[3]
    property color color4: colors[4]
    property color color5: colors[5]
    property color color6: colors[6]
    property color color7: colors[7]
    property color color8: colors[8]

    readonly property bool drifts: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    // Seconds of drift that move no point of the mesh by more than a pixel: the fastest point is the
    // centre across (0.23 x 0.18 / 4 of the width a second) or the right one down (0.29 x 0.12 / 4
    // of the height a second). The meshes' colours change by at most about half a colour step over
    // a pixel, less than their dither, so a finer step would draw frames nobody can tell apart.
    readonly property real frameStep: 1 / Math.max(0.01035 * width, 0.0087 * height, 0.001)

    function now() {
        return Date.now() / 1000
    }

    // The clock read once per change: a second read could fall in the next millisecond and move a
    // mesh that only starts.
    function driftTime(at) {
        return movedFor + (runStart >= 0 ? at - runStart : 0)
    }

    onRunningChanged: {
        const at = now()
        if (running) {
            runStart = at
        } else if (runStart >= 0) {
            movedFor += at - runStart
            runStart = -1
        }
        time = driftTime(at)
    }
    onVisibleChanged: {
        if (visible)
            time = driftTime(now())
    }
    Component.onCompleted: {
        if (running)
            runStart = MeshClock.sharedStart
        time = driftTime(now())
    }

    // Sized by the pictures themselves: the still one is drawn small and scaled.
    Loader {
        sourceComponent: root.drifts ? driftingField : (GraphicsInfo.api === GraphicsInfo.Software ? stillField : null)
    }

    Component {
        id: driftingField

        ShaderEffect {
            property size meshSize: root.meshSize
            property real time: root.time
            property color color0: root.color0
            property color color1: root.color1
            property color color2: root.color2
            property color color3: root.color3
            property color color4: root.color4
            property color color5: root.color5
            property color color6: root.color6
            property color color7: root.color7
            property color color8: root.color8

            width: root.width
            height: root.height
            vertexShader: "qrc:/ui/shaders/driftingmesh.vert.qsb"
            fragmentShader: "qrc:/ui/shaders/driftingmesh.frag.qsb"
            mesh: GridMesh {
                resolution: Qt.size(24, 24)
            }
        }
    }

    Component {
        id: stillField

        // The field with every point of the mesh at its place of rest, sampled every eighth pixel.
        Canvas {
            id: canvas

            function curve(a, b, c, t) {
                const s = t < 0.5 ? 2 * t : 2 * t - 1
                const p0 = t < 0.5 ? a : b
                const p1 = t < 0.5 ? b : c
                const m0 = t < 0.5 ? b - a : (c - a) / 2
                const m1 = t < 0.5 ? (c - a) / 2 : c - b
                const s2 = s * s
                const s3 = s2 * s
                return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (3 * s2 - 2 * s3) * p1 + (s3 - s2) * m1
            }

            width: Math.max(1, Math.ceil(root.width / 8))
            height: Math.max(1, Math.ceil(root.height / 8))
            smooth: true
            transform: Scale {
                xScale: root.width / canvas.width
                yScale: root.height / canvas.height
            }

            onPaint: {
                const context = getContext("2d")
                const c = [root.color0, root.color1, root.color2, root.color3, root.color4, root.color5, root.color6,
                           root.color7, root.color8]
                const channels = [c.map(x => x.r), c.map(x => x.g), c.map(x => x.b)]
                const value = (p, u, v) => Math.min(1, Math.max(0, curve(curve(p[0], p[1], p[2], u),
                                                                        curve(p[3], p[4], p[5], u),
                                                                        curve(p[6], p[7], p[8], u), v)))
                for (let y = 0; y < height; ++y) {
                    const v = (y + 0.5) / height
                    for (let x = 0; x < width; ++x) {
                        const u = (x + 0.5) / width
                        context.fillStyle = Qt.rgba(value(channels[0], u, v), value(channels[1], u, v),
                                                    value(channels[2], u, v), 1)
                        context.fillRect(x, y, 1, 1)
                    }
                }
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            Connections {
                target: root

                function onColor0Changed() { canvas.requestPaint() }
                function onColor1Changed() { canvas.requestPaint() }
                function onColor2Changed() { canvas.requestPaint() }
                function onColor3Changed() { canvas.requestPaint() }
                function onColor4Changed() { canvas.requestPaint() }
                function onColor5Changed() { canvas.requestPaint() }
                function onColor6Changed() { canvas.requestPaint() }
                function onColor7Changed() { canvas.requestPaint() }
                function onColor8Changed() { canvas.requestPaint() }
            }
        }
    }

    Timer {
        interval: 33
        repeat: true
        running: root.running && root.drifts && root.visible && root.Window.visibility !== Window.Hidden
            && root.Window.visibility !== Window.Minimized && root.WindowExposure.exposed
        onTriggered: {
            const drift = root.driftTime(root.now())
            if (drift - root.time >= root.frameStep)
                root.time = drift
        }
    }
}
