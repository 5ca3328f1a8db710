import QtQuick

// The two watch settings: the daily checks and the e-mail alerts, which need the checks.
BreachCard {
    id: root

    // The watch settings as the scanner holds them: "enabled" and "email_alerts".
    required property var watch

    // A switch asks for the value it would show.
    signal automaticChecksToggled(bool on)
    signal emailAlertsToggled(bool on)

    padded: false

    BreachSettingRow {
        objectName: "breachAutomaticChecks"
        text: qsTr("Automatic checks")
        hint: qsTr("Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.")
        separator: true
        checked: root.watch.enabled === true
        onToggled: root.automaticChecksToggled(!(root.watch.enabled === true))
    }

    BreachSettingRow {
        objectName: "breachEmailAlerts"
        text: qsTr("E-mail alerts")
        hint: qsTr("An e-mail when your address shows up in a new breach.")
        checked: root.watch.enabled === true && root.watch.email_alerts === true
        enabled: root.watch.enabled === true
        opacity: enabled ? 1 : 0.45
        onToggled: root.emailAlertsToggled(!(root.watch.email_alerts === true))
    }
}
