// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;
class QWidget;

// Raises the edges of everything its owner widget holds: the opacity of the owner's picture,
// softened over size units, gives a slope at every edge; edges that face the light coming from
// direction degrees are lightened and those that face away darkened. Flat areas and opacity stay
// as they are.
//
// The light is a layer worked out from the opacity of the owner's children, which follows their
// outlines: where each lies and whether it shows. What a control paints inside its outline (text
// on an opaque cell) leaves the light as it was, so it is worked out again only when an outline,
// the owner's place on the device's pixels, the scale, the direction or the size changes. Each
// shape under the owner lays its share of the layer over what it has just painted, so the light
// is there wherever and whenever Qt repaints a shape, with nothing laid over the window from
// outside its painting.
//
// It is not a QGraphicsEffect: an effect renders its widget's picture once more and paints over
// it, which re-enters widget painting and, at fractional scales, takes the picture at whole
// logical points rather than the device's pixels.
class TBevelEffect : public QObject
{
    Q_OBJECT

public:
    explicit TBevelEffect(QWidget *owner);

    qreal direction() const { return m_direction; }
    void setDirection(qreal degrees);
    qreal size() const { return m_size; }
    void setSize(qreal units);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);

    // The bevel whose owner holds the control, if any.
    static TBevelEffect *over(const QWidget *control);
    // Lays the light over what the painter has just painted of the control.
    void lightUp(QPainter &painter, const QWidget *control);

private:
    QWidget *owner() const;
    const QImage &light(const QWidget *owner, QPointF within, qreal scale);

    // What the light depends on: the owner's size in device pixels and where its top left lies
    // within its first one, the scale, the size, the direction and the outlines of its children.
    struct Key
    {
        QSize pixels;
        QPointF within;
        qreal scale = 0;
        qreal size = 0;
        qreal direction = 0;
        std::vector<QRect> outlines;
        bool operator==(const Key &) const = default;
    };

    qreal m_direction = 45;
    qreal m_size = 2;
    bool m_enabled = true;
    Key m_key;
    QImage m_light;
};
