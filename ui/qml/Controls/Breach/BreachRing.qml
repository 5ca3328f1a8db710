import QtQuick

import "../.."

// The hero ring: a track circle and, over it, an arc from the top clockwise for the fraction.
Canvas {
    id: root

    property real side: 144
    property real lineWidth: 9
    property real fraction: 0
    property color ringColor: Theme.breachEdge
    property color trackColor: Theme.breachEdge

    width: side + lineWidth
    height: side + lineWidth

    onFractionChanged: requestPaint()
    onRingColorChanged: requestPaint()
    onTrackColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const centre = width / 2
        const radius = side / 2
        ctx.lineWidth = lineWidth
        ctx.strokeStyle = trackColor
        ctx.beginPath()
        ctx.arc(centre, centre, radius, 0, 2 * Math.PI)
        ctx.stroke()
        if (fraction <= 0)
            return
        const start = -Math.PI / 2
        ctx.lineCap = "round"
        ctx.strokeStyle = ringColor
        ctx.beginPath()
        ctx.arc(centre, centre, radius, start, start + 2 * Math.PI * Math.min(1, fraction))
        ctx.stroke()
    }
}
