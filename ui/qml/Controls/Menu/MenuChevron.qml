import QtQuick

import "../.."

// The small trailing glyph of a menu row; `turned` flips it, as an open choice does.
MenuGlyph {
    property bool turned: false

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: 11
    height: 11
    lineWidth: 2
    color: Theme.menuSecondary
    rotation: turned ? 180 : 0

    Behavior on rotation {
        NumberAnimation { duration: 200 }
    }
}
