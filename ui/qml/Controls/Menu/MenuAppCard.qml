import QtQuick
import ContextObjects as Cpp

import "../.."

// The application's own settings: start, tray, theme, globe and language.
MenuCard {
    id: root

    // The stored settings the switches show.
    required property bool launchAtLogin
    required property bool startMinimized
    required property bool globeShown
    required property bool trayAvailable
    // The language controller: the language chosen, or none for the system's.
    required property Cpp.LanguageController language

    // A switch asks for its setting: the analytics name of the feature, the key and the value.
    signal featureToggled(string feature, string key, bool on)
    signal darkThemeToggled(bool on)
    signal languageClicked()

    title: qsTr("App")

    MenuSwitchRow {
        objectName: "launchAtLoginRow"
        glyph: "power"
        title: qsTr("Launch at login")
        subtitle: qsTr("Open Marlune when you sign in to your computer")
        checked: root.launchAtLogin
        onToggled: on => root.featureToggled("autostart", "autostart", on)
    }

    MenuDivider {}

    MenuSwitchRow {
        objectName: "startMinimizedRow"
        glyph: "menubar"
        title: qsTr("Start minimized")
        subtitle: qsTr("Open in the system tray without showing the window")
        enabled: root.trayAvailable
        checked: root.startMinimized
        onToggled: on => root.featureToggled("start_minimized", "startminimized", on)
    }

    MenuDivider {}

    MenuSwitchRow {
        objectName: "darkThemeRow"
        glyph: "moon"
        title: qsTr("Dark theme")
        // What is shown now, also while the theme follows the desktop.
        checked: Theme.dark
        onToggled: on => root.darkThemeToggled(on)
    }

    MenuDivider {}

    MenuSwitchRow {
        objectName: "globeRow"
        glyph: "globeEurope"
        title: qsTr("Globe")
        checked: root.globeShown
        onToggled: on => root.featureToggled("globe", "mainscreenglobe", on)
    }

    MenuDivider {}

    MenuRow {
        objectName: "languageRow"
        glyph: "globe"
        title: qsTr("Language")
        clickable: true
        onClicked: root.languageClicked()

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.language.language === "" ? qsTr("System default")
                                                : root.language.nativeName(root.language.language)
            color: Theme.menuSecondary
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 13
        }

        MenuChevron {
            name: "chevronRight"
        }
    }
}
