import QtQuick

import "../.."

// A menu row that ends in a switch, named after the row ("autoConnectRow" holds
// "autoConnectRowSwitch").
MenuRow {
    id: root

    property bool checked

    signal toggled(bool on)

    MenuSwitch {
        objectName: root.objectName + "Switch"
        checked: root.checked
        label: root.title
        enabled: root.enabled
        onToggled: on => root.toggled(on)
    }
}
