import QtQuick
import QtQuick.Controls
import PageEnum
import ContextObjects as Cpp

import ".."

// The sign-in form. With saved credentials it signs in by itself as soon as it is made.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.ApiClient apiClient: ApiClient
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.ApplicationSettingsModel settings: ApplicationSettings
    readonly property string webOrigin: WebOrigin

    property bool autoLogin: false
    // A sign-in started here is under way.
    property bool busy: false
    property bool automaticLogin: false
    property alias fieldUsername: userCapsule.input
    property alias fieldPassword: passwordCapsule.input

    function doLogin(automatic) {
        if (busy)
            return
        const username = fieldUsername.text.trim()
        if (username === "") {
            if (!automatic)
                fieldUsername.forceActiveFocus()
            return
        }
        // The password goes as typed: blanks may be part of it.
        if (fieldPassword.text === "") {
            if (!automatic)
                fieldPassword.forceActiveFocus()
            return
        }
        busy = true
        automaticLogin = automatic
        root.apiClient.fetchData(username, fieldPassword.text, automatic)
    }

    function goBack() {
        if (stackView && stackView.depth > 1)
            stackView.pop()
    }

    Component.onCompleted: {
        if (autoLogin)
            doLogin(true)
    }

    // Other pages ask ApiClient too: only the answer to this page's own sign-in counts.
    Connections {
        target: root.apiClient

        function onLoginFailed(message) {
            if (!root.busy)
                return
            root.busy = false
            failureMessage.text = message
            failurePopup.open()
        }

        function onSuccess() {
            if (!root.busy)
                return
            root.busy = false
            root.pages.goToPage(PageEnum.PageMain)
            if (!root.automaticLogin)
                root.pages.userLoggedIn()
        }
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.StackView.status === StackView.Active && backChip.visible && !failurePopup.opened
        onActivated: root.goBack()
    }

    Rectangle {
        anchors.fill: parent
        visible: Theme.dark
        color: Theme.mainGround
    }

    DriftingMesh {
        objectName: "loginMesh"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.dark ? Theme.mainWashHeight : root.height
        colors: Theme.dark ? Theme.meshMain : Theme.meshLogin
        animating: root.onScreen
    }

    Image {
        objectName: "loginPicture"
        x: 101
        y: 128
        width: 200
        height: 142
        fillMode: Image.PreserveAspectFit
        source: Theme.dark ? "qrc:/images/image-login-dark.svg" : "qrc:/images/image-login.png"
        sourceSize: Qt.size(400, 284)
        smooth: true
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 304
        height: 30
        verticalAlignment: Text.AlignVCenter
        text: root.language.upperCase(qsTr("Login"), root.language.current)
        color: Theme.loginTitle
        font.family: Theme.titleFont
        font.weight: Theme.lightWeight
        font.pixelSize: 24
    }

    component Field: Rectangle {
        property alias input: input

        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 44
        radius: height / 2
        color: Theme.field

        TextField {
            id: input

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18
            anchors.rightMargin: 17
            anchors.verticalCenter: parent.verticalCenter
            background: null
            leftPadding: 0
            rightPadding: 0
            color: Theme.fieldText
            placeholderTextColor: Theme.fieldPlaceholder
            selectionColor: Theme.fieldSelection
            selectedTextColor: Theme.buttonText
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 16
        }
    }

    Field {
        id: userCapsule

        y: 364
        input.objectName: "usernameField"
        input.placeholderText: qsTr("Username or email")
        // Signed out, the store holds no user name at all.
        input.text: root.settings.username || ""
        input.onAccepted: {
            if (root.fieldPassword.text === "")
                root.fieldPassword.forceActiveFocus()
            else
                root.doLogin(false)
        }
    }

    Field {
        id: passwordCapsule

        y: 424
        input.objectName: "passwordField"
        input.placeholderText: qsTr("Password")
        input.echoMode: TextInput.Password
        input.text: root.settings.password || ""
        input.onAccepted: root.doLogin(false)
    }

    EntryButton {
        objectName: "loginButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 492
        text: qsTr("Login")
        busy: root.busy
        onClicked: root.doLogin(false)
    }

    EntryButton {
        objectName: "manageAccountButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 552
        primary: false
        text: qsTr("Manage account")
        onClicked: Qt.openUrlExternally(root.webOrigin + "/clients/clientarea.php")
    }

    RoundChip {
        id: backChip

        objectName: "backChip"
        // Anchored, so that it sits on the reading side's start in Arabic and Persian.
        anchors.left: parent.left
        anchors.leftMargin: 22
        y: 45
        glyph: "chevronLeft"
        visible: root.stackView !== null && root.stackView.depth > 1
        onClicked: root.goBack()
    }

    Popup {
        id: failurePopup

        objectName: "failurePopup"
        anchors.centerIn: parent
        width: 300
        padding: 20
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Overlay.modal: Rectangle {
            color: Theme.popupDim
        }

        background: Rectangle {
            radius: 14
            color: Theme.card
            antialiasing: true
        }

        contentItem: Column {
            spacing: 12
            focus: true
            Keys.onReturnPressed: failurePopup.close()
            Keys.onEnterPressed: failurePopup.close()

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Login failed")
                color: Theme.cardText
                font.family: Theme.bodyFont
                font.weight: Theme.boldWeight
                font.pixelSize: 16
            }

            Text {
                id: failureMessage

                objectName: "failureMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.15
                color: Theme.cardText
                font.family: Theme.bodyFont
                font.weight: Font.Normal
                font.pixelSize: 14
            }

            Item {
                width: 1
                height: 8
            }

            EntryButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                text: qsTr("OK")
                onClicked: failurePopup.close()
            }
        }
    }
}
