#pragma once

class QEasingCurve;

// One animated scalar of the globe's view, eased from `from` to `to` over `duration` seconds of the
// view's clock; at rest when the duration is 0 or less.
struct AnimatedValue
{
    double from = 0;
    double to = 0;
    double start = 0;
    double duration = 0;
    bool easeOut = false;

    static AnimatedValue at(double value) { return { value, value, 0, 0, false }; }

    double valueAt(double t) const;
    bool isAnimating(double t) const { return duration > 0 && t < start + duration; }
};

// The two process-wide curves, built thread-safely on first use (the first may be on the render thread).
const QEasingCurve &easeInOutCurve();
const QEasingCurve &easeOutCurve();
