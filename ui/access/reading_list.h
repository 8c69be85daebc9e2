// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace Brelun {

struct BoardView;

// What the window lists for a screen reader, in the order a sighted player reads it: the three
// displays, the balls, the cells and the seven controls as they stand on screen, then "Show"
// while it is up. The order is worked out at each question, from where each control stands then;
// the coming and going of "Show" is told.
class ReadingList : public QObject
{
public:
    // Made once the board stands; it goes with the window.
    ReadingList(QWidget &window, const BoardView &view);

    std::vector<QObject *> order() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellShowListed();

    QWidget &m_window;
    const BoardView &m_view;
    QWidget *m_show;
    bool m_showListed;
};

} // namespace Brelun
