import QtQuick
import QtQuick.Controls
import ServerFilter
import ContextObjects as Cpp

import ".."

// The server list over the main page: search the catalogue, favourites pinned on top while the
// search is empty, a heart on each row, and a pick selects the server and connects.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.ServerModel servers: ServerModel

    readonly property string currentAddress: root.servers.currentServer.address || ""

    function close() {
        root.stackView.pop()
    }

    // Whether the list shows its top again once the pinned block has its new height.
    property bool keepsTop: false

    function keepTopAfterPinning() {
        keepsTop = serverList.atYBeginning
    }

    // After a heart's click only that row's heart shows its tip until the pointer moves: a new pinned
    // row pushes the rows down, and the heart then under a pointer that has not moved is another's.
    property string tipsOnlyFor: ""
    property point tipsHeldAt

    function holdTips(address, scenePosition) {
        tipsOnlyFor = address
        tipsHeldAt = scenePosition
    }

    function releaseTipsOnMove(scenePosition) {
        if (tipsOnlyFor !== "" && (Math.abs(scenePosition.x - tipsHeldAt.x) > 0.5
                                   || Math.abs(scenePosition.y - tipsHeldAt.y) > 0.5))
            tipsOnlyFor = ""
    }

    function pick(title) {
        root.pages.selectServer(true, title)
        close()
    }

    // What the rows and the list's footer ask of the context objects: here, where qmllint checks
    // the reads, and not in the row or the footer, where it cannot. In capitals of the language,
    // again after a change of language.
    function upperCase(text) {
        return root.language.upperCase(text, root.language.current)
    }

    function toggleFavourite(address) {
        root.servers.toggleFavourite(address)
    }

    StackView.onActivated: searchField.forceActiveFocus()

    component ServerRow: Rectangle {
        id: row

        required property string title
        required property string address
        required property string filenameFlag
        required property bool favourite
        property bool pinned: false
        property string flagFolder
        readonly property bool hovered: rowMouse.containsMouse
        readonly property bool highlighted: !pinned && (hovered || address === root.currentAddress)
        readonly property color labelColor: highlighted ? Theme.serverRowHoverText : Theme.serverRowText

        signal picked()

        objectName: "serverRow"

        width: 250
        height: 44
        radius: height / 2
        color: pinned ? (hovered ? Qt.darker(Theme.serverRowFavourite, 1.04) : Theme.serverRowFavourite)
                      : (highlighted ? Theme.serverRowHover : Theme.serverRow)
        border.width: highlighted ? 0 : 1
        border.color: pinned ? Theme.serverRowFavouriteEdge : Theme.serverRowEdge

        MouseArea {
            id: rowMouse

            objectName: "rowButton"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.picked()

            // The file frames the flag's disc with a clear border of 22 of its 256 px: drawn 24 px
            // wide, the disc fills the 20 px from 10 past the row's edge. Decoded at the size drawn in
            // device pixels, so that it is sharp at a high scale and nothing larger is held.
            // Anchored, so that the flag and the heart change sides in Arabic and Persian.
            Image {
                objectName: "rowFlag"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize.width: Math.ceil(24 * Screen.devicePixelRatio)
                sourceSize.height: Math.ceil(24 * Screen.devicePixelRatio)
                source: row.filenameFlag ? row.flagFolder + row.filenameFlag : ""
                smooth: true
            }

            PlainLabel {
                objectName: "rowTitle"
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                text: root.upperCase(row.title)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: row.labelColor
                font.family: Theme.titleFont
                font.weight: Theme.lightWeight
                font.pixelSize: 14
            }

            MouseArea {
                id: heartMouse

                objectName: "heartButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                visible: row.favourite || row.hovered
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => {
                    root.holdTips(row.address, mapToItem(null, mouse.x, mouse.y))
                    root.toggleFavourite(row.address)
                }
                onPositionChanged: mouse => root.releaseTipsOnMove(mapToItem(null, mouse.x, mouse.y))

                readonly property string tip: row.favourite ? qsTr("Remove from favourites") : qsTr("Add to favourites")

                ToolTip.visible: containsMouse && (root.tipsOnlyFor === "" || root.tipsOnlyFor === row.address)
                ToolTip.delay: 700
                ToolTip.text: tip

                TintedImage {
                    anchors.centerIn: parent
                    width: 17
                    height: 15.3
                    source: heartMouse.containsMouse ? "qrc:/images/heart-fill.svg" : "qrc:/images/heart.svg"
                    color: row.labelColor
                }
            }
        }
    }

    DriftingMesh {
        anchors.fill: parent
        colors: Theme.meshPage
        animating: root.onScreen
    }

    ServerFilterModel {
        id: favouriteServers

        sourceModel: root.servers
        favouritesOnly: true
        // The pinned block grows and shrinks above the first row: a list that showed its top
        // shows it again once the block is laid out; elsewhere the rows stay where they are.
        onRowsAboutToBeInserted: root.keepTopAfterPinning()
        onRowsAboutToBeRemoved: root.keepTopAfterPinning()
    }

    ServerFilterModel {
        id: foundServers

        sourceModel: root.servers
        query: searchField.text
        // Once the pinned block has shown or hidden with the query.
        onQueryChanged: Qt.callLater(serverList.positionViewAtBeginning)
    }

    Rectangle {
        id: searchPill

        objectName: "searchPill"
        width: 250
        height: 43
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: closeChip.verticalCenter
        radius: height / 2
        color: Theme.serverRow
        border.width: Theme.dark ? 0 : 0.5
        border.color: Theme.searchBorder

        TintedImage {
            id: searchGlyph

            // Anchored, so that the field reads from the right in Arabic and Persian.
            anchors.left: parent.left
            anchors.leftMargin: 12.5
            anchors.verticalCenter: parent.verticalCenter
            width: 19
            height: 19
            source: "qrc:/images/search.svg"
            color: Theme.serverRowText
        }

        TextField {
            id: searchField

            objectName: "searchField"
            anchors.left: searchGlyph.right
            anchors.leftMargin: 8
            anchors.right: clearButton.visible ? clearButton.left : parent.right
            anchors.rightMargin: clearButton.visible ? 4 : 12
            anchors.verticalCenter: parent.verticalCenter
            padding: 0
            background: null
            color: Theme.serverRowText
            selectionColor: Theme.fieldSelection
            selectedTextColor: Theme.buttonText
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 14
            Accessible.name: qsTr("Search")
            Keys.onEscapePressed: root.close()
        }

        MouseArea {
            id: clearButton

            objectName: "clearButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: searchField.text !== ""
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                searchField.clear()
                searchField.forceActiveFocus()
            }

            TintedImage {
                anchors.centerIn: parent
                width: 14
                height: 14
                source: "qrc:/images/search-clear.svg"
                color: Theme.searchClear
            }
        }
    }

    // Only the rows in view are built: a catalogue of thousands of servers would otherwise take
    // seconds and hundreds of MiB to open. The pinned favourites and the divider are the header.
    ListView {
        id: serverList

        objectName: "serverList"
        anchors.top: searchPill.bottom
        anchors.topMargin: 19
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        // No rows made ahead in the background: a search that empties the list while one is being
        // made cancels it out of range, which Qt 6.4 warns of. A row coming into view is cheap.
        cacheBuffer: 0
        spacing: 20
        model: foundServers

        ScrollBar.vertical: ScrollBar {
            id: scrollBar

            objectName: "scrollBar"
            policy: ScrollBar.AlwaysOn
            background: Item {}
            contentItem: Rectangle {
                implicitWidth: 4
                radius: 7
                color: scrollBar.pressed ? Theme.scrollHandlePressed : Theme.scrollHandle
                opacity: serverList.contentHeight > serverList.height ? 0.8 : 0
            }
        }

        header: Column {
            id: pinnedBlock

            readonly property bool showsPinned: foundServers.query === "" && pinnedRepeater.count > 0

            width: serverList.width
            onHeightChanged: {
                if (root.keepsTop)
                    Qt.callLater(serverList.positionViewAtBeginning)
                root.keepsTop = false
            }

            Column {
                objectName: "pinnedServers"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                visible: pinnedBlock.showsPinned

                Repeater {
                    id: pinnedRepeater

                    model: favouriteServers
                    delegate: ServerRow {
                        pinned: true
                        flagFolder: pathToCountryFlags
                        onPicked: root.pick(title)
                    }
                }
            }

            Item {
                objectName: "pinnedDivider"
                width: parent.width
                height: 33
                visible: pinnedBlock.showsPinned

                Rectangle {
                    anchors.centerIn: parent
                    width: 160
                    height: 3
                    radius: height / 2
                    color: Theme.serverRow
                }
            }
        }

        delegate: ServerRow {
            x: (serverList.width - width) / 2
            flagFolder: pathToCountryFlags
            onPicked: root.pick(title)
        }

        footer: Item {
            width: serverList.width
            height: (emptyText.visible ? emptyText.y + emptyText.height : 0) + 20

            Text {
                id: emptyText

                objectName: "emptyText"
                y: 40
                width: parent.width
                visible: serverList.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: root.upperCase(qsTr("No servers match your search."))
                color: Theme.serverListEmptyText
                font.family: Theme.titleFont
                font.weight: Theme.lightWeight
                font.pixelSize: 14
            }
        }
    }

    Rectangle {
        id: closeChip

        objectName: "closeChip"
        // Anchored, so that it changes sides with the rest of the page in Arabic and Persian.
        anchors.right: parent.right
        anchors.rightMargin: 22
        y: 45
        width: 30
        height: 30
        radius: width / 2
        color: Theme.chip
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.onPressAction: root.close()

        Image {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            source: "qrc:/images/xmark.svg"
        }

        MouseArea {
            objectName: "closeButton"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.close()
        }
    }
}
