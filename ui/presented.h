// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;
class TLabel;

namespace Brelun {

class TTavix;

struct Presented
{
    enum class Kind { Display, Control, Cell, Ball, Show };

    Kind kind;
    int index = 0; // of a cell or a ball
    const TLabel *caption = nullptr; // a display's caption, or the caption a control shows
};

// What a control of a game window is to a screen reader. Nothing for what a screen reader does
// not read on its own: the bands, rows and layouts that only hold controls, the captions that a
// display or a control already reads out, the texts inside cells and balls, and the templates.
std::optional<Presented> presentedAs(const QWidget *widget);

// What a ticket cell or a ball shows: its text, and whether the rules lit it as a match.
struct ShownFace
{
    QString text;
    bool matched = false;

    bool operator==(const ShownFace &) const = default;
};

ShownFace cellFace(const TTavix &window, int k);
ShownFace ballFace(const TTavix &window, int j);

// What a cell or a ball shows, as words: "closed", "7", "7, matched".
QString shownWords(const ShownFace &face);

// The caption read with a display or a control: "Win:", "+1".
QString captionOf(const QWidget *widget);

// A value display read with its caption, as one: "Win: 0".
QString displayWords(const TLabel *value);

} // namespace Brelun
