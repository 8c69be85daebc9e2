// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/scaleddown.h"
#include "toolkit/x11edges.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{
    X11Edges::mend(this);
}

void TForm::create()
{
    if (onCreate)
        TApplication::runHandler([this] { onCreate(this); });
}

namespace {

// The point of a press as the toolkit must see it to find the control painted on its device
// pixel. The toolkit finds the control under a press at the nearest whole logical point, but a
// control's painted edges lie where its whole logical edges fall in device pixels, rounded: at
// scale 2 the pixel just left of a control, at half a unit from its edge, rounded into it. So
// the point moves into the logical unit whose device pixels hold it, as little as it can.
QPointF onItsDevicePixel(QPointF at, qreal scale)
{
    const auto unitOf = [scale](qreal logical) {
        const int device = static_cast<int>(std::floor(logical * scale + 1e-6));
        auto unit = static_cast<int>(std::floor((device + 0.5) / scale));
        while (qRound((unit + 1) * scale) <= device)
            ++unit;
        while (unit > INT_MIN && qRound(unit * scale) > device)
            --unit;
        return std::clamp(logical, unit - 0.5, unit + 0.4999);
    };
    return {unitOf(at.x()), unitOf(at.y())};
}

// A mouse event as the window system gave it, at another point. The press that makes a double
// click keeps that mark: the toolkit notes the control under it without handing it the press, and
// gives the double-click event that follows to that control, as the second press.
class MovedMouseEvent : public QMouseEvent
{
public:
    MovedMouseEvent(const QMouseEvent &original, QPointF at)
        : QMouseEvent(original.type(), at, at, original.globalPosition() + (at - original.position()),
                      original.button(), original.buttons(), original.modifiers(), original.pointingDevice())
    {
        m_doubleClick = original.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        setTimestamp(original.timestamp());
    }
};

bool isPressOrRelease(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

} // namespace

void TForm::showEvent(QShowEvent *event)
{
    if (QWindow *window = windowHandle()) {
        window->removeEventFilter(this); // once, whichever show this is
        window->installEventFilter(this);
        connect(window, &QWindow::screenChanged, this, &TForm::keepLogicalSize, Qt::UniqueConnection);
    }
    QWidget::showEvent(event);
}

// A window moved to a monitor of another scale keeps its size in logical units, and with it its
// layout, drawn at the new scale. Qt's X11 platform keeps the X window's size in device pixels
// instead: moved from a monitor at scale 1 to one at scale 2, a 385 x 650 window became 193 x 325
// and showed the top left quarter of its picture. When Qt reports the new screen, the size is
// still the one the window had; the new geometry that the platform reports with it is handled in
// the same batch of window-system events, so the size is put back once that batch is done. Where
// the platform keeps the logical size itself (Windows, Wayland, Qt's offscreen screens) the size
// has not changed and nothing is done.
void TForm::keepLogicalSize()
{
    if (isMaximized() || isFullScreen())
        return; // the window manager sizes those to the monitor
    const QSize kept = size();
    QMetaObject::invokeMethod(
        this,
        [this, kept] {
            if (size() != kept)
                resize(kept);
        },
        Qt::QueuedConnection);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != windowHandle() || m_redelivering || !isPressOrRelease(event->type()))
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF at = onItsDevicePixel(mouse->position(), devicePixelRatioF());
    if (at == mouse->position())
        return false;
    MovedMouseEvent moved(*mouse, at);
    m_redelivering = true;
    QCoreApplication::sendEvent(watched, &moved);
    m_redelivering = false;
    event->setAccepted(moved.isAccepted());
    return true;
}

void TForm::paintEvent(QPaintEvent *)
{
    if (!ScaledDown::leavesPaintingToForm(this))
        return; // the controls paint themselves
    QPainter painter(this);
    ScaledDown::drawChildren(this, painter);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    realignChildren(this);
    QWidget::resizeEvent(event);
}
