// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/scaleddown.h"

#include "exact/devicepixels.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

// Whether Qt's painter draws below scale 1 by itself (from Qt 6.8 on; Qt 6.4's draws one to one),
// asked once of a picture at half scale.
bool qtPaintsBelowOne()
{
    static const bool paints = [] {
        QImage probe(2, 2, QImage::Format_ARGB32_Premultiplied);
        probe.setDevicePixelRatio(0.5);
        QPainter painter(&probe);
        return painter.deviceTransform().m11() < 1;
    }();
    return paints;
}

// A control that the platform style draws, the push button: Qt 6.8's style caches what it draws at
// the ratio of the widget it draws for, so drawn into the form's picture at scale 1 its frame comes
// out at the small ratio's size. Where Qt's painter draws below 1 by itself, such a control paints
// itself on screen, at the form's scale.
bool paintsItself(const QObject *widget)
{
    return qtPaintsBelowOne() && qobject_cast<const QPushButton *>(widget) != nullptr;
}

} // namespace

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
    return widget->window() == m_form && drawsPicture() && !paintsItself(widget);
}

void ScaledDownPainting::drawChildren(QPainter &painter)
{
    const qreal scale = m_form->devicePixelRatioF();
    QImage picture(m_form->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    m_drawing = true;
    for (QObject *child : m_form->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget != nullptr && !widget->isWindow() && widget->isVisible() && !paintsItself(widget))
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
    painter.drawImage(QRectF(QPointF(), Toolkit::pixelsCovering(m_form->size(), scale)), picture);
}
