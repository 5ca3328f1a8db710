import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import WindowShape
import ContextObjects as Cpp

import ".."

// The wide rounded button of the login form and the stories; a busy button turns a spinner in
// place of its text.
Rectangle {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.LanguageController language: AppLanguage

    property bool primary: true
    property string text
    property bool busy: false

    readonly property color baseFill: primary ? Theme.entryPrimaryFill : Theme.entrySecondaryFill

    signal clicked()

    width: 280
    height: 44
    radius: 22
    border.width: 1
    border.color: primary ? Theme.entryPrimaryEdge : Theme.entrySecondaryEdge
    color: {
        if (mouseArea.pressed)
            return Qt.darker(baseFill, 1.06)
        if (mouseArea.containsMouse)
            return primary ? Qt.lighter(baseFill, 1.04) : Qt.darker(baseFill, 1.03)
        return baseFill
    }

    Behavior on color {
        ColorAnimation {
            duration: 120
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Text {
        anchors.centerIn: parent
        visible: !root.busy
        text: root.language.upperCase(root.text, root.language.current)
        color: root.primary ? Theme.entryPrimaryLabel : Theme.entrySecondaryText
        font.family: Theme.titleFont
        font.weight: Theme.lightWeight
        font.pixelSize: 16
    }

    Shape {
        id: spinner

        anchors.centerIn: parent
        width: 18
        height: 18
        visible: root.busy
        layer.enabled: visible
        layer.samples: 4

        ShapePath {
            strokeColor: Theme.entrySpinner
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: 9
                centerY: 9
                radiusX: 8
                radiusY: 8
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.busy && root.visible && root.Window.visibility !== Window.Hidden
                && root.Window.visibility !== Window.Minimized && root.WindowExposure.exposed
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
