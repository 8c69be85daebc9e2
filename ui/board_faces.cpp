// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_faces.h"

#include "toolkit/button.h"
#include "toolkit/label.h"

#include "game/faces.h"

namespace Brelun {

// faces ends up pointing at wrappers kept inside this object, so those pointers hold only while
// this object stays where it is. Each wrapper takes the label the view holds when bind runs, which
// is why FormCreate binds only after making every cell and ball.
void BoardFaces::bind(const BoardView &view)
{
    for (int i = m_cells.first(); i <= m_cells.last(); ++i) {
        m_cells[i] = ShownText(view.cellTexts[i]);
        faces.cells[i] = &m_cells[i];
    }
    for (int j = m_balls.first(); j <= m_balls.last(); ++j) {
        m_balls[j] = ShownText(view.ballTexts[j]);
        faces.balls[j] = &m_balls[j];
    }
    m_stake = ShownText(view.stake.value);
    m_win = ShownText(view.win.value);
    m_chips = ShownText(view.chips.value);
    m_show = ShownText(view.show);
    faces.stake = &m_stake;
    faces.win = &m_win;
    faces.chips = &m_chips;
    faces.show = &m_show;
}

} // namespace Brelun
