import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ConnectionState
import PageEnum
import ContextObjects as Cpp

import ".."

// The signed-in home: the shield and the capsule connect and disconnect, the pill opens the
// server list, and the page answers the tray's connect and server entries.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.Analytics analytics: Analytics
    readonly property Cpp.ConnectionController connection: ConnectionController
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.BreachScanner scanner: BreachScanner
    readonly property Cpp.ServerModel servers: ServerModel
    readonly property Cpp.ApplicationSettingsModel settings: ApplicationSettings

    readonly property string shieldSuffix: Theme.dark ? "-dark.png" : ".png"
    readonly property string connectedShield: "qrc:/images/image-connection-status-connected" + shieldSuffix
    readonly property string disconnectedShield: "qrc:/images/image-connection-status-disconnected" + shieldSuffix
    readonly property int tunnelState: root.connection.getCurrentConnectionState
    readonly property bool tunnelComingUp: comingUp(tunnelState)
    property bool wasComingUp: false
    readonly property bool globeWanted: root.settings.mainscreenglobe === undefined
        || Number(root.settings.mainscreenglobe) === 1
    // The globe block while it is loaded, else null.
    readonly property MainGlobe mainGlobe: globeBlock.item as MainGlobe
    // Without places the globe exists but stays hidden, and the page keeps its layout without it.
    readonly property bool showsGlobe: globeWanted && mainGlobe !== null && mainGlobe.globe.hasPlaces
    readonly property real breath: mainGlobe !== null ? mainGlobe.cord.breath : 0.5
    readonly property int cordState: tunnelState === ConnectionState.Connected ? 2 : (tunnelComingUp ? 1 : 0)
    readonly property var currentServer: root.servers.currentServer
    readonly property string currentTitle: currentServer.title || ""
    property bool showsConnect: true

    function comingUp(state) {
        return state === ConnectionState.Preparing || state === ConnectionState.Connecting || state === ConnectionState.Reconnecting
    }

    function pageStateOf(state) {
        if (comingUp(state))
            return "connecting"
        if (state === ConnectionState.Disconnecting)
            return "disconnecting"
        if (state === ConnectionState.Connected)
            return "connected"
        return "disconnected"
    }

    function autoConnectAllowed() {
        return root.connection.isFirstTimeConnected && tunnelState !== ConnectionState.Connected && !tunnelComingUp
            && tunnelState !== ConnectionState.Disconnecting
    }

    state: pageStateOf(tunnelState)

    onStateChanged: root.pages.onConnectionStateChanged(root.connection.getCurrentConnectionState)
    onTunnelStateChanged: {
        if (tunnelState === ConnectionState.Connected && wasComingUp)
            wave.start()
        wasComingUp = tunnelComingUp
    }
    StackView.onActivated: {
        root.scanner.refresh()
        // The login reply of a sign-in is written now that the page change is over.
        root.settings.writeHeldServerSettings()
    }
    Component.onCompleted: {
        root.pages.onConnectionStateChanged(root.connection.getCurrentConnectionState)
        wasComingUp = tunnelComingUp
        root.pages.updateRecents(root.settings.recentservers, root.settings.servername)
        if (root.connection.isFirstTimeConnected && Number(root.settings.autoconnect) > 0
                && tunnelState !== ConnectionState.Connected)
            autoConnectTimer.start()
    }

    states: [
        State {
            name: "connecting"
            PropertyChanges { target: shieldImage; source: root.connectedShield }
            PropertyChanges { target: stateWord; text: qsTr("Connecting...") }
            PropertyChanges { target: root; showsConnect: false }
        },
        State {
            name: "disconnecting"
            PropertyChanges { target: shieldImage; source: root.disconnectedShield }
            PropertyChanges { target: stateWord; text: qsTr("Disconnecting...") }
            PropertyChanges { target: root; showsConnect: false }
        },
        State {
            name: "disconnected"
            PropertyChanges { target: shieldImage; source: root.disconnectedShield }
            PropertyChanges { target: stateWord; text: qsTr("Disconnected") }
            PropertyChanges { target: root; showsConnect: true }
        },
        State {
            name: "connected"
            PropertyChanges { target: shieldImage; source: root.connectedShield }
            PropertyChanges { target: stateWord; text: qsTr("Connected") }
            PropertyChanges { target: root; showsConnect: false }
        }
    ]

    // Auto-connect decides again when it fires: by then the user may have connected already.
    Timer {
        id: autoConnectTimer

        objectName: "autoConnectTimer"
        interval: 2000
        onTriggered: {
            if (root.autoConnectAllowed())
                root.connection.connectButtonClicked()
        }
    }

    Connections {
        target: root.pages

        function onConnectionChangeTriggered() {
            root.connection.connectButtonPressed("tray")
        }

        function onChangeServerFromTray(servername) {
            if (servername === root.currentTitle || !root.servers.selectServerByName(servername))
                return
            const address = root.servers.currentServer.address
            root.analytics.track("server_changed", { "server": address, "favorite": root.servers.isFavourite(address) })
            root.connection.connectFromServerPick()
        }
    }

    // A sign-in the user typed (not the automatic one at start) shows the favourites on the globe.
    Connections {
        target: root.pages

        function onUserLoggedIn() {
            if (root.mainGlobe !== null)
                root.mainGlobe.globe.playFavouritesTour(root.pages.reduceMotion ? 0 : 3)
        }
    }

    Connections {
        target: root.settings

        function onRecentsUpdated() {
            root.pages.updateRecents(root.settings.recentservers, root.settings.servername)
        }
    }

    Connections {
        target: root.servers

        function onCurrentServerChanged() {
            root.settings.update("servername", root.servers.currentServer.title)
        }
    }

    Shortcut {
        sequence: "Ctrl+K"
        enabled: root.currentTitle !== ""
        onActivated: root.connection.connectButtonPressed("button")
    }

    Shortcut {
        sequence: "Ctrl+L"
        onActivated: root.pages.goToPage(PageEnum.PageServers)
    }

    Shortcut {
        sequence: "Ctrl+I"
        onActivated: root.pages.goToPage(PageEnum.PageUserIPInfo)
    }

    Shortcut {
        sequence: "Ctrl+,"
        onActivated: root.pages.goToPage(PageEnum.PageMenuMain)
    }

    ConnectionWave {
        id: wave

        objectName: "connectionWave"
        anchors.fill: parent
        origin: Qt.point(shield.x + shield.width / 2, shield.y + shield.height / 2)
        radius: shield.width / 2

        Rectangle {
            anchors.fill: parent
            color: Theme.mainGround
        }

        DriftingMesh {
            objectName: "mainMesh"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Theme.mainWashHeight
            colors: Theme.meshMain
            animating: root.tunnelComingUp && !root.showsGlobe && root.onScreen
        }
    }

    Loader {
        id: globeBlock

        objectName: "globeBlock"
        anchors.fill: parent
        active: root.globeWanted
        visible: root.showsGlobe
        sourceComponent: MainGlobe {
            shieldRect: Qt.rect(shield.x, shield.y, shield.width, shield.height)
            cordState: root.cordState
            shown: root.onScreen && root.showsGlobe
        }
    }

    Item {
        id: shield

        objectName: "shield"
        width: root.showsGlobe ? 180 : 200
        height: width
        y: root.showsGlobe ? 291 : 131
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: shieldImage

            objectName: "shieldImage"
            anchors.fill: parent
            // Loaded at the size drawn (Qt scales it by the screen's pixel ratio): every copy the
            // renderers keep is a quarter of a picture twice that size.
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            visible: !root.showsGlobe
        }

        // The halo breathes around the shield only over the globe.
        Loader {
            anchors.fill: parent
            active: root.showsGlobe
            sourceComponent: GraphicsInfo.api === GraphicsInfo.Software ? haloStandIn : haloShader
        }

        Component {
            id: haloShader

            ShaderEffect {
                property var shield: shieldImage
                property var halo: Image {
                    source: "qrc:/images/image-connection-status-halo.svg"
                    sourceSize: Qt.size(200, 200)
                    visible: false
                }
                property real dark: Theme.dark ? 1 : 0
                property real breath: root.breath

                fragmentShader: "qrc:/ui/shaders/shieldhalo.frag.qsb"
            }
        }

        // The software renderer runs no shaders: the halo's picture lies under the shield, breathing
        // in size and strength as the shader's does.
        Component {
            id: haloStandIn

            Item {
                Image {
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height
                    source: "qrc:/images/image-connection-status-halo.svg"
                    sourceSize: Qt.size(200, 200)
                    scale: 0.99 + 0.04 * root.breath
                    opacity: Theme.dark ? 0.08 + 0.14 * root.breath : 0.2 + 0.5 * root.breath
                }

                Image {
                    anchors.fill: parent
                    source: shieldImage.source
                    sourceSize: shieldImage.sourceSize
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
            }
        }

        MouseArea {
            objectName: "shieldButton"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.connection.connectButtonPressed("button")
        }
    }

    Item {
        id: statusFrame

        width: parent.width
        height: 39
        y: root.showsGlobe ? 474 : 341

        Text {
            id: stateWord

            objectName: "stateWord"
            anchors.centerIn: parent
            color: Theme.statusText
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 26

            Text {
                id: errorLine

                // What the lines after the first add; the server pill (or, over the globe, the
                // capsule) moves down by as much.
                readonly property real extraHeight: visible && lineCount > 1 ? contentHeight * (lineCount - 1) / lineCount : 0
                // Over the globe the line has the room between the pill and the lowest place of the
                // capsule; a text longer than that in some language is set smaller to fit.
                readonly property real globeRoom: capsule.lowestGlobeY - 4 - (serverPill.y + serverPill.height + 4)

                objectName: "errorLine"
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.showsGlobe ? serverPill.y + serverPill.height + 4 - statusFrame.y - stateWord.y : parent.height
                width: 340
                height: root.showsGlobe ? globeRoom : implicitHeight
                visible: text !== ""
                text: root.connection.lastErrorText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                fontSizeMode: root.showsGlobe ? Text.Fit : Text.FixedSize
                minimumPixelSize: 10
                elide: Text.ElideRight
                color: Theme.errorText
                font.family: Theme.titleFont
                font.weight: Theme.lightWeight
                font.pixelSize: 14
            }
        }
    }

    Rectangle {
        id: serverPill

        objectName: "serverPill"
        x: 50
        // Over the globe the error line sits below the pill instead.
        y: root.showsGlobe ? 523 : 410 + errorLine.extraHeight
        width: 300
        height: 50
        radius: height / 2
        color: pillMouse.containsMouse ? Qt.darker(Theme.serverPill, 1.1) : Theme.serverPill
        border.width: 1
        border.color: Theme.serverPillEdge

        Image {
            objectName: "serverFlag"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            source: root.currentServer.filenameFlag ? pathToCountryFlags + root.currentServer.filenameFlag : ""
            sourceSize: Qt.size(60, 60)
            smooth: true
        }

        PlainLabel {
            objectName: "serverTitle"
            anchors.centerIn: parent
            width: parent.width - 96
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            // Titles come from the account API: shown as they are, never as markup.
            text: root.language.upperCase(root.currentTitle, root.language.current)
            color: Theme.serverPillText
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 18
        }

        TintedImage {
            anchors.right: parent.right
            anchors.rightMargin: 14 - (22 - 12.4) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 12.4
            // Forward points to the reading side's end.
            rotation: LayoutMirroring.enabled ? -90 : 90
            source: "qrc:/images/pill-chevron.svg"
            color: Theme.serverPillChevron
        }

        MouseArea {
            id: pillMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.pages.goToPage(PageEnum.PageServers)
        }
    }

    Rectangle {
        id: capsule

        objectName: "connectCapsule"
        x: 50
        // The capsule's place over the globe when a long error line pushes it down: 14 px above the
        // window's edge.
        readonly property real lowestGlobeY: 636

        // Over the globe the error line sits between the pill and the capsule, which makes room for it.
        y: root.showsGlobe ? Math.min(610 + errorLine.extraHeight, lowestGlobeY) : 575
        width: 300
        height: 50
        radius: height / 2
        readonly property color fill: root.showsConnect ? Theme.mainConnectFill : Theme.mainDisconnectFill
        color: capsuleMouse.containsMouse ? Qt.lighter(fill, Theme.dark ? 1.25 : 1.1) : fill
        border.width: Theme.dark ? 1.5 : 0
        border.color: root.showsConnect ? Theme.mainConnectEdge : Theme.mainDisconnectEdge

        Text {
            objectName: "capsuleLabel"
            anchors.centerIn: parent
            text: root.language.upperCase(root.showsConnect ? qsTr("Connect") : qsTr("Disconnect"), root.language.current)
            color: root.showsConnect ? Theme.mainConnectLabel : Theme.mainDisconnectLabel
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 20
        }

        MouseArea {
            id: capsuleMouse

            objectName: "capsuleButton"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.connection.connectButtonPressed("button")
        }
    }

    TintedImage {
        id: menuGlyph

        objectName: "menuButton"
        // Anchored, so that the menu and IP buttons change sides in Arabic and Persian.
        anchors.left: parent.left
        anchors.leftMargin: 25
        y: 50
        width: 25
        height: 21
        source: "qrc:/images/menu-sandwich.svg"
        color: Theme.toolbarGlyph

        Rectangle {
            objectName: "breachDot"
            x: menuGlyph.LayoutMirroring.enabled ? 5 - width : menuGlyph.width - 5
            y: -6
            width: 11
            height: 11
            radius: width / 2
            color: Theme.breachRingRed
            border.width: 2
            border.color: Theme.breachDotRing
            visible: root.scanner.unreviewedCount > 0
        }

        MouseArea {
            anchors.centerIn: parent
            width: 44
            height: 44
            cursorShape: Qt.PointingHandCursor
            onClicked: root.pages.goToPage(PageEnum.PageMenuMain)
        }
    }

    Item {
        objectName: "ipButton"
        anchors.right: parent.right
        anchors.rightMargin: 22
        y: 45
        width: 30
        height: 30

        TintedImage {
            anchors.centerIn: parent
            width: 32
            height: 32
            source: "qrc:/images/test-user-ip-main.svg"
            color: Theme.toolbarGlyph
        }

        MouseArea {
            anchors.centerIn: parent
            width: 44
            height: 44
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.analytics.track("menu_item_pressed", { "item": "test_ip", "from": "main" })
                root.pages.goToPage(PageEnum.PageUserIPInfo)
            }
        }
    }
}
