import QtQuick

import ".."
import "storyMath.js" as StoryMath

// Story 6: ten devices around the shield come on one after another, and the count on the shield
// goes up with them.
StoryScene {
    id: root

    // The start adds the other faces; the medium one comes with the drawings that use it: a face
    // added while the window starts has every text laid out anew before the first frame.
    FontLoader { source: "qrc:/fonts/Oswald-Medium.ttf" }

    readonly property real t: reduceMotion ? StoryMath.duration : time
    readonly property var kinds: ["phone", "laptop", "tablet", "television", "phone", "desktop", "tablet", "laptop",
                                  "television", "phone"]
    // Screens in design units: width, height, corner.
    readonly property var screens: ({
        "phone": [24, 40, 6], "tablet": [34, 44, 6], "laptop": [46, 30, 4], "television": [56, 34, 4],
        "desktop": [46, 32, 4]
    })
    readonly property real radius: 134 * s
    readonly property real turn: reduceMotion ? 0 : 2 * Math.PI * time / 90
    readonly property real allOn: litAt(kinds.length - 1)
    readonly property int count: {
        let on = 0
        for (let i = 0; i < kinds.length; ++i) {
            if (t >= litAt(i))
                ++on
        }
        return on
    }

    function appearsAt(i) {
        return 0.3 + 0.27 * i
    }

    function litAt(i) {
        return appearsAt(i) + 0.6
    }

    function angleOf(i) {
        return (-72 + 36 * i) * Math.PI / 180 + turn
    }

    restsAt: 5.2
    // The traffic going out on the lines.
    restSpeed: 0.42 * radius / 0.9

    // The green lines from the shield, with traffic pulsing out once every device is on.
    Repeater {
        model: root.kinds.length

        Item {
            required property int index
            readonly property real grown: StoryMath.ramp(root.t, root.appearsAt(index) + 0.2, root.appearsAt(index) + 0.6)
            readonly property real phase: ((root.t - root.allOn) % 0.9) / 0.9

            x: root.cx
            y: root.cy
            rotation: root.angleOf(index) * 180 / Math.PI
            visible: grown > 0

            Rectangle {
                y: -height / 2
                width: root.radius * parent.grown
                height: 6 * root.s
                color: Theme.storyGreenSoftLine
            }

            Rectangle {
                y: -height / 2
                width: root.radius * parent.grown
                height: Math.max(1, 1.5 * root.s)
                color: Theme.storyGreen
            }

            Rectangle {
                x: (0.38 + 0.42 * parent.phase) * root.radius - width / 2
                y: -height / 2
                width: 6 * root.s
                height: width
                radius: width / 2
                color: Theme.storyGreen
                opacity: Math.sin(Math.PI * parent.phase)
                visible: !root.reduceMotion && root.t >= root.allOn
            }
        }
    }

    Repeater {
        model: root.reduceMotion ? 0 : 2

        StoryRing {
            required property int index

            time: root.t
            start: root.allOn + 0.45 * index
            span: 1.4
            side: 92 * root.s
            grow: 1.9
            centerX: root.cx
            centerY: root.cy
        }
    }

    Repeater {
        model: root.kinds

        Item {
            id: device

            required property string modelData
            required property int index
            readonly property var screen: root.screens[modelData]
            readonly property real faded: StoryMath.ramp(root.t, root.appearsAt(index), root.appearsAt(index) + 0.25)
            readonly property real lit: StoryMath.ramp(root.t, root.litAt(index), root.litAt(index) + 0.15)

            objectName: "device" + index
            x: root.cx + root.radius * Math.cos(root.angleOf(index)) - width / 2
            y: root.cy + root.radius * Math.sin(root.angleOf(index)) - height / 2
            width: screen[0] * root.s
            height: screen[1] * root.s
            opacity: faded * (0.45 + 0.55 * lit)
            scale: 1 + 0.12 * StoryMath.flash(root.t, root.litAt(index) + 0.05)
            visible: faded > 0

            Rectangle {
                anchors.fill: parent
                radius: parent.screen[2] * root.s
                antialiasing: true
                color: Theme.storyDeviceBody
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2.5 * root.s
                radius: Math.max(0, (parent.screen[2] - 2) * root.s)
                antialiasing: true
                color: Theme.storyDeviceOff
            }

            StoryGradientBox {
                anchors.fill: parent
                anchors.margins: 2.5 * root.s
                radius: Math.max(0, (parent.screen[2] - 2) * root.s)
                from: Theme.storyTiles[device.index % 4][0]
                to: Theme.storyTiles[device.index % 4][1]
                opacity: parent.lit
                visible: opacity > 0
            }

            // Stands: the laptop's base, the television's foot, the desktop's neck and foot.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 1 * root.s
                width: 58 * root.s
                height: 5 * root.s
                radius: height / 2
                color: Theme.storyDeviceBase
                visible: device.modelData === "laptop"
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + 3 * root.s
                width: 22 * root.s
                height: 3 * root.s
                radius: height / 2
                color: Theme.storyDeviceBase
                visible: device.modelData === "television"
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height
                width: 7 * root.s
                height: 6 * root.s
                color: Theme.storyDeviceBase
                visible: device.modelData === "desktop"
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + 6 * root.s
                width: 24 * root.s
                height: 4 * root.s
                radius: height / 2
                color: Theme.storyDeviceBase
                visible: device.modelData === "desktop"
            }

            StoryBadge {
                side: 18 * root.s
                dx: -2 * root.s
                dy: 2 * root.s
                color: Theme.storyGreen
                border.width: 1
                border.color: Theme.storyCheckEdge
                glyph: "checkmark"
                opacity: parent.lit
                scale: 0.4 + 0.6 * parent.lit
            }
        }
    }

    StoryEmblem {
        id: emblem

        side: 100 * root.s
        centerX: root.cx
        centerY: root.cy
        opacity: root.reduceMotion ? 1 : StoryMath.ramp(root.time, 0, 0.3)

        Rectangle {
            readonly property real pop: {
                let sum = 0
                for (let i = 0; i < root.kinds.length; ++i)
                    sum += StoryMath.flash(root.t, root.litAt(i))
                return sum
            }

            x: parent.width - width / 2 - 8 * root.s
            y: -height / 2 + 14 * root.s
            width: Math.max(30 * root.s, countText.implicitWidth + 16 * root.s)
            height: 30 * root.s
            radius: height / 2
            antialiasing: true
            color: Theme.storyBadge
            border.width: Math.max(1, 1.5 * root.s)
            border.color: Theme.storyGreen
            visible: root.count > 0
            scale: 1 + 0.15 * pop

            Text {
                id: countText

                objectName: "deviceCount"
                anchors.centerIn: parent
                text: StoryMath.number(root.count, true)
                color: Theme.storyNavy
                font.family: Theme.titleFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(1, 17 * root.s)
            }
        }
    }
}
