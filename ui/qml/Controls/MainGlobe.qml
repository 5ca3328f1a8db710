import QtQuick
import Qt.labs.platform 1.1 as Native
import Globe 1.0
import ContextObjects as Cpp

import ".."

// The globe block of the main page: the globe of server places, the cord from the shield to the
// selected place, the name of the place under the pointer and the menu of a place.
Item {
    id: block

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.ServerModel servers: ServerModel

    // The page's shield, in this item's coordinates.
    property rect shieldRect
    // 0 disconnected, 1 coming up, 2 connected.
    property int cordState: 0
    // The page is seen and shows the globe: only then does anything of the block move.
    property bool shown: false
    property string pathToCountryFlags: "qrc:/images/countryFlags/"

    property alias globe: globe
    property alias cord: cord

    GlobeView {
        id: globe

        objectName: "globeView"
        anchors.fill: parent
        servers: block.servers
        selectedAddress: block.servers.currentServer.address !== undefined ? block.servers.currentServer.address : ""
        centre: Qt.point(width / 2, 150)
        radius: 106
        areaHeight: 313
        dark: Theme.dark
        active: block.shown
        reduceMotion: block.pages.reduceMotion
        colors: Theme.globeColors

        onPlaceChosen: (title) => block.pages.selectServer(true, title)
        onMenuRequested: (title, address, favourite) => {
            placeMenu.address = address
            placeTitle.text = block.pages.menuEntryText(title)
            favouriteItem.text = favourite ? qsTr("Remove from favourites") : qsTr("Add to favourites")
            placeMenu.open()
        }
    }

    TunnelCord {
        id: cord

        objectName: "tunnelCord"
        anchors.fill: parent
        shield: block.shieldRect
        server: globe.homePoint
        serverShowsFlag: globe.homeOnFront
        serverFlagSize: globe.selectedFlagSize
        state: block.cordState
        dark: Theme.dark
        moving: block.shown && !block.pages.reduceMotion
        // The tour shows the favourites without the cord.
        cordShown: globe.hasHome && !globe.touring
        colors: Theme.cordColors
    }

    Item {
        id: hoverLabel

        objectName: "hoverLabel"
        visible: globe.hoverShown
        width: pill.width
        height: pill.height
        // A long title keeps its label inside the page.
        x: Math.round(Math.max(8, Math.min(block.width - width - 8, globe.labelPoint.x - width / 2)))
        y: Math.round(globe.labelPoint.y - height / 2)

        // The pill's soft shadow (8 px, 2 px down), drawn once into a picture
        // (scripts/make-label-shadow.py) and tinted: every renderer shows it, and no effect needs an
        // OpenGL context of its own.
        BorderImage {
            x: -8
            y: -8 + 2
            width: pill.width + 16
            height: pill.height + 16
            border.left: 30
            border.right: 30
            source: "image://tinted/" + Theme.globeLabelShadow.toString().slice(1) + "/globe-label-shadow.png"
            smooth: true
        }

        Rectangle {
            id: pill

            width: labelRow.implicitWidth + 6 + 12
            height: 28
            radius: 14
            color: Theme.globeLabel

            Row {
                id: labelRow

                x: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Image {
                    width: 16
                    height: 16
                    source: globe.hoveredFlag !== "" ? block.pathToCountryFlags + globe.hoveredFlag : ""
                    // The flag's disc, without the margin and the shadow drawn in the file.
                    sourceClipRect: Qt.rect(22, 22, 212, 212)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }

                // Server titles come from the account API: shown as they are, never as markup.
                PlainLabel {
                    objectName: "hoverTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, block.width - 16 - 6 - 12 - 16 - 6)
                    text: block.language.upperCase(globe.hoveredTitle, block.language.current)
                    elide: Text.ElideRight
                    color: Theme.globeLabelText
                    font.family: Theme.titleFont
                    font.weight: Theme.lightWeight
                    font.pixelSize: 14
                }
            }
        }
    }

    Native.Menu {
        id: placeMenu

        property string address

        objectName: "placeMenu"

        Native.MenuItem {
            id: placeTitle

            enabled: false
        }

        Native.MenuSeparator {}

        Native.MenuItem {
            id: favouriteItem

            objectName: "favouriteItem"
            onTriggered: block.servers.toggleFavourite(placeMenu.address)
        }
    }
}
