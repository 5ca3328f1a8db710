import QtQuick
import QtQuick.Controls
import ConnectionState
import PageEnum
import ServerFilter

import ".."

// The settings and account screen: one card per subject over the page mesh. It keeps no settings
// of its own: every switch shows the stored value and writes through ApplicationSettings.update.
PageType {
    id: root

    readonly property int connectionState: ConnectionController.getCurrentConnectionState
    // The tunnel is up or on its way up or down: the tunnel settings are locked.
    readonly property bool tunnelIsUp: ConnectionController.isConnected || ConnectionController.isConnectionInProgress
    readonly property bool connected: connectionState === ConnectionState.Connected
    readonly property bool stealth: Number(ApplicationSettings.stealthconnection) === 1
    property bool choosingProtocol: false
    property bool showsAllPlatforms: false
    readonly property string pathToCountryFlags: "qrc:/images/countryFlags/"
    property double now: Date.now()
    readonly property var currentServer: ServerModel.currentServer
    readonly property string keySetting: stealth ? "cryptoid" : "wgcryptoid"
    readonly property var platforms: [
        { "name": "iPhone & iPad", "glyph": "iphone", "path": "download/ios" },
        { "name": "Android", "glyph": "phone", "path": "download/android" },
        { "name": "Mac", "glyph": "pc", "path": "download/mac" },
        { "name": "Apple TV", "glyph": "appletv", "path": "download/apple-tv" },
        { "name": "Apple Vision Pro", "glyph": "visionpro", "path": "download/vision-pro" },
        { "name": "Android TV & Fire TV", "glyph": "tv", "path": "download/android-tv" },
        Qt.platform.os === "windows" ? { "name": "Linux", "glyph": "terminal", "path": "download/linux" }
                                     : { "name": "Windows", "glyph": "pc", "path": "download/windows" },
        { "name": "Routers", "glyph": "router", "path": "vpn-router" }
    ]
    readonly property var siteFolders: ({
        "ar": "/ar", "zh": "/cn", "cs": "/cz", "de": "/de", "es": "/es", "fr": "/fr", "it": "/it",
        "ja": "/jp", "pl": "/pl", "ru": "/ru", "tr": "/tr", "uk": "/ua"
    })

    function stateTitle(state) {
        if (state === ConnectionState.Connected)
            return qsTr("Connected")
        if (state === ConnectionState.Preparing || state === ConnectionState.Connecting
                || state === ConnectionState.Reconnecting)
            return qsTr("Connecting...")
        if (state === ConnectionState.Disconnecting)
            return qsTr("Disconnecting...")
        return qsTr("Disconnected")
    }

    function planTitle(trial, cycle) {
        if (trial)
            return qsTr("Free trial")
        switch (cycle) {
        case "monthly": return qsTr("Monthly plan")
        case "semiannual": return qsTr("6-month plan")
        case "annual": return qsTr("Yearly plan")
        case "triennial": return qsTr("3-year plan")
        }
        return qsTr("Paid plan")
    }

    function planLine(trial, expiration) {
        if (expiration === "")
            return ""
        return trial ? qsTr("Trial ends %1").arg(expiration) : qsTr("Paid until %1").arg(expiration)
    }

    function shortName(title) {
        const at = title.lastIndexOf(" - ")
        if (at < 0)
            return title
        const rest = title.substring(at + 3).trim()
        return rest === "" ? title : rest
    }

    function roleColor(role) {
        switch (role) {
        case "red": return Theme.breachRed
        case "green": return Theme.breachGreen
        case "blue": return Theme.breachIconBlue
        case "faint": return Qt.rgba(Theme.menuSecondary.r, Theme.menuSecondary.g, Theme.menuSecondary.b, 0.6)
        }
        return Theme.menuSecondary
    }

    // Only the build's https origin and fixed paths reach the browser: nothing from the settings
    // file or a server reply chooses where a link goes.
    function siteUrl(path) {
        const folder = siteFolders[Qt.locale().name.substring(0, 2)] || ""
        return WebOrigin + folder + "/" + path + "/"
    }

    function openLink(address, item) {
        if (item !== "")
            Analytics.track("menu_item_pressed", { "item": item, "from": "menu" })
        Qt.openUrlExternally(address)
    }

    function toggleFeature(feature, key, on) {
        Analytics.track("feature_toggled", { "feature": feature, "on": on })
        ApplicationSettings.update(key, on ? 1 : 0)
    }

    function chooseProtocol(toStealth) {
        choosingProtocol = false
        if (toStealth === stealth)
            return
        const protocol = toStealth ? "amneziawg" : "wireguard"
        Analytics.setUserProperties({ "protocol": protocol, "stealth": toStealth })
        Analytics.track("protocol_changed", { "protocol": protocol, "stealth": toStealth })
        ApiClient.setStealthConnection(toStealth)
    }

    // The order matters: the tunnel closes and analytics forgets the user before the settings go.
    function signOut() {
        Analytics.setUserProperties({ "logged_in": false })
        Analytics.track("sign_out_pressed")
        if (tunnelIsUp)
            ConnectionController.closeConnectionForSignOut()
        Analytics.clearUser()
        Subscription.reset()
        ApplicationSettings.logout()
        PageController.logout()
        PageController.goToPage(PageEnum.PageLogin)
    }

    function close() {
        PageController.goToPage(PageEnum.PageMain)
    }

    onTunnelIsUpChanged: {
        if (tunnelIsUp)
            choosingProtocol = false
    }
    StackView.onActivated: BreachScanner.refresh()
    Component.onCompleted: {
        ApiClient.fetchIPData()
        Subscription.refreshIfNeeded()
    }
    Component.onDestruction: ApiClient.stopIPDataFetch()

    component Capsule: Rectangle {
        id: capsule

        property alias text: capsuleText.text

        signal clicked()

        width: capsuleText.implicitWidth + 32
        height: 32
        radius: 16
        color: capsuleMouse.containsMouse ? (Theme.dark ? Qt.lighter(Theme.capsuleFill, 1.2)
                                                        : Qt.lighter(Theme.capsuleFill, 0.97))
                                          : Theme.capsuleFill
        border.width: 1
        border.color: Theme.menuCardEdge

        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: capsule.clicked()

        Text {
            id: capsuleText

            anchors.centerIn: parent
            color: Theme.menuText
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 13
        }

        MouseArea {
            id: capsuleMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: capsule.clicked()
        }
    }

    component Chevron: MenuGlyph {
        property bool turned: false

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: 11
        height: 11
        lineWidth: 2
        color: Theme.menuSecondary
        rotation: turned ? 180 : 0

        Behavior on rotation {
            NumberAnimation { duration: 200 }
        }
    }

    component InfoLine: Item {
        property alias title: infoTitle.text
        property string value
        property bool loading: true

        width: parent ? parent.width : 0
        height: 36

        // Anchored and aligned explicitly, so that both mirror in Arabic and Persian.
        Text {
            id: infoTitle

            anchors.left: parent.left
            anchors.leftMargin: 16
            width: parent.width / 2 - 16
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            color: Theme.menuSecondary
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 13
            elide: Text.ElideRight
        }

        Text {
            anchors.left: infoTitle.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: !parent.loading
            text: parent.value
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            color: Theme.menuText
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 13
            elide: Text.ElideRight
        }

        BusyIndicator {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            visible: parent.loading
            running: visible && root.onScreen
        }
    }

    component SwitchRow: MenuRow {
        id: switchRow

        property bool checked
        signal toggled(bool on)

        MenuSwitch {
            objectName: switchRow.objectName + "Switch"
            checked: switchRow.checked
            label: switchRow.title
            enabled: switchRow.enabled
            onToggled: on => switchRow.toggled(on)
        }
    }

    // "now" drives the running time; the timer runs only while it is shown.
    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: root.connected && root.onScreen
        onTriggered: root.now = Date.now()
    }

    Connections {
        target: ApiClient

        function onUserIPDataFetched(ipaddress, geolocation, provider, status) {
            ipBlock.values = [ipaddress, geolocation, provider, status]
            ipBlock.loading = false
        }
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.StackView.status === StackView.Active
        onActivated: root.close()
    }

    DriftingMesh {
        id: pageGround

        anchors.fill: parent
        colors: Theme.meshPage
        animating: root.onScreen
    }

    Flickable {
        id: flickable

        objectName: "menuFlickable"
        y: 44
        width: parent.width
        height: parent.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: blocks.height + 51 + 24

        ScrollBar.vertical: ScrollBar {
            width: 6
            policy: ScrollBar.AsNeeded
        }

        Column {
            id: blocks

            x: 16
            y: 51
            width: root.width - 32
            spacing: 12

            // 1. The connection.
            MenuCard {
                Item {
                    width: parent.width
                    height: 70

                    Image {
                        id: connectionFlag

                        // Anchored, so that Arabic and Persian mirror the card.
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        sourceSize: Qt.size(88, 88)
                        fillMode: Image.PreserveAspectFit
                        source: (root.currentServer.filenameFlag || "") !== ""
                            ? root.pathToCountryFlags + root.currentServer.filenameFlag : ""
                    }

                    Column {
                        anchors.left: connectionFlag.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        Text {
                            width: parent.width
                            text: root.currentServer.title || ""
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.menuText
                            font.family: Theme.bodyFont
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }

                        Row {
                            anchors.left: parent.left
                            spacing: 6

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                radius: 4
                                color: root.connected ? Theme.menuGreen
                                    : root.tunnelIsUp ? Theme.menuIcon
                                    : Qt.rgba(Theme.menuSecondary.r, Theme.menuSecondary.g, Theme.menuSecondary.b, 0.6)
                            }

                            Text {
                                objectName: "menuStateWord"
                                text: root.stateTitle(root.connectionState)
                                color: root.connected ? Theme.menuText : Theme.menuSecondary
                                font.family: Theme.bodyFont
                                font.weight: Font.Normal
                                font.pixelSize: 13
                            }

                            Text {
                                objectName: "menuDuration"
                                visible: root.connected && Traffic.connected
                                // Read from the right in Arabic and Persian, so that the mark stays
                                // between the state word and the time; a dash there, as their zero
                                // is a dot itself.
                                text: (LayoutMirroring.enabled ? "\u200F\u2013 " : "\u00B7 ")
                                      + Traffic.formatDuration(root.now - Traffic.connectedSince)
                                color: Theme.menuSecondary
                                font.family: Theme.bodyFont
                                font.weight: Font.Normal
                                font.pixelSize: 13
                            }
                        }

                        Text {
                            anchors.left: parent.left
                            text: root.stealth ? "WireGuard Stealth" : "WireGuard"
                            color: Theme.menuSecondary
                            font.family: Theme.bodyFont
                            font.weight: Font.Normal
                            font.pixelSize: 12
                        }
                    }
                }
            }

            // 2. Traffic, while connected.
            MenuCard {
                objectName: "trafficBlock"
                title: qsTr("Traffic")
                visible: root.connected

                Item {
                    width: parent.width
                    height: rates.y + rates.height + 10 + chart.height + 10

                    Row {
                        id: rates

                        x: 16
                        y: 6
                        spacing: 12

                        Repeater {
                            model: [
                                { "glyph": "arrowDown", "tint": Theme.menuGreen, "label": qsTr("Download"),
                                  "rate": Traffic.downloadRate, "total": Traffic.sessionReceived },
                                { "glyph": "arrowUp", "tint": Theme.menuIcon, "label": qsTr("Upload"),
                                  "rate": Traffic.uploadRate, "total": Traffic.sessionSent }
                            ]

                            Column {
                                width: (blocks.width - 32 - 12) / 2
                                spacing: 2

                                // Anchored and aligned, so that the figures read from the right of
                                // their half in Arabic and Persian.
                                Row {
                                    anchors.left: parent.left
                                    spacing: 6

                                    MenuGlyph {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 11
                                        height: 11
                                        name: modelData.glyph
                                        color: modelData.tint
                                        lineWidth: 2
                                    }

                                    Text {
                                        text: modelData.label
                                        color: Theme.menuSecondary
                                        font.family: Theme.bodyFont
                                        font.weight: Font.Normal
                                        font.pixelSize: 12
                                    }
                                }

                                Text {
                                    objectName: "trafficRate"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    text: qsTr("%1/s").arg(Traffic.formatBytes(modelData.rate))
                                    color: Theme.menuText
                                    font.family: Theme.bodyFont
                                    font.pixelSize: 17
                                    font.weight: Font.DemiBold
                                }

                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    visible: Traffic.hasSession
                                    text: qsTr("%1 this session").arg(Traffic.formatBytes(modelData.total))
                                    color: Theme.menuSecondary
                                    font.family: Theme.bodyFont
                                    font.weight: Font.Normal
                                    font.pixelSize: 12
                                }
                            }
                        }
                    }

                    TrafficChart {
                        id: chart

                        x: 16
                        y: rates.y + rates.height + 10
                        width: parent.width - 32
                        height: 52
                        visible: root.connected && root.onScreen
                    }
                }
            }

            // 3. Favourites.
            MenuCard {
                objectName: "favouritesBlock"
                title: qsTr("Favourites")
                // The filter model has no count of its own; the strip counts its rows.
                visible: favouriteStrip.count > 0

                Item {
                    width: parent.width
                    height: favouriteStrip.height + 12

                    ListView {
                        id: favouriteStrip

                        x: 16
                        y: 6
                        width: parent.width - 32
                        height: 86
                        orientation: ListView.Horizontal
                        spacing: 10
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: ServerFilterModel {
                            sourceModel: ServerModel
                            favouritesOnly: true
                        }

                        delegate: Item {
                            id: favourite

                            required property string title
                            required property string address
                            required property string filenameFlag
                            readonly property bool current: address === (root.currentServer.address || "")

                            width: 58
                            height: 86

                            Accessible.role: Accessible.Button
                            Accessible.name: title

                            Rectangle {
                                id: ring

                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 42
                                height: 42
                                radius: 21
                                color: "transparent"
                                border.width: 2
                                border.color: favourite.current ? Theme.menuGreen : "transparent"

                                Image {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    sourceSize: Qt.size(72, 72)
                                    source: favourite.filenameFlag !== "" ? root.pathToCountryFlags + favourite.filenameFlag : ""
                                }
                            }

                            Text {
                                y: ring.height + 5
                                width: parent.width
                                text: root.shortName(favourite.title)
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: favourite.current ? Theme.menuText : Theme.menuSecondary
                                font.family: Theme.bodyFont
                                font.weight: Font.Normal
                                font.pixelSize: 11
                            }

                            MouseArea {
                                id: favouriteMouse

                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    PageController.selectServer(true, favourite.title)
                                    root.close()
                                }
                            }

                            ToolTip {
                                id: favouriteTip

                                objectName: "favouriteTip"
                                visible: favouriteMouse.containsMouse
                                delay: 600
                                text: favourite.title
                                // The title comes from the account API: shown as it is, never as markup.
                                contentItem: Text {
                                    text: favouriteTip.text
                                    textFormat: Text.PlainText
                                    font: favouriteTip.font
                                    wrapMode: Text.Wrap
                                    color: favouriteTip.palette.toolTipText
                                }
                            }
                        }
                    }
                }
            }

            // 4. VPN settings.
            MenuCard {
                title: qsTr("VPN settings")

                MenuRow {
                    objectName: "protocolRow"
                    glyph: "shield"
                    title: root.stealth ? "WireGuard Stealth" : "WireGuard"
                    subtitle: root.stealth ? qsTr("Hides that the traffic is a VPN. Recommended.")
                                           : qsTr("Plain WireGuard, the least overhead.")
                    clickable: true
                    enabled: !root.tunnelIsUp
                    onClicked: root.choosingProtocol = !root.choosingProtocol

                    Chevron {
                        name: "chevronDown"
                        turned: root.choosingProtocol
                    }
                }

                Repeater {
                    model: root.choosingProtocol && !root.tunnelIsUp ? [true, false] : []

                    Item {
                        id: choice

                        required property bool modelData

                        objectName: modelData ? "protocolChoiceStealth" : "protocolChoicePlain"
                        width: parent.width
                        height: 34

                        Rectangle {
                            anchors.fill: parent
                            color: choiceMouse.pressed ? Theme.menuRowPressed
                                : choiceMouse.containsMouse ? Theme.menuRowHover : "transparent"
                        }

                        Text {
                            x: 56
                            anchors.verticalCenter: parent.verticalCenter
                            text: choice.modelData ? "WireGuard Stealth" : "WireGuard"
                            color: Theme.menuText
                            font.family: Theme.bodyFont
                            font.weight: Font.Normal
                            font.pixelSize: 13
                        }

                        MenuGlyph {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            visible: choice.modelData === root.stealth
                            name: "checkmark"
                            color: Theme.menuGreen
                            lineWidth: 2.2
                        }

                        MouseArea {
                            id: choiceMouse

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.chooseProtocol(choice.modelData)
                        }
                    }
                }

                MenuDivider {
                    visible: keyRow.visible
                }

                MenuRow {
                    id: keyRow

                    objectName: "keyRow"
                    glyph: "key"
                    title: qsTr("Cryptographic ID")
                    visible: keys.count > 0
                    enabled: !root.tunnelIsUp

                    Rectangle {
                        width: keySegments.width + 4
                        height: 26
                        radius: 8
                        color: Theme.segmentWell

                        Row {
                            id: keySegments

                            x: 2
                            y: 2
                            spacing: 2

                            Repeater {
                                id: keys

                                model: CryptoModel

                                Rectangle {
                                    id: segment

                                    required property int index
                                    // The role is called "id", which a property cannot be.
                                    required property var model
                                    readonly property string keyId: String(model.id)
                                    readonly property bool selected: keyId === String(ApplicationSettings[root.keySetting])

                                    width: 24
                                    height: 22
                                    radius: 6
                                    color: selected ? Theme.menuIcon : "transparent"

                                    Text {
                                        anchors.centerIn: parent
                                        // In the language's digits, again after a change of language.
                                        text: (AppLanguage.current, Number(segment.index + 1).toLocaleString(Qt.locale(), "f", 0))
                                        color: segment.selected ? Theme.segmentSelectedText : Theme.menuText
                                        font.family: Theme.bodyFont
                                        font.pixelSize: 12
                                        font.weight: segment.selected ? Font.DemiBold : Font.Normal
                                    }

                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            CryptoModel.setCurrentIndex(segment.index)
                                            ApplicationSettings.update(root.keySetting, segment.keyId)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                MenuDivider {}

                SwitchRow {
                    objectName: "localConnectionsRow"
                    glyph: "network"
                    title: qsTr("Local Connections")
                    subtitle: qsTr("Stream to your TV, print, and reach other devices on your home network while the VPN is on.")
                    enabled: !root.tunnelIsUp
                    checked: Number(ApplicationSettings.allowlocalconnections) === 1
                    onToggled: on => root.toggleFeature("allow_lan", "allowlocalconnections", on)
                }

                Item {
                    objectName: "lockedNote"
                    width: parent.width
                    height: visible ? noteText.height + 8 : 0
                    visible: root.tunnelIsUp

                    Text {
                        id: noteText

                        x: 56
                        width: parent.width - 56 - 16
                        text: qsTr("Disconnect to change these settings.")
                        color: Theme.menuSecondary
                        font.family: Theme.bodyFont
                        font.weight: Font.Normal
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                }

                MenuDivider {}

                SwitchRow {
                    objectName: "autoConnectRow"
                    glyph: "power"
                    title: qsTr("Auto Connect")
                    subtitle: qsTr("Connect to the selected server when Marlune starts")
                    checked: Number(ApplicationSettings.autoconnect) === 1
                    onToggled: on => {
                        Analytics.setUserProperties({ "always_on": on })
                        root.toggleFeature("auto_connect", "autoconnect", on)
                    }
                }
            }

            // 5. The data breach scanner.
            MenuCard {
                verticalPadding: 0

                MenuRow {
                    objectName: "breachRow"
                    glyph: "fingerprint"
                    title: qsTr("Data Breach Scanner")
                    subtitle: BreachScanner.resultText
                    subtitleDot: BreachScanner.resultText !== "" ? root.roleColor(BreachScanner.resultDotRole) : "transparent"
                    subtitleColor: root.roleColor(BreachScanner.resultTextRole)
                    minimumHeight: 56
                    clickable: true
                    onClicked: {
                        Analytics.track("menu_item_pressed", { "item": "dbs", "from": "menu" })
                        PageController.goToPage(PageEnum.PageDataBreach)
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: BreachScanner.unreviewedCount > 0
                        width: Math.max(20, badgeText.implicitWidth + 12)
                        height: 20
                        radius: 10
                        color: Theme.breachRingRed

                        Accessible.role: Accessible.StaticText
                        Accessible.name: BreachScanner.notReviewedCount(BreachScanner.unreviewedCount)

                        Text {
                            id: badgeText

                            anchors.centerIn: parent
                            text: BreachScanner.unreviewedCount
                            color: Theme.buttonText
                            font.family: Theme.bodyFont
                            font.weight: Font.Normal
                            font.pixelSize: 11
                            font.bold: true
                        }
                    }

                    Chevron {
                        name: "chevronRight"
                    }
                }
            }

            // 6. Threat protection.
            MenuCard {
                SwitchRow {
                    objectName: "threatProtectionRow"
                    glyph: "checkmarkShield"
                    title: qsTr("Threat Protection")
                    subtitle: qsTr("Blocks phishing and malware sites before they load, and cuts down on trackers.")
                    enabled: !root.tunnelIsUp
                    checked: Number(ApplicationSettings.blockonlinethreats) === 1
                    onToggled: on => root.toggleFeature("threat_protection", "blockonlinethreats", on)
                }
            }

            // 7. Ad blocker.
            MenuCard {
                SwitchRow {
                    objectName: "adBlockerRow"
                    glyph: "xmarkOctagon"
                    title: qsTr("Ad Blocker")
                    subtitle: qsTr("Blocks ads in websites and apps through Marlune's own DNS servers.")
                    enabled: !root.tunnelIsUp
                    checked: Number(ApplicationSettings.adblocker) === 1
                    onToggled: on => root.toggleFeature("ad_blocker", "adblocker", on)
                }
            }

            // 8. The IP information.
            MenuCard {
                id: ipBlock

                property bool loading: true
                property var values: ["", "", "", ""]

                objectName: "ipBlock"
                title: qsTr("Your IP Information")

                Repeater {
                    model: [qsTr("IP address"), qsTr("Geolocation"), qsTr("Provider"), qsTr("Status")]

                    Column {
                        required property int index
                        required property string modelData

                        width: parent.width

                        InfoLine {
                            title: parent.modelData
                            value: ipBlock.values[parent.index]
                            loading: ipBlock.loading
                        }

                        MenuDivider {
                            inset: 16
                            visible: parent.index < 3
                        }
                    }
                }
            }

            // 9. The subscription, once known.
            MenuCard {
                objectName: "subscriptionBlock"
                title: qsTr("Subscription")
                visible: Subscription.known

                MenuRow {
                    glyph: "creditcard"
                    title: root.planTitle(Subscription.trial, Subscription.cycle)
                    subtitle: root.planLine(Subscription.trial, Subscription.expiration)
                }
            }

            // 10. The application.
            MenuCard {
                title: qsTr("App")

                SwitchRow {
                    objectName: "launchAtLoginRow"
                    glyph: "power"
                    title: qsTr("Launch at login")
                    subtitle: qsTr("Open Marlune when you sign in to your computer")
                    checked: Number(ApplicationSettings.autostart) === 1
                    onToggled: on => root.toggleFeature("autostart", "autostart", on)
                }

                MenuDivider {}

                SwitchRow {
                    objectName: "startMinimizedRow"
                    glyph: "menubar"
                    title: qsTr("Start minimized")
                    subtitle: qsTr("Open in the system tray without showing the window")
                    enabled: PageController.trayAvailable
                    checked: Number(ApplicationSettings.startminimized) === 1
                    onToggled: on => root.toggleFeature("start_minimized", "startminimized", on)
                }

                MenuDivider {}

                SwitchRow {
                    objectName: "darkThemeRow"
                    glyph: "moon"
                    title: qsTr("Dark theme")
                    // What is shown now, also while the theme follows the desktop.
                    checked: Theme.dark
                    onToggled: on => {
                        ApplicationSettings.update("theme", on ? 2 : 1)
                        Analytics.setUserProperties({ "theme": on ? "dark" : "light" })
                        Analytics.track("feature_toggled", { "feature": "dark_theme", "on": on })
                    }
                }

                MenuDivider {}

                SwitchRow {
                    objectName: "globeRow"
                    glyph: "globeEurope"
                    title: qsTr("Globe")
                    checked: ApplicationSettings.mainscreenglobe === undefined
                        || Number(ApplicationSettings.mainscreenglobe) === 1
                    onToggled: on => root.toggleFeature("globe", "mainscreenglobe", on)
                }

                MenuDivider {}

                MenuRow {
                    objectName: "languageRow"
                    glyph: "globe"
                    title: qsTr("Language")
                    clickable: true
                    onClicked: PageController.goToPage(PageEnum.PageLanguage)

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: AppLanguage.language === "" ? qsTr("System default")
                                                          : AppLanguage.nativeName(AppLanguage.language)
                        color: Theme.menuSecondary
                        font.family: Theme.bodyFont
                        font.weight: Font.Normal
                        font.pixelSize: 13
                    }

                    Chevron {
                        name: "chevronRight"
                    }
                }
            }

            // 11. The other platforms.
            MenuCard {
                title: qsTr("Marlune on your other devices")

                Repeater {
                    model: root.showsAllPlatforms ? root.platforms : root.platforms.slice(0, 2)

                    Column {
                        required property var modelData

                        width: parent.width

                        MenuRow {
                            glyph: parent.modelData.glyph
                            title: parent.modelData.name
                            clickable: true
                            onClicked: Qt.openUrlExternally(root.siteUrl(parent.modelData.path))

                            Chevron {
                                name: "arrowUpRight"
                            }
                        }

                        MenuDivider {}
                    }
                }

                MenuRow {
                    objectName: "morePlatformsRow"
                    glyph: "ellipsis"
                    title: root.showsAllPlatforms ? qsTr("Less") : qsTr("More")
                    clickable: true
                    onClicked: root.showsAllPlatforms = !root.showsAllPlatforms

                    Chevron {
                        name: "chevronDown"
                        turned: root.showsAllPlatforms
                    }
                }
            }

            // 12. Help.
            MenuCard {
                MenuRow {
                    glyph: "message"
                    title: qsTr("Chat with us")
                    clickable: true
                    onClicked: root.openLink(ChatOrigin + (Qt.platform.os === "windows" ? "/?src=windows" : "/?src=linux"),
                        "chat_ai")

                    Chevron {
                        name: "arrowUpRight"
                    }
                }

                MenuDivider {}

                MenuRow {
                    glyph: "paperplane"
                    title: qsTr("Get support")
                    clickable: true
                    onClicked: root.openLink(WebOrigin + "/clients/submitticket.php", "support")

                    Chevron {
                        name: "arrowUpRight"
                    }
                }
            }

            // 13. The account.
            MenuCard {
                MenuRow {
                    objectName: "accountRow"
                    glyph: "person"
                    title: qsTr("My account")
                    subtitle: (ApplicationSettings.username || "") !== "" ? ApplicationSettings.username : qsTr("Your account")
                }

                MenuDivider {}

                MenuRow {
                    glyph: "personCircle"
                    title: qsTr("Manage account")
                    clickable: true
                    onClicked: root.openLink(WebOrigin + "/clients/clientarea.php", "my_profile")

                    Chevron {
                        name: "arrowUpRight"
                    }
                }

                MenuDivider {}

                MenuRow {
                    objectName: "signOutRow"
                    glyph: "signOut"
                    title: qsTr("Sign out")
                    tint: Theme.menuRed
                    titleColor: Theme.menuRed
                    clickable: true
                    onClicked: root.signOut()
                }
            }

            // 14. The footer.
            Column {
                width: parent.width
                topPadding: 4
                spacing: 10

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Capsule {
                        objectName: "checkForUpdatesButton"
                        visible: Updater.available
                        text: qsTr("Check for Updates…")
                        onClicked: {
                            Analytics.track("menu_item_pressed", { "item": "check_updates", "from": "menu" })
                            Updater.checkForUpdates()
                        }
                    }

                    Capsule {
                        objectName: "quitButton"
                        text: qsTr("Quit Marlune")
                        onClicked: PageController.closeApp()
                    }
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "v" + ApplicationSettings.appversion
                    color: Theme.footerText
                    font.family: Theme.bodyFont
                    font.weight: Font.Normal
                    font.pixelSize: 12
                }
            }
        }
    }

    // The blocks scroll under the page's ground, never under the Close chip.
    ScrollBand {
        objectName: "menuBand"
        y: flickable.y
        width: parent.width
        ground: pageGround
        list: flickable
    }

    RoundChip {
        objectName: "menuClose"
        y: 45
        anchors.right: parent.right
        anchors.rightMargin: 22
        glyph: "xmark"
        onClicked: root.close()
    }
}
