import QtQuick
import ContextObjects as Cpp

import "../.."

// The next breach to review: its name and size, what it exposed, what to do first, and the
// buttons that mark it reviewed or open it.
BreachCard {
    id: root

    // The breach scanner: its numbers, data class names and tips.
    required property Cpp.BreachScanner scanner
    // The breach, as the scanner's report holds it.
    required property var nextBreach
    required property int unreviewedCount
    // Its month and the accounts it holds, in one line.
    required property string accountsLine

    signal reviewClicked()
    signal detailsClicked()

    title: qsTr("Next to review \u00B7 1 of %1").arg(root.scanner.fullNumber(root.unreviewedCount))

    Column {
        width: parent.width
        spacing: 10

        Row {
            width: parent.width
            spacing: 12

            BreachLetterTile {
                id: nextTile

                objectName: "breachNextTile"
                side: 40
                name: root.nextBreach.title || ""
            }

            // The title and the line under it end at the card's edge, however long the
            // service's texts. Anchored, so that a Latin name keeps beside the tile in Arabic
            // and Persian too.
            Column {
                width: parent.width - nextTile.width - parent.spacing
                spacing: 1

                PlainLabel {
                    objectName: "breachNextTitle"
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, parent.width)
                    text: root.nextBreach.title || ""
                    elide: Text.ElideRight
                    color: Theme.breachHead
                    font.weight: Theme.boldWeight
                    font.pixelSize: 17
                }

                PlainLabel {
                    objectName: "breachNextAccounts"
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, parent.width)
                    visible: text !== ""
                    text: root.accountsLine
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.breachSecondary
                    font.weight: Font.Normal
                    font.pixelSize: 12
                }
            }
        }

        BreachChipFlow {
            objectName: "breachNextChips"
            width: parent.width
            scanner: root.scanner
            breach: root.nextBreach
            chipSize: 12
        }

        BreachTip {
            size: 15
            // Read again at every report (by hasReport).
            text: root.scanner.hasReport ? root.scanner.nextTip(root.nextBreach.name || "") : ""
        }

        Grid {
            id: pills

            readonly property bool sideBySide: Math.max(reviewPill.implicitWidth, detailsPill.implicitWidth)
                                               <= (width - 8) / 2
            width: parent.width
            columns: sideBySide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 8

            BreachPill {
                id: reviewPill

                objectName: "breachNextReview"
                width: pills.sideBySide ? (pills.width - 8) / 2 : pills.width
                text: qsTr("Mark as reviewed")
                onClicked: root.reviewClicked()
            }

            BreachPill {
                id: detailsPill

                objectName: "breachNextDetails"
                width: pills.sideBySide ? (pills.width - 8) / 2 : pills.width
                filled: false
                sidePadding: 0
                text: qsTr("Details")
                onClicked: root.detailsClicked()
            }
        }
    }
}
