import QtQuick
import QtQuick.Window

// A one-colour glyph: the file's shape painted in color, whatever colours the file has. The colour
// is painted into the picture once, so no effect runs per frame and every renderer shows it.
Item {
    id: root

    // A file of "qrc:/images/".
    property url source
    property alias fillMode: image.fillMode
    property color color: "black"

    Image {
        id: image

        readonly property string file: String(root.source).replace(/^qrc:\/images\//, "")

        anchors.fill: parent
        source: file === "" ? "" : "image://tinted/" + root.color.toString().slice(1) + "/" + file
        sourceSize: Qt.size(root.width * Screen.devicePixelRatio, root.height * Screen.devicePixelRatio)
        smooth: true
    }
}
