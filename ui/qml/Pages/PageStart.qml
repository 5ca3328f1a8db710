import QtQuick
import QtQuick.Controls
import PageEnum

import ".."

// Holds the application's one page stack and answers the navigation requests.
PageType {
    id: root

    readonly property string pathToCountryFlags: "qrc:/images/countryFlags/"
    readonly property string storiesPath: "qrc:/ui/qml/Pages/PageStories.qml"
    readonly property string loginPath: PageController.getPagePath(PageEnum.PageLogin)

    // Pages are known by their file: each stacked page carries it as its object name.
    function showPage(path, slide) {
        if (path === loginPath) {
            // Signing out lands at the bottom of the stack, from where the login form opens.
            pageStack.pop(pageStack.get(0), slide ? StackView.PushTransition : StackView.Immediate)
            return
        }
        const stacked = pageStack.find(function (item) { return item.objectName === path })
        if (stacked) {
            pageStack.pop(stacked, slide ? StackView.PopTransition : StackView.Immediate)
            return
        }
        pageStack.push(path, { "objectName": path }, slide ? StackView.PushTransition : StackView.Immediate)
    }

    function pushFirstPages() {
        const signedIn = ApplicationSettings.username !== "" && ApplicationSettings.password !== ""
        const stories = Qt.createComponent(storiesPath)
        if (stories.status === Component.Ready) {
            pageStack.push(stories, { "objectName": storiesPath }, StackView.Immediate)
            if (signedIn)
                pageStack.push(loginPath, { "objectName": loginPath, "autoLogin": true }, StackView.Immediate)
            return
        }
        // Without the stories the login page is the bottom of the stack.
        const login = Qt.createComponent(loginPath)
        if (login.status !== Component.Ready)
            return
        pageStack.push(login, signedIn ? { "objectName": loginPath, "autoLogin": true } : { "objectName": loginPath },
                       StackView.Immediate)
    }

    brightTop: pageStack.currentItem ? pageStack.currentItem.brightTop : true

    Component.onCompleted: pushFirstPages()

    Connections {
        target: PageController

        function onGoToPage(page, slide) {
            root.showPage(PageController.getPagePath(page), slide)
        }

        function onClosePage() {
            if (pageStack.depth > 1)
                pageStack.pop()
        }

        function onCloseApp() {
            Qt.quit()
        }
    }

    StackViewType {
        id: pageStack

        objectName: "pageStack"
        anchors.fill: parent
    }
}
