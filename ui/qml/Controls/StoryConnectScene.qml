import QtQuick

import ".."
import "storyMath.js" as StoryMath

// Story 1: a tap on the shield, a pulse while it connects, and the connected shield.
StoryScene {
    id: root

    readonly property real t: time
    readonly property real side: 230 * s
    readonly property string suffix: Theme.dark ? "-dark.png" : ".png"
    readonly property bool connecting: t >= 1.4 && t < 2.6
    readonly property real press: reduceMotion ? 0
        : StoryMath.ramp(t, 1.35, 1.45) - StoryMath.ramp(t, 1.45, 1.7)

    restsAt: 3
    // The wave runs on its own clock.
    restSpeed: 0

    Item {
        id: shield

        x: root.cx - root.side / 2
        y: root.cy - root.side / 2
        width: root.side
        height: root.side
        scale: 1 - 0.06 * root.press

        // The shields are decoded beside the window's start, not on its way to the first frame.
        // Their decoded size follows the drawing's scale, which is known as they are made: one
        // following their anchored width would change as they complete and ask a second time.
        Image {
            anchors.fill: parent
            sourceSize: Qt.size(2 * root.side, 2 * root.side)
            fillMode: Image.PreserveAspectFit
            smooth: true
            asynchronous: true
            source: "qrc:/images/image-connection-status-disconnected" + root.suffix
            opacity: 1 - StoryMath.ramp(root.t, 1.4, 1.65)
        }

        Image {
            objectName: "connectedShield"
            anchors.fill: parent
            sourceSize: Qt.size(2 * root.side, 2 * root.side)
            fillMode: Image.PreserveAspectFit
            smooth: true
            asynchronous: true
            source: "qrc:/images/image-connection-status-connected" + root.suffix
            // Under reduced motion the connecting shield holds a middle tone instead of pulsing.
            opacity: root.t < 1.4 ? 0 : !root.connecting ? 1 : root.reduceMotion ? 0.65
                : 0.3 + 0.7 * (0.5 - 0.5 * Math.cos(2 * Math.PI * (root.t - 1.4) / 1.2))
        }

        // The middle of the disconnected shield, cut to a circle, stays solid while the rims
        // cross-fade, and gives way to the connected one when the tunnel is up.
        Canvas {
            id: middle

            readonly property string picture: "qrc:/images/image-connection-status-disconnected" + root.suffix

            anchors.fill: parent
            opacity: 1 - StoryMath.ramp(root.t, 2.6, 2.8)
            visible: opacity > 0
            onPictureChanged: loadImage(picture)
            onImageLoaded: requestPaint()
            onWidthChanged: requestPaint()
            Component.onCompleted: loadImage(picture)
            onPaint: {
                const context = getContext("2d")
                context.reset()
                if (!isImageLoaded(picture))
                    return
                context.beginPath()
                context.arc(width / 2, height / 2, 0.69 * width / 2, 0, 2 * Math.PI)
                context.clip()
                context.drawImage(picture, 0, 0, width, height)
            }
        }
    }

    Rectangle {
        readonly property real progress: StoryMath.ramp(root.t, 1.25, 1.75)

        x: root.cx - width / 2
        y: root.cy - height / 2
        width: 60 * root.s
        height: width
        radius: width / 2
        antialiasing: true
        color: Theme.storyTap
        scale: 0.5 + progress
        opacity: 1 - progress
        visible: !root.reduceMotion && progress > 0 && progress < 1
    }

    component Status: Text {
        x: root.cx - width / 2
        y: root.cy + root.side / 2 + 40 * root.s - height / 2
        visible: opacity > 0
        color: Theme.storyStatus
        font.family: Theme.titleFont
        font.weight: Theme.lightWeight
        font.pixelSize: Math.max(1, 28 * root.s)
    }

    Status {
        objectName: "statusDisconnected"
        text: qsTr("Disconnected")
        opacity: 1 - StoryMath.ramp(root.t, 1.4, 1.55)
    }

    Status {
        objectName: "statusConnecting"
        text: qsTr("Connecting...")
        opacity: root.connecting ? StoryMath.ramp(root.t, 1.5, 1.65) : 0
    }

    Status {
        objectName: "statusConnected"
        text: qsTr("Connected")
        opacity: StoryMath.ramp(root.t, 2.6, 2.8)
    }
}
