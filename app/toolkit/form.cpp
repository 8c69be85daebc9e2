// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/control.h"
#include "toolkit/handlers.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

TForm::TForm(QWidget *parent)
    : QWidget(parent),
      m_presses(this),
      m_scaledDown(this),
      m_x11Edges(this)
{
}

void TForm::create()
{
    if (onCreate)
        Toolkit::runHandler([this] { onCreate(this); });
}

// At any scale but 1, Qt's X11 platform (6.4 to 6.8) gives the window manager a resize increment
// of the scale rounded and, with it, a base size: the QWindow's, in device pixels. A widget hands
// its base size (0 x 0 unless set) to its QWindow only when one of its size constraints changes,
// so the QWindow keeps its unset -1 x -1, and at scale 1.8 the window asked for a base size of
// -2 x -2, which no window can have. showEvent comes before the window is mapped: the window
// manager reads the widget's own base size from the start.
void TForm::showEvent(QShowEvent *event)
{
    // As the form was laid out: the platform's geometry, rounded or not, comes only after this.
    if (!m_givenSize.isValid())
        m_givenSize = size();
    m_presses.watch();
    if (QWindow *window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &TForm::keepLogicalSize, Qt::UniqueConnection);
        window->setBaseSize(baseSize());
    }
    QWidget::showEvent(event);
}

// A window moved to a monitor of another scale keeps its size in logical units, and with it its
// layout, drawn at the new scale. Qt's X11 platform keeps the X window's size in device pixels
// instead: moved from a monitor at scale 1 to one at scale 2, a 385 x 650 window became 193 x 325
// and showed the top left quarter of its picture. When Qt reports the new screen, the new
// geometry that the platform reports with it is handled in the same batch of window-system
// events, so the size is put back once that batch is done. It is put back to the size the form
// was given, not the one it had: at a scale where the logical size is no whole number of device
// pixels (385 at scale 0.5), Qt rounds the device size and takes the logical size back from it
// (386), and a size kept from move to move would grow by such a unit at each move. Where the
// platform keeps the logical size itself (Windows, Wayland) nothing changes.
void TForm::keepLogicalSize()
{
    if (isMaximized() || isFullScreen())
        return; // the window manager sizes those to the monitor
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (size() != m_givenSize)
                resize(m_givenSize);
        },
        Qt::QueuedConnection);
}

void TForm::paintEvent(QPaintEvent *)
{
    if (!m_scaledDown.drawsPicture())
        return; // the controls paint themselves
    QPainter painter(this);
    m_scaledDown.drawChildren(painter);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    realignChildren(this);
    QWidget::resizeEvent(event);
}
