// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/presented.h"

#include "game/onebased.h"

#include <QString>

namespace Brelun {

class TTavix;

// What the window shows that a press can change: the cells, the balls, the three displays and
// whether "Show" is up.
struct Shown
{
    Array1<ShownFace, 20> cells;
    Array1<ShownFace, 7> balls;
    QString win;
    QString bet;
    QString chips;
    bool showUp = false;

    bool operator==(const Shown &) const = default;
};

Shown shownIn(const TTavix &window);

// What was pressed: a bet control, "Change values", "Start Lotto", ticket cell `cell`, "Show".
struct Pressed
{
    enum class Kind { Bet, ChangeValues, StartLotto, Cell, Show };

    Kind kind;
    int cell = 0;
};

// What the press did, in a few words of the window's own texts, from what the window showed
// before it and shows now; nothing where the press changed nothing on screen.
QString whatPressDid(const TTavix &window, Pressed pressed, const Shown &before);

} // namespace Brelun
