import QtQuick
import PageStack
import QtQuick.Window
import WindowShape

import ".."

// The base of every page. Its top 44 px belong to the window's drag strip and buttons.
Item {
    // The stack the page was pushed on.
    property StackView stackView: StackView.view
    // Whether the page is bright under the window buttons.
    property bool brightTop: !Theme.dark
    // The user can see the page: the top page of its stack, in a window that is neither hidden nor
    // minimised, nor unmapped (on another virtual desktop). Nothing of the page may run while this is
    // false. Reduced motion is the moving controls' own gate: each holds still while
    // PageController.reduceMotion is true, so a page hands them no more than this.
    readonly property bool onScreen: visible && (stackView === null || StackView.status === StackView.Active)
        && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
        && WindowExposure.exposed
}
