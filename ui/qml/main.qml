import QtQuick
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

// The one window: frameless, fixed in size, cut to rounded corners, with its own drag strip and
// window buttons. Closing it hides it to the tray, or quits where the desktop has no tray.
Window {
    id: window

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.Analytics analytics: Analytics
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.ApplicationSettingsModel settings: ApplicationSettings

    property int cornerRadius: 10

    objectName: "mainWindow"
    title: "Marlune"
    width: 400
    height: 700
    minimumWidth: 400
    maximumWidth: 400
    minimumHeight: 700
    maximumHeight: 700
    visible: true
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowSystemMenuHint | Qt.WindowMinimizeButtonHint

    onClosing: {
        if (!window.pages.trayAvailable)
            window.pages.closeApp()
    }

    Connections {
        target: window.pages

        function onRaiseMainWindow() {
            window.showNormal()
            window.requestActivate()
        }

        // Hidden to a tray that went away, the window would be out of reach.
        function onTrayAvailableChanged() {
            if (!window.pages.trayAvailable && !window.visible) {
                window.showNormal()
                window.requestActivate()
            }
        }

        function onUserLoggedIn() {
            confetti.fire()
        }
    }

    Shortcut {
        sequence: "Ctrl+Shift+D"
        onActivated: {
            const dark = !Theme.dark
            // The setting goes first so that the event already carries the new theme.
            window.settings.update("theme", dark ? 2 : 1)
            window.analytics.setUserProperties({ "theme": dark ? "dark" : "light" })
            window.analytics.track("feature_toggled", { "feature": "dark_theme", "on": dark })
        }
    }

    Item {
        id: content

        anchors.fill: parent
        // Arabic and Persian read from the right: anchors, rows and layouts follow the language.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            color: Theme.mainGround
        }

        PageStart {
            id: pageStart

            objectName: "pageStart"
            width: 400
            height: 700
        }

        Item {
            id: titleStrip

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 44

            DragHandler {
                target: null
                onActiveChanged: {
                    if (active)
                        window.startSystemMove()
                }
            }

            Row {
                anchors.top: parent.top
                anchors.right: parent.right

                WindowButton {
                    objectName: "minimizeButton"
                    onBrightGround: pageStart.brightTop
                    onClicked: window.showMinimized()
                }

                WindowButton {
                    objectName: "closeButton"
                    isClose: true
                    onBrightGround: pageStart.brightTop
                    onClicked: window.close()
                }
            }
        }

        // The celebration of a typed sign-in, which the first page never shows: built once the
        // window has drawn its first frame, or when it fires before that.
        Loader {
            id: confetti

            // The burst in flight, or null.
            readonly property var burst: item ? item.burst : null

            function fire() {
                active = true
                item.fire()
            }

            objectName: "loginConfetti"
            anchors.fill: parent
            active: false
            // By its address (and its item untyped), so that loading this file does not bring it.
            source: "Controls/LoginConfetti.qml"
        }

        Connections {
            target: window
            enabled: !confetti.active

            function onFrameSwapped() {
                confetti.active = true
            }
        }
    }

    // Cuts the content to the rounded outline without drawing the window through a layer.
    WindowCorners {
        objectName: "windowCorners"
        anchors.fill: parent
        radius: window.cornerRadius
    }

    Rectangle {
        anchors.fill: parent
        radius: window.cornerRadius
        antialiasing: true
        color: "transparent"
        border.width: 1
        border.color: Theme.windowBorder
    }
}
