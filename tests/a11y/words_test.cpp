// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader is given, worked out from what the window shows: no window here, only
// what a press left on screen before and after.
#include "access/words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Brelun;

namespace {

// A fresh ticket: every cell closed, balls 1 to 6 and the letter R, nothing won, 500 chips.
Shown freshTicket()
{
    // Cells keep their default face, which reads as closed. Balls 1 to 6 get 7, 14, and so on up
    // to 42.
    Shown shown;
    for (int j = 1; j <= 6; ++j)
        shown.balls[j] = {QString::number(j * 7), false};
    shown.balls[7] = {QStringLiteral("R"), false};
    shown.win = {QStringLiteral("Win:"), QStringLiteral("0")};
    shown.stake = {QStringLiteral("Bet:"), QStringLiteral("0")};
    shown.chips = {QStringLiteral("Chips:"), QStringLiteral("500")};
    return shown;
}

struct PressCase
{
    const char *name;
    Pressed pressed;
    std::function<void(Shown &before, Shown &after)> change; // after starts as a copy of before
    const char *said;

    friend void PrintTo(const PressCase &c, std::ostream *os) { *os << c.name; }
};

class WhatPressDid : public ::testing::TestWithParam<PressCase>
{
};

TEST_P(WhatPressDid, SaysWhatChangedOnScreenInTheWindowsOwnTexts)
{
    Shown before = freshTicket();
    // After is copied before the change runs, so each case edits before and after separately.
    // Whatever a case leaves alone stays equal on both sides.
    Shown after = before;
    GetParam().change(before, after);
    EXPECT_EQ(whatPressDid(GetParam().pressed, before, after).toStdString(), GetParam().said);
}

using Kind = Pressed::Kind;

const PressCase pressCases[] = {
    {"ABetTellsStakeAndChips", {Kind::Bet},
     [](Shown &, Shown &after) {
         // Only stake and chips differ. Each is said as its caption and new value, and the win is
         // left out.
         after.stake.value = QStringLiteral("10");
         after.chips.value = QStringLiteral("490");
     },
     "Bet: 10, Chips: 490"},
    {"APressThatChangesNothingSaysNothing", {Kind::Bet}, [](Shown &, Shown &) {}, ""},
    {"ACellThatStaysShutSaysNothing", {Kind::Cell, 3}, [](Shown &, Shown &) {}, ""},
    {"ANumberThatMissesTellsItsNumber", {Kind::Cell, 3},
     [](Shown &, Shown &after) { after.cells[3] = {QStringLiteral("12"), false}; }, "12"},
    {"ANumberThatMatchesAndMovesTheWinTellsBoth", {Kind::Cell, 3},
     [](Shown &, Shown &after) {
         // A matching number is said with ", matched". The changed win follows after a full stop;
         // chips, which are unchanged, are not said.
         after.cells[3] = {QStringLiteral("14"), true};
         after.win.value = QStringLiteral("20");
     },
     "14, matched. Win: 20"},
    {"ALetterTellsMatchWinChipsAndShow", {Kind::Cell, 18},
     [](Shown &, Shown &after) {
         // A letter cell (17 to 20) tells win and chips even when they did not change: the missed
         // T case reads "Win: 0, Chips: 500" with both as they were. Show coming up adds a last
         // sentence.
         after.cells[18] = {QStringLiteral("R"), true};
         after.win.value = QStringLiteral("40");
         after.chips.value = QStringLiteral("490");
         after.showUp = true;
     },
     "R, matched. Win: 40, Chips: 490. Show is up"},
    {"AMissedLetterWithNoShowLeavesShowOut", {Kind::Cell, 20},
     [](Shown &, Shown &after) { after.cells[20] = {QStringLiteral("T"), false}; }, "T. Win: 0, Chips: 500"},
    {"ChangeValuesReadsTheNewBallsInOrder", {Kind::ChangeValues},
     [](Shown &, Shown &after) {
         // The new ball texts are read from 1 to 7, joined by commas after "New balls:".
         for (int j = 1; j <= 6; ++j)
             after.balls[j].text = QString::number(j);
         after.balls[7].text = QStringLiteral("L");
     },
     "New balls: 1, 2, 3, 4, 5, 6, L"},
    {"StartLottoTellsTheChipsOfTheNewTicket", {Kind::StartLotto},
     [](Shown &before, Shown &after) {
         // The old ticket's opened cell is not told. Only the new chips are said.
         before.cells[1] = {QStringLiteral("7"), true};
         after.chips.value = QStringLiteral("520");
     },
     "New ticket. Chips: 520"},
    {"ShowOpensTheTicket", {Kind::Show},
     [](Shown &before, Shown &after) {
         // Before has Show up, while after keeps the fresh ticket's setting. The newly shown cell
         // 1 is not read out, only "Ticket open".
         before.showUp = true;
         after.cells[1] = {QStringLiteral("9"), false};
     },
     "Ticket open"},
};

INSTANTIATE_TEST_SUITE_P(Presses, WhatPressDid, ::testing::ValuesIn(pressCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct NameCase
{
    int index;
    ShownFace face;
    const char *name;
};

// Number cells run right to left within a row of four; each row ends in its letter cell.
TEST(CellNames, GiveRowAndColumnRightToLeftAndTheLetterCellOfEachRow)
{
    // Number cells 1 to 16 give row (k - 1) / 4 + 1 and column 4 - (k - 1) % 4. For example, cell
    // 5 is row 2, column 4. Letter cells 17 to 20 give row k - 16. An empty face reads as closed.
    const NameCase cases[] = {
        {1, {}, "Row 1, column 4, closed"},
        {4, {QStringLiteral("3"), false}, "Row 1, column 1, 3"},
        {5, {QStringLiteral("21"), true}, "Row 2, column 4, 21, matched"},
        {16, {}, "Row 4, column 1, closed"},
        {17, {}, "Row 1, letter, closed"},
        {20, {QStringLiteral("R"), true}, "Row 4, letter, R, matched"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(cellName(c.index, c.face).toStdString(), c.name) << "cell " << c.index;
}

TEST(BallNames, NumberTheBallsAndNameTheLetterBall)
{
    // Balls 1 to 6 carry their number. Ball 7 is called the letter ball, and an empty face reads
    // as closed.
    const NameCase cases[] = {
        {1, {QStringLiteral("35"), false}, "Ball 1, 35"},
        {6, {QStringLiteral("2"), true}, "Ball 6, 2, matched"},
        {7, {QStringLiteral("R"), false}, "Letter ball, R"},
        {3, {}, "Ball 3, closed"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(ballName(c.index, c.face).toStdString(), c.name) << "ball " << c.index;
}

} // namespace
