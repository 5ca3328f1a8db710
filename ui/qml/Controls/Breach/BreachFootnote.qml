import QtQuick

import "../.."

// The line at the end of every breach page that names the source of the breach data.
PlainLabel {
    x: 12
    width: parent.width - 24
    topPadding: 2
    text: qsTr("Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.")
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    color: Theme.breachSecondary
    font.weight: Font.Normal
    font.pixelSize: 11
}
