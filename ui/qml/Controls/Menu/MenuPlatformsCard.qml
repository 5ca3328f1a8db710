import QtQuick

import "../.."

// Links to the client for the other platforms: the first two, or all of them once expanded.
MenuCard {
    id: root

    // Each platform's name, glyph and path on the web site.
    required property var platforms
    required property bool expanded

    signal platformClicked(string path)
    signal expandToggled()

    title: qsTr("Marlune on your other devices")

    Repeater {
        model: root.expanded ? root.platforms : root.platforms.slice(0, 2)

        Column {
            id: platform

            required property var modelData

            width: parent.width

            MenuRow {
                glyph: platform.modelData.glyph
                title: platform.modelData.name
                clickable: true
                onClicked: root.platformClicked(platform.modelData.path)

                MenuChevron {
                    name: "arrowUpRight"
                }
            }

            MenuDivider {}
        }
    }

    MenuRow {
        objectName: "morePlatformsRow"
        glyph: "ellipsis"
        title: root.expanded ? qsTr("Less") : qsTr("More")
        clickable: true
        onClicked: root.expandToggled()

        MenuChevron {
            name: "chevronDown"
            turned: root.expanded
        }
    }
}
