import QtQuick

import ".."

// Every breach of the report, newest review first as the server lists them; a row opens the breach.
PageType {
    id: root

    readonly property var report: BreachScanner.report
    readonly property var breaches: report.breaches || []
    readonly property string email: report.email || ""
    readonly property int unreviewedCount: BreachScanner.unreviewedCount

    component Footer: Text {
        x: 12
        width: parent.width - 24
        topPadding: 2
        text: qsTr("Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.breachSecondary
        font.family: "Open Sans"
        font.weight: Font.Normal
        font.pixelSize: 11
    }

    FontLoader { source: "qrc:/fonts/OpenSans-Regular.ttf" }

    // Still: a page at rest costs nothing.
    DriftingMesh {
        anchors.fill: parent
        colors: Theme.meshPage
    }

    Flickable {
        id: flickable

        objectName: "breachFlickable"
        anchors.fill: parent
        anchors.topMargin: 92
        contentWidth: width
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 16
            y: 8
            width: flickable.width - 32
            spacing: 14

            Text {
                x: 4
                width: parent.width - 8
                text: root.email === "" ? qsTr("All breaches") : qsTr("All breaches with %1").arg(root.email)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.breachSecondary
                font.family: "Open Sans"
                font.weight: Font.Medium
                font.pixelSize: 13
            }

            BreachCard {
                objectName: "breachListCard"
                width: parent.width
                padded: false

                Repeater {
                    model: root.breaches

                    delegate: Item {
                        id: row

                        required property var modelData
                        required property int index
                        readonly property bool unreviewed: !modelData.isReviewed

                        objectName: "breachRow" + index
                        width: parent ? parent.width : 0
                        height: Math.max(34, texts.height) + 18

                        // Anchored, so that the row reads from the right in Arabic and Persian.
                        BreachLetterTile {
                            id: tile

                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            side: 34
                            name: row.modelData.title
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

                                Text {
                                    objectName: "breachRowTitle"
                                    width: Math.min(implicitWidth, texts.width - (row.unreviewed ? 13 : 0))
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.breachInk
                                    font.family: "Open Sans"
                                    font.pixelSize: 14
                                    font.weight: row.unreviewed ? Font.DemiBold : Font.Normal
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

                            Text {
                                width: parent.width
                                text: BreachScanner.dataLine(row.modelData.data_classes)
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: Theme.breachSecondary
                                font.family: "Open Sans"
                                font.weight: Font.Normal
                                font.pixelSize: 11
                            }
                        }

                        Text {
                            id: month

                            anchors.right: chevron.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: BreachScanner.monthText(row.modelData.breach_date)
                            textFormat: Text.PlainText
                            color: Theme.breachSecondary
                            font.family: "Open Sans"
                            font.weight: Font.Normal
                            font.pixelSize: 11
                        }

                        TintedImage {
                            id: chevron

                            anchors.right: parent.right
                            anchors.rightMargin: 16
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
                            anchors.bottom: parent.bottom
                            height: 1
                            visible: row.index < root.breaches.length - 1
                            color: Theme.breachEdge
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.stackView.push("qrc:/ui/qml/Pages/PageBreachDetail.qml",
                                                           { "breachName": row.modelData.name })
                        }
                    }
                }
            }

            BreachPill {
                objectName: "breachMarkAll"
                anchors.horizontalCenter: parent.horizontalCenter
                width: implicitWidth
                sidePadding: 18
                filled: false
                visible: root.unreviewedCount > 0
                text: qsTr("Mark all as reviewed")
                onClicked: BreachScanner.markAllReviewed()
            }

            Footer {}
        }
    }

    BreachChrome {
        title: qsTr("Data Breach Scanner")
        onBack: root.stackView.pop()
    }
}
