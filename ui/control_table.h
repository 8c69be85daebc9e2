// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tavix.h"
#include "ui/told.h"

#include "game/rules.h"

#include <array>

namespace Brelun {

// A control the player presses: the rectangle that takes the press, the label that captions it,
// the window's handler bound to the press, what a screen reader is told the press was, and the
// rule it applies. The layout builds and binds each control from its row, its handler applies
// the row's rule, and a screen reader names the control by the row's caption.
struct PressableControl
{
    using Handler = void (TTavix::*)(TControl *, Qt::MouseButton, Qt::KeyboardModifiers, QPointF);

    TRectangle *TTavix::*rectangle;
    TLabel *TTavix::*caption;
    Handler handler;
    Pressed::Kind pressed;
    void (*rule)();
};

// The bet and game controls, in the order they stand on screen.
// clang-format off
inline constexpr std::array<PressableControl, 7> PressableControls{{
    {&TTavix::Rectangle10, &TTavix::Label9,  &TTavix::Rectangle10MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::PlusOne); }},
    {&TTavix::Rectangle14, &TTavix::Label13, &TTavix::Rectangle14MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::PlusTen); }},
    {&TTavix::Rectangle13, &TTavix::Label12, &TTavix::Rectangle13MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::Double); }},
    {&TTavix::Rectangle12, &TTavix::Label11, &TTavix::Rectangle12MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::TimesTen); }},
    {&TTavix::Rectangle11, &TTavix::Label10, &TTavix::Rectangle11MouseDown, Pressed::Kind::Bet,          [] { pressBet(BetKey::Zero); }},
    {&TTavix::Rectangle15, &TTavix::Label14, &TTavix::Rectangle15MouseDown, Pressed::Kind::ChangeValues, &pressChangeValues},
    {&TTavix::Rectangle19, &TTavix::Label18, &TTavix::Rectangle19MouseDown, Pressed::Kind::StartLotto,   &pressStartLotto},
}};
// clang-format on

// A display of the header: the label that shows the value and the caption read with it.
struct DisplayControl
{
    TLabel *TTavix::*value;
    TLabel *TTavix::*caption;
};

// Win, stake and chips, left to right.
inline constexpr std::array<DisplayControl, 3> DisplayControls{
    {{&TTavix::Label5, &TTavix::Label3}, {&TTavix::Label4, &TTavix::Label6}, {&TTavix::Label7, &TTavix::Label8}}};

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

consteval const PressableControl &pressableOf(TRectangle *TTavix::*rectangle)
{
    return rowWhere(&PressableControl::rectangle, rectangle);
}

consteval const PressableControl &pressableOf(PressableControl::Handler handler)
{
    return rowWhere(&PressableControl::handler, handler);
}

} // namespace Brelun
