import QtQuick
import QtQuick.Controls
import ConnectionState
import PageEnum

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

    // The label of a favourite, as the favourites card shows it.
    function shortName(title) {
        return favouritesBlock.shortName(title)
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

    // "now" drives the running time; the timer runs only while it is shown.
    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: root.connected && root.onScreen
        onTriggered: root.now = Date.now()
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

            MenuConnectionCard {
                server: root.currentServer
                pathToCountryFlags: root.pathToCountryFlags
                stateWord: root.stateTitle(root.connectionState)
                connected: root.connected
                tunnelIsUp: root.tunnelIsUp
                stealth: root.stealth
                traffic: Traffic
                now: root.now
            }

            MenuTrafficCard {
                objectName: "trafficBlock"
                visible: root.connected
                traffic: Traffic
                chartShown: root.connected && root.onScreen
                now: root.now
            }

            MenuFavouritesCard {
                id: favouritesBlock

                objectName: "favouritesBlock"
                servers: ServerModel
                currentAddress: root.currentServer.address || ""
                pathToCountryFlags: root.pathToCountryFlags
                onPicked: title => {
                    PageController.selectServer(true, title)
                    root.close()
                }
            }

            MenuVpnSettingsCard {
                stealth: root.stealth
                tunnelIsUp: root.tunnelIsUp
                choosingProtocol: root.choosingProtocol
                localConnections: Number(ApplicationSettings.allowlocalconnections) === 1
                autoConnect: Number(ApplicationSettings.autoconnect) === 1
                keys: CryptoModel
                chosenKeyId: String(ApplicationSettings[root.keySetting])
                language: AppLanguage
                onChoiceToggled: root.choosingProtocol = !root.choosingProtocol
                onProtocolChosen: toStealth => root.chooseProtocol(toStealth)
                onKeyChosen: (index, keyId) => {
                    CryptoModel.setCurrentIndex(index)
                    ApplicationSettings.update(root.keySetting, keyId)
                }
                onFeatureToggled: (feature, key, on) => root.toggleFeature(feature, key, on)
                onAutoConnectToggled: on => {
                    Analytics.setUserProperties({ "always_on": on })
                    root.toggleFeature("auto_connect", "autoconnect", on)
                }
            }

            MenuBreachCard {
                scanner: BreachScanner
                resultDotColor: root.roleColor(BreachScanner.resultDotRole)
                resultTextColor: root.roleColor(BreachScanner.resultTextRole)
                onClicked: {
                    Analytics.track("menu_item_pressed", { "item": "dbs", "from": "menu" })
                    PageController.goToPage(PageEnum.PageDataBreach)
                }
            }

            MenuCard {
                MenuSwitchRow {
                    objectName: "threatProtectionRow"
                    glyph: "checkmarkShield"
                    title: qsTr("Threat Protection")
                    subtitle: qsTr("Blocks phishing and malware sites before they load, and cuts down on trackers.")
                    enabled: !root.tunnelIsUp
                    checked: Number(ApplicationSettings.blockonlinethreats) === 1
                    onToggled: on => root.toggleFeature("threat_protection", "blockonlinethreats", on)
                }
            }

            MenuCard {
                MenuSwitchRow {
                    objectName: "adBlockerRow"
                    glyph: "xmarkOctagon"
                    title: qsTr("Ad Blocker")
                    subtitle: qsTr("Blocks ads in websites and apps through Marlune's own DNS servers.")
                    enabled: !root.tunnelIsUp
                    checked: Number(ApplicationSettings.adblocker) === 1
                    onToggled: on => root.toggleFeature("ad_blocker", "adblocker", on)
                }
            }

            MenuIpInfoCard {
                objectName: "ipBlock"
                apiClient: ApiClient
                animating: root.onScreen
            }

            MenuSubscriptionCard {
                objectName: "subscriptionBlock"
                visible: Subscription.known
                planTitle: root.planTitle(Subscription.trial, Subscription.cycle)
                planLine: root.planLine(Subscription.trial, Subscription.expiration)
            }

            MenuAppCard {
                launchAtLogin: Number(ApplicationSettings.autostart) === 1
                startMinimized: Number(ApplicationSettings.startminimized) === 1
                globeShown: ApplicationSettings.mainscreenglobe === undefined
                            || Number(ApplicationSettings.mainscreenglobe) === 1
                trayAvailable: PageController.trayAvailable
                language: AppLanguage
                onFeatureToggled: (feature, key, on) => root.toggleFeature(feature, key, on)
                onDarkThemeToggled: on => {
                    ApplicationSettings.update("theme", on ? 2 : 1)
                    Analytics.setUserProperties({ "theme": on ? "dark" : "light" })
                    Analytics.track("feature_toggled", { "feature": "dark_theme", "on": on })
                }
                onLanguageClicked: PageController.goToPage(PageEnum.PageLanguage)
            }

            MenuPlatformsCard {
                platforms: root.platforms
                expanded: root.showsAllPlatforms
                onPlatformClicked: path => Qt.openUrlExternally(root.siteUrl(path))
                onExpandToggled: root.showsAllPlatforms = !root.showsAllPlatforms
            }

            MenuHelpCard {
                chatAddress: ChatOrigin + (Qt.platform.os === "windows" ? "/?src=windows" : "/?src=linux")
                supportAddress: WebOrigin + "/clients/submitticket.php"
                onLinkClicked: (address, item) => root.openLink(address, item)
            }

            MenuAccountCard {
                userName: ApplicationSettings.username || ""
                accountAddress: WebOrigin + "/clients/clientarea.php"
                onLinkClicked: (address, item) => root.openLink(address, item)
                onSignOutClicked: root.signOut()
            }

            MenuFooter {
                updatesAvailable: Updater.available
                version: ApplicationSettings.appversion || ""
                onCheckForUpdatesClicked: {
                    Analytics.track("menu_item_pressed", { "item": "check_updates", "from": "menu" })
                    Updater.checkForUpdates()
                }
                onQuitClicked: PageController.closeApp()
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
