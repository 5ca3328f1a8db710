import QtQuick
import ContextObjects as Cpp

import "../.."

// The address, place, provider and status the account API reports for this connection; each
// value waits with a busy indicator until the first answer.
MenuCard {
    id: root

    // The account API client, whose answer fills the card, again on each new answer.
    required property Cpp.ApiClient apiClient
    // The busy indicators turn only while the page is on screen.
    required property bool animating

    property bool loading: true
    property var values: ["", "", "", ""]

    title: qsTr("Your IP Information")

    Connections {
        target: root.apiClient

        function onUserIPDataFetched(ipaddress, geolocation, provider, status) {
            root.values = [ipaddress, geolocation, provider, status]
            root.loading = false
        }
    }

    Repeater {
        model: [qsTr("IP address"), qsTr("Geolocation"), qsTr("Provider"), qsTr("Status")]

        Column {
            id: line

            required property int index
            required property string modelData

            width: parent.width

            MenuInfoLine {
                title: line.modelData
                value: root.values[line.index]
                loading: root.loading
                animating: root.animating
            }

            MenuDivider {
                inset: 16
                visible: line.index < 3
            }
        }
    }
}
