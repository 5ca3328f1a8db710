import QtQuick
import ContextObjects as Cpp

import "../.."

// The links of the scanner page: every breach, and the two blocks that open in place, what was
// exposed and what to do.
BreachCard {
    id: root

    // The breach scanner: the exposed data and the tips, read again at every report.
    required property Cpp.BreachScanner scanner
    required property int breachCount
    // The open block: "exposed", "todo" or none.
    required property string openSection

    signal allBreachesClicked()
    signal sectionClicked(string section)

    padded: false

    BreachLinkRow {
        objectName: "breachAllLink"
        text: qsTr("All breaches")
        value: root.scanner.fullNumber(root.breachCount)
        separator: true
        onClicked: root.allBreachesClicked()
    }

    BreachLinkRow {
        objectName: "breachExposedLink"
        text: qsTr("What was exposed")
        expandable: true
        open: root.openSection === "exposed"
        separator: !open
        onClicked: root.sectionClicked("exposed")
    }

    Item {
        objectName: "breachExposedBlock"
        width: parent.width
        height: exposedFlow.height + 14
        visible: root.openSection === "exposed"

        Flow {
            id: exposedFlow

            x: 16
            y: 2
            width: parent.width - 32
            spacing: 6

            Repeater {
                // Built only while open; read again at every report (by hasReport).
                model: parent.parent.visible && root.scanner.hasReport ? root.scanner.exposed() : []

                delegate: BreachChip {
                    required property var modelData
                    text: modelData.label
                    sensitive: modelData.sensitive
                    count: modelData.count
                    size: 12
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.breachEdge
        }
    }

    BreachLinkRow {
        objectName: "breachTodoLink"
        text: qsTr("What to do")
        expandable: true
        open: root.openSection === "todo"
        onClicked: root.sectionClicked("todo")
    }

    Item {
        objectName: "breachTodoBlock"
        width: parent.width
        height: todoColumn.height + 12
        visible: root.openSection === "todo"

        Column {
            id: todoColumn

            x: 16
            width: parent.width - 32
            spacing: 8

            Repeater {
                // Built only while open; read again at every report (by hasReport).
                model: parent.parent.visible && root.scanner.hasReport ? root.scanner.tipsForAll() : []

                delegate: BreachTip {
                    required property string modelData
                    size: 15
                    text: modelData
                }
            }
        }
    }
}
