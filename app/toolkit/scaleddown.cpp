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
    // The painter draws in device pixels here, one to one. The picture covers the last device
    // pixel that the form's logical size reaches into, in part or whole.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, std::ceil(m_form->width() * scale), std::ceil(m_form->height() * scale)), picture);
}
