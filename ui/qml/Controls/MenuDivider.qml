import QtQuick

import ".."

// A hairline between the rows of a card, starting under the rows' text.
Item {
    property real inset: 56

    width: parent ? parent.width : 0
    height: 1

    // Anchored, so that the inset moves to the right in Arabic and Persian.
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: parent.inset
        anchors.right: parent.right
        height: 1
        color: Theme.menuCardEdge
    }
}
