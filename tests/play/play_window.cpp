// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_window.h"

#include <QTest>
#include <QWindow>

#include <ios>

namespace play {

using namespace Brelun;

// The control's row of the screen table: the controls stand on screen in the order of Control.
const screen::Control &rowOf(Control control)
{
    // Read from the screen table on the first call and kept for the rest of the process. The
    // enum's value 0 to 6 indexes it, and at() throws for anything past the table's end.
    static const std::vector<screen::Control> onScreen = screen::controlsOnScreen();
    return onScreen.at(static_cast<std::size_t>(control));
}

const char *nameOf(Control control)
{
    return rowOf(control).caption;
}

void PrintTo(Control control, std::ostream *os)
{
    *os << '"' << nameOf(control) << '"';
}

QRect placeOf(Control control)
{
    return rowOf(control).place;
}

// Truncates through unsigned types so the result is the exact value modulo 2^32. For example, 2^32
// + 5 gives 5, 2^31 gives -2147483648, and -1 stays -1.
std::int32_t wrapped(std::int64_t exact)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(exact)));
}

QString decimal(std::int64_t exact)
{
    return QString::number(wrapped(exact));
}

// Cells are numbered from 1 as on the ticket. Colours print in hex and the stream switches back to
// decimal right away, so the numbers that follow stay decimal.
void PrintTo(const Picture &picture, std::ostream *os)
{
    *os << "cells [";
    for (std::size_t i = 0; i < picture.cellTexts.size(); ++i)
        *os << ' ' << (i + 1) << ":'" << picture.cellTexts[i].toStdString() << "'/" << std::hex << picture.cellColours[i]
            << std::dec;
    *os << " ] balls [";
    for (std::size_t j = 0; j < picture.ballTexts.size(); ++j)
        *os << " '" << picture.ballTexts[j].toStdString() << "'/" << std::hex << picture.ballColours[j] << std::dec;
    *os << " ] stake " << picture.stake.toStdString() << " win " << picture.win.toStdString() << " chips "
        << picture.chips.toStdString() << (picture.showVisible ? " Show shown" : " Show hidden");
}

void PrintTo(const Figures &f, std::ostream *os)
{
    *os << "Win " << f.Win << " Bet " << f.Bet << " Chips " << f.Chips << " SlctCount " << f.SlctCount
        << " SelDCount " << f.SelDCount << " SelLCount " << f.SelLCount << " go " << f.go;
}

// Filters the watched object from construction on.
MouseEventLog::MouseEventLog(QObject *watched)
{
    watched->installEventFilter(this);
}

// Records only press, release and double-click. It always returns false, so every event still
// reaches the widget.
bool MouseEventLog::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        types.push_back(event->type());
        break;
    default:
        break;
    }
    return false;
}

void PlayWindow::SetUp()
{
    ASSERT_TRUE(tavix.show());
    ASSERT_TRUE(tavix.activate()); // key strokes go to the active window
}

void PlayWindow::TearDown()
{
    tavix.destroy();
    w = nullptr;
    GO = {}; // no game left behind for a test that runs next in this process
}

QWindow *PlayWindow::handle() const
{
    return w->windowHandle();
}

QWidget *PlayWindow::controlWidget(Control control) const
{
    // The table's rectangle is a pointer to a member of the window, applied here to this window.
    return w->*rowOf(control).rectangle;
}

QWidget *PlayWindow::widgetAt(QPoint point) const
{
    return w->childAt(point);
}

// Checks that the control really stands under its centre, but presses anyway on failure so the
// test goes on. Press and release are sent as two separate events at the same point.
void PlayWindow::press(Control control, Qt::MouseButton button)
{
    const QPoint point = placeOf(control).center();
    QWidget *target = controlWidget(control);
    QWidget *hit = widgetAt(point);
    // The hit widget may be a child of the control, such as its text, and still counts as the
    // control.
    if (hit != target && !target->isAncestorOf(hit))
        ADD_FAILURE() << '"' << nameOf(control) << "\" does not stand at " << point.x() << ',' << point.y();
    QTest::mousePress(handle(), button, {}, point);
    QTest::mouseRelease(handle(), button, {}, point);
}

void PlayWindow::pressTimes(Control control, int times)
{
    for (int n = 0; n < times; ++n)
        press(control);
}

void PlayWindow::clickCell(int k, Qt::MouseButton button)
{
    const QPoint point = screen::cell(k).center();
    QWidget *hit = widgetAt(point);
    if (hit != RR[k] && hit != LL[k])
        ADD_FAILURE() << "cell " << k << " does not stand at " << point.x() << ',' << point.y();
    clickAt(point, button);
}

void PlayWindow::clickAt(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(handle(), button, {}, point);
}

void PlayWindow::clickShow()
{
    const QPoint point = screen::show.center();
    if (widgetAt(point) != w->Button1)
        ADD_FAILURE() << "\"Show\" does not stand at " << point.x() << ',' << point.y();
    clickAt(point);
}

std::vector<int> PlayWindow::cellsWithWinningNumbers() const
{
    std::vector<int> cells;
    // Only cells 1 to 16 hold numbers. A cell counts as winning when some ball shows its number.
    for (int k = 1; k <= 16; ++k) {
        if (ballOf(k) != 0)
            cells.push_back(k);
    }
    return cells;
}

std::vector<int> PlayWindow::cellsWithoutWinningNumbers() const
{
    std::vector<int> cells;
    for (int k = 1; k <= 16; ++k) {
        if (ballOf(k) == 0)
            cells.push_back(k);
    }
    return cells;
}

int PlayWindow::winningLetterCell() const
{
    // Letter cell 16 + j shows LLine[j]. On no match, the test is marked failed and cell 17 is
    // returned so the caller can go on.
    for (int j = 1; j <= 4; ++j) {
        if (GO.LLine[j] == GO.WLine[7])
            return 16 + j;
    }
    ADD_FAILURE() << "no letter cell holds the winning letter";
    return 17;
}

int PlayWindow::otherLetterCell() const
{
    for (int j = 1; j <= 4; ++j) {
        if (GO.LLine[j] != GO.WLine[7])
            return 16 + j;
    }
    ADD_FAILURE() << "every letter cell holds the winning letter";
    return 17;
}

// The ASSERTs return from this function, not from the test. Cells are opened in increasing order,
// winners first and then losers.
void PlayWindow::openNumbers(int winners, int losers)
{
    const std::vector<int> winning = cellsWithWinningNumbers();
    const std::vector<int> losing = cellsWithoutWinningNumbers();
    ASSERT_EQ(winning.size(), 6u);
    ASSERT_LE(winners, 6);
    ASSERT_LE(losers, 10);
    for (int n = 0; n < winners; ++n)
        clickCell(winning[static_cast<std::size_t>(n)]);
    for (int n = 0; n < losers; ++n)
        clickCell(losing[static_cast<std::size_t>(n)]);
}

int PlayWindow::ballOf(int k) const
{
    // Returns the first ball i from 1 to 6 whose WLine value equals FLine[k], or 0 when none does.
    // The callers use 0 to mean no winning number.
    for (int i = 1; i <= 6; ++i) {
        if (GO.WLine[i] == GO.FLine[k])
            return i;
    }
    return 0;
}

Picture PlayWindow::picture() const
{
    Picture p;
    // The picture's arrays start at 0 while cells and balls are numbered from 1, hence k - 1 and j
    // - 1.
    for (int k = 1; k <= 20; ++k) {
        p.cellTexts[static_cast<std::size_t>(k - 1)] = cellText(k);
        p.cellColours[static_cast<std::size_t>(k - 1)] = cellColour(k);
    }
    for (int j = 1; j <= 7; ++j) {
        p.ballTexts[static_cast<std::size_t>(j - 1)] = WL[j]->text();
        p.ballColours[static_cast<std::size_t>(j - 1)] = ballColour(j);
    }
    p.stake = stakeText();
    p.win = winText();
    p.chips = chipsText();
    p.showVisible = w->Button1->isVisible();
    return p;
}

Figures PlayWindow::figures() const
{
    // The initialisers follow the field order of Figures.
    return {GO.Win, GO.Bet, GO.Chips, GO.SlctCount, GO.SelDCount, GO.SelLCount, GO.go, GO.FLine, GO.LLine, GO.WLine};
}

} // namespace play
