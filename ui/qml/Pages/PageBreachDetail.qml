import QtQuick
import ContextObjects as Cpp

import ".."

// One breach: what it was, what was exposed, what happened and what to do, and its review mark.
BreachColumnPage {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.BreachScanner scanner: BreachScanner

    property string breachName: ""
    // Read again with every new report, so that a review shows its answer here: the scanner's
    // functions notify nothing, while hasReport notifies with each report. The read decides the
    // value, as the compiler drops a read whose value goes unused; without a report there is no
    // breach either. The breach alone, never the whole report, which with thousands of breaches
    // holds the window.
    readonly property var breach: root.scanner.hasReport ? root.scanner.breach(breachName) : ({})
    readonly property bool present: breach.name !== undefined
    readonly property bool reviewed: present && breach.isReviewed === true
    readonly property string email: root.scanner.email
    readonly property var facts: present ? factRows() : []
    readonly property string reviewNote: {
        if (!reviewed)
            return qsTr("Only for your own tracking. It changes nothing else and can be undone.")
        const when = root.scanner.instantText(breach.acknowledged_at || "")
        return qsTr("Reviewed %1. Only for your own tracking; checks go on as before.").arg(when !== "" ? when : qsTr("just now"))
    }

    // Only the facts the service sent: a breach may come without a date or a count.
    function factRows() {
        const rows = []
        const day = root.scanner.longDayText(breach.breach_date || "")
        if (day !== "")
            rows.push({ label: qsTr("Breach date"), value: day })
        if (breach.pwn_count > 0)
            rows.push({ label: qsTr("Accounts in it"), value: root.scanner.fullNumber(breach.pwn_count) })
        if (email !== "")
            rows.push({ label: qsTr("Found for"), value: email })
        const foundOn = root.scanner.instantText(breach.found_at)
        if (foundOn !== "")
            rows.push({ label: qsTr("Found on"), value: foundOn })
        return rows
    }

    // The description is outside markup, cleaned by the scanner; only https links leave the app.
    function openLink(link) {
        if (String(link).startsWith("https://"))
            Qt.openUrlExternally(link)
    }

    column.objectName: "breachDetailColumn"
    column.spacing: 16
    column.visible: root.present
    bottomMargin: 64

    Row {
        x: 4
        width: parent.width - 8
        spacing: 14

        BreachLetterTile {
            objectName: "breachDetailTile"
            side: 56
            name: root.breach.title || ""
        }

        // Aligned explicitly, so that the texts follow the page's side and not their own: a Latin
        // name keeps beside the tile in Arabic and Persian too.
        Column {
            width: parent.width - 56 - 14
            spacing: 2

            // The lines a heading has room for beside its tile, however long the service's title.
            PlainLabel {
                objectName: "breachDetailTitle"
                width: parent.width
                text: root.breach.title || ""
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Theme.breachHead
                font.weight: Theme.boldWeight
                font.pixelSize: 26
            }

            PlainLabel {
                width: parent.width
                visible: text !== ""
                text: root.breach.domain || ""
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.breachSecondary
                font.weight: Font.Normal
                font.pixelSize: 15
            }
        }
    }

    Flow {
        x: 4
        width: parent.width - 8
        spacing: 6

        BreachLabel {
            objectName: "breachReviewLabel"
            text: root.reviewed ? qsTr("Reviewed") : qsTr("New")
            color: root.reviewed ? Theme.breachGreenFill : Theme.breachNewFill
            ink: root.reviewed ? Theme.breachGreen : Theme.breachNewInk
        }

        BreachLabel {
            visible: root.breach.sensitive === true
            text: qsTr("Sensitive breach")
            color: Theme.breachOrangeFill
            ink: Theme.breachOrange
        }

        BreachLabel {
            visible: root.breach.verified === false
            text: qsTr("Not verified")
            color: Theme.breachChip
            ink: Theme.breachSecondary
        }
    }

    BreachCard {
        width: parent.width

        Repeater {
            model: root.facts

            delegate: Item {
                id: fact

                required property var modelData
                required property int index

                width: parent ? parent.width : 0
                height: Math.max(factLabel.implicitHeight, factValue.implicitHeight) + 24

                PlainLabel {
                    id: factLabel

                    y: 12
                    anchors.left: parent.left
                    text: fact.modelData.label
                    color: Theme.breachSecondary
                    font.weight: Font.Normal
                    font.pixelSize: 15
                }

                PlainLabel {
                    id: factValue

                    y: 12
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width - factLabel.width - 20)
                    text: fact.modelData.value
                    horizontalAlignment: Text.AlignRight
                    // Between words where it can, so that a date in words keeps them whole; inside
                    // a long address where it must.
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    color: Theme.breachInk
                    font.weight: Font.Normal
                    font.pixelSize: 15
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    visible: fact.index < root.facts.length - 1
                    color: Theme.breachEdge
                }
            }
        }
    }

    BreachCard {
        width: parent.width
        title: qsTr("What was exposed")

        BreachChipFlow {
            objectName: "breachDetailChips"
            width: parent.width
            scanner: root.scanner
            breach: root.breach
            chipSize: 14
        }
    }

    BreachCard {
        width: parent.width
        visible: (root.breach.description || "") !== ""
        title: qsTr("What happened")

        Text {
            objectName: "breachDescription"
            width: parent.width
            text: root.breach.description || ""
            // Sanitised by the scanner: a few inline tags and https links, no images.
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            lineHeight: 1.15
            color: Theme.breachInk
            linkColor: Theme.breachButton
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 15
            onLinkActivated: function (link) { root.openLink(link) }

            HoverHandler {
                cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        PlainLabel {
            objectName: "breachDescriptionShortened"
            width: parent.width
            visible: root.breach.descriptionShortened === true
            text: qsTr("Shortened: the whole description is too long to show here.")
            wrapMode: Text.Wrap
            color: Theme.breachSecondary
            font.weight: Font.Normal
            font.pixelSize: 13
        }
    }

    BreachCard {
        width: parent.width
        title: qsTr("What to do")

        Column {
            width: parent.width
            spacing: 10

            Repeater {
                // Read again at every report (by hasReport).
                model: root.scanner.hasReport ? root.scanner.tipsForBreach(root.breachName) : []

                delegate: BreachTip {
                    required property string modelData
                    size: 15
                    text: modelData
                }
            }
        }
    }

    BreachPill {
        objectName: "breachReviewPill"
        width: parent.width
        height: 50
        fontSize: 17
        filled: !root.reviewed
        text: root.reviewed ? qsTr("Mark as not reviewed") : qsTr("Mark as reviewed")
        onClicked: root.scanner.setReviewed(root.breachName, !root.reviewed)
    }

    PlainLabel {
        objectName: "breachReviewNote"
        x: 12
        width: parent.width - 24
        text: root.reviewNote
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.breachSecondary
        font.weight: Font.Normal
        font.pixelSize: 13
    }

    BreachFootnote {
        topPadding: 8
        font.pixelSize: 12
    }
}
