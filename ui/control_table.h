// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tavix.h"

#include "access/pressed.h"

#include "game/rules.h"

#include <array>

namespace Brelun {

// A control the player presses, one row of everything the window knows of it: the layout that
// holds it, the rectangle that takes the press and how it stands and looks, the label that
// captions it and its text, the window's handler bound to the press, what a screen reader is told
// the press was, and the rule it applies. The layout builds and binds each control from its row,
// its handler applies the row's rule, and a screen reader names the control by the row's caption.
struct PressableControl
{
    using Handler = void (TTavix::*)(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF);

    TLayout *TTavix::*layout;
    TRectangle *TTavix::*rectangle;
    QSizeF size;
    qreal givenLeft; // the controls of a layout stack from the left in the order of these
    qreal rightMargin;
    TLabel *TTavix::*caption;
    const char *text;
    QSizeF captionSize;
    qreal fontSize;
    Handler handler;
    Pressed::Kind pressed;
    void (*rule)();
};

// The bet and game controls, in their child order (which is their creation order); they stand on
// screen in the order of their given left edges: "+1", "+10", "x2", "x10", "x0", then
// "Change values" and "Start Lotto".
// clang-format off
inline constexpr std::array<PressableControl, 7> PressableControls{{
    // layout         rectangle              size       left right caption        text             its size   font  handler                           told as                      rule
    {&TTavix::Layout4, &TTavix::Rectangle10, {65, 55},  8,   0,  &TTavix::Label9,  "+1",            {57, 41},  22, &TTavix::Rectangle10MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::PlusOne); }},
    {&TTavix::Layout4, &TTavix::Rectangle11, {65, 55},  300, 0,  &TTavix::Label10, "x0",            {57, 41},  22, &TTavix::Rectangle11MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::Zero); }},
    {&TTavix::Layout4, &TTavix::Rectangle12, {65, 55},  227, 0,  &TTavix::Label11, "x10",           {60, 41},  22, &TTavix::Rectangle12MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::TimesTen); }},
    {&TTavix::Layout4, &TTavix::Rectangle13, {65, 55},  154, 0,  &TTavix::Label12, "x2",            {57, 41},  22, &TTavix::Rectangle13MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::Double); }},
    {&TTavix::Layout4, &TTavix::Rectangle14, {65, 55},  81,  0,  &TTavix::Label13, "+10",           {59, 49},  22, &TTavix::Rectangle14MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::PlusTen); }},
    {&TTavix::Layout5, &TTavix::Rectangle15, {169, 63}, 8,   0,  &TTavix::Label14, "Change values", {150, 27}, 18, &TTavix::Rectangle15MouseDown, Pressed::Kind::ChangeValues, &pressChangeValues},
    {&TTavix::Layout5, &TTavix::Rectangle19, {180, 63}, 185, 12, &TTavix::Label18, "Start Lotto",   {177, 27}, 22, &TTavix::Rectangle19MouseDown, Pressed::Kind::StartLotto,   &pressStartLotto},
}};
// clang-format on

// The row whose column holds value, found while compiling: a control or a handler that has no
// row does not build.
template <typename Value>
consteval const PressableControl &rowWhere(Value PressableControl::*column, Value value)
{
    for (const PressableControl &control : PressableControls) {
        if (control.*column == value)
            return control;
    }
    throw "no such row";
}

// Found by the rectangle, not by the handler: GCC cannot compare the addresses of member functions
// while compiling when one of them is defined further down (as it builds for the sanitizers).
consteval const PressableControl &pressableOf(TRectangle *TTavix::*rectangle)
{
    return rowWhere(&PressableControl::rectangle, rectangle);
}

} // namespace Brelun
