import QtQuick
import PageEnum
import ContextObjects as Cpp

import "../.."

// The top bar of the breach pages: back, the title, close to the main page.
Item {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController

    property string title: ""

    signal back()

    component RoundButton: Rectangle {
        id: button

        property alias source: glyph.source
        property string label: ""

        signal clicked()

        width: 30
        height: 30
        radius: 15
        color: mouseArea.containsMouse ? Qt.darker(Theme.chip, 1.06) : Theme.chip

        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: button.clicked()

        TintedImage {
            id: glyph

            anchors.centerIn: parent
            width: 14
            height: 14
            color: Theme.chipGlyph
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    y: 45
    width: parent ? parent.width : 400
    height: 30

    // Anchored, so that back and close change sides in Arabic and Persian; back then points right.
    RoundButton {
        objectName: "breachBackButton"
        anchors.left: parent.left
        anchors.leftMargin: 22
        rotation: LayoutMirroring.enabled ? 180 : 0
        source: "qrc:/images/back-arrow.svg"
        label: qsTr("Back")
        onClicked: root.back()
    }

    PlainLabel {
        anchors.fill: parent
        anchors.leftMargin: 64
        anchors.rightMargin: 64
        text: root.language.upperCase(root.title, root.language.current)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        color: Theme.breachHead
        font.weight: Theme.boldWeight
        font.pixelSize: 14
        font.letterSpacing: Theme.letterSpacing(0.4)
    }

    RoundButton {
        objectName: "breachCloseButton"
        anchors.right: parent.right
        anchors.rightMargin: 22
        source: "qrc:/images/breach-xmark.svg"
        label: qsTr("Close")
        onClicked: root.pages.goToPage(PageEnum.PageMain)
    }
}
