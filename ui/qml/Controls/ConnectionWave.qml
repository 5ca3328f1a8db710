import QtQuick
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

import ".."

// A ripple that runs once through its content from origin, as a tunnel comes up. Between runs the
// content is drawn as it is, without a layer. The software renderer runs no shaders: there a ring
// runs out from the origin in place of the ripple.
Item {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.PageController pages: PageController

    default property alias content: contentItem.data
    property point origin
    property real radius
    readonly property real amplitude: 10
    readonly property real frequency: 22
    readonly property real decay: 7
    readonly property real speed: 130
    readonly property real glow: 0.22
    readonly property real falloff: 200
    readonly property real edgeFade: 60
    readonly property real duration: 2.8
    // A page that draws on its own clock steps the run with step() at each of its ticks, so the run
    // adds no frames between them; else the run follows the screen's frames.
    property bool stepped: false
    property real steppedTime: 0
    property bool steppedRunning: false
    readonly property real runTime: stepped ? steppedTime : frames.elapsedTime
    readonly property bool running: frames.running || steppedRunning
    readonly property bool ripples: GraphicsInfo.api !== GraphicsInfo.Software
    // A wave nobody can see is not run: hidden, minimised or under another page it stops.
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
        && Window.visibility !== Window.Minimized && WindowExposure.exposed

    function start() {
        if (root.pages.reduceMotion || !onScreen)
            return
        if (stepped) {
            steppedTime = 0
            steppedRunning = true
        } else {
            frames.restart()
        }
    }

    // Moves a stepped run on by the seconds since the last step.
    function step(seconds) {
        if (!steppedRunning)
            return
        steppedTime = Math.min(duration, steppedTime + seconds)
        if (steppedTime >= duration)
            steppedRunning = false
    }

    onOnScreenChanged: {
        if (!onScreen) {
            frames.stop()
            steppedRunning = false
        }
    }

    Item {
        id: contentItem

        anchors.fill: parent
        layer.enabled: root.running && root.ripples
        layer.smooth: true
        layer.effect: ShaderEffect {
            // The layer hands its texture in here.
            property var source
            property point origin: root.origin
            property real radius: root.radius
            property size viewSize: Qt.size(root.width, root.height)
            property real time: root.runTime
            property real amplitude: root.amplitude
            property real frequency: root.frequency
            property real decay: root.decay
            property real speed: root.speed
            property real glow: root.glow
            property real falloff: root.falloff
            property real edgeFade: root.edgeFade

            fragmentShader: "qrc:/ui/shaders/connectionwave.frag.qsb"
        }
    }

    // Built only for a run: the software renderer keeps a picture of a ring's corners as wide as the
    // ring, several mebibytes by the end of a run, for as long as the ring exists.
    Loader {
        active: root.running && !root.ripples
        sourceComponent: Rectangle {
            objectName: "waveRing"

            readonly property real travelled: root.speed * root.runTime
            readonly property real outer: root.radius + travelled

            x: root.origin.x - outer
            y: root.origin.y - outer
            width: 2 * outer
            height: width
            radius: outer
            color: "transparent"
            border.width: root.amplitude
            border.color: Theme.connectFill
            // As bright as the ripple's glow at first, fading as it spreads and as the run ends.
            opacity: root.glow * 2 / (1 + travelled / root.falloff) * (1 - root.runTime / root.duration)
        }
    }

    FrameAnimation {
        id: frames

        onTriggered: {
            if (elapsedTime >= root.duration)
                stop()
        }
    }
}
