import QtQuick
import ContextObjects as Cpp

import ".."

// Every breach of the report, newest review first as the server lists them; a row opens the breach.
BreachPageFrame {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.BreachScanner scanner: BreachScanner

    // The address the report watches, given by the page that opens this one. The rows are read one
    // by one: the whole report as one QML value would be copied at every read, which with
    // thousands of breaches holds the window.
    property string email: ""
    // A binding that reads hasReport calls the scanner again at every report: its functions notify
    // nothing, while hasReport notifies with each report that arrives. The read decides the value,
    // as the compiler drops a read whose value goes unused; without a report the functions give
    // nothing either.
    readonly property int breachCount: root.scanner.hasReport ? root.scanner.breachCount() : 0
    readonly property int unreviewedCount: root.scanner.unreviewedCount

    // What the rows and the footer ask of the scanner: here, where qmllint checks the reads, and
    // not in the list's delegate and footer, where it cannot. A row's breach is read again at every
    // report (by hasReport).
    function breachAt(index) {
        return root.scanner.hasReport ? root.scanner.breachAt(index) : {}
    }

    function dataLine(breach) {
        return root.scanner.dataLine(breach.data_classes || [], breach.moreDataClasses || 0)
    }

    function monthText(breach) {
        return root.scanner.monthText(breach.breach_date || "")
    }

    function markAllReviewed() {
        root.scanner.markAllReviewed()
    }

    // The card behind the rows, drawn only over the stretch of it in view: with thousands of rows
    // it stays one rectangle no taller than the list.
    Item {
        anchors.fill: list
        clip: true

        Rectangle {
            id: card

            readonly property real cardTop: list.headerItem ? list.headerItem.y + list.headerItem.height - 4 - list.contentY
                                                        : 0
            readonly property real cardBottom: list.footerItem ? list.footerItem.y + 4 - list.contentY : 0
            // Beyond the edges by more than the corners, so that a corner shows only where the card ends.
            readonly property real shownTop: Math.max(cardTop, -radius - 2)
            readonly property real shownBottom: Math.min(cardBottom, list.height + radius + 2)

            objectName: "breachListCard"
            x: 16
            y: shownTop
            width: list.width - 32
            height: Math.max(0, shownBottom - shownTop)
            visible: list.count > 0 && shownBottom > shownTop
            radius: 24
            color: Theme.breachRow
            border.width: 1
            border.color: Theme.breachEdge
        }
    }

    // Only the rows in view are built. The model is the number of rows, so that a new report with as
    // many breaches updates the rows where they are instead of starting the list again at the top.
    ListView {
        id: list

        objectName: "breachFlickable"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        reuseItems: true
        model: root.breachCount

        header: Item {
            width: list.width
            // The column's top margin, the heading, the column's spacing and the card's top padding.
            height: 8 + heading.height + 14 + 4

            PlainLabel {
                id: heading

                x: 20
                y: 8
                width: parent.width - 40
                text: root.email === "" ? qsTr("All breaches") : qsTr("All breaches with %1").arg(root.email)
                wrapMode: Text.Wrap
                color: Theme.breachSecondary
                font.weight: Font.Medium
                font.pixelSize: 13
            }
        }

        footer: Item {
            width: list.width
            // The card's bottom padding and the column's spacing above, its bottom margin below.
            height: ends.y + ends.height + 24

            Column {
                id: ends

                x: 16
                y: 4 + 14
                width: parent.width - 32
                spacing: 14

                BreachPill {
                    objectName: "breachMarkAll"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: implicitWidth
                    sidePadding: 18
                    filled: false
                    visible: root.unreviewedCount > 0
                    text: qsTr("Mark all as reviewed")
                    onClicked: root.markAllReviewed()
                }

                BreachFootnote {
                    objectName: "breachFootnote"
                }
            }
        }

        delegate: Item {
            id: row

            required property int index
            readonly property var breach: root.breachAt(index)
            readonly property bool unreviewed: !breach.isReviewed

            objectName: "breachRow" + index
            width: list.width
            height: Math.max(34, texts.height) + 18

            // Anchored, so that the row reads from the right in Arabic and Persian.
            BreachLetterTile {
                id: tile

                objectName: "breachRowTile"
                anchors.left: parent.left
                anchors.leftMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                side: 34
                name: row.breach.title || ""
            }

            Column {
                id: texts

                anchors.left: tile.right
                anchors.leftMargin: 12
                anchors.right: month.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1

                Row {
                    anchors.left: parent.left
                    spacing: 6

                    PlainLabel {
                        objectName: "breachRowTitle"
                        width: Math.min(implicitWidth, texts.width - (row.unreviewed ? 13 : 0))
                        text: row.breach.title || ""
                        elide: Text.ElideRight
                        color: Theme.breachInk
                        font.pixelSize: 14
                        font.weight: row.unreviewed ? Theme.boldWeight : Font.Normal
                    }

                    Rectangle {
                        objectName: "breachRowDot"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        visible: row.unreviewed
                        color: Theme.breachNewInk
                    }
                }

                PlainLabel {
                    objectName: "breachRowDataLine"
                    width: parent.width
                    text: root.dataLine(row.breach)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.breachSecondary
                    font.weight: Font.Normal
                    font.pixelSize: 11
                }
            }

            // The service's date text, shown as it came when it is no date: it takes at most two
            // fifths of the row's middle, so that it never runs over the title or the tile.
            PlainLabel {
                id: month

                objectName: "breachRowMonth"
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.round(0.4 * (row.width - 32 - tile.width - 12 - 8 - 8
                                                                  - chevron.width - 32)))
                text: root.monthText(row.breach)
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.breachSecondary
                font.weight: Font.Normal
                font.pixelSize: 11
            }

            TintedImage {
                id: chevron

                anchors.right: parent.right
                anchors.rightMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                width: 7
                height: 12
                rotation: row.LayoutMirroring.enabled ? 180 : 0
                source: "qrc:/images/breach-chevron.svg"
                color: Theme.breachSecondary
            }

            Rectangle {
                anchors.left: texts.left
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.bottom: parent.bottom
                height: 1
                visible: row.index < list.count - 1
                color: Theme.breachEdge
            }

            MouseArea {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                cursorShape: Qt.PointingHandCursor
                onClicked: root.stackView.push("qrc:/ui/qml/Pages/PageBreachDetail.qml",
                                               { "breachName": row.breach.name })
            }
        }
    }
}
