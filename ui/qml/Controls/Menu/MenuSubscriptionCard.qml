import QtQuick

import "../.."

// The account's plan and when it ends.
MenuCard {
    id: root

    required property string planTitle
    required property string planLine

    title: qsTr("Subscription")

    MenuRow {
        glyph: "creditcard"
        title: root.planTitle
        subtitle: root.planLine
    }
}
