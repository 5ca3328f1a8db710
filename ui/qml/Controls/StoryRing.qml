import QtQuick

import ".."
import "storyMath.js" as StoryMath

// A ring that leaves (centerX, centerY) at start: a thin green circle growing from side to
// grow x side over span seconds while it fades.
Rectangle {
    id: root

    property real time: 0
    property real start: 0
    property real span: 1.4
    property real side: 100
    property real grow: 2
    property real centerX: 0
    property real centerY: 0
    readonly property real progress: StoryMath.ramp(time, start, start + span)

    x: centerX - width / 2
    y: centerY - height / 2
    width: side * (1 + (grow - 1) * progress)
    height: width
    radius: width / 2
    color: "transparent"
    border.width: 2
    border.color: Theme.storyGreen
    antialiasing: true
    opacity: 0.7 * (1 - progress)
    visible: time > start && progress < 1
}
