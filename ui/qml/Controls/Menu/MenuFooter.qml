import QtQuick

import "../.."

// The end of the menu, under its cards: the update check while updates are on, quit, and the
// version.
Column {
    id: root

    required property bool updatesAvailable
    required property string version

    signal checkForUpdatesClicked()
    signal quitClicked()

    width: parent ? parent.width : 0
    topPadding: 4
    spacing: 10

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        MenuCapsule {
            objectName: "checkForUpdatesButton"
            visible: root.updatesAvailable
            text: qsTr("Check for Updates…")
            onClicked: root.checkForUpdatesClicked()
        }

        MenuCapsule {
            objectName: "quitButton"
            text: qsTr("Quit Marlune")
            onClicked: root.quitClicked()
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "v" + root.version
        color: Theme.footerText
        font.family: Theme.bodyFont
        font.weight: Font.Normal
        font.pixelSize: 12
    }
}
