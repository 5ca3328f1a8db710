import QtQuick
import ContextObjects as Cpp

import "../.."

// The rates and session totals of the tunnel in both directions, over the traffic chart.
MenuCard {
    id: root

    // The traffic monitor: the rates, the session's totals and how a byte count reads.
    required property Cpp.TrafficMonitor traffic
    // The chart draws only while the card is shown on screen.
    required property bool chartShown
    // The page's clock, which ticks while the card is on screen: once the counters stop coming,
    // the rates read as unknown.
    required property double now
    readonly property bool ratesKnown: root.traffic.ratesKnownAt(root.now)

    // What a direction's figures ask of the traffic monitor: here, where qmllint checks the reads,
    // and not in the delegate, where it cannot.
    function rateText(rate) {
        return root.ratesKnown ? root.traffic.formatRate(rate) : "–"
    }

    function hasSession() {
        return root.traffic.hasSession
    }

    function bytesText(bytes) {
        return root.traffic.formatBytes(bytes)
    }

    title: qsTr("Traffic")

    Item {
        width: parent.width
        height: rates.y + rates.height + 10 + chart.height + 10

        Row {
            id: rates

            x: 16
            y: 6
            spacing: 12

            Repeater {
                model: [
                    { "glyph": "arrowDown", "tint": Theme.menuGreen, "label": qsTr("Download"),
                      "rate": root.traffic.downloadRate, "total": root.traffic.sessionReceived },
                    { "glyph": "arrowUp", "tint": Theme.menuIcon, "label": qsTr("Upload"),
                      "rate": root.traffic.uploadRate, "total": root.traffic.sessionSent }
                ]

                Column {
                    id: direction

                    required property var modelData

                    width: (root.width - 32 - 12) / 2
                    spacing: 2

                    // Anchored and aligned, so that the figures read from the right of their half
                    // in Arabic and Persian.
                    Row {
                        anchors.left: parent.left
                        spacing: 6

                        MenuGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            name: direction.modelData.glyph
                            color: direction.modelData.tint
                            lineWidth: 2
                        }

                        Text {
                            text: direction.modelData.label
                            color: Theme.menuSecondary
                            font.family: Theme.bodyFont
                            font.weight: Font.Normal
                            font.pixelSize: 12
                        }
                    }

                    Text {
                        objectName: "trafficRate"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: root.rateText(direction.modelData.rate)
                        color: Theme.menuText
                        font.family: Theme.bodyFont
                        font.pixelSize: 17
                        font.weight: Theme.figureWeight
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        visible: root.hasSession()
                        text: qsTr("%1 this session").arg(root.bytesText(direction.modelData.total))
                        color: Theme.menuSecondary
                        font.family: Theme.bodyFont
                        font.weight: Font.Normal
                        font.pixelSize: 12
                    }
                }
            }
        }

        TrafficChart {
            id: chart

            x: 16
            y: rates.y + rates.height + 10
            width: parent.width - 32
            height: 52
            visible: root.chartShown
        }
    }
}
