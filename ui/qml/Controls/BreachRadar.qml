import QtQuick
import QtQuick.Window

import ".."

// Shown over the hero ring while a check runs: a radar beam sweeping six databases around the
// address. Under reduced motion it holds still with its rings, tiles and envelope and no beam.
Item {
    id: root

    property real side: 144
    property real lineWidth: 9

    readonly property bool still: PageController.reduceMotion
    readonly property real turnSeconds: 2.4
    readonly property real afterglow: 0.7
    readonly property real arcTurn: 0.28
    readonly property real disc: side - 2 * lineWidth - 4
    readonly property real orbit: disc * 0.35
    readonly property real centre: width / 2
    property real time: 0
    readonly property real beam: still ? -90 : (time % turnSeconds) / turnSeconds * 360 - 90

    function litFor(angle) {
        if (still)
            return 0
        const behind = (((beam - angle) % 360) + 360) % 360 / 360
        return Math.max(0, 1 - behind / afterglow)
    }

    width: side + lineWidth
    height: side + lineWidth

    onBeamChanged: canvas.requestPaint()
    onStillChanged: canvas.requestPaint()

    FrameAnimation {
        running: root.visible && !root.still && root.Window.visibility !== Window.Hidden
            && root.Window.visibility !== Window.Minimized
        onTriggered: root.time += frameTime
    }

    Canvas {
        id: canvas

        anchors.fill: parent

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const c = root.centre
            const inner = root.disc / 2
            ctx.lineWidth = 1
            ctx.strokeStyle = Theme.breachRadarRing
            ctx.beginPath()
            ctx.arc(c, c, root.disc / 4, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(c, c, inner, 0, 2 * Math.PI)
            ctx.stroke()
            if (root.still)
                return

            const beam = root.beam * Math.PI / 180
            const sweep = root.arcTurn * 2 * Math.PI
            const peak = Theme.dark ? 0.45 : 0.35
            ctx.fillStyle = Theme.breachRingGreen
            const slices = 36
            for (let i = 0; i < slices; ++i) {
                const from = beam - sweep + sweep * i / slices
                ctx.globalAlpha = peak * (i + 0.5) / slices
                ctx.beginPath()
                ctx.moveTo(c, c)
                ctx.arc(c, c, inner, from, from + sweep / slices + 0.01)
                ctx.closePath()
                ctx.fill()
            }

            ctx.globalAlpha = 1
            ctx.strokeStyle = Theme.breachRingGreen
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.moveTo(c, c)
            ctx.lineTo(c + inner * Math.cos(beam), c + inner * Math.sin(beam))
            ctx.stroke()

            const ring = root.side / 2
            const segments = 28
            ctx.lineWidth = root.lineWidth
            ctx.lineCap = "butt"
            for (let s = 0; s < segments; ++s) {
                const from = beam - sweep + sweep * s / segments
                ctx.globalAlpha = (s + 1) / segments
                ctx.beginPath()
                ctx.arc(c, c, ring, from, from + sweep / segments + 0.004)
                ctx.stroke()
            }

            ctx.globalAlpha = 1
            ctx.fillStyle = Theme.breachRingGreen
            ctx.beginPath()
            ctx.arc(c + ring * Math.cos(beam), c + ring * Math.sin(beam), root.lineWidth / 2, 0, 2 * Math.PI)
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
