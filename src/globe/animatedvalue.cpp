/*
 * Builds two shared cubic-Bezier easing curves and uses them to interpolate an AnimatedValue at a
 * given clock time.
 */
#include "globe/animatedvalue.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>

namespace {

QEasingCurve bezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

} // namespace

const QEasingCurve &easeInOutCurve()
{
    static const QEasingCurve curve = bezier(QPointF(0.42, 0), QPointF(0.58, 1));
    return curve;
}

const QEasingCurve &easeOutCurve()
{
    static const QEasingCurve curve = bezier(QPointF(0, 0), QPointF(0.58, 1));
    return curve;
}

double AnimatedValue::valueAt(double t) const
{
    // Clamping p at 0 keeps a time before start at from. Example: from 0, to 10, start 1, duration
    // 2, t 2 gives p 0.5; the symmetric ease-in-out gives 0.5 there, so the value is 5.
    if (duration <= 0 || t >= start + duration)
        return to;
    const double p = std::max((t - start) / duration, 0.0);
    const double e = (easeOut ? easeOutCurve() : easeInOutCurve()).valueForProgress(p);
    return from + (to - from) * e;
}
