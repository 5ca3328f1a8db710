import QtQuick
import QtQuick.Controls
import ConnectionState
import PageEnum
import ContextObjects as Cpp

import ".."

// The settings and account screen: one card per subject over the page mesh. It keeps no settings
// of its own: every switch shows the stored value and writes through ApplicationSettings.update.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.Analytics analytics: Analytics
    readonly property Cpp.ApiClient apiClient: ApiClient
    readonly property string chatOrigin: ChatOrigin
    readonly property Cpp.ConnectionController connection: ConnectionController
    readonly property Cpp.CryptoModel keys: CryptoModel
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.BreachScanner scanner: BreachScanner
    readonly property Cpp.ServerModel servers: ServerModel
    readonly property Cpp.ApplicationSettingsModel settings: ApplicationSettings
    readonly property Cpp.SubscriptionInfo subscription: Subscription
    readonly property Cpp.TrafficMonitor traffic: Traffic
    readonly property Cpp.Updater updater: Updater
    readonly property string webOrigin: WebOrigin

    readonly property int connectionState: root.connection.getCurrentConnectionState
    // The tunnel is up or on its way up or down: the tunnel settings are locked.
    readonly property bool tunnelIsUp: root.connection.isConnected || root.connection.isConnectionInProgress
    readonly property bool connected: connectionState === ConnectionState.Connected
    readonly property bool stealth: Number(root.settings.stealthconnection) === 1
    property bool choosingProtocol: false
    property bool showsAllPlatforms: false
    readonly property string pathToCountryFlags: "qrc:/images/countryFlags/"
    property double now: Date.now()
    readonly property var currentServer: root.servers.currentServer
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
        return root.webOrigin + folder + "/" + path + "/"
    }

    function openLink(address, item) {
        if (item !== "")
            root.analytics.track("menu_item_pressed", { "item": item, "from": "menu" })
        Qt.openUrlExternally(address)
    }

    function toggleFeature(feature, key, on) {
        root.analytics.track("feature_toggled", { "feature": feature, "on": on })
        root.settings.update(key, on ? 1 : 0)
    }

    function chooseProtocol(toStealth) {
        choosingProtocol = false
        if (toStealth === stealth)
            return
        const protocol = toStealth ? "amneziawg" : "wireguard"
        root.analytics.setUserProperties({ "protocol": protocol, "stealth": toStealth })
        root.analytics.track("protocol_changed", { "protocol": protocol, "stealth": toStealth })
        root.apiClient.setStealthConnection(toStealth)
    }

    // The order matters: the tunnel closes and analytics forgets the user before the settings go.
    function signOut() {
        root.analytics.setUserProperties({ "logged_in": false })
        root.analytics.track("sign_out_pressed")
        if (tunnelIsUp)
            root.connection.closeConnectionForSignOut()
        root.analytics.clearUser()
        root.subscription.reset()
        root.settings.logout()
        root.pages.logout()
        root.pages.goToPage(PageEnum.PageLogin)
    }

    function close() {
        root.pages.goToPage(PageEnum.PageMain)
    }

    onTunnelIsUpChanged: {
        if (tunnelIsUp)
            choosingProtocol = false
    }
    StackView.onActivated: root.scanner.refresh()
    Component.onCompleted: {
        root.apiClient.fetchIPData()
        root.subscription.refreshIfNeeded()
    }
    Component.onDestruction: root.apiClient.stopIPDataFetch()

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
                traffic: root.traffic
                now: root.now
            }

            MenuTrafficCard {
                objectName: "trafficBlock"
                visible: root.connected
                traffic: root.traffic
                chartShown: root.connected && root.onScreen
                now: root.now
            }

            MenuFavouritesCard {
                id: favouritesBlock

                objectName: "favouritesBlock"
                servers: root.servers
                currentAddress: root.currentServer.address || ""
                pathToCountryFlags: root.pathToCountryFlags
                onPicked: title => {
                    root.pages.selectServer(true, title)
                    root.close()
                }
            }

            MenuVpnSettingsCard {
                stealth: root.stealth
                tunnelIsUp: root.tunnelIsUp
                choosingProtocol: root.choosingProtocol
                localConnections: Number(root.settings.allowlocalconnections) === 1
                autoConnect: Number(root.settings.autoconnect) === 1
                keys: root.keys
                chosenKeyId: String(root.settings[root.keySetting])
                language: root.language
                onChoiceToggled: root.choosingProtocol = !root.choosingProtocol
                onProtocolChosen: toStealth => root.chooseProtocol(toStealth)
                onKeyChosen: (index, keyId) => {
                    root.keys.setCurrentIndex(index)
                    root.settings.update(root.keySetting, keyId)
                }
                onFeatureToggled: (feature, key, on) => root.toggleFeature(feature, key, on)
                onAutoConnectToggled: on => {
                    root.analytics.setUserProperties({ "always_on": on })
                    root.toggleFeature("auto_connect", "autoconnect", on)
                }
            }

            MenuBreachCard {
                scanner: root.scanner
                resultDotColor: root.roleColor(root.scanner.resultDotRole)
                resultTextColor: root.roleColor(root.scanner.resultTextRole)
                onClicked: {
                    root.analytics.track("menu_item_pressed", { "item": "dbs", "from": "menu" })
                    root.pages.goToPage(PageEnum.PageDataBreach)
                }
            }

            MenuCard {
                MenuSwitchRow {
                    objectName: "threatProtectionRow"
                    glyph: "checkmarkShield"
                    title: qsTr("Threat Protection")
                    subtitle: qsTr("Blocks phishing and malware sites before they load, and cuts down on trackers.")
                    enabled: !root.tunnelIsUp
                    checked: Number(root.settings.blockonlinethreats) === 1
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
                    checked: Number(root.settings.adblocker) === 1
                    onToggled: on => root.toggleFeature("ad_blocker", "adblocker", on)
                }
            }

            MenuIpInfoCard {
                objectName: "ipBlock"
                apiClient: root.apiClient
                animating: root.onScreen
            }

            MenuSubscriptionCard {
                objectName: "subscriptionBlock"
                visible: root.subscription.known
                planTitle: root.planTitle(root.subscription.trial, root.subscription.cycle)
                planLine: root.planLine(root.subscription.trial, root.subscription.expiration)
            }

            MenuAppCard {
                launchAtLogin: Number(root.settings.autostart) === 1
                startMinimized: Number(root.settings.startminimized) === 1
                globeShown: root.settings.mainscreenglobe === undefined
                            || Number(root.settings.mainscreenglobe) === 1
                trayAvailable: root.pages.trayAvailable
                language: root.language
                onFeatureToggled: (feature, key, on) => root.toggleFeature(feature, key, on)
                onDarkThemeToggled: on => {
                    root.settings.update("theme", on ? 2 : 1)
                    root.analytics.setUserProperties({ "theme": on ? "dark" : "light" })
                    root.analytics.track("feature_toggled", { "feature": "dark_theme", "on": on })
                }
                onLanguageClicked: root.pages.goToPage(PageEnum.PageLanguage)
            }

            MenuPlatformsCard {
                platforms: root.platforms
                expanded: root.showsAllPlatforms
                onPlatformClicked: path => Qt.openUrlExternally(root.siteUrl(path))
                onExpandToggled: root.showsAllPlatforms = !root.showsAllPlatforms
            }

            MenuHelpCard {
                chatAddress: root.chatOrigin + (Qt.platform.os === "windows" ? "/?src=windows" : "/?src=linux")
                supportAddress: root.webOrigin + "/clients/submitticket.php"
                onLinkClicked: (address, item) => root.openLink(address, item)
            }

            MenuAccountCard {
                userName: root.settings.username || ""
                accountAddress: root.webOrigin + "/clients/clientarea.php"
                onLinkClicked: (address, item) => root.openLink(address, item)
                onSignOutClicked: root.signOut()
            }

            MenuFooter {
                updatesAvailable: root.updater.available
                version: root.settings.appversion || ""
                onCheckForUpdatesClicked: {
                    root.analytics.track("menu_item_pressed", { "item": "check_updates", "from": "menu" })
                    root.updater.checkForUpdates()
                }
                onQuitClicked: root.pages.closeApp()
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
