import QtQuick
import ContextObjects as Cpp

import "../.."

// The tunnel's settings: the protocol and its choice, the key set, local connections and auto
// connect. All but auto connect are locked while the tunnel is up.
MenuCard {
    id: root

    required property bool stealth
    required property bool tunnelIsUp
    required property bool choosingProtocol
    // The stored settings the switches show.
    required property bool localConnections
    required property bool autoConnect
    // The keys of the current protocol, and the id of the chosen one.
    required property Cpp.CryptoModel keys
    required property string chosenKeyId
    // The language controller: the key numbers follow its language.
    required property Cpp.LanguageController language

    signal choiceToggled()
    signal protocolChosen(bool toStealth)
    signal keyChosen(int index, string keyId)
    // A switch asks for its setting: the analytics name of the feature, the key and the value.
    signal featureToggled(string feature, string key, bool on)
    signal autoConnectToggled(bool on)

    // The number of the key at index, in the language's digits, again after a change of language.
    // Here and not in the delegate, where qmllint cannot check the language controller's reads.
    function keyNumber(index) {
        return Number(index + 1).toLocaleString(Qt.locale(root.language.current), "f", 0)
    }

    title: qsTr("VPN settings")

    MenuRow {
        objectName: "protocolRow"
        glyph: "shield"
        title: root.stealth ? "WireGuard Stealth" : "WireGuard"
        subtitle: root.stealth ? qsTr("Hides that the traffic is a VPN. Recommended.")
                               : qsTr("Plain WireGuard, the least overhead.")
        clickable: true
        enabled: !root.tunnelIsUp
        onClicked: root.choiceToggled()

        MenuChevron {
            name: "chevronDown"
            turned: root.choosingProtocol
        }
    }

    Repeater {
        model: root.choosingProtocol && !root.tunnelIsUp ? [true, false] : []

        Item {
            id: choice

            required property bool modelData

            objectName: modelData ? "protocolChoiceStealth" : "protocolChoicePlain"
            width: parent.width
            height: 34

            Rectangle {
                anchors.fill: parent
                color: choiceMouse.pressed ? Theme.menuRowPressed
                    : choiceMouse.containsMouse ? Theme.menuRowHover : "transparent"
            }

            Text {
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                text: choice.modelData ? "WireGuard Stealth" : "WireGuard"
                color: Theme.menuText
                font.family: Theme.bodyFont
                font.weight: Font.Normal
                font.pixelSize: 13
            }

            MenuGlyph {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                visible: choice.modelData === root.stealth
                name: "checkmark"
                color: Theme.menuGreen
                lineWidth: 2.2
            }

            MouseArea {
                id: choiceMouse

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.protocolChosen(choice.modelData)
            }
        }
    }

    MenuDivider {
        visible: keyRow.visible
    }

    MenuRow {
        id: keyRow

        objectName: "keyRow"
        glyph: "key"
        title: qsTr("Cryptographic ID")
        visible: keyItems.count > 0
        enabled: !root.tunnelIsUp

        Rectangle {
            width: keySegments.width + 4
            height: 26
            radius: 8
            color: Theme.segmentWell

            Row {
                id: keySegments

                x: 2
                y: 2
                spacing: 2

                Repeater {
                    id: keyItems

                    model: root.keys

                    Rectangle {
                        id: segment

                        required property int index
                        // The role is called "id", which a property cannot be.
                        required property var model
                        readonly property string keyId: String(model.id)
                        readonly property bool selected: keyId === root.chosenKeyId

                        width: 24
                        height: 22
                        radius: 6
                        color: selected ? Theme.menuIcon : "transparent"

                        Text {
                            anchors.centerIn: parent
                            text: root.keyNumber(segment.index)
                            color: segment.selected ? Theme.segmentSelectedText : Theme.menuText
                            font.family: Theme.bodyFont
                            font.pixelSize: 12
                            font.weight: segment.selected ? Theme.boldWeight : Font.Normal
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.keyChosen(segment.index, segment.keyId)
                        }
                    }
                }
            }
        }
    }

    MenuDivider {}

    MenuSwitchRow {
        objectName: "localConnectionsRow"
        glyph: "network"
        title: qsTr("Local Connections")
        subtitle: qsTr("Stream to your TV, print, and reach other devices on your home network while the VPN is on.")
        enabled: !root.tunnelIsUp
        checked: root.localConnections
        onToggled: on => root.featureToggled("allow_lan", "allowlocalconnections", on)
    }

    Item {
        objectName: "lockedNote"
        width: parent.width
        height: visible ? noteText.height + 8 : 0
        visible: root.tunnelIsUp

        Text {
            id: noteText

            x: 56
            width: parent.width - 56 - 16
            text: qsTr("Disconnect to change these settings.")
            color: Theme.menuSecondary
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
    }

    MenuDivider {}

    MenuSwitchRow {
        objectName: "autoConnectRow"
        glyph: "power"
        title: qsTr("Auto Connect")
        subtitle: qsTr("Connect to the selected server when Marlune starts")
        checked: root.autoConnect
        onToggled: on => root.autoConnectToggled(on)
    }
}
