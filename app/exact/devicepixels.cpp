// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/devicepixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <climits>
#include <cmath>

int Toolkit::edgeOnPixels(qreal at)
{
    return qRound(at);
}

QRect Toolkit::edgesOnPixels(const QRectF &box)
{
    const int left = edgeOnPixels(box.left());
    const int top = edgeOnPixels(box.top());
    return {left, top, edgeOnPixels(box.right()) - left, edgeOnPixels(box.bottom()) - top};
}

int Toolkit::pixelHolding(qreal at)
{
    return static_cast<int>(std::floor(at + 1e-6));
}

int Toolkit::unitHolding(int pixel, qreal scale)
{
    auto unit = static_cast<int>(std::floor((pixel + 0.5) / scale));
    while (edgeOnPixels((unit + 1) * scale) <= pixel)
        ++unit;
    while (unit > INT_MIN && edgeOnPixels(unit * scale) > pixel)
        --unit;
    return unit;
}

// A box with its edges moved to the nearest device pixel boundaries. At a fractional display
// scale an edge would otherwise fall inside a device pixel that the neighbouring band's
// antialiased edge shares, and a seam of the colour beneath would show between them; on
// boundaries the edges are crisp and neighbours meet exactly.
QRectF Toolkit::onDevicePixels(const QRectF &box, const QTransform &toDevice)
{
    if (toDevice.type() > QTransform::TxScale || !toDevice.isInvertible())
        return box;
    return toDevice.inverted().mapRect(QRectF(edgesOnPixels(toDevice.mapRect(box))));
}

// Below scale 1 a form's picture is shrunk onto these: the device picture of its logical size.
QSize Toolkit::pixelsCovering(QSize size, qreal scale)
{
    return {static_cast<int>(std::ceil(size.width() * scale)), static_cast<int>(std::ceil(size.height() * scale))};
}

// From the shape's logical coordinates to the pixels of what the painter draws on. Shapes are
// drawn without a transform of their own, so a device transform that scales holds the display
// scale already (as for a picture in device pixels, such as the bevel's); one that does not
// leaves out the scale of a high-density picture, which the painter applies on top of it.
QTransform Toolkit::toPicturePixels(QPainter &painter)
{
    const QPaintDevice *picture = painter.paintEngine()->paintDevice();
    const qreal scale = picture != nullptr ? picture->devicePixelRatio() : 1;
    const QTransform toDevice = painter.deviceTransform();
    if (scale <= 1 || !qFuzzyCompare(toDevice.m11(), 1) || !qFuzzyCompare(toDevice.m22(), 1))
        return toDevice;
    return toDevice * QTransform::fromScale(scale, scale);
}
