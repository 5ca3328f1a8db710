import QtQuick

import ".."

// A hairline between the rows of a card, starting under the rows' text.
Item {
    property real inset: 56

    width: parent ? parent.width : 0
    height: 1

    Rectangle {
        x: parent.inset
        width: parent.width - parent.inset
        height: 1
        color: Theme.menuCardEdge
    }
}
