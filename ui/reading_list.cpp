// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reading_list.h"

#include "ui/control_table.h"
#include "ui/reading_order.h"
#include "ui/tavix.h"

#include <QAccessibleWidget>
#include <QEvent>

#include <algorithm>

namespace Brelun {

namespace {

QRect placeIn(const QWidget *window, const QWidget *widget)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// What is read in the window, "Show" aside.
std::vector<QWidget *> whatIsRead(const TTavix &window)
{
    std::vector<QWidget *> read;
    read.reserve(DisplayControls.size() + std::size_t(WW.last() + RR.last()) + PressableControls.size());
    for (const DisplayControl &display : DisplayControls)
        read.push_back(window.*display.value);
    read.insert(read.end(), WW.begin(), WW.end());
    read.insert(read.end(), RR.begin(), RR.end());
    for (const PressableControl &control : PressableControls)
        read.push_back(window.*control.rectangle);
    return read;
}

// Where it stands in the window. A display is read with its caption, as one ("Win: 0"), so it
// takes the place of both.
QRect placeOf(const TTavix &window, const QWidget *read)
{
    QRect place = placeIn(&window, read);
    for (const DisplayControl &display : DisplayControls) {
        if (read == window.*display.value)
            place = place.united(placeIn(&window, window.*display.caption));
    }
    return place;
}

} // namespace

ReadingList::ReadingList(TTavix &window)
    : QObject(&window),
      m_window(window),
      m_show(window.Button1),
      m_showListed(!window.Button1->isHidden())
{
    m_show->installEventFilter(this);
}

// Worked out at each question: a screen reader asks seldom, and ordering some fifty places takes
// microseconds, while a list kept up to date would have to watch every move in the window.
std::vector<QObject *> ReadingList::order() const
{
    // What is hidden is not read: the board and the controls stay, "Show" comes and goes.
    std::vector<Placed> placed;
    for (QWidget *read : whatIsRead(m_window)) {
        if (read->isVisibleTo(&m_window))
            placed.push_back({read, placeOf(m_window, read)});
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

namespace {

// The window, a frame named by its caption, lists what it presents in reading order, however
// deep each control stands in the tree of bands and rows.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(TTavix *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QObject *> order = listed();
        if (index < 0 || index >= static_cast<int>(order.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(order[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr)
            return -1;
        const std::vector<QObject *> order = listed();
        const auto found = std::find(order.begin(), order.end(), child->object());
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    }

private:
    // The window may be asked for its name while it is still being built; its list is first
    // asked for once it is on screen, when the board stands.
    std::vector<QObject *> listed() const
    {
        const ReadingList *list = static_cast<const TTavix *>(widget())->readingList();
        return list != nullptr ? list->order() : std::vector<QObject *>();
    }
};

} // namespace

QAccessibleInterface *newWindowAccessible(TTavix *window)
{
    return new WindowAccessible(window);
}

} // namespace Brelun
