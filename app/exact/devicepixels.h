// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

class QPainter;

// Where the toolkit's logical units meet a grid of pixels: the one rule by which a control's
// whole-unit geometry, a shape's painted edges, the bevel's light and the place of a press are
// put on pixels. Painting, hit-testing and the bevel all ask it, so that what is painted on a
// device pixel is what a press on that pixel reaches; the rectangles a screen reader is given are
// the controls' whole-unit geometry, rounded by it too.
namespace Toolkit {

// The pixel boundary nearest to an edge that lies at that many pixels.
int edgeOnPixels(qreal at);

// A box with each of its edges on the nearest pixel boundary (edges are rounded, not sizes, so
// that neighbours that touch stay touching). At scale 1 this is a control's whole-unit geometry.
QRect edgesOnPixels(const QRectF &box);

// The pixel that holds a point that far along the grid; a point on a boundary, to within the
// noise of floating point, belongs to the pixel after it.
int pixelHolding(qreal at);

// The logical unit whose pixels hold the given device pixel, where each whole logical edge lies
// on its nearest pixel boundary (edgeOnPixels) at scale pixels a unit.
int unitHolding(int pixel, qreal scale);

// The pixels that a logical size covers at scale pixels a unit, the last in part or whole.
QSize pixelsCovering(QSize size, qreal scale);

// From a control's logical coordinates to the pixels of what the painter draws on.
QTransform toPicturePixels(QPainter &painter);

// A box with its edges moved to the nearest device pixel boundaries.
QRectF onDevicePixels(const QRectF &box, const QTransform &toDevice);

} // namespace Toolkit
