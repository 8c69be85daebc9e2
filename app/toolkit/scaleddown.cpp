// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scaleddown.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

ScaledDownPainting::ScaledDownPainting(QWidget *form)
    : QObject(form),
      m_form(form)
{
    // Paint events go straight to each widget; only the application sees them all first.
    qApp->installEventFilter(this);
}

bool ScaledDownPainting::drawsPicture() const
{
    return m_form->devicePixelRatio() < 1 && !m_drawing;
}

bool ScaledDownPainting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || watched == m_form || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(watched);
    return widget->window() == m_form && drawsPicture();
}

void ScaledDownPainting::drawChildren(QPainter &painter)
{
    const qreal scale = m_form->devicePixelRatioF();
    QImage picture(m_form->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    m_drawing = true;
    for (QObject *child : m_form->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget != nullptr && !widget->isWindow() && widget->isVisible())
            widget->render(&picture, widget->pos(), QRegion(), QWidget::DrawChildren);
    }
    m_drawing = false;
    // The picture is drawn in device pixels, one to one. Qt 6.4's painter draws so below scale 1
    // of itself; from Qt 6.8 on it scales by the ratio below 1 as above it, and that scale is
    // undone here, so that the shrunk picture is the same on both. It covers the last device pixel
    // that the form's logical size reaches into, in part or whole.
    const qreal painterScale = painter.deviceTransform().m11();
    painter.scale(1 / painterScale, 1 / painterScale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, std::ceil(m_form->width() * scale), std::ceil(m_form->height() * scale)), picture);
}
