#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <cmath>

// The connection as the cord shows it; the item's `state` holds the number, and any other number
// draws as disconnected.
enum class CordState : int { Disconnected = 0, Connecting = 1, Connected = 2 };

inline CordState cordStateOf(int state)
{
    return state == int(CordState::Connecting) || state == int(CordState::Connected) ? CordState(state)
                                                                                     : CordState::Disconnected;
}

// What the item's properties say of the cord at one moment: where it runs, in which state and
// colours. The motion moves a cord through it and the painter draws what comes out.
struct CordScene
{
    QRectF shield;
    QPointF server;
    bool serverShowsFlag = true;
    double serverFlagSize = 30;
    CordState state = CordState::Disconnected;
    bool dark = false;
    bool moving = false;
    bool shown = true;
    QSizeF itemSize;
    QColor colour; // the state's
    QColor bandColour; // the cord's under the green band while it runs

    bool drawn() const { return shown && !shield.isEmpty(); }
    bool connected() const { return state == CordState::Connected; }

    // The point the cord passes at its half for a bow from 0 (straight) to 1.
    QPointF bowedMiddle(double bow) const
    {
        const QPointF start = shield.center();
        const double dx = server.x() - start.x();
        const double dy = server.y() - start.y();
        const double length = std::max(1.0, std::hypot(dx, dy));
        // Either way round, the normal points up the screen, so the cord always bows upwards.
        const QPointF normal = dx > 0 ? QPointF(dy / length, -dx / length) : QPointF(-dy / length, dx / length);
        return (start + server) / 2 + normal * (0.06 * length * bow);
    }
};
