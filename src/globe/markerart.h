#pragma once

class QImage;
class QPainterPath;

// A box blur of an image's alpha, three passes each way with the edges repeated; the result is
// black with the blurred alpha.
void blurAlpha(QImage &image, int radius);

// The favourite badge's outline, about 20 x 17.8 units; built once for the process.
const QPainterPath &heartPath();
