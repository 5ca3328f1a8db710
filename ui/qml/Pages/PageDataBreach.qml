import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ContextObjects as Cpp

import ".."

// The breach scanner: the hero ring with the breaches left to review and Check now, the next
// breach to review, the links to every breach, to what was exposed and to what to do, and the
// two watch settings. Everything shown comes from the scanner; the page only asks for changes.
BreachColumnPage {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.BreachScanner scanner: BreachScanner

    // The parts of the report this page shows, read one by one: the whole report as one QML value
    // copies every breach, which with thousands of them holds the window at every answer.
    readonly property string scannerState: root.scanner.stateName
    // A binding that reads hasReport calls the scanner again at every report: its functions notify
    // nothing, while hasReport notifies with each report that arrives. The read decides the value,
    // as the compiler drops a read whose value goes unused; without a report the functions give
    // nothing either.
    readonly property int breachCount: root.scanner.hasReport ? root.scanner.breachCount() : 0
    readonly property int unreviewedCount: root.scanner.unreviewedCount
    readonly property string email: root.scanner.email
    readonly property var watch: root.scanner.watch
    readonly property var waitsUntil: root.scanner.checkWaitsUntil
    readonly property bool waits: waitsUntil instanceof Date && !isNaN(waitsUntil.getTime())
    // The expanded block of the links card: "exposed", "todo" or none.
    property string openSection: ""
    // The check times, read again at every report (by hasReport).
    readonly property var hero: heroFor(scannerState, breachCount, unreviewedCount,
                                        root.scanner.hasReport ? root.scanner.checkTimes() : "")
    readonly property bool showsHero: root.scanner.hasReport && scannerState !== "ineligible"
    readonly property var nextBreach: root.scanner.nextToReview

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
            return line.arg(root.scanner.compactNumber(accounts))
        }
        line = qsTr("%1 \u00B7 %2 account(s)", "", count)
        if (line === "%1 \u00B7 %2 account(s)")
            line = count === 1 ? "%1 \u00B7 %2 account" : "%1 \u00B7 %2 accounts"
        return line.arg(month).arg(root.scanner.compactNumber(accounts))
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
                     meta: root.scanner.firstCheckText() }
        case "off":
            return { number: "\u2013", label: qsTr("no checks"), ring: Theme.breachEdge, fraction: 0,
                     numberColor: Theme.breachSecondary, word: qsTr("Off"), wordColor: Theme.breachSecondary,
                     meta: email === ""
                           ? qsTr("Automatic checks are off. Switch them on to have your e-mail address checked every day.")
                           : qsTr("Automatic checks are off. Switch them on to have %1 checked every day.").arg(email) }
        case "clean":
            return { number: root.scanner.fullNumber(0), label: qsTr("breaches"), ring: Theme.breachRingGreen, fraction: 1,
                     numberColor: Theme.breachGreen, word: qsTr("No breaches found"), wordColor: Theme.breachGreen,
                     meta: times }
        case "failed":
            if (total === 0)
                return { number: "!", label: qsTr("check failed"), ring: Theme.breachEdge, fraction: 0,
                         numberColor: Theme.breachSecondary, word: qsTr("Last check failed, retrying"),
                         wordColor: Theme.breachSecondary, meta: times }
            return { number: root.scanner.fullNumber(toReview), label: qsTr("to review"), ring: Theme.breachRingRed,
                     fraction: toReview / total, numberColor: toReview > 0 ? Theme.breachRed : Theme.breachHead,
                     word: qsTr("Last check failed, retrying"), wordColor: Theme.breachSecondary, meta: times }
        case "found":
            return { number: root.scanner.fullNumber(toReview), label: qsTr("to review"), ring: Theme.breachRingRed,
                     fraction: toReview / Math.max(total, 1), numberColor: Theme.breachRed,
                     word: root.scanner.foundIn(total), wordColor: Theme.breachRed, meta: times }
        default:
            return { number: root.scanner.fullNumber(total), label: qsTr("all reviewed"), ring: Theme.breachRingGreen, fraction: 1,
                     numberColor: Theme.breachHead, word: root.scanner.foundIn(total), wordColor: Theme.breachHead,
                     meta: times }
        }
    }

    function actionNote() {
        if (scannerState === "checking")
            return qsTr("Checking your address")
        if (scannerState === "off")
            return qsTr("The same setting applies on the Marlune web site and in every Marlune app.")
        return waits ? qsTr("Next check possible at %1").arg(root.scanner.timeText(waitsUntil)) : qsTr("Once an hour")
    }

    function toggleSection(section) {
        openSection = openSection === section ? "" : section
    }

    function openBreach(name) {
        stackView.push("qrc:/ui/qml/Pages/PageBreachDetail.qml", { "breachName": name })
    }

    StackView.onActivated: root.scanner.refresh()

    FontLoader { source: "qrc:/fonts/Oswald-Medium.ttf" }

    Item {
        objectName: "breachWaiting"
        width: parent.width
        height: 240
        visible: !root.scanner.hasReport && (root.scanner.isLoading || root.scanner.lastErrorName === "")

        BusyIndicator {
            anchors.centerIn: parent
            width: 28
            height: 28
            running: parent.visible && root.onScreen
        }
    }

    BreachErrorCard {
        objectName: "breachErrorCard"
        width: parent.width
        visible: !root.scanner.hasReport && !root.scanner.isLoading && root.scanner.lastErrorName !== ""
        errorName: root.scanner.lastErrorName
        onTryAgainClicked: root.scanner.refresh()
    }

    BreachIneligibleCard {
        objectName: "breachIneligibleCard"
        width: parent.width
        visible: root.scanner.hasReport && root.scannerState === "ineligible"
        resultText: root.scanner.resultText
    }

    BreachHero {
        objectName: "breachHero"
        width: parent.width
        visible: root.showsHero
        hero: root.hero
        scannerState: root.scannerState
        email: root.email
        saving: root.scanner.isSaving
        waits: root.waits
        note: root.actionNote()
        onActionClicked: {
            if (root.scannerState === "off")
                root.scanner.setEnabled(true)
            else
                root.scanner.check()
        }
    }

    BreachNextCard {
        id: nextCard

        objectName: "breachNextCard"
        width: parent.width
        visible: root.showsHero && root.breachCount > 0 && root.scannerState !== "off"
                 && root.unreviewedCount > 0
        scanner: root.scanner
        nextBreach: root.nextBreach
        unreviewedCount: root.unreviewedCount
        accountsLine: root.accountsLine(root.scanner.monthText(root.nextBreach.breach_date || ""),
                                        root.nextBreach.pwn_count || 0)
        onReviewClicked: root.scanner.setReviewed(root.nextBreach.name, true)
        onDetailsClicked: root.openBreach(root.nextBreach.name)
    }

    BreachLinksCard {
        objectName: "breachLinksCard"
        width: parent.width
        visible: root.showsHero && root.breachCount > 0 && root.scannerState !== "off"
        scanner: root.scanner
        breachCount: root.breachCount
        openSection: root.openSection
        onAllBreachesClicked: root.stackView.push("qrc:/ui/qml/Pages/PageBreachList.qml", { "email": root.email })
        onSectionClicked: section => root.toggleSection(section)
    }

    BreachCleanCard {
        objectName: "breachCleanCard"
        width: parent.width
        visible: root.showsHero && root.scannerState === "clean"
    }

    BreachSettingsCard {
        objectName: "breachSettingsCard"
        width: parent.width
        visible: root.showsHero
        enabled: !root.scanner.isSaving
        watch: root.watch
        onAutomaticChecksToggled: on => root.scanner.setEnabled(on)
        onEmailAlertsToggled: on => root.scanner.setEmailAlerts(on)
    }

    BreachFootnote {}
}
