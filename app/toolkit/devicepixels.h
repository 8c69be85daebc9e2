// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QTransform>

class QPainter;

namespace Toolkit {

// From a control's logical coordinates to the pixels of what the painter draws on.
QTransform toPicturePixels(QPainter &painter);

// A box with its edges moved to the nearest device pixel boundaries.
QRectF onDevicePixels(const QRectF &box, const QTransform &toDevice);

} // namespace Toolkit
