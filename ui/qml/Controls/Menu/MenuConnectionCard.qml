import QtQuick
import ContextObjects as Cpp

import "../.."

// The menu's first card: the current server, the state of the tunnel with its running time, and
// the protocol.
MenuCard {
    id: root

    required property var server
    required property string pathToCountryFlags
    required property string stateWord
    required property bool connected
    required property bool tunnelIsUp
    required property bool stealth
    // The traffic monitor: when the connection began, and how a duration reads.
    required property Cpp.TrafficMonitor traffic
    required property double now

    Item {
        width: parent.width
        height: 70

        Image {
            id: connectionFlag

            // Anchored, so that Arabic and Persian mirror the card.
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            sourceSize: Qt.size(88, 88)
            fillMode: Image.PreserveAspectFit
            source: (root.server.filenameFlag || "") !== "" ? root.pathToCountryFlags + root.server.filenameFlag : ""
        }

        Column {
            anchors.left: connectionFlag.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PlainLabel {
                width: parent.width
                text: root.server.title || ""
                horizontalAlignment: Text.AlignLeft
                color: Theme.menuText
                font.pixelSize: 17
                font.weight: Theme.boldWeight
                elide: Text.ElideRight
            }

            Row {
                anchors.left: parent.left
                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: root.connected ? Theme.menuGreen
                        : root.tunnelIsUp ? Theme.menuIcon
                        : Qt.rgba(Theme.menuSecondary.r, Theme.menuSecondary.g, Theme.menuSecondary.b, 0.6)
                }

                Text {
                    objectName: "menuStateWord"
                    text: root.stateWord
                    color: root.connected ? Theme.menuText : Theme.menuSecondary
                    font.family: Theme.bodyFont
                    font.weight: Font.Normal
                    font.pixelSize: 13
                }

                Text {
                    objectName: "menuDuration"
                    visible: root.connected && root.traffic.connected
                    // Read from the right in Arabic and Persian, so that the mark stays between
                    // the state word and the time; a dash there, as their zero is a dot itself.
                    text: (LayoutMirroring.enabled ? "\u200F\u2013 " : "\u00B7 ")
                          + root.traffic.formatDuration(root.now - root.traffic.connectedSince)
                    color: Theme.menuSecondary
                    font.family: Theme.bodyFont
                    font.weight: Font.Normal
                    font.pixelSize: 13
                }
            }

            Text {
                anchors.left: parent.left
                text: root.stealth ? "WireGuard Stealth" : "WireGuard"
                color: Theme.menuSecondary
                font.family: Theme.bodyFont
                font.weight: Font.Normal
                font.pixelSize: 12
            }
        }
    }
}
