import QtQuick
import QtQuick.Controls
import QtQuick.Window

import ".."

// The breach scanner: the hero ring with the breaches left to review and Check now, the next
// breach to review, the links to every breach, to what was exposed and to what to do, and the
// two watch settings. Everything shown comes from the scanner; the page only asks for changes.
BreachColumnPage {
    id: root

    // The parts of the report this page shows, read one by one: the whole report as one QML value
    // copies every breach, which with thousands of them holds the window at every answer.
    readonly property string scannerState: BreachScanner.stateName
    // Reading hasReport first makes a binding that calls the scanner run again at every report: its
    // functions notify nothing, while hasReport notifies with each report that arrives.
    readonly property int breachCount: (BreachScanner.hasReport, BreachScanner.breachCount())
    readonly property int unreviewedCount: BreachScanner.unreviewedCount
    readonly property string email: BreachScanner.email
    readonly property var watch: BreachScanner.watch
    readonly property var waitsUntil: BreachScanner.checkWaitsUntil
    readonly property bool waits: waitsUntil instanceof Date && !isNaN(waitsUntil.getTime())
    // The expanded block of the links card: "exposed", "todo" or none.
    property string openSection: ""
    // The check times, read again at every report (by hasReport).
    readonly property var hero: heroFor(scannerState, breachCount, unreviewedCount,
                                        (BreachScanner.hasReport, BreachScanner.checkTimes()))
    readonly property bool showsHero: BreachScanner.hasReport && scannerState !== "ineligible"
    readonly property var nextBreach: BreachScanner.nextToReview

    // "Dec 2025 · 2.4M accounts": the noun takes the plural form of the count. A shortened figure
    // (2.4M) reads as a number word, which takes the form for many; one under a thousand is exact.
    // English has no catalogue, so its source text stands for every count: English says one or many.
    // A breach the service sends without a date or a count shows the part it has, or nothing.
    function accountsLine(month, accounts) {
        if (!(accounts > 0))
            return month
        const count = accounts < 1000 ? accounts : 1000000
        let line = ""
        if (month === "") {
            line = qsTr("%1 account(s)", "", count)
            if (line === "%1 account(s)")
                line = count === 1 ? "%1 account" : "%1 accounts"
            return line.arg(BreachScanner.compactNumber(accounts))
        }
        line = qsTr("%1 \u00B7 %2 account(s)", "", count)
        if (line === "%1 \u00B7 %2 account(s)")
            line = count === 1 ? "%1 \u00B7 %2 account" : "%1 \u00B7 %2 accounts"
        return line.arg(month).arg(BreachScanner.compactNumber(accounts))
    }

    function heroFor(state, total, toReview, times) {
        switch (state) {
        case "checking":
            return { number: "\u2026", label: qsTr("checking"), ring: Theme.breachEdge, fraction: 0,
                     numberColor: Theme.breachHead, word: qsTr("Checking\u2026"), wordColor: Theme.breachHead,
                     meta: qsTr("The result shows here in a few seconds to a few minutes.") }
        case "notChecked":
            return { number: "\u2026", label: qsTr("not checked yet"), ring: Theme.breachEdge, fraction: 0,
                     numberColor: Theme.breachHead, word: qsTr("Not checked yet"), wordColor: Theme.breachHead,
                     meta: BreachScanner.firstCheckText() }
        case "off":
            return { number: "\u2013", label: qsTr("no checks"), ring: Theme.breachEdge, fraction: 0,
                     numberColor: Theme.breachSecondary, word: qsTr("Off"), wordColor: Theme.breachSecondary,
                     meta: email === ""
                           ? qsTr("Automatic checks are off. Switch them on to have your e-mail address checked every day.")
                           : qsTr("Automatic checks are off. Switch them on to have %1 checked every day.").arg(email) }
        case "clean":
            return { number: BreachScanner.fullNumber(0), label: qsTr("breaches"), ring: Theme.breachRingGreen, fraction: 1,
                     numberColor: Theme.breachGreen, word: qsTr("No breaches found"), wordColor: Theme.breachGreen,
                     meta: times }
        case "failed":
            if (total === 0)
                return { number: "!", label: qsTr("check failed"), ring: Theme.breachEdge, fraction: 0,
                         numberColor: Theme.breachSecondary, word: qsTr("Last check failed, retrying"),
                         wordColor: Theme.breachSecondary, meta: times }
            return { number: BreachScanner.fullNumber(toReview), label: qsTr("to review"), ring: Theme.breachRingRed,
                     fraction: toReview / total, numberColor: toReview > 0 ? Theme.breachRed : Theme.breachHead,
                     word: qsTr("Last check failed, retrying"), wordColor: Theme.breachSecondary, meta: times }
        case "found":
            return { number: BreachScanner.fullNumber(toReview), label: qsTr("to review"), ring: Theme.breachRingRed,
                     fraction: toReview / Math.max(total, 1), numberColor: Theme.breachRed,
                     word: BreachScanner.foundIn(total), wordColor: Theme.breachRed, meta: times }
        default:
            return { number: BreachScanner.fullNumber(total), label: qsTr("all reviewed"), ring: Theme.breachRingGreen, fraction: 1,
                     numberColor: Theme.breachHead, word: BreachScanner.foundIn(total), wordColor: Theme.breachHead,
                     meta: times }
        }
    }

    function actionNote() {
        if (scannerState === "checking")
            return qsTr("Checking your address")
        if (scannerState === "off")
            return qsTr("The same setting applies on the Marlune web site and in every Marlune app.")
        return waits ? qsTr("Next check possible at %1").arg(BreachScanner.timeText(waitsUntil)) : qsTr("Once an hour")
    }

    function toggleSection(section) {
        openSection = openSection === section ? "" : section
    }

    function openBreach(name) {
        stackView.push("qrc:/ui/qml/Pages/PageBreachDetail.qml", { "breachName": name })
    }

    component BodyText: PlainLabel {
        width: parent.width
        wrapMode: Text.Wrap
        color: Theme.breachInk
        font.weight: Font.Normal
        font.pixelSize: 13
    }

    StackView.onActivated: BreachScanner.refresh()

    FontLoader { source: "qrc:/fonts/Oswald-Medium.ttf" }

    Item {
        objectName: "breachWaiting"
        width: parent.width
        height: 240
        visible: !BreachScanner.hasReport && (BreachScanner.isLoading || BreachScanner.lastErrorName === "")

        BusyIndicator {
            anchors.centerIn: parent
            width: 28
            height: 28
            running: parent.visible && root.onScreen
        }
    }

    BreachCard {
        objectName: "breachErrorCard"
        width: parent.width
        visible: !BreachScanner.hasReport && !BreachScanner.isLoading && BreachScanner.lastErrorName !== ""

        Column {
            width: parent.width
            topPadding: 14
            bottomPadding: 14
            spacing: 10

            BodyText {
                objectName: "breachErrorText"
                text: BreachScanner.lastErrorName === "noConnection"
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
                onClicked: BreachScanner.refresh()
            }
        }
    }

    // An account without an active service: what the scanner is, and nothing to press.
    BreachCard {
        objectName: "breachIneligibleCard"
        width: parent.width
        visible: BreachScanner.hasReport && root.scannerState === "ineligible"
        title: qsTr("Data Breach Scanner")

        Column {
            width: parent.width
            spacing: 6

            BodyText {
                text: BreachScanner.resultText
                color: Theme.breachHead
                font.weight: Theme.boldWeight
                font.pixelSize: 15
            }

            BodyText {
                text: qsTr("While your Marlune service is active, the scanner watches your e-mail address for known data breaches.")
            }
        }
    }

    Column {
        objectName: "breachHero"
        width: parent.width
        visible: root.showsHero
        spacing: 6

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 156
            height: 156

            BreachRing {
                objectName: "breachRing"
                anchors.centerIn: parent
                side: 144
                lineWidth: 9
                fraction: root.hero.fraction
                ringColor: root.hero.ring
            }

            BreachRadar {
                objectName: "breachRadar"
                anchors.centerIn: parent
                side: 144
                lineWidth: 9
                visible: root.showsHero && root.scannerState === "checking"
            }

            Column {
                anchors.centerIn: parent
                width: 104
                spacing: 2
                visible: root.scannerState !== "checking"

                PlainLabel {
                    objectName: "breachHeroNumber"
                    readonly property bool ellipsis: root.hero.number === "\u2026"
                    width: parent.width
                    text: root.hero.number
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    color: root.hero.numberColor
                    font.family: ellipsis ? Theme.bodyFont : Theme.titleFont
                    font.weight: ellipsis ? Theme.boldWeight : Font.Medium
                    font.pixelSize: ellipsis ? 46 : (text.length > 3 ? 40 : 54)
                }

                PlainLabel {
                    width: parent.width
                    text: root.hero.label
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.breachSecondary
                    font.weight: Font.Normal
                    font.pixelSize: 13
                }
            }
        }

        Item { width: 1; height: 4 }

        PlainLabel {
            objectName: "breachHeroWord"
            width: parent.width
            text: root.hero.word
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: root.hero.wordColor
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 22
            font.letterSpacing: Theme.letterSpacing(0.2)
        }

        PlainLabel {
            objectName: "breachEmail"
            width: parent.width
            visible: root.email !== ""
            text: root.email
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            color: Theme.breachSecondary
            font.weight: Font.Normal
            font.pixelSize: 12
        }

        Item { width: 1; height: 4 }

        BreachPill {
            objectName: "breachActionPill"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 38
            fontSize: 14
            text: root.scannerState === "off" ? qsTr("Switch on") : qsTr("Check now")
            enabled: root.scannerState === "off"
                     ? !BreachScanner.isSaving
                     : root.scannerState !== "checking" && !root.waits && !BreachScanner.isSaving
            onClicked: {
                if (root.scannerState === "off")
                    BreachScanner.setEnabled(true)
                else
                    BreachScanner.check()
            }
        }

        // Lines of even length, never a line and its last word alone: the width is the text's
        // length shared out over the lines it needs, with room for the words' breaks.
        PlainLabel {
            id: actionNote

            readonly property real room: parent.width - 40
            readonly property int lines: Math.max(1, Math.ceil(noteMetrics.advanceWidth / room))

            objectName: "breachActionNote"
            anchors.horizontalCenter: parent.horizontalCenter
            width: lines > 1 ? Math.min(room, Math.ceil(noteMetrics.advanceWidth / lines * 1.15)) : room
            text: root.actionNote()
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.breachSecondary
            font.weight: Font.Normal
            font.pixelSize: 11

            TextMetrics {
                id: noteMetrics

                font: actionNote.font
                text: actionNote.text
            }
        }

        PlainLabel {
            objectName: "breachHeroMeta"
            x: 20
            width: parent.width - 40
            visible: text !== ""
            text: root.hero.meta
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.1
            color: Theme.breachSecondary
            font.weight: Font.Normal
            font.pixelSize: 12
        }

        Item { width: 1; height: 2 }
    }

    BreachCard {
        id: nextCard

        objectName: "breachNextCard"
        width: parent.width
        visible: root.showsHero && root.breachCount > 0 && root.scannerState !== "off"
                 && root.unreviewedCount > 0
        title: qsTr("Next to review \u00B7 1 of %1").arg(BreachScanner.fullNumber(root.unreviewedCount))

        Column {
            width: parent.width
            spacing: 10

            Row {
                width: parent.width
                spacing: 12

                BreachLetterTile {
                    id: nextTile

                    objectName: "breachNextTile"
                    side: 40
                    name: root.nextBreach.title || ""
                }

                // The title and the line under it end at the card's edge, however long the
                // service's texts. Anchored, so that a Latin name keeps beside the tile in Arabic
                // and Persian too.
                Column {
                    width: parent.width - nextTile.width - parent.spacing
                    spacing: 1

                    PlainLabel {
                        objectName: "breachNextTitle"
                        anchors.left: parent.left
                        width: Math.min(implicitWidth, parent.width)
                        text: root.nextBreach.title || ""
                        elide: Text.ElideRight
                        color: Theme.breachHead
                        font.weight: Theme.boldWeight
                        font.pixelSize: 17
                    }

                    PlainLabel {
                        objectName: "breachNextAccounts"
                        anchors.left: parent.left
                        width: Math.min(implicitWidth, parent.width)
                        visible: text !== ""
                        text: root.accountsLine(BreachScanner.monthText(root.nextBreach.breach_date || ""),
                                                root.nextBreach.pwn_count || 0)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.breachSecondary
                        font.weight: Font.Normal
                        font.pixelSize: 12
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 6

                Repeater {
                    model: root.nextBreach.data_classes || []

                    delegate: BreachChip {
                        required property string modelData
                        text: BreachScanner.dataClassName(modelData)
                        sensitive: BreachScanner.isSensitive(modelData)
                        size: 12
                    }
                }
            }

            BreachTip {
                size: 15
                // Read again at every report (by hasReport).
                text: (BreachScanner.hasReport, BreachScanner.nextTip(root.nextBreach.name || ""))
            }

            Grid {
                id: pills

                readonly property bool sideBySide: Math.max(reviewPill.implicitWidth, detailsPill.implicitWidth)
                                                   <= (width - 8) / 2
                width: parent.width
                columns: sideBySide ? 2 : 1
                columnSpacing: 8
                rowSpacing: 8

                BreachPill {
                    id: reviewPill

                    objectName: "breachNextReview"
                    width: pills.sideBySide ? (pills.width - 8) / 2 : pills.width
                    text: qsTr("Mark as reviewed")
                    onClicked: BreachScanner.setReviewed(root.nextBreach.name, true)
                }

                BreachPill {
                    id: detailsPill

                    objectName: "breachNextDetails"
                    width: pills.sideBySide ? (pills.width - 8) / 2 : pills.width
                    filled: false
                    sidePadding: 0
                    text: qsTr("Details")
                    onClicked: root.openBreach(root.nextBreach.name)
                }
            }
        }
    }

    BreachCard {
        objectName: "breachLinksCard"
        width: parent.width
        visible: root.showsHero && root.breachCount > 0 && root.scannerState !== "off"
        padded: false

        BreachLinkRow {
            objectName: "breachAllLink"
            text: qsTr("All breaches")
            value: BreachScanner.fullNumber(root.breachCount)
            separator: true
            onClicked: root.stackView.push("qrc:/ui/qml/Pages/PageBreachList.qml", { "email": root.email })
        }

        BreachLinkRow {
            objectName: "breachExposedLink"
            text: qsTr("What was exposed")
            expandable: true
            open: root.openSection === "exposed"
            separator: !open
            onClicked: root.toggleSection("exposed")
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
                    model: parent.parent.visible ? (BreachScanner.hasReport, BreachScanner.exposed()) : []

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
            onClicked: root.toggleSection("todo")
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
                    model: parent.parent.visible ? (BreachScanner.hasReport, BreachScanner.tipsForAll()) : []

                    delegate: BreachTip {
                        required property string modelData
                        size: 15
                        text: modelData
                    }
                }
            }
        }
    }

    BreachCard {
        objectName: "breachCleanCard"
        width: parent.width
        visible: root.showsHero && root.scannerState === "clean"

        BodyText {
            topPadding: 10
            bottomPadding: 10
            lineHeight: 1.08
            text: qsTr("Good news: your address is not in any known data breach. We keep checking.")
        }
    }

    BreachCard {
        objectName: "breachSettingsCard"
        width: parent.width
        visible: root.showsHero
        padded: false
        enabled: !BreachScanner.isSaving

        BreachSettingRow {
            objectName: "breachAutomaticChecks"
            text: qsTr("Automatic checks")
            hint: qsTr("Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.")
            separator: true
            checked: root.watch.enabled === true
            onToggled: BreachScanner.setEnabled(!(root.watch.enabled === true))
        }

        BreachSettingRow {
            objectName: "breachEmailAlerts"
            text: qsTr("E-mail alerts")
            hint: qsTr("An e-mail when your address shows up in a new breach.")
            checked: root.watch.enabled === true && root.watch.email_alerts === true
            enabled: root.watch.enabled === true
            opacity: enabled ? 1 : 0.45
            onToggled: BreachScanner.setEmailAlerts(!(root.watch.email_alerts === true))
        }
    }

    BreachFootnote {}
}
