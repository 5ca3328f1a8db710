import QtQuick
import QtQuick.Templates as T

// The page stack: pages fade in and out, nothing slides. The unstyled stack of Qt Quick Templates, so
// that the stories come up without the Controls module and its style, which load with the first page
// that uses them.
T.StackView {
    component FadeIn: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    component FadeOut: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
    }

    pushEnter: FadeIn {}
    pushExit: FadeOut {}
    popEnter: FadeIn {}
    popExit: FadeOut {}
    replaceEnter: FadeIn {}
    replaceExit: FadeOut {}
}
