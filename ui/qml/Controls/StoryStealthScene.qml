import QtQuick
import ContextObjects as Cpp

import ".."
import "storyMath.js" as StoryMath

// Story 2: a plain VPN packet bounces off a wall of bricks under the network's scanner, while the
// stealth packet turns into ordinary-looking traffic, passes and lights the apps.
StoryScene {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage

    // The start adds the other faces; the medium one comes with the drawings that use it: a face
    // added while the window starts has every text laid out anew before the first frame.
    FontLoader { source: "qrc:/fonts/Oswald-Medium.ttf" }

    readonly property real t: reduceMotion ? StoryMath.duration : time
    readonly property real leftLane: cx - 90 * s
    readonly property real rightLane: cx + 90 * s
    readonly property real tilesY: cy - 172 * s
    readonly property real wallTop: cy - 74 * s
    readonly property real scanY: wallTop + 48 * s
    readonly property real sourceY: cy + 112 * s
    readonly property real startY: cy + 56 * s
    readonly property real hits: StoryMath.flash(t, 1.5) + StoryMath.flash(t, 3.3)
    readonly property real gate: StoryMath.ramp(t, 2.9, 3.15) - StoryMath.ramp(t, 3.8, 4.1)
    readonly property var tileGlyphs: ["play.fill", "bubble.left.fill", "globe", "music.note"]

    // Where the plain packet's centre is: up into the scanner, back, a run-up and a second hit.
    function plainY(time) {
        const hitY = scanY + 20 * s
        const backY = cy + 44 * s
        if (time < 0.7)
            return startY
        if (time < 1.5)
            return startY + (hitY - startY) * Math.pow((time - 0.7) / 0.8, 2)
        if (time < 2.7)
            return hitY + (backY - hitY) * StoryMath.ramp(time, 1.5, 2.2)
        if (time < 3.3)
            return backY + (hitY - backY) * Math.pow((time - 2.7) / 0.6, 2)
        return hitY + (cy + 30 * s - hitY) * StoryMath.ramp(time, 3.3, 3.8)
    }

    // The wall and the lanes are built by 0.7 s; past that their bindings need not follow the clock.
    readonly property real buildTime: Math.min(t, 0.7)

    // The last quick beat, the apps lighting up, is over by 4.45 s. What moves on from there, the
    // scanner's soft glow, the climbing traffic and the rings, is smooth at the resting rate.
    restsAt: 4.45
    // The scanner's glow at the middle of its sweep.
    restSpeed: 2.1 * 150 * s

    // The apps at the top, lit one after another from the right once the stealth packet is through.
    Repeater {
        model: 4

        Item {
            id: app

            required property int index
            readonly property real litAt: 3.9 + 0.11 * (3 - index)
            readonly property real lit: StoryMath.ramp(root.t, litAt, litAt + 0.2)

            x: root.cx + (index - 1.5) * 62 * root.s - width / 2
            y: root.tilesY - height / 2
            width: 50 * root.s
            height: width
            scale: 1 + 0.1 * StoryMath.flash(root.t, litAt + 0.15)

            Rectangle {
                anchors.fill: parent
                radius: 14 * root.s
                antialiasing: true
                color: Theme.storySurface
                border.width: 1
                border.color: Theme.storyHairline
            }

            StoryGradientBox {
                anchors.fill: parent
                radius: 14 * root.s
                from: Theme.storyTiles[app.index][0]
                to: Theme.storyTiles[app.index][1]
                opacity: parent.lit
                visible: opacity > 0
            }

            StoryGlyph {
                name: root.tileGlyphs[app.index]
                color: Theme.storyIdleGlyph
                pointSize: 20 * root.s
                centerX: parent.width / 2
                centerY: parent.height / 2
                opacity: 1 - parent.lit
            }

            StoryGlyph {
                name: root.tileGlyphs[app.index]
                color: "white"
                pointSize: 20 * root.s
                centerX: parent.width / 2
                centerY: parent.height / 2
                opacity: parent.lit
                visible: opacity > 0
            }
        }
    }

    Text {
        x: root.leftLane - width / 2
        y: root.wallTop - 12 * root.s - height
        text: root.language.upperCase(qsTr("VPN block"), root.language.current)
        color: Theme.storyWarning
        font.family: Theme.bodyFont
        font.weight: Theme.boldWeight
        font.letterSpacing: Theme.letterSpacing(1.2)
        font.pixelSize: Math.max(1, 11 * Math.max(root.s, 0.9))
        opacity: StoryMath.ramp(root.t, 0.2, 0.5)
    }

    // The wall: two rows of bricks dropping into place from the middle out.
    Repeater {
        model: 33

        Rectangle {
            required property int index
            readonly property int row: index < 17 ? 0 : 1
            readonly property int column: row === 0 ? index - 8 : index - 17 - 8
            readonly property real centerX: root.cx + (column + 0.5 * row) * 38 * root.s
            readonly property real drop: StoryMath.ramp(root.buildTime,
                                                         0.05 + 0.025 * Math.abs(column) + 0.1 * row,
                                                         0.4 + 0.025 * Math.abs(column) + 0.1 * row)
            readonly property real edge: StoryMath.clamp((root.sceneWidth / 2 - Math.abs(centerX - root.cx))
                                                         / (0.12 * root.sceneWidth), 0, 1)
            readonly property real nearLeft: Math.abs(centerX - root.leftLane) < 40 * root.s ? 1 : 0
            readonly property real nearRight: Math.abs(centerX - root.rightLane) < 40 * root.s ? 1 : 0

            x: centerX - width / 2
            y: root.wallTop + row * 24 * root.s - 12 * root.s * (1 - drop)
            width: 34 * root.s
            height: 20 * root.s
            radius: 3 * root.s
            antialiasing: true
            color: [Theme.storyRed, Theme.storyRedMid, Theme.storyBrick][Math.abs(7 * column + 5 * row) % 3]
            opacity: drop * edge * (1 - 0.9 * nearRight * root.gate)
            visible: opacity > 0 && Math.abs(column + 0.5 * row) * 38 <= 300

            Rectangle {
                width: parent.width
                height: 4 * root.s
                radius: parent.radius
                color: Theme.storyBrickShine
            }

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "white"
                opacity: parent.nearLeft * root.hits
                visible: opacity > 0
            }
        }
    }

    // The scanner under the wall.
    Rectangle {
        x: root.cx - width / 2
        y: root.scanY - height / 2
        width: root.sceneWidth
        height: Math.max(1, 2 * root.s)
        opacity: StoryMath.ramp(root.t, 0.4, 0.7)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.2; color: Theme.storyRed }
            GradientStop { position: 0.8; color: Theme.storyRed }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    StoryGlow {
        x: root.cx + 150 * root.s * Math.sin(2.1 * root.t) - width / 2
        y: root.scanY - height / 2
        glowWidth: 90 * root.s
        glowHeight: 16 * root.s
        color: Theme.storyWarning
        opacity: StoryMath.ramp(root.t, 0.4, 0.7)
        visible: !root.reduceMotion
    }

    StoryGlow {
        x: root.leftLane - width / 2
        y: root.scanY - height / 2
        glowWidth: 110 * root.s
        glowHeight: 30 * root.s
        color: Theme.storyRed
        opacity: root.hits
        visible: opacity > 0
    }

    StoryGlow {
        x: root.rightLane - width / 2
        y: root.scanY - height / 2
        glowWidth: 110 * root.s
        glowHeight: 30 * root.s
        color: Theme.storyGreen
        opacity: root.gate
        visible: opacity > 0
    }

    // Dashed lanes up from the two sources to the scanner.
    Repeater {
        model: 2 * Math.max(0, Math.floor((root.sourceY - 42 * root.s - root.scanY) / (9 * root.s)))

        Rectangle {
            required property int index
            readonly property int lane: index % 2
            readonly property int step: Math.floor(index / 2)

            x: (lane === 0 ? root.leftLane : root.rightLane) - width / 2
            y: root.sourceY - 42 * root.s - step * 9 * root.s
            width: Math.max(1, 2 * root.s)
            height: width
            radius: width / 2
            color: Theme.storyLane
            opacity: StoryMath.ramp(root.buildTime, 0.1, 0.4)
        }
    }

    // The green tunnel the stealth packet leaves behind, reaching the apps once it is through.
    Item {
        readonly property real tunnelTop: root.t < 3.8 ? stealth.y + stealth.height / 2
            : stealth.y + stealth.height / 2 + (root.tilesY + 25 * root.s - stealth.y - stealth.height / 2)
              * StoryMath.ramp(root.t, 3.8, 3.95)
        readonly property real tunnelBottom: root.sourceY - 38 * root.s

        x: root.rightLane - width / 2
        y: tunnelTop
        width: 9 * root.s
        height: Math.max(0, tunnelBottom - tunnelTop)
        visible: root.t > 2.2

        Rectangle {
            anchors.fill: parent
            color: Theme.storyGreenTunnel
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(1, 2.5 * root.s)
            height: parent.height
            color: Theme.storyGreen
        }

        Repeater {
            model: 12

            Rectangle {
                required property int index
                readonly property real travelled: (64 * Math.max(0, root.t - 3.9) + 26 * index) % 312

                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - travelled * root.s - height / 2
                width: 5 * root.s
                height: width
                radius: width / 2
                color: Theme.storyDot
                visible: root.t > 3.9 && y > 0 && y < parent.height - height
            }
        }
    }

    // The sources: another VPN on the left, this one on the right.
    Rectangle {
        x: root.leftLane - width / 2
        y: root.sourceY - height / 2
        width: 64 * root.s
        height: width
        radius: width / 2
        antialiasing: true
        color: Theme.storySurface
        border.width: 1
        border.color: Theme.storyHairline
        opacity: StoryMath.ramp(root.t, 0.1, 0.4)

        StoryGlyph {
            name: "shield.fill"
            color: Theme.storyOtherVpn
            pointSize: 26 * root.s
            centerX: parent.width / 2
            centerY: parent.height / 2
        }
    }

    StoryEmblem {
        side: 76 * root.s
        centerX: root.rightLane
        centerY: root.sourceY
        opacity: StoryMath.ramp(root.t, 0.1, 0.4)
    }

    Repeater {
        model: root.reduceMotion ? 0 : 2

        StoryRing {
            required property int index

            time: root.t
            start: 3.9 + 0.5 * index
            span: 1.6
            side: 70 * root.s
            grow: 1.8
            centerX: root.rightLane
            centerY: root.sourceY
        }
    }

    // The plain packet: stopped at the scanner twice.
    Rectangle {
        readonly property real stopped: StoryMath.ramp(root.t, 3.3, 3.45)

        x: root.leftLane - width / 2 + (root.reduceMotion ? 0 : 4 * root.s * Math.sin(60 * root.t) * root.hits)
        y: root.plainY(root.t) - height / 2
        width: 92 * root.s
        height: 40 * root.s
        radius: height / 2
        antialiasing: true
        color: Theme.storySlate
        border.width: 2 * root.s * stopped
        border.color: Theme.storyRed
        opacity: StoryMath.ramp(root.t, 0.45, 0.7) * (1 - 0.45 * StoryMath.ramp(root.t, 3.5, 4))

        Text {
            anchors.centerIn: parent
            text: qsTr("VPN")
            color: Theme.storySlateText
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: Math.max(1, 17 * root.s)
        }

        StoryBadge {
            readonly property real shown: StoryMath.ramp(root.t, 3.35, 3.6)

            side: 24 * root.s
            dx: -4 * root.s
            dy: 4 * root.s
            color: Theme.storyRed
            glyph: "xmark"
            opacity: shown
            scale: 0.4 + 0.6 * shown
        }
    }

    // The stealth packet: it turns over to a pale face that looks like ordinary traffic, slips
    // through the open gate and turns back.
    Item {
        id: stealth

        readonly property real turn: 180 * (StoryMath.ramp(root.t, 2.45, 2.85) - StoryMath.ramp(root.t, 3.45, 3.8))
        readonly property bool disguised: turn > 90

        x: root.rightLane - width / 2
        y: root.startY + (root.cy - 110 * root.s - root.startY) * StoryMath.ramp(root.t, 2.2, 3.8) - height / 2
        width: 124 * root.s
        height: 42 * root.s
        opacity: StoryMath.ramp(root.t, 1.8, 2.2)
        transform: Scale {
            origin.y: stealth.height / 2
            yScale: Math.max(0.02, Math.abs(Math.cos(stealth.turn * Math.PI / 180)))
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            antialiasing: true
            color: Theme.storyChip
            border.width: Math.max(1, 2 * root.s)
            border.color: Theme.storyGreen
            visible: !stealth.disguised

            StoryEmblem {
                side: 28 * root.s
                centerX: 22 * root.s
                centerY: parent.height / 2
            }

            Text {
                x: 40 * root.s
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Stealth")
                color: Theme.storyInk
                font.family: Theme.titleFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(1, 17 * root.s)
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            antialiasing: true
            color: Theme.storyPale
            border.width: 1
            border.color: Theme.storyPaleEdge
            visible: stealth.disguised

            StoryGlyph {
                name: "globe"
                color: Theme.storyDisguise
                pointSize: 20 * root.s
                centerX: 24 * root.s
                centerY: parent.height / 2
            }

            Column {
                x: 44 * root.s
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5 * root.s

                Rectangle { width: 52 * root.s; height: 5 * root.s; radius: height / 2; color: Theme.storyDisguise }
                Rectangle { width: 34 * root.s; height: 5 * root.s; radius: height / 2; color: Theme.storyDisguise }
            }
        }

        StoryBadge {
            readonly property real shown: StoryMath.ramp(root.t, 3.85, 4.1)

            side: 24 * root.s
            dx: -6 * root.s
            dy: 4 * root.s
            color: Theme.storyBadge
            glyph: "checkmark"
            glyphColor: Theme.storyGreen
            opacity: shown
            scale: 0.4 + 0.6 * shown
        }
    }
}
