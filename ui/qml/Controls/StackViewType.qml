import QtQuick
import QtQuick.Controls

// The page stack: pages fade in and out, nothing slides.
StackView {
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
