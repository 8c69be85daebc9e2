// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/presses.h"

#include "exact/devicepixels.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The point of a press on the form as Qt must see it to find the control painted on its device
// pixel: the whole point of the logical unit whose device pixels hold it. Qt 6.4 looks for the
// control under the point rounded to a whole point, Qt 6.8 and later under the point itself, and
// takes a control's last unit to end at its whole point (a control at 0 of width w holds 0 to
// w - 1, both included); on the whole point of a unit both find the control that holds the unit.
QPointF onItsDevicePixel(QPointF at, qreal scale)
{
    const auto unitOf = [scale](qreal logical) {
        return qreal(Toolkit::unitHolding(Toolkit::pixelHolding(logical * scale), scale));
    };
    return {unitOf(at.x()), unitOf(at.y())};
}

bool isPressOrRelease(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// A mouse event as the window system gave it, at another point. A press goes on as a plain press:
// whether it makes a double click is the window system's mark, which only Qt itself sets.
class MovedMouseEvent : public QMouseEvent
{
public:
    MovedMouseEvent(const QMouseEvent &original, QPointF at)
        : QMouseEvent(original.type(), at, at, original.globalPosition() + (at - original.position()),
                      original.button(), original.buttons(), original.modifiers(), original.pointingDevice())
    {
        setTimestamp(original.timestamp());
    }
};

} // namespace

Presses::Presses(QWidget *form)
    : QObject(form),
      m_form(form)
{
}

void Presses::watch()
{
    if (QWindow *window = m_form->windowHandle()) {
        window->removeEventFilter(this); // once, whichever show this is
        window->installEventFilter(this);
    }
}

Presses *Presses::of(const QWidget *owner)
{
    if (owner == nullptr)
        return nullptr;
    return owner->window()->findChild<Presses *>(QString(), Qt::FindDirectChildrenOnly);
}

bool Presses::tookLeftPress(QWidget *control, bool doubleClickEvent)
{
    const bool second = doubleClickEvent && m_lastLeftPress == control;
    m_lastLeftPress = control;
    return second;
}

bool Presses::holdsBack(QObject *watched, QEvent *event) const
{
    if (!m_holdingBack || event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return false;
    return static_cast<QWidget *>(watched)->window() == m_form;
}

bool Presses::eventFilter(QObject *watched, QEvent *event)
{
    if (holdsBack(watched, event))
        return true;
    if (watched != m_form->windowHandle() || m_redelivering || !isPressOrRelease(event->type()))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool makesDoubleClick = mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    const QPointF at = onItsDevicePixel(mouse->position(), m_form->devicePixelRatioF());
    if (at == mouse->position() && !makesDoubleClick)
        return false;
    MovedMouseEvent moved(*mouse, at);
    m_redelivering = true;
    m_holdingBack = makesDoubleClick;
    if (m_holdingBack)
        qApp->installEventFilter(this); // only the application sees a press before the control
    QCoreApplication::sendEvent(watched, &moved);
    if (m_holdingBack)
        qApp->removeEventFilter(this);
    m_holdingBack = false;
    m_redelivering = false;
    event->setAccepted(moved.isAccepted());
    return true;
}
