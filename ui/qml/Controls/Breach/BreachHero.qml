import QtQuick

import "../.."

// The head of the scanner page: the ring with the breaches left to review (the radar while a
// check runs), the result in a word, the address, the button that checks or switches the checks
// on, and the check times.
Column {
    id: root

    // What the ring shows: number, label, ring, fraction, numberColor, word, wordColor and meta.
    required property var hero
    required property string scannerState
    required property string email
    // A change of the watch settings is on its way.
    required property bool saving
    // A new check is refused until a time still to come.
    required property bool waits
    // The line under the button.
    required property string note

    // Switch on while the checks are off, else Check now.
    signal actionClicked()

    spacing: 6

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 156
        height: 156

        BreachRing {
            objectName: "breachRing"
            anchors.centerIn: parent
            side: 144
            lineWidth: 9
            fraction: root.hero.fraction
            ringColor: root.hero.ring
        }

        BreachRadar {
            objectName: "breachRadar"
            anchors.centerIn: parent
            side: 144
            lineWidth: 9
            visible: root.scannerState === "checking"
        }

        Column {
            anchors.centerIn: parent
            width: 104
            spacing: 2
            visible: root.scannerState !== "checking"

            PlainLabel {
                objectName: "breachHeroNumber"
                readonly property bool ellipsis: root.hero.number === "\u2026"
                width: parent.width
                text: root.hero.number
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                color: root.hero.numberColor
                font.family: ellipsis ? Theme.bodyFont : Theme.titleFont
                font.weight: ellipsis ? Theme.boldWeight : Font.Medium
                font.pixelSize: ellipsis ? 46 : (text.length > 3 ? 40 : 54)
            }

            PlainLabel {
                width: parent.width
                text: root.hero.label
                horizontalAlignment: Text.AlignHCenter
                color: Theme.breachSecondary
                font.weight: Font.Normal
                font.pixelSize: 13
            }
        }
    }

    Item { width: 1; height: 4 }

    PlainLabel {
        objectName: "breachHeroWord"
        width: parent.width
        text: root.hero.word
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: root.hero.wordColor
        font.family: Theme.titleFont
        font.weight: Theme.lightWeight
        font.pixelSize: 22
        font.letterSpacing: Theme.letterSpacing(0.2)
    }

    PlainLabel {
        objectName: "breachEmail"
        width: parent.width
        visible: root.email !== ""
        text: root.email
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        color: Theme.breachSecondary
        font.weight: Font.Normal
        font.pixelSize: 12
    }

    Item { width: 1; height: 4 }

    BreachPill {
        objectName: "breachActionPill"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 38
        fontSize: 14
        text: root.scannerState === "off" ? qsTr("Switch on") : qsTr("Check now")
        enabled: root.scannerState === "off"
                 ? !root.saving
                 : root.scannerState !== "checking" && !root.waits && !root.saving
        onClicked: root.actionClicked()
    }

    // Lines of even length, never a line and its last word alone: the width is the text's
    // length shared out over the lines it needs, with room for the words' breaks.
    PlainLabel {
        id: actionNote

        readonly property real room: parent.width - 40
        readonly property int lines: Math.max(1, Math.ceil(noteMetrics.advanceWidth / room))

        objectName: "breachActionNote"
        anchors.horizontalCenter: parent.horizontalCenter
        width: lines > 1 ? Math.min(room, Math.ceil(noteMetrics.advanceWidth / lines * 1.15)) : room
        text: root.note
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.breachSecondary
        font.weight: Font.Normal
        font.pixelSize: 11

        TextMetrics {
            id: noteMetrics

            font: actionNote.font
            text: actionNote.text
        }
    }

    PlainLabel {
        objectName: "breachHeroMeta"
        x: 20
        width: parent.width - 40
        visible: text !== ""
        text: root.hero.meta
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.1
        color: Theme.breachSecondary
        font.weight: Font.Normal
        font.pixelSize: 12
    }

    Item { width: 1; height: 2 }
}
