import QtQuick

import "../.."

// The frame of every breach page: the still mesh behind it, what the page shows under the bar, and
// the bar with the way back and the scanner's name.
PageType {
    id: root

    // What the page shows, between the bar and the bottom of the window.
    default property alias body: bodyArea.data

    FontLoader { source: "qrc:/fonts/OpenSans-Regular.ttf" }

    // Still: a page at rest costs nothing.
    DriftingMesh {
        objectName: "breachMesh"
        anchors.fill: parent
        colors: Theme.meshPage
    }

    Item {
        id: bodyArea

        anchors.fill: parent
        anchors.topMargin: 92
    }

    BreachChrome {
        title: qsTr("Data Breach Scanner")
        onBack: root.stackView.pop()
    }
}
