import QtQuick

import ".."

// The main page's connected shield, still, side x side centred on (centerX, centerY).
Image {
    property real side: 100
    property real centerX: 0
    property real centerY: 0

    x: centerX - side / 2
    y: centerY - side / 2
    width: side
    height: side
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    source: "qrc:/images/image-connection-status-connected" + (Theme.dark ? "-dark.png" : ".png")
}
