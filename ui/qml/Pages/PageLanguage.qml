import QtQuick
import QtQuick.Controls
import PageEnum
import ContextObjects as Cpp

import ".."

// The interface language: "System default" and the fifteen languages in their own names. A pick
// applies at once, to this page and the pages under it.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController

    // What the list's rows ask of the language controller: here, where qmllint checks the reads,
    // and not in the delegate, where it cannot.
    function isChosen(code) {
        return code === root.language.language
    }

    function choose(code) {
        root.language.setLanguage(code)
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.StackView.status === StackView.Active
        onActivated: root.pages.goToPage(PageEnum.PageMain)
    }

    DriftingMesh {
        id: pageGround

        anchors.fill: parent
        colors: Theme.meshPage
        animating: root.onScreen
    }

    Flickable {
        id: flickable

        objectName: "languageFlickable"
        y: 44
        width: parent.width
        height: parent.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: card.height + 51 + 24

        ScrollBar.vertical: ScrollBar {
            width: 6
            policy: ScrollBar.AsNeeded
        }

        MenuCard {
            id: card

            x: 16
            y: 51
            width: root.width - 32
            verticalPadding: 0

            Repeater {
                objectName: "languageList"
                // One binding holding a translated text: the engine's retranslation rebuilds the
                // list in the new language's words and collation order.
                model: [{ "code": "", "name": qsTr("System default") }].concat(root.language.languages)

                Column {
                    id: entry

                    required property int index
                    required property var modelData

                    width: parent.width

                    MenuDivider {
                        inset: 16
                        visible: entry.index > 0
                    }

                    Item {
                        objectName: "language_" + entry.modelData.code
                        width: parent.width
                        height: 40

                        Accessible.role: Accessible.Button
                        Accessible.name: entry.modelData.name

                        Rectangle {
                            anchors.fill: parent
                            color: entryMouse.pressed ? Theme.menuRowPressed
                                : entryMouse.containsMouse ? Theme.menuRowHover : "transparent"
                        }

                        // Anchored, so that the name and the check mark change sides in Arabic and Persian.
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.name
                            color: Theme.menuText
                            font.family: Theme.bodyFont
                            font.weight: Font.Normal
                            font.pixelSize: 14
                        }

                        MenuGlyph {
                            objectName: "languageCheck"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 13
                            height: 13
                            visible: root.isChosen(entry.modelData.code)
                            name: "checkmark"
                            color: Theme.menuGreen
                            lineWidth: 2.2
                        }

                        MouseArea {
                            id: entryMouse

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.choose(entry.modelData.code)
                        }
                    }
                }
            }
        }
    }

    // The list scrolls under the page's ground, never under the title and its chips.
    ScrollBand {
        objectName: "languageBand"
        y: flickable.y
        width: parent.width
        ground: pageGround
        list: flickable
    }

    Text {
        objectName: "languageTitle"
        y: 45
        width: parent.width
        height: 30
        text: qsTr("Language")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.groundTitle
        font.family: Theme.bodyFont
        font.pixelSize: 14
        font.weight: Theme.boldWeight
    }

    RoundChip {
        objectName: "languageBack"
        // Anchored, so that it changes sides with the close chip in Arabic and Persian.
        anchors.left: parent.left
        anchors.leftMargin: 22
        y: 45
        glyph: "chevronLeft"
        onClicked: root.pages.goToPage(PageEnum.PageMenuMain)
    }

    RoundChip {
        objectName: "languageClose"
        y: 45
        anchors.right: parent.right
        anchors.rightMargin: 22
        glyph: "xmark"
        onClicked: root.pages.goToPage(PageEnum.PageMain)
    }
}
