import QtQuick
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

import ".."

// The tunnel's rates over the last five minutes: download as a filled curve, upload as a line.
// While shown the curves slide left as time passes; under reduced motion they move only when new
// samples arrive; hidden, the chart neither paints nor runs a timer.
Canvas {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.TrafficMonitor traffic: Traffic

    property color downloadColor: Theme.menuGreen
    property color uploadColor: Theme.menuIcon
    property color gridColor: Theme.menuCardEdge
    readonly property bool shown: visible && width > 0 && height > 0 && Window.visibility !== Window.Hidden
        && Window.visibility !== Window.Minimized && WindowExposure.exposed
    readonly property bool sliding: shown && !root.pages.reduceMotion

    // An idle tunnel keeps this scale, so it draws a flat line at the bottom.
    readonly property real smallestTop: 50000
    // The curves move a pixel in span / width ms: a repaint every quarter of a pixel slides as
    // smoothly as thirty a second, at a fraction of the cost.
    readonly property int frameInterval: Math.max(33, Math.round(root.traffic.window * 1000 / Math.max(width, 1) / 4))
    // The points change only with a new sample, so a frame reuses them.
    property var downPoints: []
    property var upPoints: []

    function xOf(time, start, span) {
        return width * (time - start) / span
    }

    function yOf(rate, top) {
        return height - height * Math.min(rate, top) / top
    }

    function trace(ctx, points, start, span, top) {
        ctx.beginPath()
        for (let i = 0; i < points.length; i += 2) {
            const x = xOf(points[i], start, span)
            const y = yOf(points[i + 1], top)
            if (i === 0)
                ctx.moveTo(x, y)
            else
                ctx.lineTo(x, y)
        }
    }

    function peak(points, start) {
        let highest = 0
        for (let i = 0; i < points.length; i += 2) {
            if (points[i] >= start)
                highest = Math.max(highest, points[i + 1])
        }
        return highest
    }

    function takeSeries() {
        downPoints = root.traffic.series(true)
        upPoints = root.traffic.series(false)
    }

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    onShownChanged: {
        if (shown) {
            takeSeries()
            requestPaint()
        }
    }
    Component.onCompleted: takeSeries()
    onDownloadColorChanged: requestPaint()
    onUploadColorChanged: requestPaint()
    onGridColorChanged: requestPaint()

    onPaint: {
        if (!shown)
            return
        const ctx = getContext("2d")
        ctx.reset()
        const now = Date.now()
        const span = root.traffic.window * 1000
        const start = now - span
        const down = downPoints
        const up = upPoints
        const top = Math.max(smallestTop, peak(down, start), peak(up, start)) * 1.1

        ctx.strokeStyle = gridColor
        ctx.lineWidth = 1
        ctx.beginPath()
        ctx.moveTo(0, height - 0.5)
        ctx.lineTo(width, height - 0.5)
        ctx.stroke()

        ctx.save()
        ctx.beginPath()
        ctx.rect(0, 0, width, height)
        ctx.clip()
        ctx.lineCap = "round"
        ctx.lineJoin = "round"

        if (down.length >= 2) {
            trace(ctx, down, start, span, top)
            ctx.lineTo(xOf(down[down.length - 2], start, span), height)
            ctx.lineTo(xOf(down[0], start, span), height)
            ctx.closePath()
            const gradient = ctx.createLinearGradient(0, 0, 0, height)
            gradient.addColorStop(0, faded(downloadColor, 0.35))
            gradient.addColorStop(1, faded(downloadColor, 0.02))
            ctx.fillStyle = gradient
            ctx.fill()

            trace(ctx, down, start, span, top)
            ctx.strokeStyle = downloadColor
            ctx.lineWidth = 1.8
            ctx.stroke()
        }
        if (up.length >= 2) {
            trace(ctx, up, start, span, top)
            ctx.strokeStyle = uploadColor
            ctx.lineWidth = 1.5
            ctx.stroke()
        }
        ctx.restore()
    }

    Connections {
        target: root.traffic

        function onUpdated() {
            if (root.shown) {
                root.takeSeries()
                root.requestPaint()
            }
        }
    }

    Timer {
        objectName: "trafficChartClock"
        interval: root.frameInterval
        repeat: true
        running: root.sliding
        onTriggered: root.requestPaint()
    }
}
