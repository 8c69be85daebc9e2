// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/pressed.h"
#include "access/view.h"

#include <QString>

namespace Brelun {

// Every phrase a screen reader is given, from what the window shows: its own texts in a few
// words of the game's. Nothing here looks at a control.

// What a cell or a ball shows: "closed", "7", "7, matched".
QString shownWords(const ShownFace &face);

// A display read with its caption, as one: "Win: 0".
QString displayWords(const ShownDisplay &display);

// A ticket cell's name: "Row 1, column 4, closed", "Row 2, letter, R, matched". Number cells
// run right to left within a row; a row's letter cell stands at its right end.
QString cellName(int k, const ShownFace &face);

// A ball's name: "Ball 3, 12", "Letter ball, R".
QString ballName(int j, const ShownFace &face);

// What a press did, from what the window showed before it and shows after; nothing where the
// press changed nothing on screen.
QString whatPressDid(Pressed pressed, const Shown &before, const Shown &after);

} // namespace Brelun
