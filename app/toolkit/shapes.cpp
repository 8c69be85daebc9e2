// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shapes.h"

#include "exact/bevel.h"
#include "exact/devicepixels.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using Toolkit::BrushKind;
using Toolkit::Corner;
using Toolkit::Corners;
using Toolkit::Fill;
using Toolkit::onDevicePixels;
using Toolkit::toPicturePixels;
using Toolkit::Stroke;

TShape::TShape(QWidget *owner)
    : TControl(owner)
{
}

void TShape::setFill(const Fill &fill)
{
    m_fill = fill;
    update();
}

void TShape::setFillColor(QRgb color)
{
    m_fill.color = color;
    update();
}

void TShape::setStroke(const Stroke &stroke)
{
    m_stroke = stroke;
    update();
}

qreal TShape::inset() const
{
    // The pen is centred on the path, so insetting by half its thickness keeps it inside the box:
    // a 2-unit stroke on a box 0 to 20 is drawn along 1 to 19 and covers 0 to 20. Without an
    // outline the fill reaches the box's edges.
    return m_stroke.kind == BrushKind::None ? 0 : m_stroke.thickness / 2;
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintOn(painter);
    // Under a bevel, what a shape paints takes its share of the light at once, whatever part of
    // the window Qt repaints it in.
    if (paints()) {
        // A shape that paints nothing adds no light.
        if (TBevelEffect *bevel = TBevelEffect::over(this))
            bevel->lightUp(painter, this);
    }
}

bool TShape::paints() const
{
    return m_fill.kind != BrushKind::None || (m_stroke.kind != BrushKind::None && m_stroke.thickness > 0);
}

void TShape::paintOn(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toDevice = toPicturePixels(painter);
    // The outline and the gradient's points are both taken from this one box, so they stay
    // aligned.
    const QRectF box = onDevicePixels(paintRect(), toDevice);
    const qreal d = inset();
    const QPainterPath path = outline(box.adjusted(d, d, -d, -d));

    switch (m_fill.kind) {
    case BrushKind::None:
        break;
    case BrushKind::Solid:
        painter.fillPath(path, QColor::fromRgba(m_fill.color));
        break;
    case BrushKind::Gradient: {
        // The gradient's points are fractions of the whole box, not the inset path: start (0, 0)
        // and stop (0, 1) on a box at (0, 0), 40 x 20, run from (0, 0) to (0, 20).
        const auto at = [&](QPointF f) {
            return QPointF(box.left() + f.x() * box.width(), box.top() + f.y() * box.height());
        };
        QLinearGradient gradient(at(m_fill.gradient.start), at(m_fill.gradient.stop));
        gradient.setStops(m_fill.gradient.stops);
        painter.fillPath(path, gradient);
        break;
    }
    }
    // The outline is drawn after the fill so that it lies on top. A thickness of 0 is skipped
    // because QPen treats width 0 as a cosmetic one-pixel pen.
    if (m_stroke.kind != BrushKind::None && m_stroke.thickness > 0) {
        painter.setPen(QPen(QColor::fromRgba(m_stroke.color), m_stroke.thickness));
        painter.drawPath(path);
    }
}

void TRectangle::setRadii(qreal xRadius, qreal yRadius)
{
    m_xRadius = xRadius;
    m_yRadius = yRadius;
    update();
}

QPainterPath TRectangle::outline(const QRectF &shapeRect) const
{
    QPainterPath path;
    path.addRoundedRect(shapeRect, m_xRadius, m_yRadius);
    return path;
}

void TRoundRect::setCorners(Corners corners)
{
    m_corners = corners;
    update();
}

QPainterPath TRoundRect::outline(const QRectF &r) const
{
    // A 100 x 30 band gets radius 15, so its rounded ends are half circles. An empty box gives
    // radius 0, and every corner then stays square.
    const qreal radius = std::min(r.width(), r.height()) / 2;
    const qreal d = 2 * radius;
    const auto rounded = [&](Corner c) { return m_corners.testFlag(c) && radius > 0; };

    QPainterPath path;
    if (rounded(Corner::TopLeft)) {
        path.moveTo(r.left(), r.top() + radius);
        // The path runs clockwise from the left edge: each arc sweeps -90 degrees on its corner's
        // circle, which is 2 x radius across.
        path.arcTo(r.left(), r.top(), d, d, 180, -90);
    } else {
        path.moveTo(r.topLeft());
    }
    if (rounded(Corner::TopRight))
        path.arcTo(r.right() - d, r.top(), d, d, 90, -90);
    else
        path.lineTo(r.topRight());
    if (rounded(Corner::BottomRight))
        path.arcTo(r.right() - d, r.bottom() - d, d, d, 0, -90);
    else
        path.lineTo(r.bottomRight());
    if (rounded(Corner::BottomLeft))
        path.arcTo(r.left(), r.bottom() - d, d, d, 270, -90);
    else
        path.lineTo(r.bottomLeft());
    // The path closes back to its start on the left edge.
    path.closeSubpath();
    return path;
}

QPainterPath TCircle::outline(const QRectF &r) const
{
    const qreal diameter = std::min(r.width(), r.height());
    QPainterPath path;
    // The circle is centred in the box: a 40 x 20 box at (0, 0) gives diameter 20, spanning (10,
    // 0) to (30, 20).
    path.addEllipse(QRectF(0, 0, diameter, diameter).translated(r.center() - QPointF(diameter, diameter) / 2));
    return path;
}
