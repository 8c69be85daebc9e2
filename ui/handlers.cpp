// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event handlers: each hands the press or click to the game's rules, then tells a
// screen reader what it changed on screen.
#include "ui/control_table.h"
#include "ui/tavix.h"

#include "access/announcer.h"
#include "access/words.h"

#include "game/rules.h"

namespace Brelun {

namespace {

// The rules write straight into the controls and know nothing of who listens; what they did is
// read off the window once they return, as a sighted player sees it.
template <typename Rule>
void announcedAfter(const BoardView &view, Announcer &announcer, Pressed pressed, Rule rule)
{
    const Shown before = shownIn(view);
    rule();
    if (const QString message = whatPressDid(pressed, before, shownIn(view)); !message.isEmpty())
        announcer.announce(message);
}

// A bet or game control applies the rule of its row in the control table.
void press(const BoardView &view, Announcer &announcer, const PressableControl &control)
{
    announcedAfter(view, announcer, {control.pressed}, control.rule);
}

} // namespace

void TTavix::Rectangle10MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle10));
}

void TTavix::Rectangle14MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle14));
}

void TTavix::Rectangle13MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle13));
}

void TTavix::Rectangle12MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle12));
}

void TTavix::Rectangle11MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle11));
}

void TTavix::Rectangle15MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle15));
}

void TTavix::Rectangle19MouseDown(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF)
{
    press(m_view, *m_announcer, pressableOf(&TTavix::Rectangle19));
}

void TTavix::Rectangle3Click(QObject *Sender)
{
    // Only the twenty ticket cells are bound here; anything else is not a cell of this ticket.
    const auto *cell = qobject_cast<TRectangle *>(Sender);
    if (cell == nullptr || cell->tag() < RR.first() || cell->tag() > RR.last() || RR[cell->tag()] != cell)
        return;
    const int k = cell->tag();
    announcedAfter(m_view, *m_announcer, {Pressed::Kind::Cell, k}, [k] { clickCell(k); });
}

void TTavix::Button1Click(QObject *)
{
    announcedAfter(m_view, *m_announcer, {Pressed::Kind::Show}, [] { clickShow(); });
}

} // namespace Brelun
