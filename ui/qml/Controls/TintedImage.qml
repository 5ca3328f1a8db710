import QtQuick
import QtQuick.Window
import Qt5Compat.GraphicalEffects

// A one-colour glyph: the file's shape painted in color, whatever colours the file has.
Item {
    id: root

    property alias source: image.source
    property alias fillMode: image.fillMode
    property color color: "black"

    Image {
        id: image

        anchors.fill: parent
        sourceSize: Qt.size(root.width * Screen.devicePixelRatio, root.height * Screen.devicePixelRatio)
        smooth: true
        visible: false
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.color
    }
}
