import QtQuick

import "../.."

// A paragraph of a breach card, as wide as the card.
PlainLabel {
    width: parent.width
    wrapMode: Text.Wrap
    color: Theme.breachInk
    font.weight: Font.Normal
    font.pixelSize: 13
}
