import QtQuick

// The page's own ground laid over the top of a scrolled list, under the chips there: the rows pass
// under it instead of under the chips, and fade in below it. Its solid part takes the clicks and
// the hover that fall on it, so that a row under a chip can never be reached through it.
// The fade is a small shader of its own: a mask from Qt5Compat.GraphicalEffects would bring that
// module and a run-time shader compiler into the process, some 11 MiB, for a strip of 51 pixels.
Item {
    id: root

    // The page's ground (its mesh), which fills the page the band lies on.
    required property Item ground
    // The list that scrolls under the band: the band shows only once it has left its top.
    required property Flickable list
    // How far the band is solid, from its top; below that it fades into the list.
    property real solidHeight: 36
    property real fadeHeight: 15

    height: solidHeight + fadeHeight
    visible: list.contentY > 0

    ShaderEffectSource {
        id: groundPicture

        anchors.fill: parent
        sourceItem: root.ground
        sourceRect: Qt.rect(root.x, root.y, root.width, root.height)
        visible: false
    }

    ShaderEffect {
        property variant source: groundPicture
        property real solidPart: root.solidHeight / root.height

        anchors.fill: parent
        fragmentShader: "qrc:/ui/shaders/scrollband.frag.qsb"
    }

    MouseArea {
        objectName: "scrollBandCover"
        width: parent.width
        height: root.solidHeight
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }
}
