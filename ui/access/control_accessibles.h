// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QWidget;

namespace Brelun {

struct BoardView;

// The interface of a control the view gives a part: a display, a bet or game control, a ticket
// cell, a ball or "Show"; nothing for any other widget, which keeps Qt's own. Made only through
// accessibleFor.
QAccessibleInterface *controlAccessible(const BoardView &view, QWidget *widget);

} // namespace Brelun
