import QtQuick
import PageStack
import PageEnum
import ContextObjects as Cpp

import ".."

// Holds the application's one page stack and answers the navigation requests.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.PageController pages: PageController
    readonly property Cpp.ApplicationSettingsModel settings: ApplicationSettings

    readonly property string pathToCountryFlags: "qrc:/images/countryFlags/"
    readonly property string storiesPath: "qrc:/ui/qml/Pages/PageStories.qml"
    readonly property string loginPath: root.pages.getPagePath(PageEnum.PageLogin)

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

    // The stories lie at the bottom for the whole run; stored credentials put the login page over
    // them at once, which signs in by itself.
    function pushFirstPages() {
        pageStack.push(storiesPath, { "objectName": storiesPath }, StackView.Immediate)
        if (root.settings.username !== "" && root.settings.password !== "")
            pageStack.push(loginPath, { "objectName": loginPath, "autoLogin": true }, StackView.Immediate)
    }

    brightTop: pageStack.currentItem ? (pageStack.currentItem as PageType).brightTop : true

    Component.onCompleted: pushFirstPages()

    Connections {
        target: root.pages

        function onGoToPage(page, slide) {
            root.showPage(root.pages.getPagePath(page), slide)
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
