import QtQuick
import Globe 1.0

import "qrc:/ui/qml"

// The globe as the main page lays it out, over the page's ground, with the theme's colours.
Window {
    id: scene

    property alias globe: globe

    width: 400
    height: 700
    visible: true
    color: Theme.mainGround

    GlobeView {
        id: globe

        anchors.fill: parent
        servers: ServerModel
        centre: Qt.point(width / 2, 150)
        radius: 106
        areaHeight: 313
        dark: Theme.dark
        colors: Theme.globeColors
    }
}
