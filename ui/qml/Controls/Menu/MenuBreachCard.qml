import QtQuick
import ContextObjects as Cpp

import "../.."

// The breach scanner's result in one row, with the number of breaches not yet reviewed; a click
// opens the scanner.
MenuCard {
    id: root

    // The breach scanner: its result line and the breaches not yet reviewed.
    required property Cpp.BreachScanner scanner
    required property color resultDotColor
    required property color resultTextColor

    signal clicked()

    verticalPadding: 0

    MenuRow {
        objectName: "breachRow"
        glyph: "fingerprint"
        title: qsTr("Data Breach Scanner")
        subtitle: root.scanner.resultText
        subtitleDot: root.scanner.resultText !== "" ? root.resultDotColor : "transparent"
        subtitleColor: root.resultTextColor
        minimumHeight: 56
        clickable: true
        onClicked: root.clicked()

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.scanner.unreviewedCount > 0
            width: Math.max(20, badgeText.implicitWidth + 12)
            height: 20
            radius: 10
            color: Theme.breachRingRed

            Accessible.role: Accessible.StaticText
            Accessible.name: root.scanner.notReviewedCount(root.scanner.unreviewedCount)

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: root.scanner.unreviewedCount
                color: Theme.buttonText
                font.family: Theme.bodyFont
                font.weight: Font.Normal
                font.pixelSize: 11
                font.bold: true
            }
        }

        MenuChevron {
            name: "chevronRight"
        }
    }
}
