// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Brelun {

// What the player pressed: a bet control, "Change values", "Start Lotto", ticket cell `cell`,
// "Show". The words for what a press did depend on it.
struct Pressed
{
    enum class Kind { Bet, ChangeValues, StartLotto, Cell, Show };

    Kind kind;
    int cell = 0;
};

} // namespace Brelun
