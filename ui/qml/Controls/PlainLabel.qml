import QtQuick

import ".."

// A line of text shown exactly as it is, never read as markup: the label for every text that holds
// outside data (server titles, breach names, addresses, dates, counts), so that a "<" or an "&" from
// a peer reaches the screen as that character. In the body font; a use sets its size and colour.
Text {
    textFormat: Text.PlainText
    font.family: Theme.bodyFont
}
