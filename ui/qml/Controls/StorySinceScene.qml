import QtQuick

import ".."
import "storyMath.js" as StoryMath

// Story 7: the years since 2010 go by and rings of people fill up around the shield, to a million.
StoryScene {
    id: root

    // The start adds the other faces; the medium one comes with the drawings that use it: a face
    // added while the window starts has every text laid out anew before the first frame.
    FontLoader { source: "qrc:/fonts/Oswald-Medium.ttf" }

    readonly property real t: reduceMotion ? StoryMath.duration : time
    readonly property var rings: [
        { "size": 10, "radius": 86, "side": 23, "period": 60 },
        { "size": 16, "radius": 120, "side": 21, "period": -80 },
        { "size": 22, "radius": 152, "side": 19, "period": 100 }
    ]
    readonly property int people: 48
    readonly property real growth: StoryMath.clamp((t - 0.4) / 3.2, 0, 1)
    readonly property int thisYear: Math.max(2010, new Date().getFullYear())
    readonly property string yearText: StoryMath.number(2010 + Math.round((thisYear - 2010) * growth), false)
    readonly property string countText: StoryMath.number(Math.floor(1000000 * growth * growth), true)

    // Person k (counted ring by ring) joins at this time, so more come as the years go by.
    function joinsAt(k) {
        return 0.4 + 3.2 * Math.sqrt((k + 1) / people)
    }

    restsAt: 5.5
    // The people of the outer ring.
    restSpeed: 2 * Math.PI * 152 * s / 100

    Repeater {
        model: root.rings

        Repeater {
            id: ring

            required property var modelData
            required property int index
            readonly property var ringData: modelData
            readonly property int ringIndex: index
            readonly property int before: ringIndex === 0 ? 0 : ringIndex === 1 ? 10 : 26
            readonly property real turn: root.reduceMotion ? 0 : 2 * Math.PI * root.time / ringData.period

            model: ringData.size

            StoryGradientBox {
                required property int index
                readonly property int seat: (index * 7) % ring.ringData.size
                readonly property real joins: root.joinsAt(ring.before + index)
                readonly property real shown: StoryMath.ramp(root.t, joins - 0.25, joins)
                readonly property real angle: -Math.PI / 2 + ring.turn
                                              + (seat + 0.5 * ring.ringIndex) / ring.ringData.size * 2 * Math.PI

                x: root.cx + ring.ringData.radius * root.s * Math.cos(angle) - width / 2
                y: root.cy + ring.ringData.radius * root.s * Math.sin(angle) - height / 2
                width: ring.ringData.side * root.s
                height: width
                radius: width / 2
                from: Theme.storyTiles[(seat + ring.ringIndex) % 4][0]
                to: Theme.storyTiles[(seat + ring.ringIndex) % 4][1]
                opacity: shown
                scale: (0.6 + 0.4 * shown) * (1 + 0.2 * StoryMath.flash(root.t, joins))
                visible: shown > 0

                StoryGlyph {
                    name: "person.fill"
                    color: "white"
                    pointSize: parent.width / 2 / 1.2
                    centerX: parent.width / 2
                    centerY: parent.height / 2
                }
            }
        }
    }

    Repeater {
        model: root.reduceMotion ? 0 : 2

        StoryRing {
            required property int index

            time: root.t
            start: 3.6 + 0.45 * index
            span: 1.4
            side: 96 * root.s
            grow: 3.4
            centerX: root.cx
            centerY: root.cy
        }
    }

    StoryEmblem {
        side: 104 * root.s
        centerX: root.cx
        centerY: root.cy
        opacity: root.reduceMotion ? 1 : StoryMath.ramp(root.time, 0, 0.3)
    }

    // The year, in digit cells of one width so that it does not wobble while it counts.
    Rectangle {
        readonly property real shown: StoryMath.ramp(root.t, 0.2, 0.5)

        objectName: "yearChip"
        x: root.cx - width / 2
        y: root.cy - 56 * root.s - height / 2
        width: 62 * root.s
        height: 28 * root.s
        radius: height / 2
        antialiasing: true
        color: Theme.storyChip
        border.width: Math.max(1, 1.5 * root.s)
        border.color: Theme.storyGreen
        opacity: shown
        scale: 0.7 + 0.3 * shown

        TextMetrics {
            id: digit

            font: yearDigits.font
            text: "0"
        }

        Text {
            id: yearDigits

            visible: false
            font.family: Theme.titleFont
            font.weight: Font.Medium
            font.pixelSize: Math.max(1, 16 * root.s)
        }

        Row {
            anchors.centerIn: parent

            Repeater {
                model: root.yearText.length

                Text {
                    required property int index

                    width: digit.advanceWidth
                    horizontalAlignment: Text.AlignHCenter
                    text: root.yearText.charAt(index)
                    color: Theme.storyInk
                    font: yearDigits.font
                }
            }
        }
    }

    Rectangle {
        readonly property real shown: StoryMath.ramp(root.t, 0.3, 0.6)

        objectName: "countPill"
        x: root.cx - width / 2
        y: root.cy + 58 * root.s - height / 2
        width: 118 * root.s
        height: 34 * root.s
        radius: height / 2
        antialiasing: true
        color: Theme.storyBadge
        border.width: Math.max(1, 1.5 * root.s)
        border.color: Theme.storyGreen
        opacity: shown
        scale: (0.7 + 0.3 * shown) * (1 + 0.08 * StoryMath.flash(root.t, 3.65))

        // Placed by bindings rather than a row: a row lays its children out while a frame is being
        // prepared, and the software renderer then draws a second frame for each new count.
        Item {
            id: countRow

            anchors.centerIn: parent
            width: count.implicitWidth + plus.implicitWidth
            height: Math.max(count.implicitHeight, plus.implicitHeight)

            Text {
                id: count

                // A mirrored page reads the "+" first, as a row there would place it.
                x: countRow.LayoutMirroring.enabled ? plus.implicitWidth : 0
                text: root.countText
                color: Theme.storyNavy
                font.family: Theme.titleFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(1, 19 * root.s)
            }

            Text {
                id: plus

                objectName: "countPlus"
                x: countRow.LayoutMirroring.enabled ? 0 : count.implicitWidth
                text: "+"
                color: Theme.storyNavy
                font.family: Theme.titleFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(1, 19 * root.s)
                opacity: StoryMath.ramp(root.t, 3.6, 3.8)
            }
        }
    }
}
