// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/reading_list.h"

#include "access/reading_order.h"
#include "access/view.h"

#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/shapes.h"

#include <QAccessible>
#include <QEvent>

namespace Brelun {

namespace {

QRect placeIn(const QWidget *window, const QWidget *widget)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// What is read in the window, "Show" aside.
std::vector<QWidget *> whatIsRead(const BoardView &view)
{
    std::vector<QWidget *> read;
    read.reserve(view.displays().size() + std::size_t(view.balls.last() + view.cells.last()) + view.controls.size());
    for (const DisplayView *display : view.displays())
        read.push_back(display->value);
    read.insert(read.end(), view.balls.begin(), view.balls.end());
    read.insert(read.end(), view.cells.begin(), view.cells.end());
    for (const ControlView &control : view.controls)
        read.push_back(control.control);
    return read;
}

// Where it stands in the window. A display is read with its caption, as one ("Win: 0"), so it
// takes the place of both.
QRect placeOf(const QWidget &window, const BoardView &view, const QWidget *read)
{
    QRect place = placeIn(&window, read);
    for (const DisplayView *display : view.displays()) {
        if (read == display->value)
            place = place.united(placeIn(&window, display->caption));
    }
    return place;
}

} // namespace

ReadingList::ReadingList(QWidget &window, const BoardView &view)
    : QObject(&window),
      m_window(window),
      m_view(view),
      m_show(view.show),
      m_showListed(!view.show->isHidden())
{
    m_show->installEventFilter(this);
}

// Worked out at each question: a screen reader asks seldom, and ordering some fifty places takes
// microseconds, while a list kept up to date would have to watch every move in the window.
std::vector<QObject *> ReadingList::order() const
{
    // What is hidden is not read: the board and the controls stay, "Show" comes and goes.
    std::vector<Placed> placed;
    for (QWidget *read : whatIsRead(m_view)) {
        if (read->isVisibleTo(&m_window))
            placed.push_back({read, placeOf(m_window, m_view, read)});
    }
    std::vector<QObject *> order = inReadingOrder(std::move(placed));
    if (m_show->isVisibleTo(&m_window))
        order.push_back(m_show); // below everything else, so read last
    return order;
}

bool ReadingList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_show && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        tellShowListed();
    return false;
}

// "Show" is read only while it is on screen. Nothing else in the window comes or goes, so this
// is the one change of the window's list that assistive technologies must be told of.
void ReadingList::tellShowListed()
{
    const bool listed = !m_show->isHidden();
    if (listed == m_showListed)
        return;
    m_showListed = listed;
    QAccessibleEvent changed(m_show, listed ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&changed);
}

} // namespace Brelun
