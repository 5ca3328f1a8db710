#pragma once

#include "globe/cordshape.h"

#include <QImage>
#include <QList>

class QPainter;

// Draws a cord's shape: while the green band runs, the whole picture each frame; once settled, from
// pictures of its alpha kept for each step of the breath, with the colour and the pulse put in as
// the frame is drawn. Lives on the render thread with the item's picture.
class CordPainter
{
public:
    // In the item's coordinates, at the window's device pixel ratio.
    void paint(QPainter *painter, const CordShape &shape, double ratio);

    // The cord over the shape's whole box, at the shape's alpha.
    static QImage drawCord(const CordShape &shape, double ratio);
    // The part of the box a settled cord covers at a step of its breath, as alpha at its offset in
    // the box; null until a frame has drawn that step.
    QImage keptPicture(int breathStep) const;

private:
    const QImage &settledCord(const CordShape &shape, double ratio);
    static QImage tinted(const QImage &shapeAlpha, const CordShape &shape, double ratio);

    // What the kept pictures were drawn for.
    struct KeptKey
    {
        QRect bounds;
        QPointF start;
        QPointF middle;
        QPointF end;
        QRgb colour = 0;
        double ratio = 1;
        bool flag = true;
        double flagSize = 0;
        double shieldWidth = 0;
        bool breathing = false;
        bool operator==(const KeptKey &other) const
        {
            return bounds == other.bounds && start == other.start && middle == other.middle && end == other.end
                && colour == other.colour && ratio == other.ratio && flag == other.flag && flagSize == other.flagSize
                && shieldWidth == other.shieldWidth && breathing == other.breathing;
        }
    };
    KeptKey m_keptKey;
    QList<QImage> m_kept;
};
