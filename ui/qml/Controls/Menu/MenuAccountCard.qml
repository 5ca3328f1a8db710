import QtQuick

import "../.."

// Who is signed in, the link to the account on the web site, and signing out.
MenuCard {
    id: root

    required property string userName
    required property string accountAddress

    // A link to open: its address and the item the analytics event names.
    signal linkClicked(string address, string item)
    signal signOutClicked()

    MenuRow {
        objectName: "accountRow"
        glyph: "person"
        title: qsTr("My account")
        subtitle: root.userName !== "" ? root.userName : qsTr("Your account")
    }

    MenuDivider {}

    MenuRow {
        glyph: "personCircle"
        title: qsTr("Manage account")
        clickable: true
        onClicked: root.linkClicked(root.accountAddress, "my_profile")

        MenuChevron {
            name: "arrowUpRight"
        }
    }

    MenuDivider {}

    MenuRow {
        objectName: "signOutRow"
        glyph: "signOut"
        title: qsTr("Sign out")
        tint: Theme.menuRed
        titleColor: Theme.menuRed
        clickable: true
        onClicked: root.signOutClicked()
    }
}
