import QtQuick

// With "spin" a 24 px square turns forever under an animator; with "paced" it turns at a desktop's
// 60 frames a second. Xvfb has no vsync, so the animator alone draws as many frames as the CPU
// allows and its cost is the machine's load.
Window {
    width: 400
    height: 700
    visible: true

    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        color: "#6B9EFC"
        visible: spin || paced

        Timer {
            interval: 16
            repeat: true
            running: paced
            onTriggered: parent.rotation = (parent.rotation + 3) % 360
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 2000
            loops: Animation.Infinite
            running: spin
        }
    }
}
