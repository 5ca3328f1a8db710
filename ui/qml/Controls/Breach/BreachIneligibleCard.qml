import QtQuick

import "../.."

// An account without an active service: what the scanner is, and nothing to press.
BreachCard {
    id: root

    // The scanner's result line.
    required property string resultText

    title: qsTr("Data Breach Scanner")

    Column {
        width: parent.width
        spacing: 6

        BreachBodyText {
            text: root.resultText
            color: Theme.breachHead
            font.weight: Theme.boldWeight
            font.pixelSize: 15
        }

        BreachBodyText {
            text: qsTr("While your Marlune service is active, the scanner watches your e-mail address for known data breaches.")
        }
    }
}
