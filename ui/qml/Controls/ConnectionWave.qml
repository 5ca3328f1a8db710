import QtQuick

import ".."

// A ripple that runs once through its content from origin, as a tunnel comes up. Between runs the
// content is drawn as it is, without a layer.
Item {
    id: root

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
    readonly property bool running: frames.running

    function start() {
        if (!PageController.reduceMotion)
            frames.restart()
    }

    Item {
        id: contentItem

        anchors.fill: parent
        layer.enabled: root.running
        layer.smooth: true
        layer.effect: ShaderEffect {
            // The layer hands its texture in here.
            property var source
            property point origin: root.origin
            property real radius: root.radius
            property size viewSize: Qt.size(root.width, root.height)
            property real time: frames.elapsedTime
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

    FrameAnimation {
        id: frames

        onTriggered: {
            if (elapsedTime >= root.duration)
                stop()
        }
    }
}
