.pragma library

// Timing helpers of the intro stories: every drawing is a function of the story's time alone.

// Seconds per story; the drawings finish within about five seconds and then hold.
var duration = 8

function clamp(value, low, high) {
    return Math.min(Math.max(value, low), high)
}

// A smooth step from 0 at start to 1 at end; a step at end when the span is empty.
function ramp(time, start, end) {
    if (end <= start)
        return time >= end ? 1 : 0
    const x = clamp((time - start) / (end - start), 0, 1)
    return x * x * (3 - 2 * x)
}

// 1 at the hit, gone about 0.4 s later.
function flash(time, hit) {
    return ramp(time, hit - 0.04, hit + 0.04) - ramp(time, hit + 0.04, hit + 0.45)
}

// The value as a whole number in the application's locale, with or without its group separators.
function number(value, grouping) {
    const locale = Qt.locale()
    const text = Number(Math.round(value)).toLocaleString(locale, "f", 0)
    return grouping ? text : text.split(locale.groupSeparator).join("")
}
