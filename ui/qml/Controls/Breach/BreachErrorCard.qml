import QtQuick

// Why the scanner shows no report, with a button that asks again.
BreachCard {
    id: root

    // The scanner's last error: "noConnection" or another.
    required property string errorName

    signal tryAgainClicked()

    Column {
        width: parent.width
        topPadding: 14
        bottomPadding: 14
        spacing: 10

        BreachBodyText {
            objectName: "breachErrorText"
            text: root.errorName === "noConnection"
                  ? qsTr("No internet connection. The scanner shows once the device is online.")
                  : qsTr("The scanner did not answer. Try again in a moment.")
        }

        BreachPill {
            objectName: "breachTryAgain"
            height: 34
            width: implicitWidth
            sidePadding: 18
            filled: false
            text: qsTr("Try again")
            onClicked: root.tryAgainClicked()
        }
    }
}
