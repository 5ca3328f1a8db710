import QtQuick
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

import ".."
import "confettiBurst.js" as ConfettiBurst

// The celebration over the whole window after a sign-in the user typed. It takes no clicks.
Item {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.PageController pages: PageController

    // The burst in flight, or null.
    property var burst: null
    // Seconds since the burst started.
    property real time: 0
    // A burst nobody can see is dropped: the window hidden or minimised ends it.
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
        && Window.visibility !== Window.Minimized && WindowExposure.exposed

    function fire() {
        if (root.pages.reduceMotion)
            return
        burst = ConfettiBurst.create(width, height, 1.25)
        time = 0
        frames.restart()
    }

    onOnScreenChanged: {
        if (!onScreen && burst) {
            frames.stop()
            burst = null
        }
    }

    FrameAnimation {
        id: frames

        onTriggered: {
            root.time = elapsedTime
            if (elapsedTime >= root.burst.duration) {
                stop()
                root.burst = null
            }
        }
    }

    Repeater {
        model: root.burst ? root.burst.pieces : []

        delegate: Item {
            id: piece

            required property var modelData
            readonly property var pose: ConfettiBurst.pose(modelData, root.time)

            x: pose.x
            y: pose.y
            rotation: pose.angle * 180 / Math.PI

            Rectangle {
                x: -width / 2
                y: -height / 2
                width: piece.modelData.width
                height: piece.modelData.height
                radius: Math.min(width, height) / 2
                antialiasing: true
                color: piece.pose.flip < 0 ? Theme.confettiBack[piece.modelData.color]
                                           : Theme.confettiFront[piece.modelData.color]
                // Edge-on, a piece still shows as a line.
                transform: Scale {
                    origin.x: piece.modelData.width / 2
                    origin.y: piece.modelData.height / 2
                    yScale: piece.pose.flip < 0 ? Math.min(piece.pose.flip, -0.08) : Math.max(piece.pose.flip, 0.08)
                }
            }
        }
    }
}
