import QtQuick

import ".."
import "storyMath.js" as StoryMath

// Story 3: two rings of country flags turning slowly in opposite directions around the shield.
StoryScene {
    id: root

    readonly property var rings: [
        { "radius": 100, "side": 44, "first": 0, "period": 46, "delay": 0,
          "flags": ["United_States", "United_Kingdom", "France", "Germany", "Japan", "Canada", "Singapore",
                    "Switzerland"] },
        { "radius": 165, "side": 36, "first": 0.2, "period": -70, "delay": 0.25,
          "flags": ["Brazil", "Italy", "Spain", "Netherlands", "Sweden", "Australia", "Hong_Kong", "South_Korea",
                    "India", "Mexico", "Argentina", "Turkey", "United_Arab_Emirates", "South_Africa", "Poland",
                    "Norway"] }
    ]

    restsAt: 1.3
    // The outer ring's flags.
    restSpeed: 2 * Math.PI * 165 * s / 70

    StoryEmblem {
        side: 110 * root.s
        centerX: root.cx
        centerY: root.cy
        opacity: root.reduceMotion ? 1 : StoryMath.ramp(root.time, 0, 0.3)
    }

    Repeater {
        model: root.rings

        Repeater {
            id: ring

            required property var modelData
            readonly property var ringData: modelData
            // Clockwise for a positive period; still under reduced motion.
            readonly property real turn: root.reduceMotion ? 0 : 2 * Math.PI * root.time / ringData.period

            model: ringData.flags

            Image {
                required property string modelData
                required property int index
                readonly property real angle: -Math.PI / 2 + ring.ringData.first + ring.turn
                                              + 2 * Math.PI * index / ring.ringData.flags.length
                readonly property real start: ring.ringData.delay + 0.04 * index
                readonly property real shown: root.reduceMotion ? 1 : StoryMath.ramp(root.time, start, start + 0.4)

                objectName: "flag_" + modelData
                x: root.cx + ring.ringData.radius * root.s * Math.cos(angle) - width / 2
                y: root.cy + ring.ringData.radius * root.s * Math.sin(angle) - height / 2
                width: ring.ringData.side * root.s
                height: width
                sourceSize: Qt.size(128, 128)
                smooth: true
                mipmap: true
                source: "qrc:/images/countryFlags/" + modelData + ".png"
                opacity: shown
                scale: 0.6 + 0.4 * shown
                visible: shown > 0
            }
        }
    }
}
