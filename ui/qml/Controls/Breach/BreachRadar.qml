import QtQuick
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

import "../.."

// Shown over the hero ring while a check runs: a radar beam sweeping six databases around the
// address. Under reduced motion it holds still with its rings, tiles and envelope and no beam.
Item {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.PageController pages: PageController

    property real side: 144
    property real lineWidth: 9

    readonly property bool still: root.pages.reduceMotion
    readonly property real turnSeconds: 2.4
    readonly property real afterglow: 0.7
    readonly property real arcTurn: 0.28
    readonly property real disc: side - 2 * lineWidth - 4
    readonly property real orbit: disc * 0.35
    readonly property real centre: width / 2
    property real time: 0
    readonly property real beam: still ? -90 : (time % turnSeconds) / turnSeconds * 360 - 90
    readonly property color green: Theme.breachRingGreen
    readonly property color ringLine: Theme.breachRadarRing

    function litFor(angle) {
        if (still)
            return 0
        const behind = (((beam - angle) % 360) + 360) % 360 / 360
        return Math.max(0, 1 - behind / afterglow)
    }

    width: side + lineWidth
    height: side + lineWidth

    onStillChanged: sweep.requestPaint()
    onGreenChanged: sweep.requestPaint()
    onRingLineChanged: sweep.requestPaint()

    // A 30 Hz clock, only while someone can see the radar: not under another page, not in a
    // hidden or minimised window. Each tick only turns the painted sweep and lights the tiles.
    Timer {
        id: clock

        property real last: 0

        objectName: "breachRadarClock"
        interval: 33
        repeat: true
        running: root.visible && !root.still && root.Window.visibility !== Window.Hidden
                 && root.Window.visibility !== Window.Minimized && root.WindowExposure.exposed
        onRunningChanged: last = Date.now()
        onTriggered: {
            const now = Date.now()
            root.time += (now - last) / 1000
            last = now
        }
    }

    // The rings, the wake, the beam and the arc, painted once with the beam straight up and turned
    // with it: everything in it is a circle or moves with the beam.
    Canvas {
        id: sweep

        anchors.fill: parent
        rotation: root.still ? 0 : root.beam + 90
        smooth: true
        antialiasing: true

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const c = root.centre
            const inner = root.disc / 2
            ctx.lineWidth = 1
            ctx.strokeStyle = root.ringLine
            ctx.beginPath()
            ctx.arc(c, c, root.disc / 4, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(c, c, inner, 0, 2 * Math.PI)
            ctx.stroke()
            if (root.still)
                return

            const beam = -Math.PI / 2
            const span = root.arcTurn * 2 * Math.PI
            const peak = Theme.dark ? 0.45 : 0.35
            ctx.fillStyle = root.green
            const slices = 36
            for (let i = 0; i < slices; ++i) {
                const from = beam - span + span * i / slices
                ctx.globalAlpha = peak * (i + 0.5) / slices
                ctx.beginPath()
                ctx.moveTo(c, c)
                ctx.arc(c, c, inner, from, from + span / slices + 0.01)
                ctx.closePath()
                ctx.fill()
            }

            ctx.globalAlpha = 1
            ctx.strokeStyle = root.green
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.moveTo(c, c)
            ctx.lineTo(c, c - inner)
            ctx.stroke()

            const ring = root.side / 2
            const segments = 28
            ctx.lineWidth = root.lineWidth
            ctx.lineCap = "butt"
            for (let s = 0; s < segments; ++s) {
                const from = beam - span + span * s / segments
                ctx.globalAlpha = (s + 1) / segments
                ctx.beginPath()
                ctx.arc(c, c, ring, from, from + span / segments + 0.004)
                ctx.stroke()
            }

            ctx.globalAlpha = 1
            ctx.fillStyle = root.green
            ctx.beginPath()
            ctx.arc(c, c - ring, root.lineWidth / 2, 0, 2 * Math.PI)
            ctx.fill()
        }
    }

    Repeater {
        model: [-90, -30, 30, 90, 150, 210]

        delegate: Rectangle {
            id: tile

            required property real modelData
            readonly property real lit: root.litFor(modelData)
            readonly property real tileSide: root.disc * 0.2

            x: root.centre + root.orbit * Math.cos(modelData * Math.PI / 180) - width / 2
            y: root.centre + root.orbit * Math.sin(modelData * Math.PI / 180) - height / 2
            width: tileSide
            height: tileSide
            radius: 0.28 * tileSide
            scale: 1 + 0.12 * Math.max(0, 4 * lit - 3)
            color: Theme.breachRow
            border.width: 1
            border.color: Theme.breachEdge

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.width: 1.5
                border.color: Theme.breachRingGreen
                opacity: 0.8 * tile.lit
            }

            TintedImage {
                anchors.centerIn: parent
                width: tile.tileSide * 0.4
                height: width * 1.2
                source: "qrc:/images/breach-database.svg"
                color: Theme.breachDatabase
            }

            TintedImage {
                anchors.centerIn: parent
                width: tile.tileSide * 0.4
                height: width * 1.2
                source: "qrc:/images/breach-database.svg"
                color: Theme.breachRingGreen
                opacity: tile.lit
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.disc * 0.27
        height: width
        radius: width / 2
        color: Theme.breachRow
        border.width: 1
        border.color: Theme.breachEdge

        TintedImage {
            anchors.centerIn: parent
            width: root.disc * 0.13
            height: width * 0.75
            source: "qrc:/images/breach-envelope.svg"
            color: Theme.breachHead
        }
    }
}
