import QtQuick
import QtQuick.Window

import ".."
import "meshClock.js" as MeshClock

// A slowly drifting nine-colour gradient. Its clock counts only the time spent moving, so a
// mesh that stops and starts again goes on from where it stood.
ShaderEffect {
    id: root

    // Nine colours, three rows from the top, left to right within a row.
    required property var colors
    property bool animating: false
    readonly property bool running: animating && !PageController.reduceMotion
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

    function now() {
        return Date.now() / 1000
    }

    function driftTime() {
        return movedFor + (runStart >= 0 ? now() - runStart : 0)
    }

    vertexShader: "qrc:/ui/shaders/driftingmesh.vert.qsb"
    fragmentShader: "qrc:/ui/shaders/driftingmesh.frag.qsb"
    mesh: GridMesh {
        resolution: Qt.size(24, 24)
    }

    onRunningChanged: {
        if (running) {
            runStart = now()
        } else if (runStart >= 0) {
            movedFor += now() - runStart
            runStart = -1
        }
        time = driftTime()
    }
    onVisibleChanged: {
        if (visible)
            time = driftTime()
    }
    Component.onCompleted: {
        if (running)
            runStart = MeshClock.sharedStart
        time = driftTime()
    }

    Timer {
        interval: 33
        repeat: true
        running: root.running && root.visible && root.Window.visibility !== Window.Hidden
            && root.Window.visibility !== Window.Minimized
        onTriggered: root.time = root.driftTime()
    }
}
