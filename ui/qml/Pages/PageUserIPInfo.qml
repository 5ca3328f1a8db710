import QtQuick
import QtQuick.Controls
import PageEnum
import ContextObjects as Cpp

import ".."

// The public address as the account API sees it: address, place, provider and protection.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.ApiClient apiClient: ApiClient
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController

    property bool loading: true
    property var values: ["", "", "", ""]
    readonly property var rows: [
        { "title": qsTr("IP address"), "glyph": "pencilSquare" },
        { "title": qsTr("Geolocation"), "glyph": "locationCircle" },
        { "title": qsTr("Provider"), "glyph": "wifi" },
        { "title": qsTr("Status"), "glyph": "lockShield" }
    ]

    Component.onCompleted: root.apiClient.fetchIPData()
    Component.onDestruction: root.apiClient.stopIPDataFetch()

    Connections {
        target: root.apiClient

        function onUserIPDataFetched(ipaddress, geolocation, provider, status) {
            root.values = [ipaddress, geolocation, provider, status]
            root.loading = false
        }

        // The poll gave up: the values are unknown, and nothing is loading any more.
        function onUserIPDataUnavailable() {
            if (root.loading)
                root.values = ["—", "—", "—", "—"]
            root.loading = false
        }
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.StackView.status === StackView.Active
        onActivated: root.pages.goToPage(PageEnum.PageMain)
    }

    DriftingMesh {
        anchors.fill: parent
        colors: Theme.meshPage
        animating: root.onScreen
    }

    Text {
        x: 40
        y: 125
        width: 320
        text: root.language.upperCase(qsTr("Your IP Information"), root.language.current)
        color: Theme.groundCaption
        font.family: Theme.bodyFont
        font.weight: Font.Normal
        font.pixelSize: 13
    }

    Rectangle {
        x: 40
        y: 158
        width: 320
        height: infoColumn.height
        radius: 20
        color: Theme.card
        border.width: 1
        border.color: Theme.menuCardEdge

        Column {
            id: infoColumn

            width: parent.width

            Repeater {
                model: root.rows

                Item {
                    id: infoRow

                    required property int index
                    required property var modelData

                    width: parent.width
                    height: 44

                    // Anchored, so that the row reads from the right in Arabic and Persian.
                    MenuGlyph {
                        id: glyph

                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        name: infoRow.modelData.glyph
                    }

                    Text {
                        id: title

                        anchors.left: glyph.right
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: infoRow.modelData.title
                        color: Theme.cardText
                        font.family: Theme.bodyFont
                        font.weight: Font.Normal
                        font.pixelSize: 17
                    }

                    PlainLabel {
                        objectName: "ipValue" + infoRow.index
                        anchors.left: title.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        height: parent.height
                        visible: !root.loading
                        text: root.values[infoRow.index]
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.cardValueText
                        font.weight: Font.Normal
                        font.pixelSize: 17
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        elide: Text.ElideRight
                    }

                    BusyIndicator {
                        objectName: "ipBusy" + infoRow.index
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        visible: root.loading
                        running: visible && root.onScreen
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        visible: infoRow.index < 3
                        color: Theme.separator
                    }
                }
            }
        }
    }

    RoundChip {
        objectName: "ipInfoClose"
        y: 45
        anchors.right: parent.right
        anchors.rightMargin: 22
        glyph: "xmark"
        onClicked: root.pages.goToPage(PageEnum.PageMain)
    }
}
