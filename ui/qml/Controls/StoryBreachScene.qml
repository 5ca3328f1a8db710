import QtQuick

import ".."
import "storyMath.js" as StoryMath

// Story 5: a radar beam checks six databases for the address; five are clean, one holds the leak.
StoryScene {
    id: root

    readonly property real t: reduceMotion ? StoryMath.duration : time
    readonly property var angles: [-90, -30, 30, 90, 150, 210]
    readonly property int leak: 4
    readonly property real found: checkedAt(angles[leak])
    readonly property real beamAngle: -110 + 120 * (t - 0.7)

    // When the beam, turning from -110 degrees at 0.7 s at 120 degrees a second, reaches an angle.
    function checkedAt(angle) {
        return 0.7 + (angle + 110) / 120
    }

    restsAt: 4.9
    // Only the progress capsule moves on.
    restSpeed: 0

    Repeater {
        model: 3

        Rectangle {
            required property int index

            x: root.cx - width / 2
            y: root.cy - height / 2
            width: 100 * (index + 1) * root.s
            height: width
            radius: width / 2
            antialiasing: true
            color: "transparent"
            border.width: 1
            border.color: Theme.storyFaint
            opacity: StoryMath.ramp(root.t, 0.1 + 0.12 * index, 0.4 + 0.12 * index)
        }
    }

    // The beam and the fan it leaves behind, drawn once and turned.
    Item {
        x: root.cx
        y: root.cy
        rotation: root.beamAngle
        opacity: StoryMath.ramp(root.t, 0.7, 0.9) * (1 - StoryMath.ramp(root.t, 3.7, 4.2))
        visible: !root.reduceMotion && opacity > 0

        Image {
            readonly property real radius: 150 * root.s
            readonly property int steps: 24

            function wedges() {
                const trail = 0.22 * 2 * Math.PI
                const green = Qt.rgba(Theme.storyGreen.r, Theme.storyGreen.g, Theme.storyGreen.b, 1)
                let body = ""
                for (let i = 0; i < steps; ++i) {
                    const a0 = -trail * (i + 1) / steps
                    const a1 = -trail * i / steps - 0.002
                    body += "<path d=\"M0 0 L" + Math.cos(a0) + " " + Math.sin(a0) + " A1 1 0 0 1 " + Math.cos(a1)
                        + " " + Math.sin(a1) + " Z\" fill=\"" + green + "\" fill-opacity=\""
                        + (0.4 * (1 - i / steps)).toFixed(3) + "\"/>"
                }
                return body
            }

            x: -radius
            y: -radius
            width: 2 * radius
            height: width
            sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
            smooth: true
            source: "data:image/svg+xml;utf8," + encodeURIComponent(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-1 -1 2 2\">" + wedges() + "</svg>")
        }

        Rectangle {
            y: -height / 2
            width: 150 * root.s
            height: Math.max(1, 2 * root.s)
            color: Theme.storyGreen
            antialiasing: true
        }
    }

    // The red dashed line from the leak to the address.
    Repeater {
        model: Math.floor(128 / 9)

        Rectangle {
            required property int index
            readonly property real radians: root.angles[root.leak] * Math.PI / 180
            readonly property real along: (128 - 22 - 9 * index) * root.s
            readonly property real drawn: StoryMath.ramp(root.t, root.found + 0.1, root.found + 0.45)

            x: root.cx + along * Math.cos(radians) - width / 2
            y: root.cy + along * Math.sin(radians) - height / 2
            width: 3 * root.s
            height: Math.max(1, 2 * root.s)
            rotation: root.angles[root.leak]
            antialiasing: true
            color: Theme.storyRed
            visible: along > 0 && drawn > 0 && 9 * index <= drawn * 106
        }
    }

    Repeater {
        model: root.angles

        Item {
            required property real modelData
            required property int index
            readonly property real radians: modelData * Math.PI / 180
            readonly property real shown: StoryMath.ramp(root.t, 0.2 + 0.07 * index, 0.5 + 0.07 * index)
            readonly property real checkedAt: root.checkedAt(modelData)
            readonly property real checked: StoryMath.ramp(root.t, checkedAt, checkedAt + 0.15)
            readonly property bool isLeak: index === root.leak

            objectName: "database" + index
            x: root.cx + 128 * root.s * Math.cos(radians) - width / 2
            y: root.cy + 128 * root.s * Math.sin(radians) - height / 2
            width: 44 * root.s
            height: width
            opacity: shown
            scale: (0.6 + 0.4 * shown) * (1 + (isLeak ? 0.18 : 0.1) * StoryMath.flash(root.t, checkedAt + 0.05))
            visible: shown > 0

            Rectangle {
                anchors.fill: parent
                radius: 12 * root.s
                antialiasing: true
                color: Theme.storySurface
                border.width: Math.max(1, 1.5 * root.s)
                border.color: !parent.isLeak && parent.checked > 0 ? Theme.storyGreen : Theme.storyHairline
            }

            StoryGradientBox {
                anchors.fill: parent
                radius: 12 * root.s
                from: Theme.storyRed
                to: Theme.storyBrick
                opacity: parent.isLeak ? parent.checked : 0
                visible: opacity > 0
            }

            StoryGlyph {
                name: "cylinder.split.1x2.fill"
                color: parent.isLeak && parent.checked > 0 ? "white"
                    : parent.checked > 0 ? Theme.storyGreen : Theme.storySteel
                pointSize: 19 * root.s
                centerX: parent.width / 2
                centerY: parent.height / 2
            }

            StoryBadge {
                side: 20 * root.s
                dx: -4 * root.s
                dy: 4 * root.s
                color: parent.isLeak ? Theme.storyBadge : Theme.storyGreen
                border.width: parent.isLeak ? 0 : 1
                border.color: Theme.storyCheckEdge
                glyph: parent.isLeak ? "exclamationmark" : "checkmark"
                glyphColor: parent.isLeak ? Theme.storyRed : "white"
                opacity: parent.checked
                scale: 0.4 + 0.6 * parent.checked
            }
        }
    }

    Repeater {
        model: root.reduceMotion ? 0 : 2

        StoryRing {
            required property int index
            readonly property real radians: root.angles[root.leak] * Math.PI / 180

            time: root.t
            start: root.found + 0.1 + 0.6 * index
            span: 1.3
            side: 44 * root.s
            grow: 2.1
            border.color: Theme.storyRed
            centerX: root.cx + 128 * root.s * Math.cos(radians)
            centerY: root.cy + 128 * root.s * Math.sin(radians)
        }
    }

    // The address, drawn without letters: a shield, a name, an at sign and a domain.
    Rectangle {
        id: address

        readonly property real alarmed: StoryMath.ramp(root.t, root.found + 0.35, root.found + 0.5)

        x: root.cx - width / 2 + (root.reduceMotion ? 0
            : 4 * root.s * Math.sin(60 * root.t) * StoryMath.flash(root.t, root.found + 0.45))
        y: root.cy - height / 2
        width: addressRow.width + 28 * root.s
        height: 50 * root.s
        radius: height / 2
        antialiasing: true
        color: Theme.storySurface
        border.width: Math.max(1, 2 * root.s * alarmed)
        border.color: alarmed > 0 ? Theme.storyRed : Theme.storyHairline
        opacity: StoryMath.ramp(root.t, 0, 0.3)

        Row {
            id: addressRow

            x: 10 * root.s
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6 * root.s

            StoryEmblem {
                side: 36 * root.s
                centerX: side / 2
                centerY: side / 2
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * root.s
                height: 6 * root.s
                radius: height / 2
                color: Theme.storyAddressInk
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "@"
                color: Theme.storyAddressInk
                font.family: Theme.bodyFont
                font.weight: Theme.boldWeight
                font.pixelSize: Math.max(1, 18 * root.s)
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 52 * root.s
                height: 6 * root.s
                radius: height / 2
                color: Theme.storyAddressInk
            }
        }

        StoryBadge {
            side: 28 * root.s
            dx: -10 * root.s
            dy: 6 * root.s
            color: Theme.storyRed
            glyph: "exclamationmark"
            opacity: address.alarmed
            scale: 0.4 + 0.6 * address.alarmed
        }
    }
}
