import QtQuick
import QtQuick.Controls

import ".."

// The base of every page. Its top 44 px belong to the window's drag strip and buttons.
Item {
    // The stack the page was pushed on.
    property StackView stackView: StackView.view
    // Whether the page is bright under the window buttons.
    property bool brightTop: !Theme.dark
}
