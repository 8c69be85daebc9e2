// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/view.h"

#include "toolkit/button.h"
#include "toolkit/label.h"

namespace Brelun {

const ReadableWindow *readableWindowOf(const QWidget *widget)
{
    // window() is the widget itself when it is a top-level window; qobject_cast gives null when
    // that window does not declare ReadableWindow.
    const QObject *window = widget->window();
    return qobject_cast<const ReadableWindow *>(window);
}

ShownFace cellFace(const BoardView &view, int k)
{
    // The text is read from the cell's label at the moment of asking, so it tells what the cell
    // shows now; k counts from one, as the board fills cells 1 to 20.
    return {view.cellTexts[k]->text(), view.matches.cellMatched(k)};
}

ShownFace ballFace(const BoardView &view, int j)
{
    return {view.ballTexts[j]->text(), view.matches.ballMatched(j)};
}

ShownDisplay shownDisplay(const DisplayView &display)
{
    return {display.caption->text(), display.value->text()};
}

Shown shownIn(const BoardView &view)
{
    Shown shown;
    for (int k = view.cells.first(); k <= view.cells.last(); ++k)
        shown.cells[k] = cellFace(view, k);
    for (int j = view.balls.first(); j <= view.balls.last(); ++j)
        shown.balls[j] = ballFace(view, j);
    shown.win = shownDisplay(view.win);
    shown.stake = shownDisplay(view.stake);
    shown.chips = shownDisplay(view.chips);
    // isHidden looks at the button's own flag, not at whether the window is on screen, as
    // ReadingList does for Show.
    shown.showUp = !view.show->isHidden();
    return shown;
}

} // namespace Brelun
