// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory of the window's accessible interfaces, and the window's own two: the frame that
// lists what it reads, and its announcements. The controls' interfaces are in
// control_accessibles.cpp.
#include "access/accessibles.h"

#include "access/announcer.h"
#include "access/control_accessibles.h"
#include "access/reading_list.h"
#include "access/view.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>

namespace Brelun {

namespace {

// The window, a frame named by its caption, lists what it presents in reading order, however
// deep each control stands in the tree of bands and rows.
class WindowAccessible : public QAccessibleWidget
{
public:
    WindowAccessible(QWidget *window, const ReadableWindow &readable)
        : QAccessibleWidget(window, QAccessible::Window),
          m_readable(readable)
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
        const ReadingList *list = m_readable.readingList();
        return list != nullptr ? list->order() : std::vector<QObject *>();
    }

    const ReadableWindow &m_readable;
};

// The announcements hang under the window, as a notification of the window's own, but the
// window does not list them among what it shows: they are not read again in a review of the
// window.
class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(Announcer *announcer)
        : QAccessibleObject(announcer)
    {
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !announcer()->isUp();
        return state;
    }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? announcer()->text() : QString(); }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    const Announcer *announcer() const { return static_cast<const Announcer *>(object()); }
};

} // namespace

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncementAccessible(announcer);
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return nullptr;
    const ReadableWindow *readable = readableWindowOf(widget);
    if (readable == nullptr)
        return nullptr;
    if (widget->isWindow())
        return new WindowAccessible(widget, *readable);
    // The bands, rows and captions keep the toolkit's plain interfaces; nothing lists them.
    return controlAccessible(readable->boardView(), widget);
}

void installAccessibility()
{
    QAccessible::installFactory(&accessibleFor);
}

} // namespace Brelun
