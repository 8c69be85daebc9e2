// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QRect>

#include <vector>

// Draws its widget with raised edges: the opacity of the picture, softened over size units,
// gives a slope at every edge; edges that face the light coming from direction degrees are
// lightened and those that face away darkened. Flat areas and opacity stay as they are.
//
// The widget and its children paint straight onto the device, as they do without an effect;
// the light is a layer laid over them. It is worked out from the children's opacity, which
// follows their outlines: where each lies and whether it shows. What a control paints inside
// its outline (text on an opaque cell) leaves the light as it was, so it is worked out again
// only when an outline, the widget's place on the device's pixels, the scale, the direction
// or the size changes.
class TBevelEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit TBevelEffect(QObject *parent = nullptr);

    qreal direction() const { return m_direction; }
    void setDirection(qreal degrees);
    qreal size() const { return m_size; }
    void setSize(qreal units);

protected:
    void draw(QPainter *painter) override;

private:
    QWidget *sourceWidget();
    QImage lightFor(QPainter *painter, QWidget *source, QPointF &at);

    // What the light depends on: the widget's size in device pixels and where its top left lies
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
    Key m_key;
    QImage m_light;
    QPointer<QWidget> m_source;
};
