// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/onebased.h"

#include <QObject>
#include <QString>

#include <array>

class QWidget;
class TButton;
class TCircle;
class TLabel;
class TRectangle;

namespace Brelun {

class ReadingList;

// Whether the rules lit a ticket cell or a ball as a match: the one thing a screen reader tells
// that the window's texts do not.
class Matches
{
public:
    virtual bool cellMatched(int k) const = 0;
    virtual bool ballMatched(int j) const = 0;

protected:
    ~Matches() = default;
};

// A value display of the header and the caption read with it, as one: "Win: 0".
struct DisplayView
{
    TLabel *const &value;
    TLabel *const &caption;
};

// A control the player presses, named by the caption it shows: "+1", "Start Lotto".
struct ControlView
{
    TRectangle *const &control;
    TLabel *const &caption;
};

// The window as a screen reader sees it: which of its controls plays which part. It refers to
// where the window keeps each control, not to the control, so that it knows every control from
// the moment it exists, the ticket cells and balls included, as they are made one by one: an
// assistive technology may ask about one while it is still being set up.
struct BoardView
{
    DisplayView win;
    DisplayView stake;
    DisplayView chips;
    std::array<ControlView, 7> controls; // the bet and game controls, in the window's child order
    TButton *const &show;
    const Array1<TRectangle *, 20> &cells;
    const Array1<TLabel *, 20> &cellTexts;
    const Array1<TCircle *, 7> &balls;
    const Array1<TLabel *, 7> &ballTexts;
    const Matches &matches;

    // Win, stake and chips, left to right.
    std::array<const DisplayView *, 3> displays() const { return {&win, &stake, &chips}; }
};

// A window that a screen reader reads through a view of its board. A Qt interface: the window
// declares it (Q_INTERFACES), and qobject_cast finds it from any of the window's widgets.
class ReadableWindow
{
public:
    virtual const BoardView &boardView() const = 0;
    // What it lists for reading, in order; none until the board stands.
    virtual const ReadingList *readingList() const = 0;

protected:
    ~ReadableWindow() = default;
};

// The readable window that holds widget (or is it), if any.
const ReadableWindow *readableWindowOf(const QWidget *widget);

// What a ticket cell or a ball shows: its text, and whether the rules lit it as a match.
struct ShownFace
{
    QString text;
    bool matched = false;

    bool operator==(const ShownFace &) const = default;
};

// A display as it reads: its caption and its value.
struct ShownDisplay
{
    QString caption;
    QString value;

    bool operator==(const ShownDisplay &) const = default;
};

// What the window shows that a press can change: the cells, the balls, the three displays and
// whether "Show" is up.
struct Shown
{
    Array1<ShownFace, 20> cells;
    Array1<ShownFace, 7> balls;
    ShownDisplay win;
    ShownDisplay stake;
    ShownDisplay chips;
    bool showUp = false;

    bool operator==(const Shown &) const = default;
};

ShownFace cellFace(const BoardView &view, int k);
ShownFace ballFace(const BoardView &view, int j);
ShownDisplay shownDisplay(const DisplayView &display);
Shown shownIn(const BoardView &view);

} // namespace Brelun

Q_DECLARE_INTERFACE(Brelun::ReadableWindow, "io.github.tavix.ReadableWindow")
