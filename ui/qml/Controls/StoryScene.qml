import QtQuick

// The base of the stories' drawings: a function of the story's time alone, so a paused story
// freezes and a story that comes up again starts over. Positions are the page's own; lengths of the
// 402 x 874 design canvas are multiplied by s.
Item {
    // Seconds the story has played, 0 to 8.
    property real time: 0
    property real s: 1
    property real cx: width / 2
    property real cy: height / 2
    property real sceneWidth: width
    property bool reduceMotion: false
    // From this time on what still moves is slow enough for a lower frame rate.
    property real restsAt: 5
    // The speed, in pixels a second, of the quickest thing that still moves once the drawing rests:
    // the clock then ticks about once per pixel of it. 0 when only the progress capsule moves.
    property real restSpeed: 25
}
