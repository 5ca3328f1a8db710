import QtQuick
import PageStack

// The page stack: pages fade in and out, nothing slides. The unstyled stack of Qt Quick Templates,
// taken alone from "PageStack", so that the stories come up without the Controls module, its style
// and the other templates, which load with the first page that uses them.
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
