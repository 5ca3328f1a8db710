import QtQuick

import "../.."

// The links to the chat and to the support desk.
MenuCard {
    id: root

    required property string chatAddress
    required property string supportAddress

    // A link to open: its address and the item the analytics event names.
    signal linkClicked(string address, string item)

    MenuRow {
        glyph: "message"
        title: qsTr("Chat with us")
        clickable: true
        onClicked: root.linkClicked(root.chatAddress, "chat_ai")

        MenuChevron {
            name: "arrowUpRight"
        }
    }

    MenuDivider {}

    MenuRow {
        glyph: "paperplane"
        title: qsTr("Get support")
        clickable: true
        onClicked: root.linkClicked(root.supportAddress, "support")

        MenuChevron {
            name: "arrowUpRight"
        }
    }
}
