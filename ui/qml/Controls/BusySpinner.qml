import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import WindowShape

import ".."

// The arc a busy button turns in place of its text. Its own file, loaded while a button is busy, so
// that a page of idle buttons does not import Qt Quick Shapes.
Shape {
    id: spinner

    width: 18
    height: 18
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeColor: Theme.entrySpinner
        strokeWidth: 2
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: 9
            centerY: 9
            radiusX: 8
            radiusY: 8
            startAngle: 0
            sweepAngle: 270
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible && spinner.Window.visibility !== Window.Hidden
            && spinner.Window.visibility !== Window.Minimized && spinner.WindowExposure.exposed
    }
}
