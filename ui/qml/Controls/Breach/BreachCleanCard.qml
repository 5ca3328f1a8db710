import QtQuick

// The good news of a report without breaches.
BreachCard {
    BreachBodyText {
        topPadding: 10
        bottomPadding: 10
        lineHeight: 1.08
        text: qsTr("Good news: your address is not in any known data breach. We keep checking.")
    }
}
